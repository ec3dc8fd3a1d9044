// The diamond chart on its symbol, read back by part name: letters, values, sums and
// differences in their cells, every number mark tinted with its number's colour, the age's four
// marks in their highlight look, the numbers handed back; and both diamonds of one person saved
// through the real picture saver into gallery/diamond/ of the build folder.
#include "PieceFixture.h"

#include "CV_Event.h"
#include "DiamondChart.h"
#include "DiamondTable.h"
#include "ImageSaver.h"
#include "XmlReading.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

using namespace PieceFixture;

namespace {

// A file that cannot be opened gives an empty list, which the count of 121 in initTestCase turns
// into a failure.
QList<DiamondRecord> shippedRecords()
{
    QFile file(AppPaths::applicationFile(DiamondTable::FilePath()));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDomDocument doc;
    XmlReading::parse(QString::fromUtf8(file.readAll()), doc);
    return DiamondTable::Read(doc);
}

QString galleryFolder()
{
    // Without CORVANE_BUILD_DIR in the environment the gallery falls back to the directory the
    // test is started from.
    return QDir(qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath())).filePath("gallery/diamond");
}

// Reads the text field of one board cell; the id runs from 1 to 100 and is part of the field's
// name.
QString t(const DiamondChart &chart, int id)
{
    return textOf(&chart, "t_" + QString::number(id));
}

} // namespace

// The tests share one pattern: put a person into GlobalVarContainer::USER, build a fresh chart,
// call LoadDiamond with the records and 1 or 2 for the first or second diamond, then read the
// parts by name.
class DiamondChartTest : public QObject
{
    Q_OBJECT
private slots:
    // A failure in this function makes Qt Test skip the other test functions, so they can rely on
    // a full m_records and on loaded number colours.
    void initTestCase()
    {
        QVERIFY(m_storage.isValid());
        qputenv("CORVANE_STORAGE_DIR", m_storage.path().toUtf8());
        QVERIFY(loadNumberColors());
        m_records = shippedRecords();
        QCOMPARE(m_records.size(), 121);
        QDir().mkpath(galleryFolder());
    }
    // Qt Test runs this after each test function and each data row, so no person set by one is
    // left in the global for the next.
    void cleanup() { GlobalVarContainer::USER.reset(); }

    // The counts follow from the rows. Row 10, the middle one, has ten cells and no text field,
    // leaving 90. Row 9 has nine letters with text but no mark, leaving 81 number cells: 36
    // differences in rows 1 to 8 and 45 values and sums in rows 11 to 19.
    void emptyUntilLoaded()
    {
        DiamondChart chart;
        int texts = 0, marks = 0;
        for (int id = 1; id <= 100; ++id) {
            const DiamondGrid::Cell cell = DiamondGrid::CellOfId(id);
            const bool middle = cell.diamondRow() == 10;
            const DisplayObject *text = chart.findPart("t_" + QString::number(id));
            QCOMPARE(text != nullptr, !middle);
            texts += text != nullptr;
            if (text)
                QCOMPARE(t(chart, id), QString());
            const DisplayObject *mark = chart.findPart("m_" + cell.code());
            QCOMPARE(mark != nullptr, cell.isNumberCell());
            if (mark) {
                ++marks;
                QVERIFY(!mark->isVisible());
            }
        }
        QCOMPARE(texts, 90);
        QCOMPARE(marks, 81);
        QVERIFY(chart.DiamondValuesArray.isEmpty());
    }

