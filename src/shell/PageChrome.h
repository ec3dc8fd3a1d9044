// The frame the full-screen pages share (information pages and the resources page): the
// background stretched over the stage, the title bar (designed 700 units wide) scaled to the
// stage width, the close button in the bar at 1.4 times its size, 5 units from the bar's right
// edge and 15 from its top, and the title in capitals as plain text, 40 units from the left.
#pragma once

#include <QPointer>
#include <QString>

#include "Btn_CloseModule.h"
#include "PScroller.h"
#include "ScrollBinding.h"
#include "TextField.h"
class Sprite;

struct PageChrome
{
    static constexpr qreal kDesignWidth = 700;

    QPointer<Btn_CloseModule> close;
    qreal headerScale = 1;
    // The bar's bottom on the stage.
    qreal headerBottom = 0;

    // `page` holds the parts back, header and header/title_txt.
    static PageChrome build(Sprite *page, const QString &title);

    // The page's scrolling text: `html` in `text` at (left, top), `width` wide, seen through a
    // mask `visible` high, with `bar` 10 pixels to its right (the text narrows where the bar
    // would leave the stage) shown only when the text is taller; its links open in the system
    // browser. The binding that scrolls it.
    static ScrollBinding *ScrollText(Sprite *page, TextField *text, PScroller *bar, const QString &html,
                                     qreal left, qreal top, qreal width, qreal visible);

    // The page view `name` through Main, when the page was sent (`present`).
    static void Track(bool present, const QString &name);
};
