/*
 * Draws a month calendar and reports the day that is tapped. Coming onto a stage runs drawPicker,
 * which rebuilds the fixed parts and then calls drawCalendar for the month of xDate; the arrows go
 * through stepMonth and replace the grid alone. Each day cell carries its date text as object
 * name, and that text is what a tap copies into selectDate. Months count from 0 in the drawing
 * methods and in mCount, but from 1 in QDate, setDatum and TextForm.
 */
#include "DatePicker.h"

#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "TextField.h"

namespace {

constexpr qreal kCellWidth = 48;
constexpr qreal kRowHeight = 42;
constexpr qreal kGridLeft = 10;
constexpr quint32 kLightPanel = 0xEEEEEE;
constexpr quint32 kDarkPanelTop = 0x4B5767;
constexpr quint32 kDarkPanelBottom = 0x1F222E;
constexpr quint32 kOutline = 0xD9D9D9;
constexpr quint32 kDisabledCell = 0x999999;
constexpr quint32 kTodayLight = 0x042162;
constexpr quint32 kTodayDark = 0xFFE609;

// Day numbers and weekdays in the sans face, the month title in the serif face of the
// application's type, all at the calendar's 20 units. Labels never take the pointer: taps go
// to their cell.
TextField *label(DisplayObject *parent, const QString &text, const QString &font, quint32 color,
                 bool bold = false)
{
    auto *field = new TextField(parent);
    field->setDefaultTextFormat(TextFormat().withFont(font).withSize(20).withColor(color).withBold(bold));
    // The field takes the size of its text, which the callers read back to centre it.
    field->setAutoSize(TextField::AutoSize::Left);
    field->setText(text);
    field->setMouseEnabled(false);
    return field;
}

// Half transparent while the pointer is over `target`, opaque when it leaves.
void fadeOnHover(DisplayObject *target, QObject *owner)
{
    target->setButtonMode(true);
    // The handlers sit on `target` itself, so the captured pointer is used only while that object
    // is raising an event.
    target->addEventListener(MouseEvent::ROLL_OVER, owner, [target](Event &) { target->setAlpha(0.5); },
                             QByteArrayLiteral("hover"));
    target->addEventListener(MouseEvent::ROLL_OUT, owner, [target](Event &) { target->setAlpha(1); },
                             QByteArrayLiteral("hover"));
}

} // namespace