    // For JOHNPAULS, 1 6 8 5 7 1 3 3 1, the first row reads: 4b is |6 - 8| = 2, 1c is 1 + 6 = 7,
    // 3e is 8 + 5 = 13 and 1e is 3 + 9 = 12, reduced to 3. In the second, 4a is |5 - 2| = 3 and 2d
    // is 6 + 8 = 14. The karmic 13 and 14 are handed back whole.
    void filled_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("first") << 1 << QStringList{"4b", "1c", "3e", "1e"} << QList<double>{2, 7, 13, 3};
        QTest::newRow("second") << 2 << QStringList{"4a", "1c", "2d", "1d"} << QList<double>{3, 7, 14, 3};
    }
    void filled()
    {
        QFETCH(int, n);
        QFETCH(QStringList, marked);
        QFETCH(QList<double>, values);
        GlobalVarContainer::USER = PersonFixture::build("John", "Paul", "Smith", "01/01/2017");
        // The age picks the record, so it is checked first: with another age the expected codes
        // below would belong to a different record.
        QCOMPARE(GlobalVarContainer::USER->REAL_AGE, 9.0);
        DiamondChart chart;
        chart.LoadDiamond(m_records, n);
        QCOMPARE(chart.DiamondValuesArray, values);
        QCOMPARE(chart.markedCodes(), marked);
        // Letters in capitals on row 9, their values on row 11, first sums on row 12 with the
        // karmic ones in the small slash form, first differences on row 8, the last cells.
        QStringList letters, valueTexts, sums, diffs;
        for (int id : DiamondGrid::RowIds(9)) letters << t(chart, id);
        for (int id : DiamondGrid::RowIds(11)) valueTexts << t(chart, id);
        for (int id : DiamondGrid::RowIds(12)) sums << t(chart, id);
        // The seventh difference is |3 - 3| = 0, which must be written as "0" and not left blank.
        for (int id : DiamondGrid::RowIds(8)) diffs << t(chart, id);
        QCOMPARE(letters.join(""), QStringLiteral("JOHNPAULS"));
        QCOMPARE(valueTexts.join(","), QStringLiteral("1,6,8,5,7,1,3,3,1"));
        QCOMPARE(sums.join(","), QStringLiteral("7,14/5,13/4,3,8,4,6,4"));
        QCOMPARE(diffs.join(","), QStringLiteral("5,2,3,2,6,2,0,2"));
        // Id 14 is cell 2d, the second first sum, 6 + 8, shown as 14/5.
        auto *slashed = qobject_cast<TextField *>(chart.findPart("t_14"));
        QVERIFY(slashed && slashed->htmlText().contains("size='18px'"));
        // Every number cell shows something: no blank, no "nan".
        for (int id = 1; id <= 100; ++id) {
            const DiamondGrid::Cell cell = DiamondGrid::CellOfId(id);
            if (cell.diamondRow() == 10)
                continue;
            QVERIFY2(!t(chart, id).isEmpty() && !t(chart, id).contains("nan"), qPrintable(QString::number(id)));
        }
        // The marks: the four in their own look (shown, untinted), every other one tinted with
        // its number's colour; 13/4 takes the colour of 4, a difference of 0 entry 0.
        for (int id = 1; id <= 100; ++id) {
            const DiamondGrid::Cell cell = DiamondGrid::CellOfId(id);
            if (!cell.isNumberCell())
                continue;
            const DisplayObject *mark = chart.findPart("m_" + cell.code());
            QVERIFY(mark->isVisible());
            if (marked.contains(cell.code()))
                QCOMPARE(tintOf(mark), QStringLiteral("none"));
            else
                QVERIFY2(tintOf(mark).startsWith('#'), qPrintable(cell.code()));
        }
        // 3e is marked in the first diamond and 2d in the second, so each of these two colour
        // checks runs in just one of the data rows.
        if (!marked.contains("3e")) // 13/4, the third first sum
            QCOMPARE(tintOf(&chart, "m_3e"), colourName(4));
        if (!marked.contains("2d")) // 14/5
            QCOMPARE(tintOf(&chart, "m_2d"), colourName(5));
        // 9g is in neither list of marked codes, so its tint is checked in both rows.
        QCOMPARE(tintOf(&chart, "m_9g"), colourName(0)); // the difference 0 (8th of row 8 is 98)
    }

    // AnnLeeAnn has the values 1 5 5 3 5 5 1 5 5. Records 0 and 3 hold the same codes: 3a is |1 -
    // 5| = 4, 1b is 1, 2c is 5 and 1c is 1 + 5 = 6.
    void doubledNameAndAges_data()
    {
        QTest::addColumn<QString>("dob");
        QTest::addColumn<QList<double>>("values");
        QTest::newRow("age 3") << "01/01/2023" << QList<double>{4, 1, 5, 6};
        QTest::newRow("age 0") << "01/01/2026" << QList<double>{4, 1, 5, 6};
        QTest::newRow("born in the future reads record 0") << "01/01/2030" << QList<double>{4, 1, 5, 6};
    }
    void doubledNameAndAges()
    {
        QFETCH(QString, dob);
        QFETCH(QList<double>, values);
        GlobalVarContainer::USER = PersonFixture::build("Ann", "", "Lee", dob);
        // Both diamonds give the same four values here because the second set of codes equals the
        // first in these early records.
        for (int n : {1, 2}) {
            DiamondChart chart;
            chart.LoadDiamond(m_records, n);
            QCOMPARE(chart.diamondName(), QStringLiteral("AnnLeeAnn"));
            QCOMPARE(chart.DiamondValuesArray, values);
        }
    }

    void beyondTheTable()
    {
        // The table's last record stands for every later age.
        GlobalVarContainer::USER = PersonFixture::build("Ann", "", "Lee", "01/01/1890");
        // The last record is at position 120, so only an age above that shows that the position is
        // held at the end of the list.
        QVERIFY(GlobalVarContainer::USER->REAL_AGE > 120);
        DiamondChart chart;
        chart.LoadDiamond(m_records, 1);
        QCOMPARE(chart.markedCodes(), m_records.last().first);
        QCOMPARE(chart.DiamondValuesArray.size(), 4);
    }

    void pictures()
    {
        GlobalVarContainer::USER = PersonFixture::build("John", "Paul", "Smith", "07/14/1985");
        QObject listener;
        int completions = 0;
        // The counter is never reset between the two saves, so after save n it must stand at
        // exactly n.
        ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, &listener, [&](Event &) { ++completions; });
        for (int n : {1, 2}) {
            DiamondChart chart;
            chart.LoadDiamond(m_records, n);
            const QString name = QStringLiteral("diamond_%1.jpg").arg(n);
            ImageSaver::SaveImage(&chart, name, GlobalVarContainer::USER->ID);
            // Runs the event loop until the save reports back, while the chart being saved is
            // still in scope.
            QTRY_COMPARE(completions, n);
            QVERIFY(ImageSaver::lastSaveSucceeded());
            QImageReader reader(ImageSaver::lastSavedPath());
            const QImage picture = reader.read();
            // An unreadable file would give a null image of width 0, so this line also catches a
            // picture that was not written properly.
            QCOMPARE(picture.width(), int(chart.width()));
            // The copy goes to the gallery because the storage folder is temporary and is removed
            // with the test object.
            QVERIFY(picture.save(QDir(galleryFolder()).filePath(QStringLiteral("chart_%1.png").arg(n))));
        }
        ImageSaver::removeEventListener(CV_Event::SAVE_COMPLETE, &listener);
    }

private:
    QTemporaryDir m_storage;
    QList<DiamondRecord> m_records;
};

// The charts are display objects with text and pictures, so this test needs an application with
// GUI support.
QTEST_MAIN(DiamondChartTest)
#include "tst_diamondchart.moc"
