/*
 * Shows a person's lucky numbers as lifetime, yearly and daily rows beside an introduction and a
 * reading box. Two reading sets are fetched one after the other, 65 for the yearly row and then 64
 * for the lifetime row, and the screen is filled after the second reply or after a failed first
 * one. The first box of the lifetime and yearly rows puts its reading into the reading box when
 * pressed, while the daily row follows the date chosen in the calendar. Layout places everything
 * from the current stage size and runs again on a resize, a scroll step and a new daily row.
 */
#include "LuckyNumberModule.h"

#include "AppRoot.h"
#include "CV_Event.h"
#include "DatePicker.h"
#include "GlobalUtilities.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "LuckyNumbers.h"
#include "MouseEvent.h"
#include "NumberText.h"
#include "PScroller.h"
#include "PersonalCycles.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReadingScreenFrame.h"
#include "Stage.h"
#include "TextField.h"
#include "User.h"

namespace {

constexpr quint32 kHeaderTint = 0x5B9767;
constexpr qreal kCloseFromRight = 5;
constexpr qreal kBoxAreaOffset = 545; // the reading box is the stage width less this
constexpr qreal kBoxMaxWidth = 600;
constexpr qreal kHeadingGap = 8;
constexpr qreal kRowGap = 16;
constexpr qreal kInstructionsBelowRoll = 40;
constexpr qreal kDescHeight = 180;
constexpr qreal kScrollerGap = 4;

TextField *text(const DisplayObject *owner, const char *part)
{
    return ReadingScreenFrame::Text(owner, QString::fromLatin1(part));
}

// A text of the screen: on the screen itself or in its rows holder.
TextField *field(const DisplayObject *screen, const char *part)
{
    if (TextField *t = text(screen, part))
        return t;
    return text(screen ? screen->findPart(QStringLiteral("rows")) : nullptr, part);
}

// Writes no leading zeros: 7 March 2024 becomes 3/7/2024.
QString dateText(const QDate &d)
{
    return QStringLiteral("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
}

} // namespace

LuckyNumberModule::LuckyNumberModule(DisplayObject *parent, NumerologyClock clock)
    : Sprite(parent), m_user(GlobalVarContainer::USER), m_clock(std::move(clock))
{
    LayoutAsset::build(this, QStringLiteral("Lucky_Number_Module"));
    setObjectName(QStringLiteral("Lucky_Number_Module"));
    m_btnClose = ReadingScreenFrame::AddClose(this);
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &LuckyNumberModule::onCloseTap);
    m_rows = qobject_cast<Sprite *>(findPart(QStringLiteral("rows")));

    // The introduction scrolls inside a masked holder, its bar at its right.
    m_descHolder = new Sprite(this);
    m_descHolder->setObjectName(QStringLiteral("desc_holder"));
    if (TextField *desc = text(this, "desc_txt")) {
        // The text moves from the screen into the holder so that the mask and the scroll offset
        // act on it; m_desc keeps the pointer for FillScreen and Layout.
        m_desc = desc;
        m_descHolder->addChild(desc);
        desc->setPos(0, 0);
        desc->setAutoSize(TextField::AutoSize::Left);
    }
    m_descMask = new Sprite(this);
    m_descMask->setObjectName(QStringLiteral("desc_mask"));
    m_descHolder->setMask(m_descMask);
    m_descScroller = new PScroller(kDescHeight, this);
    m_descScroller->setObjectName(QStringLiteral("descScroller"));
    // A scroll step reruns the whole Layout, which reads ScrollAmnt and shifts the holder behind
    // its mask.
    m_descScroller->addEventListener(CV_Event::GET_SCROLL, this, [this](Event &) { Layout(); });
    m_descHolder->addEventListener(MouseEvent::ROLL_OVER, this, [this](Event &) { if (m_descScroller) m_descScroller->ACTIVE = true; }, "wheel-on");
    m_descHolder->addEventListener(MouseEvent::ROLL_OUT, this, [this](Event &) { if (m_descScroller) m_descScroller->ACTIVE = false; }, "wheel-off");

