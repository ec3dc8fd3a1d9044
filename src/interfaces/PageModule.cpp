#include "PageModule.h"

#include "Btn_CloseModule.h"
#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "InfoPages.h"
#include "LayoutAsset.h"
#include "LinkOpener.h"
#include "Main.h"
#include "MouseEvent.h"
#include "PScroller.h"
#include "PageChrome.h"
#include "ScrollBinding.h"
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

    const qreal top = chrome.headerBottom + 10 * chrome.headerScale;
    m_visible = H - top;
    m_text = textPart(QStringLiteral("title_txt"));
    DisplayObject *slot = part(QStringLiteral("scroller"));
    m_scroller = new PScroller(m_visible, slot ? slot : this);
    if (slot)
        slot->setPos(0, 0);
    // The bar stands 10 pixels right of the text and the text narrows where the bar would
    // otherwise leave the stage.
    const qreal barX = qMin(40 + (W - 70) + 10, W - m_scroller->width() - 4);
    m_scroller->setPos(barX, top);
    if (m_text) {
        m_text->setPos(40, top);
        m_text->setWidth(barX - 10 - 40);
        m_text->setDefaultTextFormat(m_text->defaultTextFormat().withSize(TextSize(W)));
        m_text->setHtmlText(InfoPages::body(n));
        m_text->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        LinkOpener::arm(m_text);
        auto *mask = new Sprite(this);
        mask->setObjectName(QStringLiteral("text_mask"));
        mask->graphics().beginFill(0x000000);
        mask->graphics().drawRect(0, top, W, m_visible);
        mask->graphics().endFill();
        m_text->setMask(mask);
        m_binding = new ScrollBinding(m_scroller, m_text, top);
        m_binding->setOverflow(m_text->boxHeight() - m_visible);
    }

    // The page view names the page as it came; a page the service did not send reports none.
    if (InfoPages::record(n))
        if (Main *main = GlobalVarContainer::MainBase)
            main->TrackPage(InfoPages::title(n));
}

int PageModule::TextSize(qreal stageWidth)
{
    return static_cast<int>(qFloor(36.0 * stageWidth / 600.0 + 0.5));
}

void PageModule::onClose(Event &)
{
    if (m_close)
        m_close->removeEventListener(MouseEvent::CLICK, this, &PageModule::onClose);
    dispatchEvent(CV_Event(CV_Event::CLOSE_PAGE));
}
