/*
 * Builds the picker from its layout asset, tags each month button it finds with its index, and
 * lets one shared press handler read that tag back. The handler stores the index before it
 * dispatches ITEM_SELECTED, so listeners can read SELECTED at once. Opening and closing only
 * place, show and hide the picker and the owner's cover; a press does not close it.
 */
#include "EasyMonthSelector.h"

#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"

const QStringList &EasyMonthSelector::MonthNames()
{
    static const QStringList names = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
    return names;
}

EasyMonthSelector::EasyMonthSelector(DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("EasyMonth_Selector"));
    setObjectName(QStringLiteral("EasyMonth_Selector"));
    for (int i = 0; i < kMonths; ++i) {
        DisplayObject *button = part(QStringLiteral("btn_%1").arg(i));
        // A month whose button is absent from the layout is skipped, and the others keep their own
        // indices.
        if (!button)
            continue;
        button->NUM = i;
        button->setMouseChildren(false);
        button->setButtonMode(true);
        button->addEventListener(MouseEvent::MOUSE_DOWN, this, &EasyMonthSelector::onMonthPress);
    }
}

void EasyMonthSelector::onMonthPress(Event &event)
{
    auto *button = static_cast<DisplayObject *>(event.currentTarget());
    if (!button)
        return;
    SELECTED = button->NUM;
    CV_Event selected(CV_Event::ITEM_SELECTED);
    dispatchEvent(selected);
}

void EasyMonthSelector::OpenOver(DisplayObject *white)
{
    constexpr qreal kWidthShare = 0.6;
    constexpr qreal kWhiteAlpha = 0.7;
    constexpr qreal kMargin = 20;
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;
    DisplayObject *owner = parentObject();
    if (white) {
        white->setScale(1);
        white->setWidth(W);
        white->setHeight(H);
        white->setPos(0, 0);
        white->setAlpha(kWhiteAlpha);
        white->setVisible(true);
        if (owner)
            owner->bringToTop(white);
    }
    setScale(1);
    // Measured at scale 1, so reopening does not compound scales: stage width 1000 and natural
    // width 300 give 1000 * 0.6 / 300 = 2.
    setScale(W * kWidthShare / width());
    if (height() > H - 2 * kMargin)
        setScale(scale() * (H - 2 * kMargin) / height());
    setPos((W - width()) / 2, (H - height()) / 2);
    setVisible(true);
    // Raised after the cover, so the picker ends up above it.
    if (owner)
        owner->bringToTop(this);
}

void EasyMonthSelector::CloseWith(DisplayObject *white)
{
    setVisible(false);
    if (white)
        white->setVisible(false);
}
