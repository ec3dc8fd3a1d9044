/*
 * Draws a 23-year window of a life, and does so in init alone; the constructors just build the
 * layout and store the person. The columns are fixed layout parts that are overwritten, while the
 * wave copies, masks, lines and labels are created anew, registered through Keep and deleted by
 * ClearWaves on the next init. The segment functions decide which cycle values fall in the window,
 * and DrawCopies and DrawMarks both turn the same segment lists into x positions through
 * boundaryOf and kBoundaries, so colour edges and change lines meet.
 */
#include "ChartWaveModule.h"

#include "ChartPanel.h"
#include "ChartText.h"
#include "GlobalNumUtilities.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "NumberColor.h"
#include "PersonalCycles.h"
#include "TextField.h"
#include "User.h"

#include <cmath>
#include <limits>

namespace {

const QString kAsset = QStringLiteral("Chart_Wave_Module");
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kWindow = 24; // the cycle decisions look at ages s to s + 24
constexpr qreal kLineWidth = 2.5;
constexpr qreal kLineHeight = 19;
constexpr qreal kLabelGap = 3;

double at(const QList<double> &list, int i)
{
    return i >= 0 && i < list.size() ? list.at(i) : kNaN;
}

// The cycle change ages: first = 36 - the life path's one-pass digit sum, second = first + 27.
double firstChange(const User &user)
{
    // A life path of 11 counts as 2 here, so the changes fall at ages 34 and 61.
    return 36 - GlobalNumUtilities::CrunchNumbers(user.LIFEPATH_VALUE);
}

// The letter at `position` of a transit list, lower case; empty past either end.
QString letterAt(const QStringList &list, double position)
{
    // Written as a negated test so that a NaN position is rejected too; "position < 0" would let
    // it through to the index.
    if (!(position >= 0) || position >= double(list.size()))
        return QString();
    // A fractional age is cut down to the whole year: 12.7 reads entry 12.
    return list.at(qsizetype(position)).toLower();
}

QString label(double value)
{
    const double r = ChartText::DigitSum(value);
    // One pass only, so 11 reads "11/2" and 29 reads "29/11". NaN fails the comparison and gives
    // an empty label.
    return value > 9 ? ChartText::Number(value) + QLatin1Char('/') + ChartText::Number(r) : ChartText::Number(value);
}

} // namespace

// Taken from the LongWave art: boundary k at x 11 + 36 k, the line's centre there.
const ChartWaveModule::Boundary ChartWaveModule::kBoundaries[22] = {
    {47, 30.64}, {83, 14.46}, {119, 9.36}, {155, 25.54}, {191, 30.64}, {227, 14.46},
    {263, 9.36}, {299, 25.54}, {335, 30.64}, {371, 14.46}, {407, 9.36}, {443, 25.54},
    {479, 30.64}, {515, 14.46}, {551, 9.36}, {587, 25.54}, {623, 30.64}, {659, 14.46},
    {695, 9.36}, {731, 25.54}, {767, 30.64}, {803, 14.46},
};

// CurrentUser serves as the test and writes the log entry, but it returns a bare pointer; the
// shared pointer is passed on instead, so this object shares ownership of the person.
ChartWaveModule::ChartWaveModule(DisplayObject *parent)
    : ChartWaveModule(ChartPanel::CurrentUser(QStringLiteral("Life wave")) ? GlobalVarContainer::USER : nullptr, parent)
{
}

ChartWaveModule::ChartWaveModule(const User &user, DisplayObject *parent)
    : ChartWaveModule(std::make_shared<const User>(user), parent)
{
}

ChartWaveModule::ChartWaveModule(std::shared_ptr<const User> user, DisplayObject *parent)
    : Sprite(parent), m_user(std::move(user))
{
    ChartPanel::Build(this, kAsset);
}

QList<DisplayObject *> ChartWaveModule::waveObjects() const
{
    QList<DisplayObject *> list;
    // A QPointer becomes null when its object is destroyed elsewhere, so such entries are skipped.
    for (const auto &o : m_waves) {
        if (o)
            list << o.data();
    }
    return list;
}

void ChartWaveModule::ClearWaves()
{
    // Deleting one object may take others in the list with it. Their QPointers are then null,
    // which prevents a second delete.
    for (const auto &o : std::as_const(m_waves)) {
        if (o)
            delete o.data();
    }
    m_waves.clear();
}

