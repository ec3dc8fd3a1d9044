// The rules of the tabs and pages that need no scene: the list's flick, the information page's
// type size, the about buttons' pages and version heading, the news item chosen for an
// affiliate, picture names from the service, and the blog's Prev and Next.
#include "AboutInterface.h"
#include "BlogNav.h"
#include "DebugLog.h"
#include "ListFlick.h"

#include <cmath>
#include "NewsModule.h"
#include "PageModule.h"
#include "PictureName.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QtTest>

// Checks static rules and small value types by feeding in numbers and text and comparing the
// results, with no stage or service. Most tests come in pairs: the function ending in _data fills
// a table, and Qt Test runs its partner once for each row, fetching the columns by name. Column
// names and value types must therefore match on both sides, which is why whole numbers in qreal
// columns are written as 0.0. The flick, news, picture and blog tests build their own input or
// reset what they share, so no row depends on an earlier one.
class TestPageTables : public QObject
{
    Q_OBJECT

    struct FlickRun
    {
        int frames = 0;
        qreal y = 0;
    };
    // Plays a whole flick without a clock, feeding each step's place and speed into the next. The
    // stopping step is counted too, so a list that does not move still reports one frame.
    static FlickRun flick(qreal y, qreal speed, qreal range)
    {
        FlickRun run{0, y};
        for (;;) {
            const ListFlick::Step s = ListFlick::step(run.y, speed, range);
            ++run.frames;
            run.y = s.y;
            speed = s.speed;
            // The cap ends the loop even if a step never reports a stop; the run then returns with
            // 10001 frames.
            if (s.stopped || run.frames > 10000)
                return run;
        }
    }

private slots:
    void flickFrames_data()
    {
        QTest::addColumn<qreal>("from");
        QTest::addColumn<qreal>("speed");
        QTest::addColumn<qreal>("range");
        QTest::addColumn<int>("frames");
        QTest::addColumn<qreal>("end");
        // The figures fit a speed cut to nine tenths before each move: -30 gives -27 and the place
        // -127, then -24.3 and -151.3. The moves add up towards 270, so the list comes to rest
        // just short of -370.
        QTest::newRow("coasts out") << -100.0 << -30.0 << 2000.0 << 55 << -369.18;
        // A frame count of 0 means the count is not checked, only the resting place. The same
        // flick would coast to -369.18, but the range of 300 holds it at -300.
        QTest::newRow("clamped at the end") << -100.0 << -30.0 << 300.0 << 0 << -300.0;
        QTest::newRow("clamped at the start") << -50.0 << 40.0 << 2000.0 << 0 << 0.0;
        QTest::newRow("a still press: no flick") << -120.0 << 0.0 << 2000.0 << 1 << -120.0;
        // A negative range means the rows are shorter than the area; the list must stay at 0 and
        // not be pulled to +80.
        QTest::newRow("all rows fit") << 0.0 << -10.0 << -80.0 << 1 << 0.0;
    }
    void flickShownOnWholePixels()
    {
        // While it coasts the list stands on whole pixels near its exact place; where it stops
        // it stands exactly (an end of the range included).
        for (const qreal range : {2000.0, 300.0}) {
            qreal y = -100, speed = -30;
            for (int frame = 0; frame < 10000; ++frame) {
                const ListFlick::Step s = ListFlick::step(y, speed, range);
                const qreal shown = ListFlick::shownY(s);
                if (s.stopped) {
                    QCOMPARE(shown, s.y);
                    break;
                }
                QCOMPARE(shown, std::round(shown));
                QVERIFY(qAbs(shown - s.y) <= 0.5);
                // The exact place is carried on, not the rounded one, so rounding does not build
                // up: -151.3 is shown as -151 but the next step starts from -151.3.
                y = s.y;
                speed = s.speed;
            }
        }
    }
    void flickFrames()
    {
        QFETCH(qreal, from);
        QFETCH(qreal, speed);
        QFETCH(qreal, range);
        QFETCH(int, frames);
        QFETCH(qreal, end);
        const FlickRun run = flick(from, speed, range);
        if (frames > 0)
            QCOMPARE(run.frames, frames);
        // The expected ends are given to two decimals, so the check allows half of the last digit.
        QVERIFY2(qAbs(run.y - end) < 0.005, qPrintable(QString::number(run.y)));
    }

