// The date picker in a real scene: taps delivered as mouse events at the centres of its day
// cells and arrows, its allowed windows, the text form of a chosen day, redrawing when it comes
// back onto the stage, the German names and the skins. Renders it in a header bar, scaled 1.4
// as the home tab shows it, at phone and desktop sizes under gallery/widgets/.
#include "DatePicker.h"
#include "MouseEvent.h"
#include "Stage.h"
#include "TextField.h"

#include <QDir>
#include <QtTest>

namespace {

const QDate kToday(2026, 3, 5); // March 1, 2026 is a Sunday

NumerologyClock fixedClock()
{
    return NumerologyClock::Fixed(kToday);
}

QPoint centreOf(const DisplayObject *part)
{
    return part->boundsIn(nullptr).center().toPoint();
}

void tap(Stage &stage, const DisplayObject *part)
{
    QVERIFY(part);
    QTest::mouseClick(stage.viewport(), Qt::LeftButton, {}, centreOf(part));
}

QString titleOf(const DatePicker &picker)
{
    return picker.calendar ? picker.calendar->textPart(QStringLiteral("title_txt"))->text() : QString();
}

TextField *numberOf(DisplayObject *cell)
{
    return cell ? static_cast<TextField *>(cell->childAt(0)) : nullptr;
}

QString galleryFile(const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/widgets");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

} // namespace

class TestDatePicker : public QObject
{
    Q_OBJECT

    Stage *m_stage = nullptr;
    Sprite *m_root = nullptr;
    DatePicker *m_picker = nullptr;
    QStringList m_chosen; // selectDate at each select event

    void show(bool daily)
    {
        m_stage = new Stage;
        m_stage->resize(480, 420);
        m_root = new Sprite;
        m_stage->addRoot(m_root);
        m_stage->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_stage));
        QTRY_COMPARE(m_stage->stageWidth(), 480.0);
        m_picker = new DatePicker(daily, nullptr, fixedClock());
        m_picker->setPos(40, 40);
        m_chosen.clear();
        m_picker->addEventListener(DatePicker::SELECT, m_stage,
                                   [this](Event &) { m_chosen << m_picker->selectDate; });
        m_root->addChild(m_picker);
    }

    // Puts the picker back onto the stage, as the home tab's calendar button does.
    void reopen()
    {
        m_root->removeChild(m_picker);
        m_root->addChild(m_picker);
    }

    void step(int months)
    {
        const QString arrow = months > 0 ? QStringLiteral("btn_next") : QStringLiteral("btn_previous");
        for (int i = 0; i < std::abs(months); ++i)
            tap(*m_stage, m_picker->findPart(arrow));
    }

