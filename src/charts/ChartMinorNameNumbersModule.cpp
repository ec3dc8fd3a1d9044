/*
 * Shows three minor numbers of a person by handing a table of boxes to the shared filler. The
 * public constructors meet in a private one that takes a pointer, builds the layout and only then
 * fills it, since the filler looks the boxes up by name.
 */
#include "ChartMinorNameNumbersModule.h"

#include "ChartPanel.h"
#include "ChartNumberBoxes.h"
#include "ChartText.h"
#include "User.h"

namespace {

const QString kAsset = QStringLiteral("ColorChart_MinorNameNumbers_Module");

// The minor numbers keep no masters: each is coloured by its own value.
const ChartNumberBox kBoxes[] = {
    {"HD", "HDfull_txt", "HDval_txt", "back", &User::MINOR_HEARTSDESIRE_VALUE, &User::MINOR_HEARTSDESIRE_VALUE_STRING, &ChartText::LastTwo, 0},
    {"exp", "Expfull_txt", "Expval_txt", "back", &User::MINOR_EXPRESSION_VALUE, &User::MINOR_EXPRESSION_VALUE_STRING, &ChartText::LastTwo, 0},
    {"pers", "Persfull_txt", "Persval_txt", "back", &User::MINOR_PERSONALITY_VALUE, &User::MINOR_PERSONALITY_VALUE_STRING, &ChartText::LastTwo, 0},
};

} // namespace

ChartMinorNameNumbersModule::ChartMinorNameNumbersModule(DisplayObject *parent)
    : ChartMinorNameNumbersModule(ChartPanel::CurrentUser(QStringLiteral("Minor name numbers panel")), parent)
{
}

// Passing the address selects the private pointer constructor; a null can reach it only from the
// current-person constructor above.
ChartMinorNameNumbersModule::ChartMinorNameNumbersModule(const User &user, DisplayObject *parent) : ChartMinorNameNumbersModule(&user, parent) {}

ChartMinorNameNumbersModule::ChartMinorNameNumbersModule(const User *user, DisplayObject *parent) : Sprite(parent)
{
    ChartPanel::Build(this, kAsset);
    if (user)
        Fill(*user);
}

void ChartMinorNameNumbersModule::Fill(const User &user)
{
    // The array's length is deduced, so a further entry in kBoxes needs no change here.
    ChartNumberBoxes::Fill(this, user, kBoxes);
}