// Indexed by the month counted from 0, so the order is fixed and both languages need twelve
// entries.
const QStringList DatePicker::monthArray_en = {
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
    QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"),
    QStringLiteral("July"), QStringLiteral("August"), QStringLiteral("September"),
    QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
const QStringList DatePicker::monthArray_de = {
    QStringLiteral("Januar"), QStringLiteral("Februar"), QStringLiteral("März"),
    QStringLiteral("April"), QStringLiteral("Mai"), QStringLiteral("Juni"),
    QStringLiteral("Juli"), QStringLiteral("August"), QStringLiteral("September"),
    QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
// Starts on Monday to match the grid, where a cell's column is dayOfWeek() - 1.
const QStringList DatePicker::dayNameArray_en = {
    QStringLiteral("Mo"), QStringLiteral("Tu"), QStringLiteral("We"), QStringLiteral("Th"),
    QStringLiteral("Fr"), QStringLiteral("Sa"), QStringLiteral("Su")};
const QStringList DatePicker::dayNameArray_de = {
    QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"), QStringLiteral("Do"),
    QStringLiteral("Fr"), QStringLiteral("Sa"), QStringLiteral("So")};

DatePicker::DatePicker(bool daily, DisplayObject *parent, NumerologyClock clock)
    : Sprite(parent), IS_DAILY(daily), m_clock(std::move(clock))
{
    setObjectName(QStringLiteral("DatePicker"));
    todayDate = m_clock.Now();
    xDate = todayDate;
    // Drawing waits for the stage, so language, style and date set after construction but before
    // that still shape the first drawing.
    addEventListener(ADDED_TO_STAGE, this, &DatePicker::onAddedToStage);
}

void DatePicker::setDatum(int day, int month, int year)
{
    const QDate date(year, month, day);
    // A date such as 31 April is not valid and leaves xDate alone. Nothing is redrawn here; a grid
    // already on show changes only when it is drawn again.
    if (date.isValid())
        xDate = QDateTime(date, xDate.time());
}

QString DatePicker::TextForm(int year, int month, int day)
{
    return QStringLiteral("%1/%2/%3").arg(month).arg(day).arg(year);
}

DisplayObject *DatePicker::dayCell(const QString &dateText) const
{
    if (!calendar)
        return nullptr;
    // Cells are found by the exact form TextForm gives, so "3/5/2026" matches and "03/05/2026"
    // does not. Only the month on show has cells.
    for (DisplayObject *child : calendar->children())
        if (child->objectName() == dateText)
            return child;
    return nullptr;
}

bool DatePicker::isAllowed(const QDate &day) const
{
    // Positive for days to come, negative for past ones. With 10 March 2026 as today, daily mode
    // runs from 28 February (-10) to 8 June (+90), both ends included.
    const qint64 fromToday = m_clock.Today().daysTo(day);
    if (IS_DAILY)
        return fromToday >= -DAILY_DAYS_BACK && fromToday <= DAILY_DAYS_AHEAD;
    return fromToday <= OPEN_DAYS_AHEAD;
}

void DatePicker::onAddedToStage(Event &)
{
    drawPicker();
}

void DatePicker::drawPicker()
{
    deleteChildren();
    // The old grid went with the other children; clearing the pointer keeps drawCalendar from
    // deleting it again.
    calendar = nullptr;
    // Set before any text is made, since the weekday names, the title and the day numbers all read
    // it.
    fontColor = isLight() ? 0x333333 : 0xCCCCCC;

    // A soft shadow below the panel: a few widening translucent layers, drawn in the panel's
    // own vector drawing so it scales with it.
    auto *panel = new Sprite(this);
    panel->setObjectName(QStringLiteral("panel"));
    Graphics &g = panel->graphics();
    // Each layer is wider by 2 units and lower by 1 than the next one drawn: layer 4 spans x -4 to
    // 364 from y 5, layer 1 spans -1 to 361 from y 2. The faint fills add up where they overlap,
    // so the shadow is darkest close to the panel.
    for (int layer = 4; layer >= 1; --layer) {
        g.beginFill(0x1F1A3A, 0.05);
        g.drawRoundRect(-layer, layer + 1, PANEL_WIDTH + 2 * layer, PANEL_HEIGHT, 24 + 2 * layer);
        g.endFill();
    }
    if (isLight())
        g.beginFill(kLightPanel);
    else
        g.beginGradientFill({{0, TextFormat::rgb(kDarkPanelTop)}, {1, TextFormat::rgb(kDarkPanelBottom)}}, 90);
    g.lineStyle(2, kOutline);
    g.drawRoundRect(0, 0, PANEL_WIDTH, PANEL_HEIGHT, 24);
    g.endFill();
    g.lineStyle();

    // Has to be the second child, after the panel: drawCalendar inserts the grid at index 2 and
    // counts on these two lying below it.
    auto *weekdays = new Sprite(this);
    weekdays->setObjectName(QStringLiteral("weekdays"));
    weekdays->setPos(5, 34);
    weekdays->graphics().beginFill(isLight() ? 0xFFFFFF : 0x000000, 0.5);
    weekdays->graphics().drawRoundRect(0, 0, PANEL_WIDTH - 15, 34, 12);
    weekdays->graphics().endFill();
    const QStringList &names = language == QLatin1String("de") ? dayNameArray_de : dayNameArray_en;
    for (int i = 0; i < names.size(); ++i) {
        auto *name = new TextField(weekdays);
        name->setDefaultTextFormat(TextFormat().withFont(QStringLiteral("DejaVu Sans")).withSize(20)
                                       .withColor(fontColor).withBold().withAlign(Qt::AlignRight));
        name->setBoxSize(45, 30);
        name->setText(names[i]);
        name->setMouseEnabled(false);
        name->setPos(i * 47, 2);
    }

    // The arrows stand level with the month title, the next one at the right edge.
    Sprite *next = LayoutAsset::create(QStringLiteral("Btn_DirArrow"), this);
    next->setObjectName(QStringLiteral("btn_next"));
    next->setPos(PANEL_WIDTH - next->width(), 18 - next->height() / 2);
    Sprite *previous = LayoutAsset::create(QStringLiteral("Btn_DirArrow"), this);
    previous->setObjectName(QStringLiteral("btn_previous"));
    // Mirroring turns the same asset to point left. It then extends to the left of its origin, so
    // the origin is placed one width in to bring the arrow back to the panel's left edge.
    previous->setScaleX(-1);
    previous->setPos(previous->width(), 18 - previous->height() / 2);
    for (Sprite *arrow : {previous, next}) {
        arrow->setMouseChildren(false);
        fadeOnHover(arrow, this);
    }
    next->addEventListener(MouseEvent::CLICK, this, [this](Event &) { stepMonth(1); });
    previous->addEventListener(MouseEvent::CLICK, this, [this](Event &) { stepMonth(-1); });

    // QDate counts months from 1 and drawCalendar from 0, so March goes in as 2.
    drawCalendar(xDate.date().month() - 1, xDate.date().year());
}

void DatePicker::drawCalendar(int month, int year)
{
    // The old grid and its cells are deleted at once, so a pointer obtained from dayCell does not
    // outlive a change of month. The arrows are outside the grid and survive the click that leads
    // here.
    if (calendar)
        delete calendar.data();
    // Remembered as the starting point for the next stepMonth.
    mCount = month;
    yCount = year;
    // Created without a parent because addChildAt below must choose its layer.
    calendar = new Sprite;
    calendar->setObjectName(QStringLiteral("calendar"));
    // Above the panel and the weekday row, below the arrows.
    addChildAt(calendar, 2);
    calendar->setX(kGridLeft);

    const QStringList &months = language == QLatin1String("de") ? monthArray_de : monthArray_en;
    TextField *title = label(calendar, months.value(month) + QLatin1Char(' ') + QString::number(year),
                             QStringLiteral("DejaVu Serif"), fontColor);
    title->setObjectName(QStringLiteral("title_txt"));
    title->setPos(PANEL_WIDTH / 2 - title->width() / 2, 5);

    const QDate first(year, month + 1, 1);
    const QDate today = todayDate.date();
    const QDate current = xDate.date();
    int row = 1;
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const QDate day(year, month + 1, d);
        const int weekday = day.dayOfWeek();
        // A Monday opens a new row, except on the 1st, which already stands in row 1. March 2026
        // starts on a Sunday, so the 1st is alone in row 1, the 2nd opens row 2 and the 30th lands
        // in row 6. That is the most a month can need: its cells end at 6 * 42 + 30 + 32 = 314,
        // inside the panel's 322.
        if (weekday == 1 && d != 1)
            ++row;
        const bool allowed = isAllowed(day);

        auto *cell = new Sprite(calendar);
        cell->setObjectName(TextForm(year, month + 1, d));
        // The day number travels with the cell as its tag; the full date is in the object name.
        cell->NUM = d;
        cell->setPos((weekday - 1) * kCellWidth, row * kRowHeight + 30);
        cell->graphics().beginFill(allowed ? (isLight() ? 0xFFFFFF : 0x000000) : kDisabledCell, 0.5);
        cell->graphics().drawRoundRect(3, 0, 40, 32, 12);
        cell->graphics().endFill();

        const bool isToday = day == today;
        TextField *number = label(cell, QString::number(d), QStringLiteral("DejaVu Sans"),
                                  isToday ? (isLight() ? kTodayLight : kTodayDark) : fontColor, isToday);
        number->setPos(20 - number->width() / 2, (32 - number->height()) / 2);

        // The current date is marked by fading its cell, whether or not that day may be chosen.
        if (day == current)
            cell->setAlpha(0.3);
        cell->setMouseChildren(false);
        if (!allowed) {
            // A day outside the window is still drawn, in grey, but gets neither hover nor click,
            // so it cannot reach selectDate.
            cell->setMouseEnabled(false);
            continue;
        }
        fadeOnHover(cell, this);
        // The date text is captured by value, so the handler does not need to read the cell.
        // selectDate is filled before SELECT goes out, because listeners read the choice from
        // there; xDate and the grid stay as they are.
        cell->addEventListener(MouseEvent::CLICK, this, [this, name = cell->objectName()](Event &) {
            selectDate = name;
            Event chosen(SELECT);
            dispatchEvent(chosen);
        }, QByteArrayLiteral("tap"));
    }
}

void DatePicker::stepMonth(int by)
{
    int month = mCount + by;
    int year = yCount;
    // Steps are single months, so one correction is enough: December (11) plus 1 gives 12 and
    // becomes month 0 of the next year, and January minus 1 becomes month 11 of the year before.
    if (month > 11) {
        month = 0;
        ++year;
    } else if (month < 0) {
        month = 11;
        --year;
    }
    drawCalendar(month, year);
}