    m_readingBox = new Sprite(this);
    m_readingBox->setObjectName(QStringLiteral("report_box"));
    if (TextField *report = text(this, "report_txt")) {
        addChild(report); // above the box
        report->setVisible(false);
    }
    // These stay hidden until FillScreen has texts for them, so the layout's placeholders do not
    // show while the readings load.
    for (const char *part : {"name_txt", "year_txt", "daily_txt", "roll_txt", "instructions_txt"}) {
        if (TextField *p = field(this, part))
            p->setVisible(false);
    }
    // This first pass meets empty rows and no calendar yet; Layout has to cope with both.
    Layout();

    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->addEventListener(Stage::RESIZE, this, &LuckyNumberModule::onStageResize);
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(QStringLiteral("Lucky Numbers"));

    // Attached before the request goes out, so that the reply finds its listener.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &LuckyNumberModule::onYearlyLoaded);
    PhpUtility::GetReadingSet(65);
}

LuckyNumberModule::~LuckyNumberModule()
{
    Release();
}

void LuckyNumberModule::Release()
{
    // Either request may be the one still out when the screen goes, so both listeners are taken
    // off. The close tap and the destructor both come through here.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &LuckyNumberModule::onYearlyLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &LuckyNumberModule::onLifetimeLoaded);
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeEventListener(Stage::RESIZE, this, &LuckyNumberModule::onStageResize);
}

QSizeF LuckyNumberModule::ReadingBoxSize(qreal stageW, qreal stageH, qreal descBottom)
{
    // A stage of 1000 x 800 with the introduction ending at 300 gives 455 x 460; a stage width of
    // 1200 would give 655 and is capped at 600, and one below 545 gives 0. The width does not
    // depend on descBottom, so Layout can ask for it with 0 before the introduction is placed.
    return QSizeF(qBound<qreal>(0, stageW - kBoxAreaOffset, kBoxMaxWidth), qMax<qreal>(0, stageH - (descBottom + 40)));
}

bool LuckyNumberModule::ServiceFailed()
{
    if (!PhpUtility::myXML.transportFailed())
        return false;
    // Set here and not cleared again, so FillScreen can still tell after the replies have been
    // handled.
    m_failed = true;
    return true;
}

void LuckyNumberModule::onYearlyLoaded(Event &)
{
    // Both handlers listen to the same event, so this one must be off before set 64 is requested;
    // otherwise that reply would come in here too and overwrite yearlyReadings.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &LuckyNumberModule::onYearlyLoaded);
    if (m_closed)
        return;
    yearlyReadings = LuckyNumbers::ReadingList(PhpUtility::myXML.items());
    if (ServiceFailed())
        return FillScreen(); // the rows need no text; the box says what went wrong
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &LuckyNumberModule::onLifetimeLoaded);
    PhpUtility::GetReadingSet(64);
}

void LuckyNumberModule::onLifetimeLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &LuckyNumberModule::onLifetimeLoaded);
    if (m_closed)
        return;
    lifetimeReadings = LuckyNumbers::ReadingList(PhpUtility::myXML.items());
    // The result is not needed, because the screen is filled either way; the call is made for
    // m_failed, which turns the reading box into the error text.
    ServiceFailed();
    FillScreen();
}