    void pageTypeSize_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("size");
        // The sizes fit 6% of the width, rounded: 1080 gives 64.8 and so 65.
        QTest::newRow("600") << 600.0 << 36;
        QTest::newRow("1080") << 1080.0 << 65;
        QTest::newRow("1280") << 1280.0 << 77;
        QTest::newRow("half rounds up: 625") << 625.0 << 38; // 37.5
        QTest::newRow("below half: 540") << 540.0 << 32;    // 32.4
    }
    void pageTypeSize()
    {
        QFETCH(qreal, width);
        QFETCH(int, size);
        QCOMPARE(PageModule::TextSize(width), size);
    }

    void aboutMapping()
    {
        // The position in the list is the button's index. The fourth button leads to page 8, not
        // 3, and the last two have no page, which is -1, as for an index out of range.
        const QList<int> pages = {0, 1, 2, 8, -1, -1};
        for (int i = 0; i < pages.size(); ++i)
            QCOMPARE(AboutInterface::PageFor(i), pages.at(i));
        QCOMPARE(AboutInterface::PageFor(-1), -1);
    }

    void versionHeadingKeepsTheDescriptorsText_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("heading");
        // As a number 2.10 is 2.1, so a heading made from the parsed value would lose the final
        // zero; the heading has to come from the text.
        QTest::newRow("2.10") << "2.10" << "Corvane v2.10";
        QTest::newRow("1.0") << "1.0" << "Corvane v1.0";
    }
    void versionHeadingKeepsTheDescriptorsText()
    {
        QFETCH(QString, version);
        QFETCH(QString, heading);
        QTemporaryDir dir;
        QFile f(dir.filePath("corvane-app.xml"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<application xmlns=\"urn:corvane:application:1\"><versionNumber>%1</versionNumber></application>")
                    .arg(version).toUtf8());
        // Closing writes out the buffered text before the file is read again by name.
        f.close();
        QCOMPARE(AboutInterface::VersionHeading(f.fileName()), heading);
        QCOMPARE(AppDescriptor::versionNumber(f.fileName()), version.toDouble());
    }

    void newsChoice_data()
    {
        QTest::addColumn<double>("affiliate");
        QTest::addColumn<int>("chosen");
        QTest::newRow("9: the first of two") << 9.0 << 1;
        QTest::newRow("12") << 12.0 << 3;
        QTest::newRow("5: none") << 5.0 << -1;
        // The item with x9 comes first and must not count as 0, which is what a failed number
        // conversion returns; the match is index 2.
        QTest::newRow("0") << 0.0 << 2;
    }
    void newsChoice()
    {
        QFETCH(double, affiliate);
        QFETCH(int, chosen);
        QDomDocument doc;
        // Blanks around an id are ignored, so " 9 " at index 1 wins over the later 9 at index 4.
        QVERIFY(doc.setContent(QStringLiteral("<data><item><aid>x9</aid></item><item><aid> 9 </aid></item>"
                                              "<item><aid>0</aid></item><item><aid>12</aid></item><item><aid>9</aid></item></data>")));
        QList<QDomElement> items;
        for (QDomElement e = doc.documentElement().firstChildElement("item"); !e.isNull(); e = e.nextSiblingElement("item"))
            items << e;
        QCOMPARE(NewsModule::Choose(items, affiliate), chosen);
    }

    void pictureNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "welcome.jpg" << true;
        QTest::newRow("dots inside") << "my.photo.v2.png" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "  " << false;
        QTest::newRow("slash") << "a/b.jpg" << false;
        QTest::newRow("backslash") << "a\\b.jpg" << false;
        // Two dots in a row are refused even where they form no path step, while single dots
        // inside a name pass.
        QTest::newRow("parent") << "..jpg" << false;
        QTest::newRow("query") << "a.jpg?x=1" << false;
        QTest::newRow("fragment") << "a.jpg#top" << false;
    }
    void pictureNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        // The log outlives a row, so it is emptied first; a refused name must leave an entry and
        // an accepted one none.
        DebugLog::clear();
        QCOMPARE(PictureName::isSafe(name, "Test"), safe);
        QCOMPARE(DebugLog::recent().isEmpty(), safe);
        QCOMPARE(PictureName::address("http://h/admin/", "/blog_images/", name).isEmpty(), !safe);
    }

    // Each row: the taps from a fresh blog of `total` posts, then what stands.
    void prevNext_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("taps");
        QTest::addColumn<int>("curr");
        QTest::addColumn<qreal>("prevAlpha");
        QTest::addColumn<bool>("prevHand");
        QTest::addColumn<qreal>("nextAlpha");
        QTest::addColumn<bool>("nextActive");
        // Prev starts at 0.4 and turns 0.5 only once a tap meets or returns to the first post, so
        // the two dimmed values tell these states apart.
        QTest::newRow("start") << 3 << "" << 0 << 0.4 << false << 1.0 << true;
        QTest::newRow("one post, Next") << 1 << "N" << 0 << 0.4 << false << 0.5 << false;
        QTest::newRow("Prev on the first") << 3 << "P" << 0 << 0.5 << false << 1.0 << true;
        QTest::newRow("Next") << 3 << "N" << 1 << 1.0 << true << 1.0 << true;
        QTest::newRow("Next Next: at the end") << 3 << "NN" << 2 << 1.0 << true << 0.5 << false;
        QTest::newRow("Next on a dimmed Next") << 3 << "NNN" << 2 << 1.0 << true << 0.5 << false;
        QTest::newRow("back from the end") << 3 << "NNP" << 1 << 1.0 << true << 1.0 << true;
        QTest::newRow("and on again") << 3 << "NNPN" << 2 << 1.0 << true << 0.5 << false;
        QTest::newRow("back to the first") << 3 << "NP" << 0 << 0.5 << false << 1.0 << true;
    }
    void prevNext()
    {
        QFETCH(int, total);
        QFETCH(QString, taps);
        QFETCH(int, curr);
        QFETCH(qreal, prevAlpha);
        QFETCH(bool, prevHand);
        QFETCH(qreal, nextAlpha);
        QFETCH(bool, nextActive);
        BlogNav nav;
        nav.total = total;
        // Each tap yields a new state that replaces the old one; any letter other than N counts as
        // Prev.
        for (QChar c : taps)
            nav = c == QLatin1Char('N') ? nav.next() : nav.prev();
        QCOMPARE(nav.curr, curr);
        QCOMPARE(nav.prevAlpha, prevAlpha);
        QCOMPARE(nav.prevHand, prevHand);
        QCOMPARE(nav.nextAlpha, nextAlpha);
        QCOMPARE(nav.nextActive, nextActive);
        QCOMPARE(nav.nextHand, nextActive);
    }

    void noPostsDimsBoth()
    {
        const BlogNav none = BlogNav::none();
        QCOMPARE(none.prevAlpha, 0.5);
        QCOMPARE(none.nextAlpha, 0.5);
        QVERIFY(!none.nextActive);
        // With no posts, a tap either way must leave the index at 0, not move it to 1 or -1.
        QCOMPARE(none.next().curr, 0);
        QCOMPARE(none.prev().curr, 0);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included here, after the class
// is complete.
QTEST_MAIN(TestPageTables)
#include "tst_pagetables.moc"
