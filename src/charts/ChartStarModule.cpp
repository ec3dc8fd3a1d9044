/*
 * Writes numbers into named fields of a prebuilt layout and tints the part behind each one.
 * Construction ends in the private constructor, which builds the layout before Fill, since Show
 * looks its parts up by name. Fill chooses the text and the colour number separately, because the
 * two often differ: the text keeps the full number while the colour uses a reduced one.
 */
#include "ChartStarModule.h"

#include "ChartPanel.h"
#include "ChartText.h"
#include "NumberColor.h"
#include "TextField.h"
#include "User.h"

#include <limits>

namespace {

const QString kAsset = QStringLiteral("Chart_Star_Module");

// A list shorter than four entries yields NaN, for which ChartText::Number gives an empty text.
// The index must not be negative; just the upper end is checked.
double at(const QList<double> &list, int i)
{
    return i < list.size() ? list.at(i) : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

ChartStarModule::ChartStarModule(DisplayObject *parent)
    : ChartStarModule(ChartPanel::CurrentUser(QStringLiteral("Star panel")), parent)
{
}

ChartStarModule::ChartStarModule(const User &user, DisplayObject *parent) : ChartStarModule(&user, parent) {}

ChartStarModule::ChartStarModule(const User *user, DisplayObject *parent) : Sprite(parent)
{
    ChartPanel::Build(this, kAsset);
    if (user)
        Fill(*user);
}

void ChartStarModule::Show(const QString &field, const QString &back, const QString &text, double colourOf)
{
    if (TextField *t = textPart(field))
        t->setText(text);
    NumberColor::Apply(part(back), colourOf);
}

void ChartStarModule::Fill(const User &user)
{
    for (int k = 1; k <= 4; ++k) {
        const double pin = at(user.PinCyclesArray, k - 1);
        // Pinnacles are coloured by their digit sum, so 11 takes the colour of 2, while challenges
        // below are coloured by their own value.
        Show(QStringLiteral("pin%1_txt").arg(k), QStringLiteral("pin%1_back").arg(k), ChartText::Number(pin),
             ChartText::DigitSum(pin));
        const double chal = at(user.chalArray, k - 1);
        Show(QStringLiteral("chal%1_txt").arg(k), QStringLiteral("chal%1_back").arg(k), ChartText::Number(chal), chal);
    }
    // Two passes bring any day of the month to one digit: 29 gives 11, then 2.
    Show(QStringLiteral("bday_txt"), QStringLiteral("bdayback"), ChartText::Number(user.BIRTHDATE),
         ChartText::DigitSum(user.BIRTHDATE, 2));
    // The month as the date of birth stores it ("07"), coloured by its digit sum.
    const QString month = user.DOB.section(QLatin1Char('/'), 0, 0);
    bool ok = false;
    // The number serves the colour alone. Text that does not parse is still shown, with NaN as its
    // colour number.
    const double m = month.toDouble(&ok);
    Show(QStringLiteral("month_txt"), QStringLiteral("monthBack"), month,
         ok ? ChartText::DigitSum(m) : std::numeric_limits<double>::quiet_NaN());
    // A value the size of a year can need three passes: 1999 gives 28, then 10, then 1.
    Show(QStringLiteral("year_txt"), QStringLiteral("yearBack"), user.YEAR_VALUE_STRING,
         ChartText::DigitSum(user.YEAR_VALUE, 3));
}
