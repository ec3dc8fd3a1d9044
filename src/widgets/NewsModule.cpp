/*
 * Runs a chain of one-time steps, each registering the listener for the next: init asks for the
 * news, onReply picks an item and starts its picture, onPicture fits and arms it, and onTap opens
 * the link. A reply with no matching item or no picture address ends the chain with an empty
 * banner. NEWS_OBJECT carries the link from the reply to the tap.
 */
#include "NewsModule.h"

#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "LoadedImageEvent.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "PictureName.h"
#include "SystemBrowser.h"

NewsModule::NewsModule(DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("News_Module"));
    setObjectName(QStringLiteral("News_Module"));
    // Hidden but kept: `back` still gives onPicture the frame to fit the picture into.
    for (const QString &name : {QStringLiteral("back"), QStringLiteral("topLine"), QStringLiteral("botLine")})
        if (DisplayObject *p = part(name))
            p->setAlpha(0);
    onResize();
}

void NewsModule::init()
{
    if (m_requested)
        return;
    // Never reset, so a request that fails is not sent again by this object.
    m_requested = true;
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &NewsModule::onReply);
    PhpUtility::GetNewsImage();
}

void NewsModule::onResize()
{
    m_stageW = GlobalVarContainer::ScreenW;
    m_stageH = GlobalVarContainer::ScreenH;
}

int NewsModule::Choose(const QList<QDomElement> &items, double affiliate)
{
    for (int i = 0; i < items.size(); ++i) {
        bool ok = false;
        const double aid = items.at(i).firstChildElement(QStringLiteral("aid")).text().trimmed().toDouble(&ok);
        // The ok flag matters because text that is no number converts to 0 and would match
        // affiliate 0. For aids "3", "x" and "7", affiliate 7 gives position 2.
        if (ok && aid == affiliate)
            return i;
    }
    return -1;
}

void NewsModule::onReply(Event &)
{
    // Removed first, so a later PXML_LOADED does not make a second picture.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &NewsModule::onReply);
    const QList<QDomElement> items = PhpUtility::myXML.items();
    const int chosen = Choose(items, GlobalVarContainer::AFFILIATE_ID);
    if (chosen < 0)
        return; // nothing for this affiliate: the banner stays empty
    const QDomElement item = items.at(chosen);
    auto text = [&item](const char *name) { return item.firstChildElement(QLatin1String(name)).text(); };
    NEWS_OBJECT = {{QStringLiteral("ID"), text("id")},     {QStringLiteral("path"), text("path")},
                   {QStringLiteral("link"), text("link")}, {QStringLiteral("date"), text("date")},
                   {QStringLiteral("aid"), text("aid")},   {QStringLiteral("num"), chosen}};
    const QString address = PictureName::address(GlobalVarContainer::PATH, QStringLiteral("/news_images/"),
                                                 text("path"), QStringLiteral("News banner"));
    if (address.isEmpty())
        return;
    m_img = new LoadedImage(address, true, this);
    m_img->setObjectName(QStringLiteral("img"));
    m_img->addEventListener(LoadedImageEvent::LOADED_IMAGE_COMPLETE, this, &NewsModule::onPicture);
    m_img->loadImage();
}

void NewsModule::onPicture(Event &)
{
    // A repeated completion must not add a second click listener.
    if (!m_img || m_armed)
        return;
    // The picture fits the banner, centred, keeping its proportions.
    if (DisplayObject *back = part(QStringLiteral("back")); back && m_img->width() > 0 && m_img->height() > 0) {
        // The smaller ratio wins: a 300 by 200 picture in a 600 by 100 banner gets scale 0.5,
        // becomes 150 by 100 and is moved 225 in from the left.
        m_img->setScale(qMin(back->width() / m_img->width(), back->height() / m_img->height()));
        m_img->setPos(back->x() + (back->width() - m_img->width()) / 2, back->y() + (back->height() - m_img->height()) / 2);
    }
    m_img->setButtonMode(true);
    m_img->setMouseChildren(false);
    if (Bitmap *picture = m_img->picture())
        picture->setMouseEnabled(true);
    m_img->addEventListener(MouseEvent::CLICK, this, &NewsModule::onTap);
    m_armed = true;
}

void NewsModule::onTap(Event &)
{
    SystemBrowser::open(NEWS_OBJECT.value(QStringLiteral("link")).toString());
}
