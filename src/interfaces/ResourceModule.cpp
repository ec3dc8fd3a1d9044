/*
 * Lays out the scrolling resources page once, in the constructor: title bar, then scroll bar, then
 * the text that has to fit beside the bar. A mask limits the text to the visible window and a
 * ScrollBinding connects it to the bar.
 */
#include "ResourceModule.h"

#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "InfoPages.h"
#include "LayoutAsset.h"
#include "LinkOpener.h"
#include "Main.h"
#include "MouseEvent.h"
#include "PageChrome.h"

ResourceModule::ResourceModule(DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("Resource_Page"));
    setObjectName(QStringLiteral("Resource_Page"));
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;

    const PageChrome chrome = PageChrome::build(this, InfoPages::title(kPage));
    m_close = chrome.close;
    if (m_close)
        m_close->addEventListener(MouseEvent::CLICK, this, &ResourceModule::onClose);

    // The text starts below the title bar, however tall the bar is scaled, and ends 20 above
    // the stage's bottom.
    m_top = qMax<qreal>(70, chrome.headerBottom + 10);
    m_visible = H - 20 - m_top;
    // Both rules give 720 at a width of 800, so the text doesn't jump there; beyond that it stays
    // 720 and is centred.
    const qreal textW = W > 800 ? 720 : W - 80;
    const qreal left = (W - textW) / 2;
    m_scroller = new PScroller(m_visible, this);
    m_scroller->setObjectName(QStringLiteral("pScroller"));
    // On a 600 wide stage with a bar of 40, the bar moves from 570 to 556 and the text narrows
    // from 520 to 506.
    const qreal barX = qMin(left + textW + 10, W - m_scroller->width() - 4);
    m_scroller->setPos(barX, m_top);

    m_text = textPart(QStringLiteral("title_txt"));
    if (m_text) {
        m_text->setPos(left, m_top);
        m_text->setWidth(qMin(textW, barX - 10 - left));
        m_text->setHtmlText(InfoPages::body(kPage));
        m_text->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
        LinkOpener::arm(m_text);
        auto *mask = new Sprite(this);
        mask->setObjectName(QStringLiteral("text_mask"));
        mask->graphics().beginFill(0x000000);
        mask->graphics().drawRect(0, m_top, W, m_visible);
        mask->graphics().endFill();
        m_text->setMask(mask);
        m_binding = new ScrollBinding(m_scroller, m_text, m_top);
        // The height is read only now because it depends on the width and the HTML set above.
        m_binding->setOverflow(m_text->boxHeight() - m_visible);
    }

    if (InfoPages::record(kPage))
        if (Main *main = GlobalVarContainer::MainBase)
            main->TrackPage(QStringLiteral("Resources"));
}

void ResourceModule::onClose(Event &)
{
    if (m_close)
        m_close->removeEventListener(MouseEvent::CLICK, this, &ResourceModule::onClose);
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}
