#include "EULA.h"

#include "AppPaths.h"
#include "AppQuit.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "ScreenButtons.h"
#include "TextField.h"
#include "XMLUtil.h"
#include "XMLUtilityEvent.h"

namespace {

// Room between a label and its button's edges, in the popup's units.
constexpr qreal kLabelPad = 24;

} // namespace

EULA::EULA(DisplayObject *parent)
    : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("Eula_Popup"));
    setObjectName(QStringLiteral("Eula_Popup"));
    m_desc = textPart(QStringLiteral("desc_txt"));
    m_accept = part(QStringLiteral("btn_accept"));
    m_decline = part(QStringLiteral("btn_decline"));
    if (m_desc) {
        if (DisplayObject *window = findPart(QStringLiteral("desc_mask")))
            m_desc->setMask(window);
    }
    XMLUtil::addEventListener(XMLUtilityEvent::XML_LOADED, this, &EULA::onXmlLoaded);
    XMLUtil::LoadMXL(AppPaths::dataPath(QStringLiteral("xml/EULA.xml")));
}

void EULA::onXmlLoaded(Event &)
{
    XMLUtil::removeEventListener(XMLUtilityEvent::XML_LOADED, this, &EULA::onXmlLoaded);
    const QString text = XMLUtil::myXML.documentElement().firstChildElement(QStringLiteral("eula")).text().trimmed();
    if (TextField *title = textPart(QStringLiteral("title_txt")))
        title->setText(TITLE);
    m_loaded = !text.isEmpty();
    if (m_desc)
        m_desc->setHtmlText(m_loaded ? text : NOT_LOADED);
    LabelButton(m_accept, QStringLiteral("I ACCEPT"));
    LabelButton(m_decline, QStringLiteral("I DECLINE"));
    if (!m_loaded) {
        // Without the agreement nothing can be accepted; the user may still leave.
        DebugLog::write(QStringLiteral("Licence agreement: xml/EULA.xml could not be read"));
        if (m_accept)
            m_accept->setVisible(false);
    }
    BindScroller();
    Arm(m_loaded, true);
}

void EULA::LabelButton(DisplayObject *button, const QString &label)
{
    if (!button)
        return;
    ScreenButtons::prepare(button);
    TextField *title = button->textPart(QStringLiteral("title_txt"));
    DisplayObject *back = button->part(QStringLiteral("back"));
    if (!title || !back)
        return;
    // The label is sized to its text around its centre, and the button's back fits the label.
    const qreal centre = back->x() + back->width() / 2;
    title->setAutoSize(TextField::AutoSize::Center);
    ScreenButtons::setLabel(button, label);
    title->setX(centre - title->width() / 2);
    back->setWidth(title->width() + 2 * kLabelPad);
    back->setX(centre - back->width() / 2);
}

void EULA::Arm(bool accept, bool decline)
{
    if (m_accept) {
        if (accept)
            m_accept->addEventListener(MouseEvent::CLICK, this, &EULA::onAccept);
        else
            m_accept->removeEventListener(MouseEvent::CLICK, this, &EULA::onAccept);
        m_accept->setButtonMode(accept);
    }
    if (m_decline) {
        if (decline)
            m_decline->addEventListener(MouseEvent::CLICK, this, &EULA::onDecline);
        else
            m_decline->removeEventListener(MouseEvent::CLICK, this, &EULA::onDecline);
        m_decline->setButtonMode(decline);
    }
}

void EULA::onAccept(Event &)
{
    Arm(false, false);
    dispatchEvent(CV_Event(CV_Event::EULA_ACCEPTED));
}

void EULA::onDecline(Event &)
{
    Arm(false, false);
    AppQuit::quit();
}

void EULA::BindScroller()
{
}
