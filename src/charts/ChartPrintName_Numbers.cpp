/*
 * Fills three number boxes from a table: the constructors build the layout, then Fill hands the
 * panel, the person and kBoxes to ChartNumberBoxes, which does the work. The layout has to exist
 * first because the table refers to its fields and back parts by name.
 */
#include "ChartPrintName_Numbers.h"

#include "ChartNumberBoxes.h"
#include "ChartText.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "User.h"

namespace {

// The values are given as pointers to User members, so the same rows serve whichever person is
// passed. A name here must match the layout asset's part name exactly.
const ChartNumberBox kBoxes[] = {
    {"hd", "HDfull_txt", "HDval_txt", "back", &User::HEARTSDESIRE_VALUE, &User::HEARTSDESIRE_VALUE_STRING, &ChartText::LastTwo, 1},
    {"exp", "Expfull_txt", "Expval_txt", "back", &User::EXPRESSION_VALUE, &User::EXPRESSION_VALUE_STRING, &ChartText::LastTwo, 1},
    {"pers", "Persfull_txt", "Persval_txt", "back", &User::PERSONALITY_VALUE, &User::PERSONALITY_VALUE_STRING, &ChartText::LastTwo, 1},
};

} // namespace

ChartPrintName_Numbers::ChartPrintName_Numbers(DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("Chart_Print_Name_Numbers"));
    setObjectName(QStringLiteral("Chart_Print_Name_Numbers"));
    // The local copy of the shared pointer keeps the person alive until Fill has finished.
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
    ChartNumberBoxes::Fill(this, user, kBoxes);
}
