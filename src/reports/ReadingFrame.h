// The frame that the talent, proportional-chart and inner reflection screens share: the
// background fitted to the stage, the header laid out 700 units wide and scaled to the stage
// width with its title at x 40 on the reading's tint, the close button in the header, and the
// loading cover below the header with its texts centred.
#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

class Btn_CloseModule;
class DisplayObject;
class Sprite;
class TextField;

class ReadingFrame
{
public:
    ReadingFrame() = delete;

    static constexpr qreal kHeaderDesignWidth = 700;
    static constexpr qreal kCloseScale = 1.4;
    static constexpr qreal kCloseTop = 15;
    static constexpr qreal kTitleX = 40;
    static constexpr qreal kCoverGap = 20;

    // `screen`'s part `back` takes the stage size; its `header` is scaled to the stage width,
    // its header `back` tinted `tint`, its `title_txt` shows `title` at x 40.
    static void FitHeader(DisplayObject *screen, const QString &title, quint32 tint);
    // The ink (white or the dark ink) that reads best on a header of colour `tint`.
    static QColor InkOn(quint32 tint);
    // The close button, scaled 1.4, `fromRight` header units from the header's right end,
    // 15 units down.
    static void PlaceClose(DisplayObject *closeButton, qreal fromRight);
    // A new close button named btn_close in `screen`'s header (on the screen when it has none);
    // the screen arms it.
    static Btn_CloseModule *AddClose(DisplayObject *screen);
    // Moves `screen`'s desc_txt, showing `text`, into a new holder named desc_holder, which the
    // screen scales and places.
    static Sprite *HoldDescription(DisplayObject *screen, const QString &text);
    // The header's height on the stage (its bar times its scale).
    static qreal HeaderHeight(const DisplayObject *screen);

    // The loading cover below the header with a gap of 20: its `back` as wide as the stage and
    // `backHeight` tall; its texts scaled by `textScale`, centred across, the title 50 units
    // above the middle of the back and the other two 5 units apart below it.
    static void FitCover(DisplayObject *cover, qreal headerHeight, qreal backHeight, qreal textScale);
    static TextField *Text(const DisplayObject *owner, const QString &part);
};
