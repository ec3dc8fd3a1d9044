/*
 * Fills five boxes from a table, then tints two maturity parts the table cannot cover, as an entry
 * names a single background. With no current person the private constructor receives null, builds
 * the layout and skips the fill.
 */
#include "ChartNameNumbersModule.h"

#include "ChartPanel.h"
#include "ChartNumberBoxes.h"
#include "ChartText.h"
#include "NumberColor.h"
#include "User.h"

namespace {

const QString kAsset = QStringLiteral("ColorChart_NameNumbers_Module");

// Maturity is coloured by its own value, the others by their one-pass digit sum.
const ChartNumberBox kBoxes[] = {
    {"HD", "HDfull_txt", "HDval_txt", "back", &User::HEARTSDESIRE_VALUE, &User::HEARTSDESIRE_VALUE_STRING, &ChartText::FirstAndLast, 1},
    {"mat", nullptr, "lp_txt", "back", &User::MATURITY_VALUE, nullptr, nullptr, 0},
    {"exp", "Expfull_txt", "Expval_txt", "back", &User::EXPRESSION_VALUE, &User::EXPRESSION_VALUE_STRING, &ChartText::FirstAndLast, 1},
    {"pers", "Persfull_txt", "Persval_txt", "back", &User::PERSONALITY_VALUE, &User::PERSONALITY_VALUE_STRING, &ChartText::FirstAndLast, 1},
    {"bal", "Balfull_txt", "Balval_txt", "balBack", &User::BALANCE_VALUE, &User::BALANCE_VALUE_STRING, &ChartText::FirstAndLast, 1},
};

} // namespace

ChartNameNumbersModule::ChartNameNumbersModule(DisplayObject *parent)
    : ChartNameNumbersModule(ChartPanel::CurrentUser(QStringLiteral("Name numbers panel")), parent)
{
}

ChartNameNumbersModule::ChartNameNumbersModule(const User &user, DisplayObject *parent) : ChartNameNumbersModule(&user, parent) {}

ChartNameNumbersModule::ChartNameNumbersModule(const User *user, DisplayObject *parent) : Sprite(parent)
{
    ChartPanel::Build(this, kAsset);
    if (user)
        Fill(*user);
}

void ChartNameNumbersModule::Fill(const User &user)
{
    // One digit-sum pass is not a full reduction: an expression of 38 is coloured as 11, not 2,
    // while its value field is still given 38.
    ChartNumberBoxes::Fill(this, user, kBoxes);
    // The maturity box has a second frame and the triangle behind it on the panel.
    NumberColor::Apply(part(QStringLiteral("mat/back2")), user.MATURITY_VALUE);
    // This part is looked up on the panel itself, not inside the mat box. Both extra tints use the
    // unreduced value, matching the 0 passes in the table, so the maturity parts share one colour.
    NumberColor::Apply(part(QStringLiteral("triback")), user.MATURITY_VALUE);
}