DisplayObject *ChartWaveModule::Keep(DisplayObject *o)
{
    // Whatever DrawCopies and DrawMarks create must pass through here, or it would remain on the
    // panel after the next init.
    m_waves << o;
    return o;
}

void ChartWaveModule::init(double q)
{
    ClearWaves();
    if (!m_user)
        return;
    const double s = m_user->REAL_AGE + q;
    const int thisYear = PersonalCycles().Today().value(2);
    // Column 1 stands for age s and column 23 for age s + 22.
    for (int i = 1; i <= kColumns; ++i)
        FillColumn(i, s - 1 + i, thisYear + int(q) + i);
    const QList<Segment> periods = PeriodSegments(*m_user, s);
    const QList<Segment> pinnacles = PinnacleSegments(*m_user, s);
    // Both rows of copies are added before the lines and labels of either row, so that no copy is
    // drawn over a mark.
    DrawCopies(periods, s, kPeriodY);
    DrawCopies(pinnacles, s, kPinnacleY);
    DrawMarks(periods, s, kPeriodY);
    DrawMarks(pinnacles, s, kPinnacleY);
}

void ChartWaveModule::FillColumn(int i, double a, int year)
{
    const User &user = *m_user;
    // The column number is appended to the part names: "age_" in column 5 addresses "age_5".
    const auto show = [&](const char *field, const char *back, const QString &text, double colour) {
        if (TextField *t = textPart(QLatin1String(field) + QString::number(i)))
            t->setText(text);
        // A cell without a number goes back to its drawn colour, also after an earlier init.
        DisplayObject *b = part(QLatin1String(back) + QString::number(i));
        if (b && !NumberColor::Apply(b, colour))
            b->clearTint();
    };
    // A position below 0 (a child's years before birth) leaves the age and the letters empty.
    show("age_", "ageBack_", a >= 0 ? ChartText::Number(a) : QString(), a >= 0 ? ChartText::DigitSum(a, 2) : kNaN);
    const struct { const char *field, *back; const QStringList &list; } transits[] = {
        {"phys_", "physBack_", user.PHYSICAL_TRANSITS},
        {"mental_", "mentalBack_", user.MENTAL_TRANSITS},
        {"spirit_", "spiritBack_", user.SPIRITUAL_TRANSITS},
    };
    for (const auto &t : transits) {
        // The transit lists are indexed by age, one letter for each year of life, so past the end
        // of a list the cell stays empty.
        const QString letter = letterAt(t.list, a);
        show(t.field, t.back, letter, GlobalNumUtilities::GetKeyValue(letter));
    }
    const PersonalCycles::Essence e = PersonalCycles::EssenceAt(user, a, PersonalCycles::EssenceVariant::DigitOnly);
    // Both essence cells take the colour of the reduced value, so the sum and its result match.
    show("essDub_", "essDubBack_", ChartText::Number(e.sum), e.value);
    show("ess_", "essBack_", ChartText::Number(e.value), e.value);
    // The text keeps the last two digits of a four-digit year, while the colour comes from all
    // four: 1999 shows "99" and is coloured as 1.
    show("cy_", "cyBack_", QString::number(year).mid(2, 2), ChartText::DigitSum(year, 3));
    const double py = PersonalCycles::PersonalYearOf(user, year);
    show("py_", "pyBack_", ChartText::Number(py), py);
}

QList<ChartWaveModule::Segment> ChartWaveModule::PeriodSegments(const User &user, double s)
{
    // The changes lie 27 years apart and the window spans 24, so at most one falls inside. With
    // changes at 34 and 61, a window from 30 gives the first value and then the second from 34;
    // one from 36 ends before 60 and holds the second value alone.
    const double first = firstChange(user);
    const double second = first + 27;
    const QList<double> &p = user.PerCyclesArray;
    // A change exactly at s counts here, unlike in PinnacleSegments: the old value then still
    // fills the first column.
    if (s <= first && first < s + kWindow)
        return {{at(p, 0), std::nullopt}, {at(p, 1), first}};
    if (s <= second && second < s + kWindow)
        return {{at(p, 1), std::nullopt}, {at(p, 2), second}};
    if (first >= s + kWindow)
        return {{at(p, 0), std::nullopt}};
    if (second < s)
        return {{at(p, 2), std::nullopt}};
    // What remains is a window that lies wholly between the two changes.
    return {{at(p, 1), std::nullopt}};
}