private slots:
    void cleanup()
    {
        delete m_stage;
        m_stage = nullptr;
    }

    void monthGridStartsOnMonday()
    {
        show(true);
        QCOMPARE(titleOf(*m_picker), QStringLiteral("March 2026"));
        QCOMPARE(m_picker->mCount, 2);
        QCOMPARE(m_picker->yCount, 2026);
        // The 1st, a Sunday, is the seventh cell of the first row; the 2nd opens row two.
        DisplayObject *first = m_picker->dayCell("3/1/2026");
        DisplayObject *second = m_picker->dayCell("3/2/2026");
        QVERIFY(first && second);
        QCOMPARE(first->pos(), QPointF(6 * 48, 72));
        QCOMPARE(second->pos(), QPointF(0, 114));
        QCOMPARE(m_picker->dayCell("3/31/2026")->pos(), QPointF(48, 6 * 42 + 30));
        QVERIFY(!m_picker->dayCell("3/32/2026"));
        // The current date is faded; today's number is bold and dark blue.
        QCOMPARE(m_picker->dayCell("3/5/2026")->alpha(), 0.3);
        TextField *today = numberOf(m_picker->dayCell("3/5/2026"));
        QCOMPARE(today->text(), QStringLiteral("5"));
        QCOMPARE(today->defaultTextFormat().color, TextFormat::rgb(0x042162));
        QVERIFY(today->defaultTextFormat().bold.value_or(false));
        QCOMPARE(numberOf(m_picker->dayCell("3/6/2026"))->defaultTextFormat().color, TextFormat::rgb(0x333333));
        // Everything lies on the panel.
        const QRectF panel = m_picker->part("panel")->boundsIn(m_picker);
        for (DisplayObject *cell : m_picker->calendar->children())
            QVERIFY2(panel.contains(cell->boundsIn(m_picker)), qPrintable(cell->objectName()));
    }

    void dailyWindowIsTenDaysBackToNinetyAhead()
    {
        show(true);
        tap(*m_stage, m_picker->dayCell("3/5/2026"));
        QCOMPARE(m_chosen, QStringList({"3/5/2026"}));
        step(-1);
        QCOMPARE(titleOf(*m_picker), QStringLiteral("February 2026"));
        tap(*m_stage, m_picker->dayCell("2/22/2026")); // 11 days back
        tap(*m_stage, m_picker->dayCell("2/23/2026")); // 10 days back
        QCOMPARE(m_chosen, QStringList({"3/5/2026", "2/23/2026"}));
        QCOMPARE(m_picker->getDatum(), QStringLiteral("2/23/2026"));
        step(4);
        QCOMPARE(titleOf(*m_picker), QStringLiteral("June 2026"));
        tap(*m_stage, m_picker->dayCell("6/4/2026")); // 91 ahead
        tap(*m_stage, m_picker->dayCell("6/3/2026")); // 90 ahead
        QCOMPARE(m_chosen.last(), QStringLiteral("6/3/2026"));
        QCOMPARE(m_chosen.size(), 3);
        QVERIFY(!m_picker->dayCell("6/4/2026")->mouseEnabled());
        QVERIFY(!m_picker->dayCell("6/4/2026")->buttonMode());
        QVERIFY(m_picker->dayCell("6/3/2026")->buttonMode());
    }

    void otherModeOpensThePastAndOneYearAhead()
    {
        show(false);
        step(-12);
        QCOMPARE(titleOf(*m_picker), QStringLiteral("March 2025"));
        tap(*m_stage, m_picker->dayCell("3/5/2025"));
        step(20);
        QCOMPARE(titleOf(*m_picker), QStringLiteral("November 2026"));
        tap(*m_stage, m_picker->dayCell("11/12/2026"));
        step(4);
        QCOMPARE(titleOf(*m_picker), QStringLiteral("March 2027"));
        tap(*m_stage, m_picker->dayCell("3/6/2027")); // 366 ahead
        tap(*m_stage, m_picker->dayCell("3/5/2027")); // 365 ahead
        QCOMPARE(m_chosen, QStringList({"3/5/2025", "11/12/2026", "3/5/2027"}));
        // December steps to January of the next year and back.
        step(9);
        QCOMPARE(titleOf(*m_picker), QStringLiteral("December 2027"));
        step(1);
        QCOMPARE(titleOf(*m_picker), QStringLiteral("January 2028"));
        step(-1);
        QCOMPARE(titleOf(*m_picker), QStringLiteral("December 2027"));
    }

    void februaryFollowsTheCalendar()
    {
        show(false);
        const QList<std::pair<int, int>> years = {{2028, 29}, {2026, 28}, {2100, 28}, {2000, 29}, {1900, 28}};
        for (const auto &[year, days] : years) {
            m_picker->setDatum(1, 2, year);
            reopen();
            QCOMPARE(titleOf(*m_picker), QStringLiteral("February %1").arg(year));
            QVERIFY(m_picker->dayCell(QStringLiteral("2/%1/%2").arg(days).arg(year)));
            QVERIFY(!m_picker->dayCell(QStringLiteral("2/%1/%2").arg(days + 1).arg(year)));
        }
        m_picker->setDatum(31, 2, 2026); // no such day: ignored
        reopen();
        QCOMPARE(titleOf(*m_picker), QStringLiteral("February 1900"));
    }

    void reopeningShowsTheCurrentMonthAgain()
    {
        show(true);
        step(3);
        QCOMPARE(titleOf(*m_picker), QStringLiteral("June 2026"));
        reopen();
        QCOMPARE(titleOf(*m_picker), QStringLiteral("March 2026"));
        step(1);
        QCOMPARE(titleOf(*m_picker), QStringLiteral("April 2026"));
        // A tap on a day of the redrawn grid still answers.
        tap(*m_stage, m_picker->dayCell("4/2/2026"));
        QCOMPARE(m_chosen, QStringList({"4/2/2026"}));
    }

    void hoverFadesAllowedCellsAndArrows()
    {
        show(true);
        DisplayObject *cell = m_picker->dayCell("3/10/2026");
        QTest::mouseMove(m_stage->viewport(), centreOf(cell));
        QCOMPARE(cell->alpha(), 0.5);
        QCOMPARE(m_stage->viewport()->cursor().shape(), Qt::PointingHandCursor);
        // The faded current date comes back fully opaque after the pointer passed.
        DisplayObject *current = m_picker->dayCell("3/5/2026");
        QTest::mouseMove(m_stage->viewport(), centreOf(current));
        QCOMPARE(cell->alpha(), 1.0);
        QTest::mouseMove(m_stage->viewport(), QPoint(470, 410));
        QCOMPARE(current->alpha(), 1.0);
        DisplayObject *arrow = m_picker->findPart("btn_next");
        QTest::mouseMove(m_stage->viewport(), centreOf(arrow));
        QCOMPARE(arrow->alpha(), 0.5);
        // Days outside the window neither fade nor show the hand.
        step(-1);
        DisplayObject *closed = m_picker->dayCell("2/2/2026");
        QTest::mouseMove(m_stage->viewport(), centreOf(closed));
        QCOMPARE(closed->alpha(), 1.0);
        QCOMPARE(m_stage->viewport()->cursor().shape(), Qt::ArrowCursor);
    }

    void germanNamesAndDarkSkin()
    {
        show(true);
        m_picker->setLang("de");
        m_picker->setSkin("black");
        QCOMPARE(m_picker->getLang(), QStringLiteral("de"));
        QCOMPARE(m_picker->getSkin(), QStringLiteral("black"));
        QCOMPARE(titleOf(*m_picker), QStringLiteral("March 2026")); // at the next drawing
        reopen();
        QCOMPARE(titleOf(*m_picker), QStringLiteral("März 2026"));
        QStringList row;
        for (DisplayObject *name : m_picker->part("weekdays")->children())
            row << static_cast<TextField *>(name)->text();
        QCOMPARE(row, QStringList({"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}));
        QCOMPARE(m_picker->fontColor, 0xCCCCCCu);
        QCOMPARE(numberOf(m_picker->dayCell("3/5/2026"))->defaultTextFormat().color, TextFormat::rgb(0xFFE609));
        m_picker->setLang("fr");
        m_picker->setSkin("white");
        reopen();
        QCOMPARE(titleOf(*m_picker), QStringLiteral("March 2026"));
        QCOMPARE(m_picker->fontColor, 0x333333u);
    }

    // The calendar as the home tab opens it: inside the module's header bar (scaled to the
    // stage width, 600 units wide), in a holder scaled 1.4 whose right edge meets the calendar
    // button's left edge, 30 units below the button's top.
    void gallery_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("skin");
        QTest::newRow("phone") << QSize(1080, 1920) << "white";
        QTest::newRow("desktop") << QSize(1280, 800) << "white";
        QTest::newRow("phone dark") << QSize(1080, 1920) << "black";
    }

    void gallery()
    {
        QFETCH(QSize, size);
        QFETCH(QString, skin);
        Stage stage;
        stage.resize(size);
        auto *root = new Sprite;
        stage.addRoot(root);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        QTRY_COMPARE(stage.stageWidth(), qreal(size.width()));
        root->graphics().beginFill(0xFAF8FF);
        root->graphics().drawRect(0, 0, size.width(), size.height());

        const qreal sc = size.width() / 600.0;
        auto *header = new Sprite(root);
        header->setScale(sc);
        header->graphics().beginGradientFill({{0, QColor(0x261b57)}, {1, QColor(0x1b1443)}}, 90);
        header->graphics().drawRect(0, 0, 600, 64);
        auto *dateLine = new TextField(header);
        dateLine->setDefaultTextFormat(TextFormat().withFont("DejaVu Serif").withSize(26).withColor(0xece6ff));
        dateLine->setAutoSize(TextField::AutoSize::Left);
        dateLine->setText("March 5, 2026");
        dateLine->setPos(20, 32 - dateLine->height() / 2);
        auto *button = new Sprite(header);
        button->setPos(600 - 20 - 48, 8);
        button->graphics().beginFill(0x5a4fa2);
        button->graphics().drawRoundRect(0, 0, 48, 48, 24);
        button->graphics().endFill();
        button->graphics().lineStyle(2, 0xffffff);
        button->graphics().drawRoundRect(12, 14, 24, 22, 6);
        button->graphics().moveTo(12, 21);
        button->graphics().lineTo(36, 21);

        // The holder takes 1.4 where the calendar fits below the bar; a landscape window too
        // low for it gets the largest scale that fits.
        const qreal top = button->y() + 30;
        const qreal room = (size.height() - 20) / sc - top;
        const qreal holderScale = std::min(1.4, room / DatePicker::PANEL_HEIGHT);
        auto *holder = new Sprite;
        holder->setScale(holderScale);
        auto *picker = new DatePicker(true, holder, fixedClock());
        picker->setSkin(skin);
        holder->setPos(button->x() - DatePicker::PANEL_WIDTH * holderScale, top);
        header->addChild(holder);
        QCOMPARE(titleOf(*picker), QStringLiteral("March 2026"));
        QTest::mouseMove(stage.viewport(), centreOf(picker->dayCell("3/12/2026")));

        const QImage shot = stage.grab().toImage();
        const QString file = galleryFile(QStringLiteral("datepicker_%1x%2%3.png")
                                             .arg(size.width()).arg(size.height())
                                             .arg(skin == "white" ? QString() : QStringLiteral("_dark")));
        QVERIFY(shot.save(file));
        // The whole picker is on the stage, and its day numbers are legible (at least 16 units).
        const QRectF stageRect(0, 0, size.width(), size.height());
        QVERIFY(stageRect.contains(picker->boundsIn(nullptr)));
        QVERIFY(20 * holderScale * sc >= 16);
        if (size.width() == 1080)
            QCOMPARE(holderScale, 1.4);
    }
};

QTEST_MAIN(TestDatePicker)
#include "tst_datepicker.moc"
