/*
 * Fills two frames of one layout from the current user's values and switches between them. Either
 * view loads the same way: Fill moves to the frame and writes the part and value pairs that
 * ViewValues returns, then the switch is relabelled and both buttons are placed again. Which view
 * is showing is read from the current frame, not kept in a field. The buttons must exist before
 * the first load, which the constructor runs before it scales the whole screen to the stage.
 */
#include "NumbersScreen.h"

#include "AppRoot.h"
#include "BtnBasic.h"
#include "GlobalNumUtilities.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "NumberText.h"
#include "TextField.h"
#include "TextFit.h"
#include "User.h"

#include <cmath>

namespace {

constexpr qreal kButtonsAboveBottom = 30;
constexpr qreal kCloseInset = 20;
constexpr qreal kSwitchGap = 30;
constexpr quint32 kWhite = 16777215;
// The switch sits on the night band beside "close": its label takes the ink on night.
constexpr quint32 kSwitchColor = 0xECE6FF;
constexpr qreal kStageShare = 0.92; // of the stage the summary may take
// Widest the full name may be before it is shrunk, in the layout's units, before the screen's own
// scale.
constexpr qreal kNameRoom = 540;

const QString kCoreLabel = QStringLiteral("Core Name Numbers");
const QString kChartLabel = QStringLiteral("Birthday Chart");
constexpr qreal kButtonFont = 20;

// A relabelled button takes its label's own format again: the colour travels in the label.
QString switchLabel(const QString &text)
{
    // Keep this colour equal to kSwitchColor, or the label changes colour at the first
    // relabelling. The text goes in as markup, so pass only fixed labels.
    return QStringLiteral("<font color=\"#ece6ff\">%1</font>").arg(text);
}

QString numberAt(const QList<double> &list, int i)
{
    // A list shorter than the layout's row of fields gives empty text instead of a read past its
    // end.
    return i < list.size() ? NumberText(list.at(i)) : QString();
}

double ageBase(double lifePath)
{
    // Digits are summed once only: life path 11 gives 2 and a base of 34, while 29 gives 11 and a
    // base of 25.
    return 36 - GlobalNumUtilities::CrunchNumbers(lifePath);
}

QString range(double from, double to)
{
    return NumberText(from) + QLatin1Char('-') + NumberText(to);
}

} // namespace

QStringList NumbersScreen::PeriodAges(double lifePath)
{
    const double e = ageBase(lifePath);
    // The empty list keeps its full length, because ViewValues indexes it without checking.
    if (!std::isfinite(e))
        return {QString(), QString(), QString()};
    // Life path 7 gives e = 29, so the texts are 0-29, 30-56 and 57+. Each range starts one year
    // after the previous one ends.
    return {range(0, e), range(e + 1, e + 27), NumberText(e + 28) + QLatin1Char('+')};
}

QStringList NumbersScreen::PinnacleAges(double lifePath)
{
    const double e = ageBase(lifePath);
    if (!std::isfinite(e))
        return {QString(), QString(), QString(), QString()};
    // With life path 7 (e = 29) this gives 0-29, 30-38, 39-47 and 48+: two spans of nine years
    // between the open ends.
    return {range(0, e), range(e + 1, e + 9), range(e + 10, e + 18), NumberText(e + 19) + QLatin1Char('+')};
}

QList<QPair<QString, QString>> NumbersScreen::ViewValues(const User &u, int frame)
{
    // Any frame other than 2 gets the birthday chart's values.
    if (frame == 2) {
        return {
            {"exp_txt", u.EXPRESSION_VALUE_STRING},
            {"hd_txt", u.HEARTSDESIRE_VALUE_STRING},
            {"pers_txt", u.PERSONALITY_VALUE_STRING},
            {"hdpb_txt", u.HDPB_VALUE_STRING},
            {"balance_num_txt", u.BALANCE_VALUE_STRING},
            {"hidden_num_txt", u.HIDDENPASSION_VALUE_STRING},
            {"karmic_num_txt", u.KARMICLESSONS_VALUE_STRING},
            {"cornerstone_num_txt", u.CORNERSTONE_VALUE_STRING},
            {"subconscious_num_txt", NumberText(u.SUBCONSCIOUS_VALUE)},
            {"mental_num_txt", u.MENTAL_VALUE_STRING},
            {"physical_num_txt", u.PHYSICAL_VALUE_STRING},
            {"emotional_num_txt", u.EMOTIONAL_VALUE_STRING},
            {"intuitive_num_txt", u.INTUITIVE_VALUE_STRING},
            {"minExp_num_txt", u.MINOR_EXPRESSION_VALUE_STRING},
            {"minHD_num_txt", u.MINOR_HEARTSDESIRE_VALUE_STRING},
            {"minPers_num_txt", u.MINOR_PERSONALITY_VALUE_STRING},
        };
    }
    // Fill writes values as HTML, so the name is escaped here; otherwise a < or & in it would be
    // read as markup.
    QList<QPair<QString, QString>> values = {
        {"full_txt", u.FULL_CURR_NAME_STRING.toHtmlEscaped()},
        {"lpNum_txt", u.LIFEPATH_VALUE_STRING},
        {"day_num_txt", u.DAY_VALUE_STRING},
        {"month_num_txt", u.MONTH_VALUE_STRING},
        {"year_num_txt", u.YEAR_VALUE_STRING},
        {"lpbdb_num_txt", u.LPBDB_VALUE_STRING},
        {"lpeb_num_txt", u.LPEB_VALUE_STRING},
        {"maturity_num_txt", u.MATURITY_VALUE_STRING},
        {"rational_num_txt", u.RATIONAL_VALUE_STRING},
        {"sun_txt", u.SUN_VALUE_STRING},
    };
    // Part names count from 1 and the lists from 0, so chal1_txt takes chalArray entry 0. The
    // loops below follow the same rule.
    for (int i = 0; i < 4; ++i)
        values.append({QStringLiteral("chal%1_txt").arg(i + 1), numberAt(u.chalArray, i)});
    const QStringList periodAges = PeriodAges(u.LIFEPATH_VALUE);
    for (int i = 0; i < 3; ++i) {
        values.append({QStringLiteral("percyc%1_txt").arg(i + 1), numberAt(u.PerCyclesArray, i)});
        values.append({QStringLiteral("percycage%1_txt").arg(i + 1), periodAges.at(i)});
    }
    const QStringList pinnacleAges = PinnacleAges(u.LIFEPATH_VALUE);
    for (int i = 0; i < 4; ++i) {
        values.append({QStringLiteral("pincyc%1_txt").arg(i + 1), numberAt(u.PinCyclesArray, i)});
        values.append({QStringLiteral("pincycage%1_txt").arg(i + 1), pinnacleAges.at(i)});
    }
    return values;
}

