/*
 * Shows three name numbers of a person, each in its own box of a prebuilt layout. Both
 * constructors build the layout before calling Fill, which walks one table that pairs part names
 * with User members. With no current person, the default constructor only logs a line and the
 * boxes stay as built.
 */
#include "ChartPrintName_Numbers.h"

#include "ChartText.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "NumberColor.h"
#include "TextField.h"
#include "User.h"

namespace {

struct NumberBox
{
    const char *part;
    const char *chainField;
    const char *valueField;
    // Pointers to members, so the one table serves whichever User is handed to Fill.
    double User::*value;
    QString User::*chain;
};

const NumberBox kBoxes[] = {
    {"hd", "HDfull_txt", "HDval_txt", &User::HEARTSDESIRE_VALUE, &User::HEARTSDESIRE_VALUE_STRING},
    {"exp", "Expfull_txt", "Expval_txt", &User::EXPRESSION_VALUE, &User::EXPRESSION_VALUE_STRING},
    {"pers", "Persfull_txt", "Persval_txt", &User::PERSONALITY_VALUE, &User::PERSONALITY_VALUE_STRING},
};

} // namespace

ChartPrintName_Numbers::ChartPrintName_Numbers(DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("Chart_Print_Name_Numbers"));
    setObjectName(QStringLiteral("Chart_Print_Name_Numbers"));
    // This copy of the shared pointer keeps the person alive until Fill returns.
    if (const auto user = GlobalVarContainer::USER)
        Fill(*user);
    else
        DebugLog::write(QStringLiteral("Name numbers chart: no current person"));
}

ChartPrintName_Numbers::ChartPrintName_Numbers(const User &user, DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("Chart_Print_Name_Numbers"));
    setObjectName(QStringLiteral("Chart_Print_Name_Numbers"));
    Fill(user);
}

void ChartPrintName_Numbers::Fill(const User &user)
{
    for (const NumberBox &b : kBoxes) {
        // A missing box or text field is skipped, and the remaining ones are still filled.
        DisplayObject *box = part(QLatin1String(b.part));
        if (!box)
            continue;
        const double value = user.*b.value;
        if (TextField *t = box->textPart(QLatin1String(b.chainField)))
            t->setText(ChartText::LastTwo(user.*b.chain));
        if (TextField *t = box->textPart(QLatin1String(b.valueField)))
            t->setText(ChartText::Number(value));
        NumberColor::Apply(box->part(QStringLiteral("back")), ChartText::DigitSum(value));
    }
}
