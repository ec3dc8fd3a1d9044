#include "EULA.h"

#include "AppPaths.h"
#include "AppQuit.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PScroller.h"
#include "ScreenButtons.h"
#include "Stage.h"
#include "TextField.h"
#include "Tween.h"
#include "XMLUtil.h"
#include "XMLUtilityEvent.h"

namespace {

// Room between a label and its button's edges, in the popup's units.
constexpr qreal kLabelPad = 24;
// The text follows its scroll bar in a short ease-out.
constexpr int kScrollMs = 600;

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
    ScreenButtons::arm(m_accept, this, &EULA::onAccept, accept);
    ScreenButtons::arm(m_decline, this, &EULA::onDecline, decline);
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
    // The scroll bar stands where the layout's `scroller` marks it, as wide as the mark and its
    // track as high; the text scrolls inside its window.
    DisplayObject *mark = findPart(QStringLiteral("scroller"));
    DisplayObject *window = findPart(QStringLiteral("desc_mask"));
    if (!mark || !window || !m_desc)
        return;
    mark->setVisible(false);
    m_descTop = m_desc->y();
    m_scroller = new PScroller(mark->height(), this);
    m_scroller->setObjectName(QStringLiteral("scroller"));
    const qreal fit = mark->width() / qMax<qreal>(1, m_scroller->width());
    m_scroller->setScale(fit);
    m_scroller->SetSize(mark->height() / fit);
    m_scroller->setPos(mark->x(), mark->y());
    // The text's whole height (its box), not the part its window shows.
    const qreal overflow = m_desc->boxHeight() * m_desc->scaleY() - (window->y() + window->height() - m_descTop);
    if (overflow <= 0) {
        m_scroller->setVisible(false);
        return;
    }
    m_scroller->SetScroll(overflow);
    m_scroller->ACTIVE = true; // the only scrolled text on the screen takes the wheel
    m_scroller->addEventListener(CV_Event::GET_SCROLL, this, &EULA::onGetScroll);
    m_desc->addEventListener(MouseEvent::MOUSE_DOWN, this, &EULA::onTextPress);
}

void EULA::onGetScroll(Event &)
{
    if (m_desc && m_scroller)
        Tween::to(m_desc, "y", m_descTop - m_scroller->ScrollAmnt, kScrollMs);
}

void EULA::onTextPress(Event &event)
{
    Stage *st = stage();
    if (!st || !m_scroller)
        return;
    m_pressY = static_cast<MouseEvent &>(event).stageY;
    m_scroller->StartTouchScroll();
    st->addEventListener(MouseEvent::MOUSE_MOVE, this, &EULA::onTextDrag);
    st->addEventListener(MouseEvent::MOUSE_UP, this, &EULA::onTextRelease);
    st->addEventListener(Stage::MOUSE_LEAVE, this, &EULA::onTextRelease);
}

void EULA::onTextDrag(Event &event)
{
    // The finger's travel in the popup's own units.
    const qreal s = qMax<qreal>(0.0001, sceneTransform().m22());
    if (m_scroller)
        m_scroller->onTouchScroll((static_cast<MouseEvent &>(event).stageY - m_pressY) / s);
}

void EULA::onTextRelease(Event &)
{
    if (Stage *st = stage()) {
        st->removeEventListener(MouseEvent::MOUSE_MOVE, this, &EULA::onTextDrag);
        st->removeEventListener(MouseEvent::MOUSE_UP, this, &EULA::onTextRelease);
        st->removeEventListener(Stage::MOUSE_LEAVE, this, &EULA::onTextRelease);
    }
    if (m_scroller)
        m_scroller->StopTouchScroll();
}
