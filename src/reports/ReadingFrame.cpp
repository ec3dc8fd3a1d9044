/*
 * Lays out the common parts of a reading screen from the stage size in GlobalVarContainer, finding
 * them by name and passing over those that are absent. It keeps no state, so the layout methods
 * can be called again whenever the stage changes. FitHeader sets the header's scale, so it has to
 * run before HeaderHeight, whose result is what FitCover expects as its header height. AddClose
 * puts the button inside the header, which is why PlaceClose works in header units.
 */
#include "ReadingFrame.h"

#include "Btn_CloseModule.h"
#include "Sprite.h"

#include "DisplayObject.h"
#include "GlobalDisplayUtilities.h"
#include "GlobalVarContainer.h"
#include "TextField.h"
#include "TextFormat.h"

#include <cmath>

namespace {

constexpr qreal kTitleAboveMiddle = 50;
constexpr qreal kLineGap = 5;

} // namespace

// Null when there is no owner, no such part, or a part that is not a text field.
TextField *ReadingFrame::Text(const DisplayObject *owner, const QString &part)
{
    return owner ? qobject_cast<TextField *>(owner->findPart(part)) : nullptr;
}

void ReadingFrame::FitHeader(DisplayObject *screen, const QString &title, quint32 tint)
{
    if (!screen)
        return;
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal h = GlobalVarContainer::ScreenH;
    if (DisplayObject *back = screen->findPart(QStringLiteral("back"))) {
        back->setPos(0, 0);
        back->setWidth(w);
        back->setHeight(h);
    }
    DisplayObject *header = screen->findPart(QStringLiteral("header"));
    if (!header)
        return;
    header->setPos(0, 0);
    // On a stage 1400 wide the scale is 2, and whatever lies inside the header is still placed on
    // a width of 700.
    header->setScale(w / kHeaderDesignWidth);
    GlobalUtilities::ChangeColor(header->findPart(QStringLiteral("back")), tint);
    if (TextField *t = Text(header, QStringLiteral("title_txt"))) {
        t->setAutoSize(TextField::AutoSize::Left);
        // Only the colour of the field's own format is replaced; its other settings stay.
        TextFormat format = t->defaultTextFormat();
        format.color = InkOn(tint);
        t->setDefaultTextFormat(format);
        t->setText(title);
        t->setX(kTitleX);
    }
}

// Black has luminance 0 and gives white a contrast of 21 against 0.79 for the dark ink, so white
// is chosen; a white tint gives 1 against about 16.7, so the dark ink is. A tie goes to white.
QColor ReadingFrame::InkOn(quint32 tint)
{
    // Relative luminance (sRGB), then whichever ink has the higher contrast on the tint.
    auto channel = [](quint32 v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * channel((tint >> 16) & 0xFF) + 0.7152 * channel((tint >> 8) & 0xFF)
                     + 0.0722 * channel(tint & 0xFF);
    const double dark = 0.0130; // #1f1a3a
    const double onWhite = 1.05 / (l + 0.05);
    const double onDark = (l + 0.05) / (dark + 0.05);
    return onWhite >= onDark ? QColor(0xffffff) : QColor(0x1f1a3a);
}

void ReadingFrame::PlaceClose(DisplayObject *closeButton, qreal fromRight)
{
    if (!closeButton)
        return;
    closeButton->setScale(kCloseScale);
    // The width is read after scaling. A button then 70 wide with `fromRight` 5 stands at x 625.
    closeButton->setPos(kHeaderDesignWidth - fromRight - closeButton->width(), kCloseTop);
}

qreal ReadingFrame::HeaderHeight(const DisplayObject *screen)
{
    const DisplayObject *header = screen ? screen->findPart(QStringLiteral("header")) : nullptr;
    if (!header)
        return 0;
    const DisplayObject *bar = header->findPart(QStringLiteral("back"));
    return (bar ? bar->height() : header->localBounds().height()) * header->scale();
}

void ReadingFrame::FitCover(DisplayObject *cover, qreal headerHeight, qreal backHeight, qreal textScale)
{
    if (!cover)
        return;
    const qreal w = GlobalVarContainer::ScreenW;
    cover->setPos(0, headerHeight + kCoverGap);
    if (DisplayObject *back = cover->findPart(QStringLiteral("back"))) {
        back->setPos(0, 0);
        back->setWidth(w);
        back->setHeight(qMax<qreal>(1, backHeight));
    }
    // A back 600 high puts the title at 250; if the title is 40 high, the next text starts at 295.
    qreal y = backHeight / 2 - kTitleAboveMiddle;
    for (const char *part : {"title_txt", "detail_txt", "prog_txt"}) {
        TextField *t = Text(cover, QString::fromLatin1(part));
        // A hidden text takes up no room, so the ones after it move up.
        if (!t || !t->isVisible())
            continue;
        t->setScale(textScale);
        t->setPos((w - t->width()) / 2, y);
        y += t->height() + kLineGap;
    }
}

Btn_CloseModule *ReadingFrame::AddClose(DisplayObject *screen)
{
    DisplayObject *header = screen ? screen->findPart(QStringLiteral("header")) : nullptr;
    auto *button = new Btn_CloseModule(header ? header : screen);
    button->setObjectName(QStringLiteral("btn_close"));
    return button;
}

Sprite *ReadingFrame::HoldDescription(DisplayObject *screen, const QString &text)
{
    // The holder is returned even when the screen has no desc_txt. It is then empty, so a caller
    // must check its width before dividing by it.
    auto *holder = new Sprite(screen);
    holder->setObjectName(QStringLiteral("desc_holder"));
    if (TextField *desc = Text(screen, QStringLiteral("desc_txt"))) {
        holder->addChild(desc);
        desc->setPos(0, 0);
        desc->setText(text);
    }
    return holder;
}
