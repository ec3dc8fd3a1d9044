/*
 * Lays out what full-screen pages have in common, working on the named parts of a page that is
 * already built. build comes first, as a page takes the top of its text from the headerBottom and
 * headerScale it returns. ScrollText then places the text, its mask and its scroll bar below that,
 * and Track reports the page view.
 */
#include "PageChrome.h"

#include "AppRoot.h"
#include "Btn_CloseModule.h"
#include "GlobalVarContainer.h"
#include "LinkOpener.h"
#include "Sprite.h"
#include "TextField.h"

PageChrome PageChrome::build(Sprite *page, const QString &title)
{
    PageChrome chrome;
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;
    if (DisplayObject *back = page->part(QStringLiteral("back"))) {
        back->setWidth(W);
        back->setHeight(H);
    }
    DisplayObject *header = page->part(QStringLiteral("header"));
    // Without a header the result keeps its defaults: no close button, scale 1 and bottom 0.
    // Callers must test close before using it.
    if (!header)
        return chrome;
    // Children of the header are placed in its 700-unit design space; a stage 1050 wide gives 1.5.
    chrome.headerScale = W / kDesignWidth;
    header->setScale(chrome.headerScale);

    auto *close = new Btn_CloseModule(header);
    close->setObjectName(QStringLiteral("btn_close"));
    close->setScale(1.4);
    close->setPos(kDesignWidth - close->width() - 5, 15);
    chrome.close = close;

    // With the close button at 605, room is 545, and a title 1090 wide is scaled by 0.5.
    if (TextField *t = header->textPart(QStringLiteral("title_txt"))) {
        t->setText(title.toUpper());
        t->setX(40);
        // A long title is made smaller rather than run under the close button.
        const qreal room = close->x() - 20 - 40;
        if (t->width() > room && t->width() > 0)
            t->setScale(room / t->width());
        // The header's height includes its scale, so it is divided out first: 150 at scale 1.5 is
        // 100 units, and a title 40 high lands at 30.
        t->setY((header->height() / chrome.headerScale - t->height()) / 2);
    }
    chrome.headerBottom = header->y() + header->height();
    return chrome;
}

ScrollBinding *PageChrome::ScrollText(Sprite *page, TextField *text, PScroller *bar, const QString &html,
                                      qreal left, qreal top, qreal width, qreal visible)
{
    const qreal W = GlobalVarContainer::ScreenW;
    // On a stage 600 wide, left 40, width 530 and a bar 20 wide give min(580, 576) = 576, and the
    // text narrows to 526.
    const qreal barX = qMin(left + width + 10, W - bar->width() - 4);
    bar->setPos(barX, top);
    if (!text)
        return nullptr;
    text->setPos(left, top);
    text->setWidth(qMin(width, barX - 10 - left));
    text->setHtmlText(html);
    text->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    LinkOpener::arm(text);
    auto *mask = new Sprite(page);
    mask->setObjectName(QStringLiteral("text_mask"));
    mask->graphics().beginFill(0x000000);
    mask->graphics().drawRect(0, top, W, visible);
    mask->graphics().endFill();
    text->setMask(mask);
    // Width and HTML must be set by now, as both decide the box height. A box of 1500 seen through
    // 900 overflows by 600; a shorter text gives a negative overflow.
    auto *binding = new ScrollBinding(bar, text, top);
    // The box, not the masked height: how tall the text itself is.
    binding->setOverflow(text->boxHeight() - visible);
    return binding;
}

void PageChrome::Track(bool present, const QString &name)
{
    if (present)
        if (AppRoot *main = GlobalVarContainer::MainBase)
            main->TrackPage(name);
}
