/*
 * Sets up taps, label and opacity for layout buttons; each function ignores a null button.
 */
#include "ScreenButtons.h"

#include "DisplayObject.h"
#include "TextField.h"

namespace ScreenButtons {

void prepare(DisplayObject *button)
{
    if (!button)
        return;
    button->setMouseChildren(false);
    button->setButtonMode(true);
}

void setLabel(DisplayObject *button, const QString &label)
{
    if (!button)
        return;
    if (TextField *title = button->textPart(QStringLiteral("title_txt"))) {
        // Keeps the label from taking the mouse even when prepare was not called on the button.
        title->setMouseEnabled(false);
        title->setText(label);
    }
}

void showArmed(DisplayObject *button, bool armed)
{
    if (!button)
        return;
    button->setAlpha(armed ? 1.0 : 0.4);
}

} // namespace ScreenButtons
