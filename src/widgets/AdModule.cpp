/*
 * Fetches an advert in two steps, first its picture name from the web service and then the picture
 * itself, and becomes tappable only when the second step completes. Control runs from init()
 * through onReply and onPicture to onTap, and an unusable name ends it after the first step.
 */
#include "AdModule.h"

#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "LoadedImageEvent.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "PictureName.h"
#include "Settings.h"
#include "SystemBrowser.h"

AdModule::AdModule(DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("Ad_Module"));
    setObjectName(QStringLiteral("Ad_Module"));
    link = Settings::value(Settings::PAGE_ADVERT);
}

void AdModule::init()
{
    if (m_requested)
        return;
    m_requested = true;
    // Listening starts before the request goes out, so the completion cannot be missed.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &AdModule::onReply);
    PhpUtility::GetAd();
}

void AdModule::onReply(Event &)
{
    // Only one reply is wanted; a later PXML_LOADED from PhpUtility must not start a second
    // picture.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AdModule::onReply);
    // An empty or unusable name loads nothing, rather than waiting out every attempt.
    const QString address = PictureName::address(GlobalVarContainer::PATH, QStringLiteral("ads/"),
                                                 PhpUtility::myXML.dataText().trimmed(), QStringLiteral("Advert banner"));
    if (address.isEmpty())
        return;
    m_img = new LoadedImage(address, true, this);
    m_img->setObjectName(QStringLiteral("img"));
    m_img->setMouseEnabled(false);
    m_img->addEventListener(LoadedImageEvent::LOADED_IMAGE_COMPLETE, this, &AdModule::onPicture);
    m_img->loadImage();
}

void AdModule::onPicture(Event &)
{
    if (!m_img || m_armed)
        return;
    if (Bitmap *picture = m_img->picture()) {
        picture->setMultiplyBlend(true);
        if (DisplayObject *back = part(QStringLiteral("back"))) {
            // The scale goes back to 1 before measuring, so that the factors below come from the
            // unscaled size. A 600 x 50 picture on a 300 x 100 back gets 0.5 across and 2 down;
            // the proportions are not kept.
            m_img->setScale(1);
            m_img->setPos(back->x(), back->y());
            if (m_img->width() > 0 && m_img->height() > 0) {
                m_img->setScaleX(back->width() / m_img->width());
                m_img->setScaleY(back->height() / m_img->height());
            }
        }
    }
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(MouseEvent::CLICK, this, &AdModule::onTap);
    m_armed = true;
    // Raised last, so a listener already finds armed() true and the picture fitted.
    dispatchEvent(CV_Event(CV_Event::MODULE_LOADED));
}

void AdModule::onTap(Event &)
{
    SystemBrowser::open(link);
}
