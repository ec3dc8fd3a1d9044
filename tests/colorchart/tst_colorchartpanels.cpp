// The colour chart's panels on their real layout assets, filled from people built on a fixed
// day and read back part by part (texts and tints); each panel is also rendered alone for both
// people into gallery/colorchart/ in the build folder.
#include "PieceFixture.h"

#include "ChartMinorNameNumbersModule.h"
#include "ChartNameNumbersModule.h"
#include "ChartText.h"
#include "ChartPlanes_Module.h"
#include "ChartWaveModule.h"
#include "PersonalCycles.h"
#include "PieChart.h"
#include "ChartStarModule.h"
#include "ChartSubconModule.h"
#include "DebugLog.h"
#include "GlobalNumUtilities.h"

#include <QDir>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace PieceFixture;

class ColorChartPanelsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(loadNumberColors(), "the menu data file's number colours");
        NumerologyClock::SetDefault(PersonFixture::clock());
    }
    void cleanupTestCase() { NumerologyClock::ResetDefault(); }

    // The colour chart's boxes cut chains to the first and last stage; masters show as they are
    // on the colour of their digit sum; maturity takes the colour of its own value, on its box's
    // two frames and the panel's triangle; balance 10 stays 10 on the colour of 1.
    void nameNumbersGivenChains()
    {
        auto u = PersonFixture::build(amy());
        u->HEARTSDESIRE_VALUE = 11;
        u->HEARTSDESIRE_VALUE_STRING = QStringLiteral("29/11/2");
        u->EXPRESSION_VALUE = 22;
        u->EXPRESSION_VALUE_STRING = QStringLiteral("22/4");
        u->PERSONALITY_VALUE = 1;
        u->PERSONALITY_VALUE_STRING = QStringLiteral("28/10/1");
        u->MATURITY_VALUE = 7;
        u->BALANCE_VALUE = 10;
        u->BALANCE_VALUE_STRING = QStringLiteral("19/10");
        ChartNameNumbersModule panel; // the current person
        const struct { const char *field, *text; } texts[] = {
            {"HD/HDfull_txt", "29/2"}, {"HD/HDval_txt", "11"},
            {"exp/Expfull_txt", "22/4"}, {"exp/Expval_txt", "22"},
            {"pers/Persfull_txt", "28/1"}, {"pers/Persval_txt", "1"},
            {"mat/lp_txt", "7"},
            {"bal/Balfull_txt", "19/10"}, {"bal/Balval_txt", "10"},
        };
        for (const auto &t : texts)
            QCOMPARE(textOf(&panel, t.field), QString::fromLatin1(t.text));
        const struct { const char *part; int colour; } tints[] = {
            {"HD/back", 2}, {"exp/back", 4}, {"pers/back", 1}, {"mat/back", 7}, {"mat/back2", 7},
            {"triback", 7}, {"bal/balBack", 1},
        };
        for (const auto &t : tints)
            QVERIFY2(tintOf(&panel, t.part) == colourName(t.colour), t.part);
    }

    // A maturity master keeps its own colour entry (11, not 2); a number that could not be
    // computed shows nothing and leaves its frames untinted.
    void nameNumbersMasterAndMissing()
    {
        auto u = PersonFixture::build(amy());
        u->MATURITY_VALUE = 11;
        u->BALANCE_VALUE = User::NaN;
        u->BALANCE_VALUE_STRING.clear();
        ChartNameNumbersModule panel(*u);
        QCOMPARE(textOf(&panel, "mat/lp_txt"), QStringLiteral("11"));
        QCOMPARE(tintOf(&panel, "mat/back"), colourName(11));
        QCOMPARE(tintOf(&panel, "triback"), colourName(11));
        QCOMPARE(textOf(&panel, "bal/Balval_txt"), QString());
        QCOMPARE(textOf(&panel, "bal/Balfull_txt"), QString());
        QCOMPARE(tintOf(&panel, "bal/balBack"), QStringLiteral("none"));
    }

    // The engine's own numbers of two people: the panel shows them with the cut chains.
    void nameNumbersOfPeople_data()
    {
        QTest::addColumn<PersonRecord>("person");
        QTest::newRow("Amy Lynn Carter") << amy();
        QTest::newRow("Maximiliano De La Cruz Featherstone") << maxi();
    }
    void nameNumbersOfPeople()
    {
        QFETCH(PersonRecord, person);
        auto u = PersonFixture::build(person);
        ChartNameNumbersModule panel(*u);
        QCOMPARE(textOf(&panel, "HD/HDfull_txt"), ChartText::FirstAndLast(u->HEARTSDESIRE_VALUE_STRING));
        QCOMPARE(textOf(&panel, "pers/Persval_txt"), ChartText::Number(u->PERSONALITY_VALUE));
        QCOMPARE(tintOf(&panel, "exp/back"), colourName(int(ChartText::DigitSum(u->EXPRESSION_VALUE))));
        ChartMinorNameNumbersModule minor(*u);
        QCOMPARE(textOf(&minor, "exp/Expfull_txt"), ChartText::LastTwo(u->MINOR_EXPRESSION_VALUE_STRING));
        QCOMPARE(textOf(&minor, "HD/HDval_txt"), ChartText::Number(u->MINOR_HEARTSDESIRE_VALUE));
        QCOMPARE(tintOf(&minor, "pers/back"), colourName(int(u->MINOR_PERSONALITY_VALUE)));
    }

    // Max's personality chain of four stages: first and last on the colour chart.
    void maxPersonality()
    {
        auto u = PersonFixture::build(maxi());
        ChartNameNumbersModule panel(*u);
        QCOMPARE(textOf(&panel, "pers/Persfull_txt"), QStringLiteral("28/1"));
        QCOMPARE(textOf(&panel, "pers/Persval_txt"), QStringLiteral("1"));
        QCOMPARE(tintOf(&panel, "pers/back"), colourName(1));
    }

    // The minor numbers cut to the last two stages and are coloured by their own value.
    void minorNameNumbers()
    {
        auto u = PersonFixture::build(amy());
        u->MINOR_HEARTSDESIRE_VALUE = 9;
        u->MINOR_HEARTSDESIRE_VALUE_STRING = QStringLiteral("27/9");
        u->MINOR_EXPRESSION_VALUE = 2;
        u->MINOR_EXPRESSION_VALUE_STRING = QStringLiteral("29/11/2");
        ChartMinorNameNumbersModule minor;
        QCOMPARE(textOf(&minor, "HD/HDfull_txt"), QStringLiteral("27/9"));
        QCOMPARE(tintOf(&minor, "HD/back"), colourName(9));
        QCOMPARE(textOf(&minor, "exp/Expfull_txt"), QStringLiteral("11/2"));
        QCOMPARE(textOf(&minor, "exp/Expval_txt"), QStringLiteral("2"));
        QCOMPARE(tintOf(&minor, "exp/back"), colourName(2));
    }

    // The star of two people: pinnacles on the colour of their digit sum, challenges on their
    // own (0 on entry 0), the day by two passes (29 on 2), the month as stored ("07").
    void star_data()
    {
        QTest::addColumn<PersonRecord>("person");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("colour");
        QTest::newRow("Amy pinnacle 1 22") << amy() << "pin1_txt" << "pin1_back" << "22" << 4;
        QTest::newRow("Amy pinnacle 2 9") << amy() << "pin2_txt" << "pin2_back" << "9" << 9;
        QTest::newRow("Amy pinnacle 3 4") << amy() << "pin3_txt" << "pin3_back" << "4" << 4;
        QTest::newRow("Amy challenge 1 0") << amy() << "chal1_txt" << "chal1_back" << "0" << 0;
        QTest::newRow("Amy day 29") << amy() << "bday_txt" << "bdayback" << "29" << 2;
        QTest::newRow("Amy month 11") << amy() << "month_txt" << "monthBack" << "11" << 2;
        QTest::newRow("Amy year") << amy() << "year_txt" << "yearBack" << "1987/7" << 7;
        QTest::newRow("Max pinnacle 2 11") << maxi() << "pin2_txt" << "pin2_back" << "11" << 2;
        QTest::newRow("Max pinnacle 4 4") << maxi() << "pin4_txt" << "pin4_back" << "4" << 4;
        QTest::newRow("Max month 07") << maxi() << "month_txt" << "monthBack" << "07" << 7;
        QTest::newRow("Max day 14") << maxi() << "bday_txt" << "bdayback" << "14" << 5;
    }
    void star()
    {
        QFETCH(PersonRecord, person);
        QFETCH(QString, field);
        QFETCH(QString, back);
        QFETCH(QString, text);
        QFETCH(int, colour);
        auto u = PersonFixture::build(person);
        ChartStarModule panel;
        QCOMPARE(textOf(&panel, field), text);
        QCOMPARE(tintOf(&panel, back), colourName(colour));
    }

    // Challenges are coloured by their own value, pinnacles by their digit sum; a missing
    // entry shows nothing and stays untinted.
    void starGivenCycles()
    {
        auto u = PersonFixture::build(amy());
        u->PinCyclesArray = {33, 11};
        u->chalArray = {8, 2, 6, 0};
        ChartStarModule panel(*u);
        QCOMPARE(tintOf(&panel, "pin1_back"), colourName(6));
        QCOMPARE(textOf(&panel, "pin1_txt"), QStringLiteral("33"));
        QCOMPARE(textOf(&panel, "pin3_txt"), QString());
        QCOMPARE(tintOf(&panel, "pin3_back"), QStringLiteral("none"));
        QCOMPARE(tintOf(&panel, "chal1_back"), colourName(8));
        QCOMPARE(tintOf(&panel, "chal4_back"), colourName(0));
    }

    // Capstone (last letter), keystone (all letters to one digit, no master) and cornerstone
    // (first letter) of the birth first name, and the subconscious self.
    void subcon_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("cap");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("corner");
        QTest::newRow("Mary 4 1 9 7") << "Mary" << "7" << "3" << "4";
        QTest::newRow("one letter") << "E" << "5" << "5" << "5";
        QTest::newRow("Amy, keystone 12 to 3") << "Amy" << "7" << "3" << "1";
        QTest::newRow("keystone 21 to 3") << "Rita" << "1" << "3" << "9";
        QTest::newRow("keystone 29 to 2, no master") << "Mario" << "6" << "2" << "4";
        QTest::newRow("keystone 33 to 6, no master") << "Irina" << "1" << "6" << "9";
    }
    void subcon()
    {
        QFETCH(QString, first);
        QFETCH(QString, cap);
        QFETCH(QString, key);
        QFETCH(QString, corner);
        auto u = PersonFixture::build(first, "Lynn", "Carter");
        ChartSubconModule panel;
        QCOMPARE(textOf(&panel, "cap_txt"), cap);
        QCOMPARE(textOf(&panel, "key_txt"), key);
        QCOMPARE(textOf(&panel, "corner_txt"), corner);
        QCOMPARE(tintOf(&panel, "triBack3"), colourName(cap.toInt()));
        QCOMPARE(tintOf(&panel, "triBack1"), colourName(key.toInt()));
        QCOMPARE(tintOf(&panel, "triBack2"), colourName(corner.toInt()));
        QCOMPARE(textOf(&panel, "subcon/sub_txt"), ChartText::Number(9 - u->KARMICLESSONS_VALUE.size()));
        QCOMPARE(tintOf(&panel, "subcon/arcBack"), colourName(9 - int(u->KARMICLESSONS_VALUE.size())));
    }

    // The planes of two people: letters sorted ignoring case (equal letters stay in order) into
    // their plane's row, 18 apart, each box at 0.6 opacity on its letter's colour; the sums in
    // the planes' form after the longest row, tinted by their last stage.
    void planes_data()
    {
        QTest::addColumn<PersonRecord>("person");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("sums");
        QTest::addColumn<QList<int>>("sumColours");
        QTest::newRow("Amy Lynn Carter") << amy() << QStringList{"em", "AaLnn", "rrt", "Cyy"}
                                         << QStringList{"9", "15/6", "20/2", "17/8"} << QList<int>{9, 6, 2, 8};
        QTest::newRow("Maximiliano De La Cruz Featherstone")
            << maxi() << QStringList{"DeeeeMm", "aaaahlLnn", "iiioorrsttxz", "CFu"}
            << QStringList{"32/5", "28/1", "76/4", "12/3"} << QList<int>{5, 1, 4, 3};
    }
    void planes()
    {
        QFETCH(PersonRecord, person);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, sums);
        QFETCH(QList<int>, sumColours);
        auto u = PersonFixture::build(person);
        ChartPlanes_Module panel;
        const DisplayObject *container = panel.findPart(QStringLiteral("rows"));
        QVERIFY(container);
        QCOMPARE(container->x(), 150.0);
        QStringList read(4);
        qsizetype longest = 0;
        for (const DisplayObject *box : container->children()) {
            const int p = qRound(box->y() / 25);
            QCOMPARE(box->x(), read[p].size() * 18.0);
            QCOMPARE(box->objectName(), read[p].isEmpty() ? QStringLiteral("Chart_Box_Full") : QStringLiteral("Chart_Box"));
            const QString letter = textOf(box, QStringLiteral("title_txt"));
            read[p] += letter;
            QCOMPARE(tintOf(box, QStringLiteral("back")),
                     colourName(int(GlobalNumUtilities::GetKeyValue(letter))) + QStringLiteral("@0.6"));
            longest = std::max(longest, read[p].size());
        }
        QCOMPARE(read, rows);
        for (int p = 0; p < 4; ++p) {
            const DisplayObject *sum = panel.findPart(QStringLiteral("sum_%1").arg(p));
            QVERIFY(sum);
            QCOMPARE(sum->x(), 150 + longest * 18.0 + 20);
            QCOMPARE(sum->y(), p * 25.0);
            QCOMPARE(textOf(sum, QStringLiteral("title_txt")), sums.at(p));
            QCOMPARE(tintOf(sum, QStringLiteral("back")), colourName(sumColours.at(p)) + QStringLiteral("@0.6"));
        }
    }

    void planeSumForm_data()
    {
        QTest::addColumn<double>("sum");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("9") << 9.0 << "9";
        QTest::newRow("25") << 25.0 << "25/7";
        QTest::newRow("29 keeps the first stage") << 29.0 << "29/2";
        QTest::newRow("19") << 19.0 << "19/1";
        QTest::newRow("38") << 38.0 << "38/2";
        QTest::newRow("NaN") << User::NaN << "";
    }
    void planeSumForm()
    {
        QFETCH(double, sum);
        QFETCH(QString, shown);
        QCOMPARE(ChartText::PlaneValueString(sum), shown);
    }

    // A plane with no letters shows the sum 0 on entry 0; ip=false tints nothing; a hyphen sorts
    // first and stands in no plane.
    void planesEdges()
    {
        auto u = PersonFixture::build("Jo-Ann", "", "Lee");
        ChartPlanes_Module panel(*u, true);
        QCOMPARE(textOf(&panel, "sum_3/title_txt"), QStringLiteral("0"));
        QCOMPARE(tintOf(&panel, "sum_3/back"), colourName(0) + QStringLiteral("@0.6"));
        QCOMPARE(ChartPlanes_Module::SortedLetters(*u).join(QString()), QStringLiteral("-AeeJLnno"));
        ChartPlanes_Module plain(*u, false);
        QCOMPARE(tintOf(&plain, "sum_0/back"), QStringLiteral("none"));
        QCOMPARE(tintOf(plain.findPart("rows")->children().first(), QStringLiteral("back")), QStringLiteral("none"));
        QCOMPARE(plain.findPart("rows")->numChildren(), 8);
    }

    // The wheels of three calendar years, each with its own personal year: the centre, the
    // twelve months from January on, the birth-month line turned one twelfth per month with its
    // labels turned back upright, the essences before and after that year's birthday.
    void wheel_data()
    {
        QTest::addColumn<PersonRecord>("person");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("py");
        QTest::addColumn<QString>("months");
        QTest::addColumn<qreal>("angle");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::newRow("Amy 2026") << amy() << 2026 << 5 << "678912345678" << 300.0 << "9" << "9";
        QTest::newRow("Amy 2027") << amy() << 2027 << 6 << "789123456789" << 300.0 << "9" << "7";
        QTest::newRow("Amy 2028") << amy() << 2028 << 7 << "891234567891" << 300.0 << "7" << "1";
        QTest::newRow("Max 2026") << maxi() << 2026 << 4 << "567891234567" << 180.0 << "" << "";
        QTest::newRow("Max 2028, personal year 9") << maxi() << 2028 << 6 << "789123456789" << 180.0 << "" << "";
    }
    void wheel()
    {
        QFETCH(PersonRecord, person);
        QFETCH(int, year);
        QFETCH(int, py);
        QFETCH(QString, months);
        QFETCH(qreal, angle);
        QFETCH(QString, before);
        QFETCH(QString, after);
        auto u = PersonFixture::build(person);
        // The caller gives each wheel the personal year of its own calendar year.
        QCOMPARE(PersonalCycles::PersonalYearOf(*u, year), double(py));
        PieChart wheel;
        QCOMPARE(textOf(&wheel, "txt_1"), QString());
        wheel.LoadWheel(year, py);
        QCOMPARE(wheel.textPart("year_txt")->htmlText(), QStringLiteral("%1<br/>%2").arg(year).arg(py));
        QCOMPARE(tintOf(&wheel, "centerBack"), colourName(py));
        QString read;
        for (int k = 1; k <= 12; ++k) {
            const QString m = textOf(&wheel, QStringLiteral("txt_%1").arg(k));
            read += m;
            QCOMPARE(tintOf(&wheel, QStringLiteral("back_%1").arg(k)), colourName(m.toInt()));
        }
        QCOMPARE(read, months);
        const DisplayObject *line = wheel.findPart("outterLine");
        QCOMPARE(line->rotation(), angle);
        QCOMPARE(line->findPart("before_txt")->rotation(), -angle);
        QCOMPARE(line->findPart("after_txt")->rotation(), -angle);
        const int b = u->DOB.section('/', 2).toInt();
        const auto digit = [&](int position) {
            return PersonalCycles::EssenceAt(*u, position, PersonalCycles::EssenceVariant::DigitOnly).text;
        };
        QCOMPARE(textOf(line, "before_txt/title_txt"), before.isEmpty() ? digit(year - b - 1) : before);
        QCOMPARE(textOf(line, "after_txt/title_txt"), after.isEmpty() ? digit(year - b) : after);
        QCOMPARE(tintOf(&wheel, "outterBack"), colourName(textOf(line, "after_txt/title_txt").toInt()));
    }

    // The wheel of the birth year has no position before the birthday; a position past the end
    // of the transit lists shows nothing and leaves the ring untinted; no person, no essences.
    void wheelEdges()
    {
        auto u = PersonFixture::build(amy());
        PieChart birthYear;
        birthYear.LoadWheel(1987, PersonalCycles::PersonalYearOf(*u, 1987));
        QCOMPARE(textOf(&birthYear, "outterLine/before_txt/title_txt"), QString());
        QVERIFY(!textOf(&birthYear, "outterLine/after_txt/title_txt").isEmpty());
        PieChart far;
        far.LoadWheel(1987 + 5000, 1);
        QCOMPARE(textOf(&far, "outterLine/after_txt/title_txt"), QString());
        QCOMPARE(tintOf(&far, "outterBack"), QStringLiteral("none"));
        GlobalVarContainer::USER.reset();
        PieChart none;
        none.LoadWheel(2026, 9);
        QCOMPARE(textOf(&none, "txt_1"), QStringLiteral("1"));
        QCOMPARE(none.findPart("outterLine")->rotation(), 0.0);
        QCOMPARE(textOf(&none, "outterLine/after_txt/title_txt"), QString());
    }

    // Column 1 of the window five years back: age, lower-case transit letters, the essence
    // unreduced and as its digit, the calendar year's last two digits and its personal year.
    void waveColumns_data()
    {
        QTest::addColumn<PersonRecord>("person");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("Amy column 1") << amy() << 1 << QStringList{"33", "y", "n", "r", "21", "3", "22", "1"};
        QTest::newRow("Max column 1, no middle name") << maxi() << 1 << QStringList{"25", "i", "", "u", "12", "3", "22", "9"};
        QTest::newRow("Max column 2, 9 followed by 1") << maxi() << 2 << QStringList{"26", "", "", "", "", "", "23", "1"};
    }
    void waveColumns()
    {
        QFETCH(PersonRecord, person);
        QFETCH(int, column);
        QFETCH(QStringList, cells);
        auto u = PersonFixture::build(person);
        ChartWaveModule wave;
        QCOMPARE(textOf(&wave, QStringLiteral("age_%1").arg(column)), QString());
        // The wave keeps the person it was made for, even when the current person goes.
        GlobalVarContainer::USER.reset();
        u.reset();
        wave.init(-5);
        const char *const fields[] = {"age_", "phys_", "mental_", "spirit_", "essDub_", "ess_", "cy_", "py_"};
        const char *const backs[] = {"ageBack_", "physBack_", "mentalBack_", "spiritBack_", "essDubBack_", "essBack_", "cyBack_", "pyBack_"};
        for (int r = 0; r < 8; ++r) {
            const QString text = textOf(&wave, QLatin1String(fields[r]) + QString::number(column));
            if (!cells[r].isEmpty() || r == 2)
                QCOMPARE(text, cells[r]);
            const QString tint = tintOf(&wave, QLatin1String(backs[r]) + QString::number(column));
            if (text.isEmpty()) {
                QCOMPARE(tint, QStringLiteral("none")); // empty cells keep their drawn colour
                continue;
            }
            int colour = 0;
            switch (r) {
            case 0: colour = int(ChartText::DigitSum(text.toInt(), 2)); break;
            case 1: case 2: case 3: colour = int(GlobalNumUtilities::GetKeyValue(text)); break;
            case 4: case 5: colour = textOf(&wave, QStringLiteral("ess_%1").arg(column)).toInt(); break;
            case 6: colour = int(ChartText::DigitSum(2000 + text.toInt(), 3)); break;
            default: colour = text.toInt();
            }
            QVERIFY2(tint == colourName(colour), fields[r]);
        }
    }

    // The labels and change lines of both waves, read back in drawing order, and each copy's
    // tint; a second init replaces the first drawing.
    void waves_data()
    {
        QTest::addColumn<PersonRecord>("person");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<qreal>>("lines");
        // Amy: periods change after the column labelled 34 (boundary 2), pinnacles after 34, 43, 52.
        QTest::newRow("Amy") << amy() << QStringList{"11/2", "11/2", "22/4", "9", "4", "9"}
                             << QList<qreal>{83, 83, 407, 731};
        // Max: after 27 (boundary 3), 36, 45.
        QTest::newRow("Max") << maxi() << QStringList{"7", "5", "3", "11/2", "5", "4"}
                             << QList<qreal>{119, 119, 443, 767};
    }
    void waves()
    {
        QFETCH(PersonRecord, person);
        QFETCH(QStringList, labels);
        QFETCH(QList<qreal>, lines);
        auto u = PersonFixture::build(person);
        ChartWaveModule wave(*u);
        for (int pass = 0; pass < 2; ++pass) {
            wave.init(-5);
            QStringList readLabels;
            QList<qreal> readLines;
            QStringList copyTints;
            for (DisplayObject *o : wave.waveObjects()) {
                if (o->objectName() == QLatin1String("WaveText"))
                    readLabels << textOf(o, QStringLiteral("title_txt"));
                else if (o->objectName() == QLatin1String("changeLine"))
                    readLines << o->x() + o->width() / 2;
                else if (o->objectName() == QLatin1String("LongWave"))
                    copyTints << tintOf(o);
            }
            QCOMPARE(readLabels, labels);
            QCOMPARE(readLines, lines);
            QCOMPARE(copyTints.size(), labels.size());
            QCOMPARE(copyTints.first(), colourName(int(ChartText::DigitSum(labels.first().section('/', 0, 0).toInt()))));
            QCOMPARE(wave.waveObjects().size(), labels.size() * 3 + lines.size());
        }
    }

    // The cycle decisions: life path 9 at S 25, 29 and 5; life path 19's change ages.
    void cycleSegments_data()
    {
        QTest::addColumn<double>("lifePath");
        QTest::addColumn<double>("s");
        QTest::addColumn<QString>("periods");
        QTest::addColumn<QString>("pinnacles");
        QTest::newRow("S 25: split at 27") << 9.0 << 25.0 << "1 2@27" << "4 5@27 6@36 7@45";
        QTest::newRow("S 29: between the changes") << 9.0 << 29.0 << "2" << "5 6@36 7@45";
        QTest::newRow("S 5: the change lies 22 in") << 9.0 << 5.0 << "1 2@27" << "4 5@27";
        QTest::newRow("S 27: the first age does not count for pinnacles") << 9.0 << 27.0 << "1 2@27" << "5 6@36 7@45";
        QTest::newRow("S 60: third period, last pinnacle") << 9.0 << 60.0 << "3" << "7";
        QTest::newRow("life path 19 changes at 26 and 53") << 19.0 << 40.0 << "2 3@53" << "6 7@44";
    }
    void cycleSegments()
    {
        QFETCH(double, lifePath);
        QFETCH(double, s);
        QFETCH(QString, periods);
        QFETCH(QString, pinnacles);
        auto u = PersonFixture::build(amy());
        u->LIFEPATH_VALUE = lifePath;
        u->PerCyclesArray = {1, 2, 3};
        u->PinCyclesArray = {4, 5, 6, 7};
        const auto show = [](const QList<ChartWaveModule::Segment> &list) {
            QStringList parts;
            for (const auto &seg : list)
                parts << ChartText::Number(seg.value) + (seg.change ? "@" + ChartText::Number(*seg.change) : QString());
            return parts.join(' ');
        };
        QCOMPARE(show(ChartWaveModule::PeriodSegments(*u, s)), periods);
        // The segment before the first counting change shows the pinnacle that ends there.
        QCOMPARE(show(ChartWaveModule::PinnacleSegments(*u, s)), pinnacles);
    }

    // Age 10 with life path 9: the changes at 27 lie beyond the row, so one copy and one label
    // per wave and no line; a child's pre-birth columns show empty, untinted cells.
    void waveYoungChild()
    {
        auto u = PersonFixture::build(PersonFixture::record("Amy", "Lynn", "Carter", "01/05/2016"));
        u->LIFEPATH_VALUE = 9;
        ChartWaveModule wave(*u);
        wave.init(-5);
        int lines = 0, labels = 0;
        for (DisplayObject *o : wave.waveObjects()) {
            lines += o->objectName() == QLatin1String("changeLine");
            labels += o->objectName() == QLatin1String("WaveText");
        }
        QCOMPARE(lines, 0);
        QCOMPARE(labels, 2);
        QCOMPARE(textOf(&wave, "age_1"), QStringLiteral("5"));
        wave.init(-15);
        QCOMPARE(textOf(&wave, "age_1"), QString());
        QCOMPARE(tintOf(&wave, "ageBack_1"), QStringLiteral("none"));
        QCOMPARE(textOf(&wave, "phys_1"), QString());
        QCOMPARE(textOf(&wave, "ess_1"), QString());
        QCOMPARE(tintOf(&wave, "essBack_1"), QStringLiteral("none"));
        QCOMPARE(textOf(&wave, "age_6"), QStringLiteral("0"));
    }

    void noCurrentPerson()
    {
        GlobalVarContainer::USER.reset();
        DebugLog::clear();
        ChartNameNumbersModule panel;
        ChartMinorNameNumbersModule minor;
        ChartStarModule star;
        ChartSubconModule subcon;
        ChartPlanes_Module planes;
        QCOMPARE(textOf(&panel, "HD/HDval_txt"), QString());
        QCOMPARE(textOf(&star, "month_txt"), QString());
        QCOMPARE(tintOf(&subcon, "triBack1"), QStringLiteral("none"));
        QVERIFY(!planes.findPart("rows"));
        QCOMPARE(tintOf(&minor, "HD/back"), QStringLiteral("none"));
        QVERIFY(DebugLog::recent().join('\n').contains("no current person"));
    }

    // Each panel alone for both people, on white at two scales.
    void gallery()
    {
        QVERIFY(QDir().mkpath(colorChartFolder()));
        const struct { const char *name; PersonRecord record; } people[] = {{"amy", amy()}, {"max", maxi()}};
        for (const auto &p : people) {
            auto u = PersonFixture::build(p.record);
            std::vector<std::unique_ptr<DisplayObject>> panels;
            panels.emplace_back(std::make_unique<ChartNameNumbersModule>(*u));
            panels.emplace_back(std::make_unique<ChartMinorNameNumbersModule>(*u));
            panels.emplace_back(std::make_unique<ChartStarModule>(*u));
            panels.emplace_back(std::make_unique<ChartSubconModule>(*u));
            panels.emplace_back(std::make_unique<ChartPlanes_Module>(*u));
            auto wheel = std::make_unique<PieChart>();
            wheel->LoadWheel(2026, PersonalCycles::PersonalYearOf(*u, 2026));
            panels.emplace_back(std::move(wheel));
            auto wave = std::make_unique<ChartWaveModule>(*u);
            wave->init(-5);
            panels.emplace_back(std::move(wave));
            for (const auto &panel : panels) {
                // The panel's size in pixels at fit on 1280 x 800 and at 1.2 on 1080 x 1920.
                const struct { const char *screen; qreal scale; } sizes[] = {
                    {"1280x800", 1.4 * 1280 / 1700}, {"1080x1920", 1.4 * 1.2 * 1080 / 1700}};
                for (const auto &size : sizes) {
                    const QImage image = panel->renderToImage(size.scale, Qt::white);
                    QVERIFY(!image.isNull());
                    const QString file = QStringLiteral("%1/%2_%3_%4.png").arg(colorChartFolder(), panel->objectName(),
                        QLatin1String(p.name), QLatin1String(size.screen));
                    QVERIFY(image.save(file));
                }
            }
        }
    }
};

QTEST_MAIN(ColorChartPanelsTest)
#include "tst_colorchartpanels.moc"