void LuckyNumberModule::FillScreen()
{
    // Without a person or the rows holder nothing can be worked out, and the texts hidden by the
    // constructor stay hidden.
    if (!m_user || !m_rows)
        return;
    m_filled = true;
    const auto &chapters = GlobalVarContainer::ALL_CHAPTERS;
    if (TextField *t = text(this, "desctitle_txt"))
        t->setText(chapters.value(88) ? chapters.value(88)->Title : QString());
    if (m_desc)
        m_desc->setHtmlText(chapters.value(88) ? chapters.value(88)->Desc : QString());
    if (TextField *t = field(this, "instructions_txt"))
        t->setHtmlText(chapters.value(89) ? chapters.value(89)->Desc : QString());
    // One look at the clock serves the year heading, the date heading and the first daily row, so
    // they cannot disagree around midnight.
    const QDate today = m_clock.Today();
    if (TextField *t = field(this, "name_txt"))
        t->setText(QStringLiteral("Lifetime Lucky Numbers for ") + m_user->USER_NAME);
    if (TextField *t = field(this, "year_txt"))
        t->setText(QStringLiteral("Lucky Numbers for ") + QString::number(today.year()));
    if (TextField *t = field(this, "daily_txt"))
        t->setText(QStringLiteral("Lucky Numbers for ") + dateText(today));
    for (const char *part : {"name_txt", "year_txt", "daily_txt", "roll_txt", "instructions_txt", "report_txt"}) {
        if (TextField *p = field(this, part))
            p->setVisible(true);
    }
    if (m_failed) {
        if (TextField *t = text(this, "report_txt"))
            t->setHtmlText(QStringLiteral("<font color='#c9293c'>") + SERVICE_UNREACHABLE + QStringLiteral("</font>"));
    }

    lifetimeNumbers = LuckyNumbers::Lifetime(*m_user);
    // Ys is handed over by address to be filled here, and the daily numbers are derived from it,
    // so this has to come before MakeDailyRow.
    yearlyNumbers = LuckyNumbers::Yearly(*m_user, &Ys);
    MakeRow(QStringLiteral("lifetime"), lifetimeNumbers, true, m_lifetimeBoxes);
    MakeRow(QStringLiteral("yearly"), yearlyNumbers, true, m_yearlyBoxes);

    m_picker = new DatePicker(false, nullptr, m_clock);
    m_rows->addChild(m_picker); // drawn once it comes onto the stage
    m_picker->setScale(kPickerScale);
    m_picker->addEventListener(DatePicker::SELECT, this, &LuckyNumberModule::onDateSelected);
    // Comes last because it ends in Layout, which then finds the two other rows and the calendar
    // in place.
    MakeDailyRow(today.month(), today.day());
}

// Creates one box for each number and appends it to `boxes` without clearing the list or setting
// positions; the caller empties the list beforehand and Layout places the boxes.
void LuckyNumberModule::MakeRow(const QString &name, const QList<double> &numbers, bool pressable,
                                QList<QPointer<Sprite>> &boxes)
{
    for (int i = 0; i < numbers.size(); ++i) {
        Sprite *box = LayoutAsset::create(QStringLiteral("LuckNumber"), m_rows);
        box->setObjectName(QStringLiteral("%1_%2").arg(name).arg(i));
        if (TextField *t = text(box, "title_txt"))
            t->setText(NumberText(numbers[i]));
        // In a pressable row just the box at index 0 answers; it is told apart by frame 2 and
        // white digits, and the daily row has no such box.
        const bool first = pressable && i == 0;
        if (DisplayObject *frames = box->findPart(QStringLiteral("box")))
            frames->gotoAndStop(first ? 2 : 1);
        if (first) {
            if (TextField *t = text(box, "title_txt")) {
                TextFormat f = t->defaultTextFormat();
                f.color = QColor(0xffffff);
                t->setDefaultTextFormat(f);
                // The number is written again after the format change, so that the white applies
                // to it as well.
                t->setText(NumberText(numbers[i]));
            }
            // With its children out of the way, a press on the digits counts as a press on the box
            // itself.
            box->setMouseChildren(false);
            box->setButtonMode(true);
            const bool lifetime = name == QLatin1String("lifetime");
            // Row and number are captured by value, because these locals are gone when a press
            // comes. The reading list is chosen through the module at the press, so it is not
            // copied into the handler.
            const double num = numbers[i];
            box->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, lifetime, num](Event &) {
                if (TextField *t = text(this, "report_txt"))
                    t->setHtmlText(LuckyNumbers::ReadingAt(lifetime ? lifetimeReadings : yearlyReadings, num));
            });
        } else {
            box->setMouseEnabled(false);
        }
        boxes << box;
    }
}

void LuckyNumberModule::MakeDailyRow(int month, int day)
{
    for (const auto &box : std::as_const(m_dailyBoxes)) {
        // deleteLater only queues the deletion, so the box still exists when it is taken out of
        // the holder right after.
        if (box)
            box->deleteLater(), m_rows->removeChild(box);
    }
    m_dailyBoxes.clear();
    // Month and day vary with the chosen date while Ys stays as FillScreen left it, so a new date
    // needs no request to the service.
    dailyNumbers = LuckyNumbers::Daily(Ys, month, day);
    MakeRow(QStringLiteral("daily"), dailyNumbers, false, m_dailyBoxes);
    Layout();
}