NumbersScreen::NumbersScreen(DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("Numbers_Screen"));
    setObjectName(QStringLiteral("Numbers_Screen"));
    m_switch = new BtnBasic(switchLabel(kCoreLabel), kSwitchColor, 1, kButtonFont, true, this);
    m_switch->setObjectName(QStringLiteral("btn_switch"));
    m_close = new BtnBasic(QStringLiteral("close"), kWhite, 1, kButtonFont, true, this);
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_switch->addEventListener(MouseEvent::CLICK, this, &NumbersScreen::onSwitch);
    m_close->addEventListener(MouseEvent::CLICK, this, &NumbersScreen::onClose);
    // Relabels and places the two buttons, so it cannot run before they are created.
    LoadNumbers();

    // The summary keeps to the stage, whole, at the largest scale that fits.
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;
    DisplayObject *back = part(QStringLiteral("back"));
    // The smaller ratio wins, so neither side overflows: a 600 by 760 back on a 1024 by 768 stage
    // gets min(1.57, 0.93) = 0.93. An empty back or stage leaves the scale alone and avoids
    // dividing by zero.
    if (back && back->width() > 0 && back->height() > 0 && W > 0 && H > 0)
        setScale(std::min(W * kStageShare / back->width(), H * kStageShare / back->height()));
}

void NumbersScreen::Fill(int frame)
{
    gotoAndStop(frame);
    // Without a user the frame still changes, but no text is written.
    const auto &user = GlobalVarContainer::USER;
    if (!user)
        return;
    for (const auto &[name, value] : ViewValues(*user, frame)) {
        if (TextField *field = textPart(name))
            field->setHtmlText(value);
    }
    // Only the birthday chart lists full_txt, so its presence is checked first. Shrinking has to
    // follow the loop, since it measures the text just set.
    if (TextField *name = findPart(QStringLiteral("full_txt")) ? textPart(QStringLiteral("full_txt")) : nullptr)
        TextFit::ShrinkToWidth(name, kNameRoom);
}

void NumbersScreen::LoadNumbers()
{
    Fill(1);
    // The label names the view a tap leads to, not the one showing.
    m_switch->ChangeTitle(switchLabel(kCoreLabel));
    PlaceButtons();
}

void NumbersScreen::LoadCoreNameNumbers()
{
    Fill(2);
    m_switch->ChangeTitle(switchLabel(kChartLabel));
    // Must follow the relabelling, because the switch is placed by its width.
    PlaceButtons();
}

void NumbersScreen::PlaceButtons()
{
    DisplayObject *back = part(QStringLiteral("back"));
    const qreal right = back ? back->x() + back->width() : 600;
    const qreal bottom = back ? back->y() + back->height() : 760;
    // Placed from the right edge inwards: with right = 600 and a close button 80 wide, close sits
    // at x = 500, and a switch 200 wide then sits at 500 - 30 - 200 = 270.
    m_close->setPos(right - kCloseInset - m_close->width(), bottom - kButtonsAboveBottom);
    m_switch->setPos(m_close->x() - kSwitchGap - m_switch->width(), bottom - kButtonsAboveBottom);
}

void NumbersScreen::onSwitch(Event &)
{
    if (currentFrame() == 1)
        LoadCoreNameNumbers();
    else
        LoadNumbers();
}

void NumbersScreen::onClose(Event &)
{
    // Disarmed before Main is told, so a second tap cannot close the screen twice.
    m_close->removeEventListener(MouseEvent::CLICK, this, &NumbersScreen::onClose);
    m_close->setButtonMode(false);
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->OnCloseNumbers();
}
