/*
 * Builds one information page in its constructor, from the layout through the shared frame to the
 * scrolling text. Each step uses measures from the one before: the frame gives the top, the top
 * gives the visible height, and that sizes the scroll bar and the mask. Afterwards the page only
 * waits for its close button.
 */
#include "PageModule.h"

#include "Btn_CloseModule.h"
#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "InfoPages.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PScroller.h"
#include "PageChrome.h"
#include "TextField.h"

#include <QtMath>

PageModule::PageModule(int n, DisplayObject *parent) : Sprite(parent), pageNum(n)
{
    LayoutAsset::build(this, QStringLiteral("Page_Module"));
    setObjectName(QStringLiteral("Page_Module"));
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;

    // Background, title bar, close button and title, as every full-screen page has them.
    const PageChrome chrome = PageChrome::build(this, InfoPages::title(n));
    m_close = chrome.close;
    if (m_close)
        m_close->addEventListener(MouseEvent::CLICK, this, &PageModule::onClose);

    // The gap grows with the title bar: a bottom of 150 at scale 1.5 puts the text at 165, and a
    // stage 1000 high leaves 835 visible.
    const qreal top = chrome.headerBottom + 10 * chrome.headerScale;
    m_visible = H - top;
    DisplayObject *slot = part(QStringLiteral("scroller"));
    // The slot is moved to the origin so that the page coordinates ScrollText gives the bar hold
    // inside it.
    m_scroller = new PScroller(m_visible, slot ? slot : this);
    if (slot)
        slot->setPos(0, 0);
    // The body field; the title bar has its own title_txt inside header. The size is set before
    // ScrollText, which fills and measures the field.
    m_text = textPart(QStringLiteral("title_txt"));
    if (m_text)
        m_text->setDefaultTextFormat(m_text->defaultTextFormat().withSize(TextSize(W)));
    m_binding = PageChrome::ScrollText(this, m_text, m_scroller, InfoPages::body(n), 40, top, W - 70, m_visible);

    // The page view names the page as it came; a page the service did not send reports none.
    PageChrome::Track(InfoPages::record(n), InfoPages::title(n));
}

int PageModule::TextSize(qreal stageWidth)
{
    // At a width of 625 the size is 37.5, and adding 0.5 before the floor makes it 38.
    return static_cast<int>(qFloor(36.0 * stageWidth / 600.0 + 0.5));
}

// The listener goes first, so a second click cannot raise CLOSE_PAGE again. The page does not
// remove itself; whoever listens does.
void PageModule::onClose(Event &)
{
    if (m_close)
        m_close->removeEventListener(MouseEvent::CLICK, this, &PageModule::onClose);
    dispatchEvent(CV_Event(CV_Event::CLOSE_PAGE));
}
