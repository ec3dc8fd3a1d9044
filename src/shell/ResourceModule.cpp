#include "ResourceModule.h"

#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "InfoPages.h"
#include "LayoutAsset.h"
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
    const qreal textW = W > 800 ? 720 : W - 80;
    const qreal left = (W - textW) / 2;
    m_scroller = new PScroller(m_visible, this);
    m_scroller->setObjectName(QStringLiteral("pScroller"));
    m_text = textPart(QStringLiteral("title_txt"));
    // The asset's 22-pixel type is meant for a 560-unit column; it grows with the column.
    if (m_text)
        m_text->setDefaultTextFormat(m_text->defaultTextFormat().withSize(qRound(22 * textW / 560)));
    m_binding = PageChrome::ScrollText(this, m_text, m_scroller, InfoPages::body(kPage), left, m_top, textW, m_visible);

    PageChrome::Track(InfoPages::record(kPage), QStringLiteral("Resources"));
}

void ResourceModule::onClose(Event &)
{
    if (m_close)
        m_close->removeEventListener(MouseEvent::CLICK, this, &ResourceModule::onClose);
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}