QList<ChartWaveModule::Segment> ChartWaveModule::PinnacleSegments(const User &user, double s)
{
    const double first = firstChange(user);
    const QList<double> &p = user.PinCyclesArray;
    QList<Segment> segments;
    // Changes are nine years apart, so several can fall in one window. With the first at 34 they
    // come at 34, 43 and 52: a window from 30 gives four segments, one from 40 gives three.
    for (int j = 0; j < 3; ++j) {
        // Change j begins pinnacle j + 2; the window's own first age does not count.
        const double c = first + 9 * j;
        if (!(s < c && c < s + kWindow))
            continue;
        // The first change found also supplies the opening segment, the pinnacle in force before
        // it.
        if (segments.isEmpty())
            segments << Segment{at(p, j), std::nullopt};
        segments << Segment{at(p, j + 1), c};
    }
    // The window is longer than the gap between changes, so without a change inside it lies either
    // before the first or from the third onwards.
    if (segments.isEmpty())
        segments << Segment{first >= s + kWindow ? at(p, 0) : at(p, 3), std::nullopt};
    return segments;
}

namespace {

// The boundary (0-21 into kBoundaries) on which a change at age c is drawn; -1 when it lies on
// or beyond the last column's right edge.
int boundaryOf(const ChartWaveModule::Segment &seg, double s)
{
    // The segment must have a change age. Both callers ensure this, as the segment functions leave
    // it out of the first segment alone.
    const double n = *seg.change - s;
    // For a window from 30, a change at 33 gives 3, which is x 155, the right edge of the column
    // for age 33.
    return n >= 0 && n <= 21 ? int(n) : -1;
}

} // namespace

void ChartWaveModule::DrawCopies(const QList<Segment> &segments, double s, qreal rowY)
{
    for (qsizetype k = 0; k < segments.size(); ++k) {
        qreal start = 0;
        if (segments[k].change) {
            const int b = boundaryOf(segments[k], s);
            if (b < 0)
                break; // this and later segments lie beyond the row
            start = kBoundaries[b].x;
        }
        // The stretch runs to the right edge of the row unless the next segment begins at a
        // boundary within it.
        qreal end = kWidth;
        if (k + 1 < segments.size()) {
            const int b = boundaryOf(segments[k + 1], s);
            if (b >= 0)
                end = kBoundaries[b].x;
        }
        // Each segment gets a copy of the whole wave at the same place, and its mask reveals just
        // its own stretch, so the line continues unbroken across a colour change.
        DisplayObject *copy = Keep(LayoutAsset::create(QStringLiteral("LongWave"), this));
        copy->setPos(0, rowY);
        NumberColor::Apply(copy, ChartText::DigitSum(segments[k].value));
        DisplayObject *mask = Keep(LayoutAsset::create(QStringLiteral("BtnBlack"), this));
        mask->setPos(start, rowY);
        // The factor assumes mask art 100 units wide: a stretch from 155 to 850 gives 6.95.
        mask->setScaleX((end - start) / 100);
        mask->setScaleY(kWaveHeight / 100);
        copy->setMask(mask);
    }
}

void ChartWaveModule::DrawMarks(const QList<Segment> &segments, double s, qreal rowY)
{
    for (const Segment &seg : segments) {
        qreal x = kLabelGap;
        qreal y = rowY;
        if (seg.change) {
            const int b = boundaryOf(seg, s);
            if (b < 0)
                break;
            x = kBoundaries[b].x;
            y = rowY + kBoundaries[b].height;
            DisplayObject *line = Keep(LayoutAsset::create(QStringLiteral("BtnBlack"), this));
            line->setObjectName(QStringLiteral("changeLine"));
            // Half the line's size is subtracted so that it is centred on the wave at the
            // boundary.
            line->setPos(x - kLineWidth / 2, y - kLineHeight / 2);
            line->setScaleX(kLineWidth / 100);
            line->setScaleY(kLineHeight / 100);
            // The label starts clear of the line: for x 155 at 155 + 1.25 + 3 = 159.25.
            x += kLineWidth / 2 + kLabelGap;
        }
        DisplayObject *text = Keep(LayoutAsset::create(QStringLiteral("WaveText"), this));
        // A label beside a change line is centred on the wave's height there; the opening label,
        // which has no line, is centred on the row.
        text->setPos(x, seg.change ? y - text->height() / 2 : rowY + kWaveHeight / 2 - text->height() / 2);
        if (TextField *t = text->textPart(QStringLiteral("title_txt")))
            t->setText(label(seg.value));
    }
}