void LuckyNumberModule::onDateSelected(Event &)
{
    if (!m_picker || m_closed)
        return;
    const QList<int> date = PersonalCycles::DateOf(m_picker->selectDate);
    // A selection that does not split into month, day and year leaves heading and row as they
    // were. The year is shown in the heading but does not enter the daily numbers.
    if (date.size() != 3)
        return;
    if (TextField *t = field(this, "daily_txt"))
        t->setText(QStringLiteral("Lucky Numbers for ") + m_picker->selectDate);
    MakeDailyRow(date[0], date[1]);
}

// Places the right column first, because its left edge limits the room for the rows, and then
// stacks the rows and scales them to fit. It takes its sizes from the stage and skips missing
// parts, so it can run at any stage of filling.
void LuckyNumberModule::Layout()
{
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal h = GlobalVarContainer::ScreenH;
    ReadingScreenFrame::FitHeader(this, QStringLiteral("LUCKY NUMBERS"), kHeaderTint);
    ReadingScreenFrame::PlaceClose(m_btnClose, kCloseFromRight);
    const qreal top = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this)) + kMargin;

    // Right: the introduction above the reading box.
    const qreal wb = ReadingBoxSize(w, h, 0).width();
    const qreal boxX = w - wb - kMargin;
    const qreal innerW = qMax<qreal>(0, wb - 20);
    qreal y = top;
    if (TextField *t = text(this, "desctitle_txt")) {
        t->setWidth(qMax<qreal>(1, innerW));
        t->setPos(boxX + 10, y);
        y += t->height() + kHeadingGap;
    }
    qreal descBottom = y;
    if (TextField *desc = m_desc) {
        const qreal barW = m_descScroller->width();
        // The width has to be set before textHeight is read, since the wrapping decides how tall
        // the text is.
        desc->setWidth(qMax<qreal>(1, innerW - barW - kScrollerGap));
        // At most 180 units, and 60 are kept free below: with h at 300 and y at 200 the strip is
        // 40 high.
        const qreal shown = qMin(kDescHeight, qMax<qreal>(0, h - y - 60));
        // The part that does not fit, and so the farthest the text can scroll: a text 250 high in
        // a strip of 180 gives 70.
        const qreal overflow = qMax<qreal>(0, desc->textHeight() - shown);
        m_descMask->graphics().clear();
        m_descMask->graphics().beginFill(0xffffff);
        m_descMask->graphics().drawRect(0, 0, qMax<qreal>(1, innerW), qMax<qreal>(1, shown));
        m_descMask->graphics().endFill();
        m_descMask->setPos(boxX + 10, y);
        m_descScroller->setPos(boxX + 10 + innerW - barW, y);
        m_descScroller->setVisible(overflow > 0);
        // A new size or text: the bar starts again at the top.
        if (shown != m_descShown || overflow != m_descOverflow) {
            // Scroll steps come through here too. Without the comparison with the last values each
            // of them would set ScrollAmnt back to 0 and the text could never move.
            m_descShown = shown;
            m_descOverflow = overflow;
            m_descScroller->SetSize(qMax<qreal>(1, shown));
            m_descScroller->SetScroll(overflow);
            m_descScroller->ScrollAmnt = 0;
        }
        // The offset is limited to the overflow, so the end of the text cannot rise above the
        // bottom of the strip; without overflow the text sits at the top.
        m_descHolder->setPos(boxX + 10, y - (overflow > 0 ? qMin(m_descScroller->ScrollAmnt, overflow) : 0));
        descBottom = y + shown;
    }
    const QSizeF box = ReadingBoxSize(w, h, descBottom);
    if (m_readingBox) {
        // The position must be set before the drawing, because DrawReadingBox takes 20 off the
        // box's y to get descBottom back.
        m_readingBox->setPos(boxX, descBottom + 20);
        DrawReadingBox();
    }
    if (TextField *report = text(this, "report_txt")) {
        report->setPos(boxX + 10, descBottom + 25);
        report->setWidth(qMax<qreal>(0, box.width() - 20));
        report->setHeight(qMax<qreal>(0, box.height() - 10));
    }

    // Left: headings, rows and calendar in one holder, scaled down when the window is small.
    if (!m_rows)
        return;
    // Starts again at 0, because from here on positions are in the unscaled units of the rows
    // holder.
    y = 0;
    auto place = [&y](DisplayObject *o, qreal gapAfter) {
        if (!o)
            return;
        o->setPos(0, y);
        y += o->height() + gapAfter;
    };
    qreal widest = 0;
    auto placeRow = [&y, &widest](const QList<QPointer<Sprite>> &boxes, qreal gapAfter) {
        qreal x = 0, rowH = 0;
        // Counts 64 for each box and no gap after the last one: five boxes give 5 * 64 plus four
        // gaps.
        widest = qMax(widest, boxes.isEmpty() ? 0 : boxes.size() * (64 + kBoxGap) - kBoxGap);
        for (const auto &b : boxes) {
            if (!b)
                continue;
            b->setPos(x, y);
            x += b->width() + kBoxGap;
            rowH = qMax(rowH, b->height());
        }
        // The tallest box sets the row height; an empty row moves y on by its gap alone.
        y += rowH + gapAfter;
    };
    place(text(m_rows, "name_txt"), kHeadingGap);
    placeRow(m_lifetimeBoxes, kRowGap);
    place(text(m_rows, "year_txt"), kHeadingGap);
    placeRow(m_yearlyBoxes, kRowGap);
    if (m_picker) {
        m_picker->setPos(0, y);
        // Uses the panel's fixed height rather than a measured one, since the calendar is not
        // drawn before it is on the stage.
        y += DatePicker::PANEL_HEIGHT * kPickerScale + kRowGap;
    }
    place(text(m_rows, "daily_txt"), kHeadingGap);
    placeRow(m_dailyBoxes, kRowGap + 8);
    if (TextField *roll = text(m_rows, "roll_txt")) {
        roll->setPos(0, y);
        if (TextField *ins = text(m_rows, "instructions_txt")) {
            // Measured from the top of the roll text, not its bottom, so a taller roll text does
            // not push the instructions down.
            ins->setPos(0, y + kInstructionsBelowRoll);
            y = ins->y() + ins->height();
        } else {
            y += roll->height();
        }
    }
    const qreal contentW = qMax<qreal>(qMax<qreal>(480, widest), DatePicker::PANEL_WIDTH * kPickerScale);
    const qreal availW = qMax<qreal>(1, boxX - 2 * kMargin);
    const qreal availH = qMax<qreal>(1, h - top - kMargin);
    // The tighter direction decides: content of 480 x 900 in a space of 400 x 600 gives min(0.83,
    // 0.67) = 0.67. The rows are never enlarged beyond 1, and the lower bound keeps the scale
    // above zero in a tiny window.
    const qreal sc = qBound<qreal>(0.05, qMin(availW / contentW, availH / qMax<qreal>(1, y)), 1);
    m_rows->setScale(sc);
    m_rows->setPos(kMargin, top);
}

