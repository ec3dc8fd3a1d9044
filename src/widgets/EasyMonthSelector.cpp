#include "EasyMonthSelector.h"

#include "CV_Event.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"

EasyMonthSelector::EasyMonthSelector(DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("EasyMonth_Selector"));
    setObjectName(QStringLiteral("EasyMonth_Selector"));
    for (int i = 0; i < kMonths; ++i) {
        DisplayObject *button = part(QStringLiteral("btn_%1").arg(i));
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
