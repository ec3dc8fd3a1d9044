/*
 * Derives four numbers from a person and shows each in a field with a tinted part behind it. The
 * private constructor builds the layout first, as Show finds fields and backs by name, and then
 * calls Fill if there is a person. NaN stands for "no number" throughout, and ChartText::Number
 * turns it into an empty field.
 */
#include "ChartSubconModule.h"

#include "ChartPanel.h"
#include "ChartText.h"
#include "GlobalNumUtilities.h"
#include "NumberColor.h"
#include "TextField.h"
#include "User.h"

#include <cmath>
#include <limits>

namespace {

const QString kAsset = QStringLiteral("Chart_SubCon_Module");
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

ChartSubconModule::ChartSubconModule(DisplayObject *parent)
    : ChartSubconModule(ChartPanel::CurrentUser(QStringLiteral("Subconscious self panel")), parent)
{
}

ChartSubconModule::ChartSubconModule(const User &user, DisplayObject *parent) : ChartSubconModule(&user, parent) {}

ChartSubconModule::ChartSubconModule(const User *user, DisplayObject *parent) : Sprite(parent)
{
    ChartPanel::Build(this, kAsset);
    if (user)
        Fill(*user);
}

double ChartSubconModule::Keystone(const QString &first)
{
    double sum = 0;
    bool any = false;
    for (const QChar c : first) {
        const double v = GlobalNumUtilities::GetKeyValue(c);
        // Characters without a value are skipped, because adding one NaN would spoil the whole
        // sum. The flag separates a name with no usable letter, which gives NaN, from a real sum.
        if (!std::isnan(v)) {
            sum += v;
            any = true;
        }
    }
    // Three passes cover long names as well: a sum of 199 gives 19, then 10, then 1.
    return any ? ChartText::DigitSum(sum, 3) : kNaN;
}

void ChartSubconModule::Show(const QString &field, const QString &back, double value)
{
    if (TextField *t = textPart(field))
        t->setText(ChartText::Number(value));
    NumberColor::Apply(part(back), value);
}

void ChartSubconModule::Fill(const User &user)
{
    Show(QStringLiteral("subcon/sub_txt"), QStringLiteral("subcon/arcBack"), user.SUBCONSCIOUS_VALUE);
    // The first name is tested for emptiness below because back() may not be called on an empty
    // string.
    const QString first = user.FIRST_NAME.Title;
    // A last character that is no letter leaves the capstone without a number.
    Show(QStringLiteral("cap_txt"), QStringLiteral("triBack3"),
         first.isEmpty() ? kNaN : GlobalNumUtilities::GetKeyValue(first.back()));
    Show(QStringLiteral("key_txt"), QStringLiteral("triBack1"), Keystone(first));
    // The cornerstone is stored as text and gets its number through the same letter table as the
    // capstone.
    Show(QStringLiteral("corner_txt"), QStringLiteral("triBack2"),
         GlobalNumUtilities::GetKeyValue(user.CORNERSTONE_VALUE_STRING));
}
