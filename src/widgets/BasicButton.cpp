/*
 * Builds a text button from a layout asset and keeps its background fitted to the label. Whatever
 * changes the text or the frame ends in FitHitArea, because the label's size may have changed with
 * it.
 */
#include "BasicButton.h"

#include "LayoutAsset.h"
#include "TextField.h"

namespace {

constexpr qreal kBigHitExtra = 20; // added to the hit area's height by the large hit area

} // namespace

BasicButton::BasicButton(const QString &assetName, const QString &label, quint32 color, int style,
                         qreal fontSize, bool bigHit, DisplayObject *parent)
    : Sprite(parent)
    , ORIG_COLOR(color)
    , ORIG_STRING(label)
    , FONT_SIZE(fontSize)
    , BIG_HIT(bigHit)
{
    setObjectName(assetName);
    LayoutAsset::build(this, assetName);
    gotoAndStop(style);
    tformat = TextFormat().withColor(color).withSize(fontSize);

    // The button itself receives every tap; its label only shows text.
    setMouseChildren(false);
    setButtonMode(true);
    if (TextField *title = titleField()) {
        title->setMouseEnabled(false);
        // Auto-sizing makes the field follow its text, and FitHitArea relies on that when it reads
        // width and height.
        title->setAutoSize(TextField::AutoSize::Left);
        title->setHtmlText(label);
        title->setTextFormat(tformat);
    }
    FitHitArea();
}

TextField *BasicButton::titleField() const
{
    return textPart(QStringLiteral("title_txt"));
}

DisplayObject *BasicButton::hitArea() const
{
    return part(QStringLiteral("back"));
}

void BasicButton::ChangeTitle(const QString &html)
{
    // ORIG_STRING stays as it was, so this title lasts only until the next ChangeStyle.
    if (TextField *title = titleField())
        title->setHtmlText(html);
    FitHitArea();
}

void BasicButton::ChangeStyle(quint32 color, int style)
{
    gotoAndStop(style);
    tformat.color = TextFormat::rgb(color);
    if (TextField *title = titleField()) {
        title->setHtmlText(ORIG_STRING);
        title->setTextFormat(tformat);
    }
    FitHitArea();
}

void BasicButton::FitHitArea()
{
    TextField *title = titleField();
    DisplayObject *back = hitArea();
    if (!title || !back)
        return;
    // The hit area covers the label, its middle on the label's middle line.
    const qreal labelH = title->height();
    const qreal hitH = labelH + (BIG_HIT ? kBigHitExtra : 0);
    back->setWidth(title->width());
    back->setHeight(hitH);
    // Extra height is shared equally above and below. A label at y 10 with height 24 and the large
    // hit area gives a height of 44 at y 10 + 12 - 22 = 0. Without the extra, back sits exactly on
    // the label.
    back->setPos(title->x(), title->y() + labelH / 2 - hitH / 2);
}
