/*
 * Walks a table of member pointers, so one loop serves panels that show different numbers of a
 * person.
 */
#include "ChartNumberBoxes.h"

#include "ChartText.h"
#include "DisplayObject.h"
#include "NumberColor.h"
#include "TextField.h"
#include "User.h"

void ChartNumberBoxes::Fill(DisplayObject *panel, const User &user, const ChartNumberBox *begin,
                            const ChartNumberBox *end)
{
    for (const ChartNumberBox *b = begin; b != end; ++b) {
        DisplayObject *box = panel ? panel->part(QLatin1String(b->part)) : nullptr;
        if (!box)
            continue;
        const double value = user.*b->value;
        // An entry with both a chain field and a chain must also supply cut, which is called
        // without a check.
        if (b->chainField && b->chain) {
            if (TextField *t = box->textPart(QLatin1String(b->chainField)))
                t->setText(b->cut(user.*b->chain));
        }
        if (TextField *t = box->textPart(QLatin1String(b->valueField)))
            t->setText(ChartText::Number(value));
        // Only the colour uses the digit sum; the text keeps the number itself.
        NumberColor::Apply(box->part(QLatin1String(b->back)), ChartText::DigitSum(value, b->colourPasses));
    }
}