void LuckyNumberModule::DrawReadingBox()
{
    const QSizeF box = ReadingBoxSize(GlobalVarContainer::ScreenW, GlobalVarContainer::ScreenH,
                                      m_readingBox->y() - 20);
    Graphics &g = m_readingBox->graphics();
    // Cleared before the size check, so a box that has shrunk to nothing does not leave its old
    // outline behind.
    g.clear();
    if (box.width() <= 0 || box.height() <= 0)
        return;
    g.lineStyle(3, 0x5b9767);
    g.beginFill(0xE1E1E0);
    g.drawRoundRect(0, 0, box.width(), box.height(), 20);
    g.endFill();
}

void LuckyNumberModule::onStageResize(Event &)
{
    if (!m_closed)
        Layout();
}

void LuckyNumberModule::onCloseTap(Event &)
{
    if (m_closed)
        return;
    // Set before the event goes out, so that a second tap, a late reply or a date selection
    // returns at once.
    m_closed = true;
    if (m_btnClose) {
        m_btnClose->removeEventListener(MouseEvent::CLICK, this, &LuckyNumberModule::onCloseTap);
        m_btnClose->setMouseEnabled(false);
    }
    Release();
    // Sent after Release, when the module no longer listens to the service or the stage and its
    // receiver can remove it.
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}
