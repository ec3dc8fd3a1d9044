/*
 * Counts how often each value from 1 to 9 occurs among the letters of a person's three names and
 * writes the counts into nine boxes. Both constructors build the layout first, because Fill looks
 * its boxes up by name. The counting is static and needs no grid.
 */
#include "ChartLessons_Module.h"

#include "ChartText.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "NumberColor.h"
#include "TextField.h"
#include "User.h"

#include <cmath>

ChartLessons_Module::ChartLessons_Module(bool ifp, DisplayObject *parent) : Sprite(parent)
{
    Q_UNUSED(ifp)
    LayoutAsset::build(this, QStringLiteral("KarmicLessons_Module"));
    setObjectName(QStringLiteral("KarmicLessons_Module"));
    if (const auto user = GlobalVarContainer::USER)
        Fill(*user);
    else
        DebugLog::write(QStringLiteral("Karmic lessons chart: no current person"));
}

ChartLessons_Module::ChartLessons_Module(const User &user, bool ifp, DisplayObject *parent) : Sprite(parent)
{
    Q_UNUSED(ifp)
    LayoutAsset::build(this, QStringLiteral("KarmicLessons_Module"));
    setObjectName(QStringLiteral("KarmicLessons_Module"));
    Fill(user);
}

std::array<int, 9> ChartLessons_Module::GetNumbers(const User &user)
{
    // Zeroed first, so a value without letters reads 0. Letter values 1, 5, 1 and NaN give 2 at
    // index 0 and 1 at index 4.
    std::array<int, 9> counts{};
    for (const NameObject *part : {&user.FIRST_NAME, &user.MIDDLE_NAME, &user.LAST_NAME}) {
        for (const double v : part->LETTER_VALUES_ARRAY) {
            // Characters that are no letters have no value and are not counted.
            if (!std::isnan(v) && v >= 1 && v <= 9)
                ++counts[size_t(v) - 1];
        }
    }
    return counts;
}

void ChartLessons_Module::Fill(const User &user)
{
    const std::array<int, 9> counts = GetNumbers(user);
    for (int n = 1; n <= 9; ++n) {
        const int count = counts[size_t(n - 1)];
        if (TextField *t = textPart(QStringLiteral("box_%1").arg(n)))
            t->setText(ChartText::Number(count));
        // The colour follows the count, not the box's own value: three letters of value 5 give
        // back_5 the colour of 3.
        NumberColor::Apply(part(QStringLiteral("back_%1").arg(n)), count);
    }
}
