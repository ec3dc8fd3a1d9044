// The personality profile screen in a real scene with its web view, against the real service
// behind a recording relay: the first build (requests in order, cover texts after each
// completion, the fifteen pictures, the cached document holding the service's texts), the
// second opening from the cached document, closing mid-build, and people with no and with
// six karmic lessons.
#include "AppPaths.h"
#include "CoverRecorder.h"
#include "GlobalNumUtilities.h"
#include "MouseEvent.h"
#include "NumberText.h"
#include "ProfileImageList.h"
#include "ProfilePieces.h"
#include "ProfileScreenRun.h"
#include "ScreenWaits.h"
#include "WebView.h"

#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <optional>

namespace {

// Drives whole builds of the screen and checks them from three sides: the requests recorded by the
// relay, the cover texts noted at each completion, and the files left on disk. Expected numbers
// are computed afresh from the current user, and the document's texts are fetched again from the
// service, so no reading is copied here. Each test starts a run, sets the person, attaches the
// recorder and clears the relay before opening the screen, because exact counts and positions are
// compared. The build's order ties the checks together: core text, picture list, pictures, thirty
// readings, then karmic lessons and hidden passions.
constexpr int kBuildTimeout = ProfileScreenRun::kBuildTimeout;
const auto pageText = &ProfileScreenRun::pageText;
const auto readFile = &ProfileScreenRun::readFile;

// The thirty readings the build asks for, each a reference and the person's number.
struct Expected
{
    int ref;
    // Text rather than a number, because the Cornerstone row sends a letter.
    QString num;
    // Compared letter for letter with the cover's detail text, so it must be spelled as the screen
    // spells it.
    QString name;
};

// Rows stand in the order the requests are sent, which is not the order of the document. Other
// checks address them by position: row 17 must stay the letter row, and the document check picks
// its rows by number, so inserting or moving a row means changing those too.
QList<Expected> expectedReadings(const User &u)
{
    auto n = [](double v) { return NumberText(v); };
    // The balance goes through CrunchNumbers twice before it is sent, unlike the other values,
    // which are sent as the user holds them.
    const double bal = GlobalNumUtilities::CrunchNumbers(GlobalNumUtilities::CrunchNumbers(u.BALANCE_VALUE));
    return {
        {5, n(u.LIFEPATH_VALUE), "Life Path"}, {6, n(u.BIRTHDATE), "Birth Day"},
        {1, n(u.EXPRESSION_VALUE), "Expression"}, {31, n(u.MINOR_EXPRESSION_VALUE), "Minor Expression"},
        {2, n(u.HEARTSDESIRE_VALUE), "Heart's Desire"}, {32, n(u.MINOR_HEARTSDESIRE_VALUE), "Minor Heart's Desire"},
        {3, n(u.PERSONALITY_VALUE), "Personality"}, {14, n(u.MATURITY_VALUE), "Maturity"},
        {12, n(u.LPEB_VALUE), "Life Path - Expression Bridge"}, {4, n(u.HDPB_VALUE), "Heart's Desire - Personality Bridge"},
        {27, n(u.PHYSICAL_VALUE), "Physical Plane"}, {28, n(u.MENTAL_VALUE), "Mental Plane"},
        {29, n(u.EMOTIONAL_VALUE), "Emotional Plane"}, {30, n(u.INTUITIVE_VALUE), "Intuitive Plane"},
        {22, n(bal), "Balance"}, {13, n(u.RATIONAL_VALUE), "Rational"},
        {25, u.CORNERSTONE_VALUE_STRING.toLower(), "Cornerstone"}, {26, n(u.SUBCONSCIOUS_VALUE), "Subconsious"},
        {8, n(u.chalArray.value(0)), "First Challenge"}, {8, n(u.chalArray.value(1)), "Second Challange"},
        {8, n(u.chalArray.value(2)), "Third Challenge"}, {8, n(u.chalArray.value(3)), "Fourth Challenge"},
        {18, n(u.PinCyclesArray.value(0)), "First Pinnacle"}, {18, n(u.PinCyclesArray.value(1)), "Second Pinnacle"},
        {18, n(u.PinCyclesArray.value(2)), "Third Pinnacle"}, {18, n(u.PinCyclesArray.value(3)), "Fourth Pinnacle"},
        {15, n(u.PerCyclesArray.value(0)), "First Period Cycle"}, {16, n(u.PerCyclesArray.value(1)), "Second Period Cycle"},
        {17, n(u.PerCyclesArray.value(2)), "Third Period Cycle"}, {7, n(u.LPBDB_VALUE), "Life Path - Birth Day Bridge"},
    };
}

// The service's text for a reading, as the document shows it.
QString serviceText(ServiceProcess &service, int ref, const QString &num, const QString &name, bool breaks)
{
    // Asks with the same fields the screen posts for a reading, so the answer can be compared with
    // what the build wrote.
    const ServiceAnswer a = service.post("profile_builder.php", {{"ui", "getprofile"}, {"ref", QString::number(ref)}, {"num", num}});
    const auto items = a.textItems();
    QString desc = items.isEmpty() ? QString() : items.first().value("desc");
    // No items and an empty description end the same way, in the red notice that the document
    // shows for a reading without text.
    if (desc.isEmpty())
        return QStringLiteral("<font color=\"#ff0000\">No Data Entered</font>");
    // The name is escaped before it goes into the markup, so a name holding & or < is still found
    // in the document. With breaks set, each carriage return also becomes a line break; the karmic
    // lesson and hidden passion blocks are compared without that step.
    desc.replace("~first~", name.toHtmlEscaped());
    if (breaks)
        desc.replace("\r", "<br/>");
    return desc;
}

int pageViews(ServiceProcess &service, const QString &page)
{
    int n = 0;
    // Each comparison adds 1 or 0. Hits pile up over the life of the service, so a second opening
    // is expected to bring the count to 2, not back to 1.
    for (const auto &hit : service.get(QStringLiteral("/collect/recent?limit=500")).textItems())
        n += hit.value("t") == QLatin1String("pageview") && hit.value("dp") == page;
    return n;
}

} // namespace

// Qt Test runs the private slots in the order declared, and runs a slot once for each row of the
// slot that has its name plus _data.
class TestProfileModule : public QObject
{
    Q_OBJECT

private slots:
    void firstBuildThenCachedOpening();
    void closeMidBuild_data();
    void closeMidBuild();
    void karmicLessonCounts_data();
    void karmicLessonCounts();
};

void TestProfileModule::firstBuildThenCachedOpening()
{
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Ann", "Marie", "Lee", "07/29/1970");
    // Taken after person() has run, since the expected numbers must belong to the same user the
    // build works from.
    const User &u = *GlobalVarContainer::USER;
    CoverRecorder cover([&run](const char *part) { return run.coverText(part); });
    run.proxy.clear();

    ProfileModule *screen = run.open();
    QVERIFY(run.coverShown());
    QCOMPARE(run.coverText("title_txt"), QStringLiteral("Preparing Your Reading"));
    QCOMPARE(run.coverText("detail_txt"), QStringLiteral("Core Numbers"));
    QCOMPARE(run.coverText("prog_txt"), ProfileModule::NOTE);
    QVERIFY(ScenePath::find(run.stage.get(), "Profile_Module/header/title_txt"));
    QCOMPARE(ScenePath::textOf(ScenePath::find(run.stage.get(), "Profile_Module/header/title_txt")), QStringLiteral("PERSONALITY PROFILE"));

    // The cover going away marks the end of a build. If that never happens, the failure message
    // carries the cover's last texts, which show the step it stopped at.
    QVERIFY2(QTest::qWaitFor([&] { return screen->cover() == nullptr; }, kBuildTimeout),
             qPrintable(run.coverText("detail_txt") + " / " + run.coverText("prog_txt")));

    // Requests, one field set each, in this order: the core, the thirty readings, one per
    // karmic lesson, one per hidden passion; nothing else of the profile.
    const QList<RecordingProxy::Request> posts = run.profilePosts();
    // posts is a copy taken before the service is asked again for the document check, so those
    // later queries cannot disturb the counts.
    const QList<Expected> rows = expectedReadings(u);
    QCOMPARE(posts.size(), 1 + 30 + u.KARMICLESSONS_VALUE.size() + u.HIDDENPASSION_VALUE.size());
    QCOMPARE(posts.at(0).fields.value("ui"), QStringLiteral("getcore"));
    QCOMPARE(posts.at(0).fields.value("core1"), NumberText(u.EXPRESSION_VALUE));
    QCOMPARE(posts.at(0).fields.value("core2"), NumberText(u.HEARTSDESIRE_VALUE));
    QCOMPARE(posts.at(0).fields.value("core3"), NumberText(u.PERSONALITY_VALUE));
    for (int i = 0; i < 30; ++i) {
        const auto &f = posts.at(1 + i).fields;
        QCOMPARE(f.value("ui"), QStringLiteral("getprofile"));
        QVERIFY2(f.value("ref") == QString::number(rows.at(i).ref) && f.value("num") == rows.at(i).num,
                 qPrintable(QStringLiteral("row %1: ref %2 num %3").arg(i + 1).arg(f.value("ref"), f.value("num"))));
    }
    QVERIFY(QRegularExpression("^[a-z]$").match(posts.at(17).fields.value("num")).hasMatch()); // row 17, a letter
    // Index 0 is the core request and 1 to 30 are the readings, so the first karmic lesson is at
    // 31. Hidden passions carry on from wherever the lessons end, which is why both loops share
    // this index.
    int at = 31;
    for (double lesson : u.KARMICLESSONS_VALUE) {
        QCOMPARE(posts.at(at).fields.value("ref"), QStringLiteral("24"));
        QCOMPARE(posts.at(at++).fields.value("num"), NumberText(lesson));
    }
    for (double passion : u.HIDDENPASSION_VALUE) {
        QCOMPARE(posts.at(at).fields.value("ref"), QStringLiteral("23"));
        QCOMPARE(posts.at(at++).fields.value("num"), NumberText(passion));
    }

    // Cover texts after each completion.
    const auto &m = cover.moments;
    // The moments run: core reply at 0, list at 1, saves at 2 to 16, reading replies at 17 to 46,
    // then one reply for each lesson and passion.
    QCOMPARE(cover.count("save"), 15);
    QCOMPARE(cover.count("list"), 1);
    int i = 0;
    QCOMPARE(m.at(i).what, QStringLiteral("reply")); // the core text
    QCOMPARE(m.at(i).detail, QStringLiteral("Profile Readings"));
    QCOMPARE(m.at(i).progress, ProfileModule::NOTE); // the note alone until the first picture
    ++i;
    QCOMPARE(m.at(i).what, QStringLiteral("list"));
    QCOMPARE(m.at(i).detail, QStringLiteral("Creating Image Chart_Name_Module.jpg"));
    // The count stands at 4 when the first picture is begun. Fifteen saves take it to 19 and
    // thirty reading replies to 49. This is the last moment that shows the note; from the first
    // save on, the progress text is the bare count.
    QCOMPARE(m.at(i).progress, ProfileModule::NOTE + "\n4/55");
    const QList<ProfileImageEntry> list = [] {
        QFile f(AppPaths::dataFile("xml/images.xml"));
        f.open(QIODevice::ReadOnly);
        QDomDocument d;
        d.setContent(&f);
        return ProfileImageList::Read(d);
    }();
    // Pictures are saved in list order, so the loop below can use the save's number as an index
    // into the list.
    QCOMPARE(list.size(), 15);
    for (int s = 0; s < 14; ++s) {
        ++i;
        QCOMPARE(m.at(i).what, QStringLiteral("save"));
        // A save's moment already names the next picture. After the first save (s = 0) the cover
        // shows entry 1 and 5/55; after the fourteenth (s = 13) it shows entry 14, the last, and
        // 18/55.
        QCOMPARE(m.at(i).detail, "Creating Image: " + list.at(s + 1).path);
        QCOMPARE(m.at(i).progress, QStringLiteral("%1/55").arg(5 + s));
    }
    ++i; // the fifteenth save begins the document and sends row 1
    QCOMPARE(m.at(i).detail, QStringLiteral("Profile Readings"));
    QCOMPARE(m.at(i).progress, QStringLiteral("19/55"));
    for (int r = 0; r < 30; ++r) {
        ++i;
        QCOMPARE(m.at(i).what, QStringLiteral("reply"));
        const bool lastRow = r == 29;
        // The thirtieth reply differs when there are lessons or passions: the first of them is
        // begun at once, changing the detail text and adding one more step, 20 + 29 + 1 = 50. With
        // none, the cover keeps the last reading's name and 49/55.
        const bool toKarmic = lastRow && (!u.KARMICLESSONS_VALUE.isEmpty() || !u.HIDDENPASSION_VALUE.isEmpty());
        QCOMPARE(m.at(i).detail, toKarmic ? QStringLiteral("Karmic Passions") : rows.at(r).name + " Reading");
        QCOMPARE(m.at(i).progress, QStringLiteral("%1/55").arg(20 + r + (toKarmic ? 1 : 0)));
    }
    const int extra = u.KARMICLESSONS_VALUE.size() + u.HIDDENPASSION_VALUE.size();
    QCOMPARE(m.size(), i + 1 + extra);
    // Each lesson and passion adds one step to the 49 reached by the readings. The first of these
    // is the step already counted at the thirtieth reply.
    QCOMPARE(screen->loadCnt, 49 + extra);

    // Fifteen JPEGs, each its piece's size plus five white rows.
    for (const ProfileImageEntry &e : list) {
        QImageReader reader(run.pictureFolder() + "/" + e.path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // The piece is built again for the same user only to learn its size; the pointer owns it
        // and frees it at the end of each pass.
        std::unique_ptr<DisplayObject> piece(ProfilePieces::Create(e.iclass, u));
        QVERIFY(piece);
        const QSize expected(int(piece->width()), int(piece->height()) + 5);
        QCOMPARE(reader.size(), expected);
        const QImage picture = reader.read();
        // Checks the last four of the five added rows. In a picture 105 high those are rows 101 to
        // 104; row 100 touches the piece, and JPEG compression can carry some of its colour over.
        for (int y = picture.height() - 4; y < picture.height(); ++y) // JPEG keeps them near white
            for (int x = 0; x < picture.width(); x += 7)
                QVERIFY2(qGray(picture.pixel(x, y)) > 225, qPrintable(e.path));
    }

    // The cached document holds, block by block, what the service has for these numbers.
    QVERIFY(screen->documentKept());
    const QString doc = readFile(run.cachedPath());
    QVERIFY(doc.startsWith("<!DOCTYPE html>"));
    User &person = *GlobalVarContainer::USER;
    const QString name = person.GetProfileName();
    int last = doc.indexOf("Your Core Numbers");
    QVERIFY(last > 0);
    const int order[] = {3, 5, 7, 10, 1, 2, 30, 19, 9, 16, 8, 27, 28, 29, 23, 15, 17, 18, 11, 12, 13, 14, 4, 6};
    // Each search starts where the previous text began and must find a later position, so this
    // proves order as well as presence. Rows 20 to 22 and 24 to 26, the second to fourth
    // challenges and pinnacles, are not among those looked up.
    for (int row : order) {
        const Expected &e = rows.at(row - 1);
        const QString text = serviceText(run.service, e.ref, e.num, name, true);
        const int pos = doc.indexOf(text, last);
        QVERIFY2(pos > last, qPrintable(QStringLiteral("row %1 not in place").arg(row)));
        last = pos;
    }
    for (double lesson : u.KARMICLESSONS_VALUE)
        QVERIFY(doc.contains("Your Karmic Lesson is " + NumberText(lesson) + "</h3>" + serviceText(run.service, 24, NumberText(lesson), name, false)));
    for (double passion : u.HIDDENPASSION_VALUE)
        QVERIFY(doc.contains("Your Hidden Passion is " + NumberText(passion) + "</h3>" + serviceText(run.service, 23, NumberText(passion), name, false)));
    for (const ProfileImageEntry &e : list)
        QVERIFY(doc.contains(QUrl::fromLocalFile(run.pictureFolder() + "/" + e.path).toString()));

    // The web view shows the written file.
    QVERIFY(screen->htmlLoader()->isAttached());
    QCOMPARE(screen->htmlLoader()->location(), QUrl::fromLocalFile(run.cachedPath()));
    QVERIFY(pageText(screen->htmlLoader()).contains("SUMMARY"));
    // The run was started without a size, so the stage is 540 x 960, and the view fills everything
    // below the header.
    QCOMPARE(screen->htmlLoader()->rect(), QRectF(0, screen->HeaderHeight(), 540, 960 - screen->HeaderHeight()));
    QTRY_COMPARE(pageViews(run.service, "/Personality Profile"), 1);

    // Closed by its button: the owner disposes of the web view and removes the screen.
    QPointer<WebView> view = screen->htmlLoader();
    QVERIFY(run.tapClose());
    QCOMPARE(run.closes, 1);
    // A QPointer becomes null when its object is destroyed. The check polls, so it also passes
    // when the deletion waits for the event loop.
    QTRY_VERIFY(!view);

    // Second opening: the cached document at once, nothing posted, no cover.
    run.proxy.clear();
    ProfileModule *again = run.open();
    QVERIFY(!run.coverShown());
    // A cover object may exist on a cached opening, provided it has not been put into the scene.
    QVERIFY(!again->cover() || !again->cover()->parentObject());
    bool loaded = false;
    // Attached straight after the opening, because a completion that came before the listener
    // would be missed and the wait below would time out.
    again->htmlLoader()->addEventListener(WebView::COMPLETE, again, [&](Event &) { loaded = true; });
    QVERIFY(QTest::qWaitFor([&] { return loaded; }, 20000));
    QCOMPARE(again->htmlLoader()->location(), QUrl::fromLocalFile(run.cachedPath()));
    // An empty request list proves something only once the service has gone quiet; checked
    // earlier, a request still on its way would be missed.
    QVERIFY(ScreenWaits::serviceIdle());
    QVERIFY(run.profilePosts().isEmpty());
    QTRY_COMPARE(pageViews(run.service, "/Personality Profile"), 2);
    run.stop();
}

void TestProfileModule::closeMidBuild_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("sent"); // the profile posts made by then: the last one still out
    // Only the core request has gone out by the third save, since the first reading is not sent
    // until the fifteenth.
    QTest::newRow("while saving pictures") << "save" << 3 << 1;
    // The core text is the first reply, so the sixth reply is the fifth reading, and its handler
    // has already sent the sixth reading: 1 + 6 = 7 posts.
    QTest::newRow("while reading texts") << "reply" << 6 << 7;
}

void TestProfileModule::closeMidBuild()
{
    QFETCH(QString, when);
    QFETCH(int, after);
    QFETCH(int, sent);
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person("Bo", "", "Quinn", "12/03/1984");
    CoverRecorder cover([&run](const char *part) { return run.coverText(part); });
    run.proxy.clear();
    ProfileModule *screen = run.open();
    // Closed from within the handler of that completion, just after the screen's own handler
    // has asked for the next picture or text: the close button's click, with no event loop
    // run in between; a probe picture asked for at once comes out after what was asked before.
    int saved = -1;
    std::optional<ScreenWaits::PictureProbe> atClose;
    cover.then = [&](const QString &what) {
        // saved doubles as the mark that the close has happened: it is -1 until then, so later
        // completions cannot close the screen a second time.
        if (what != when || cover.count(when) != after || saved >= 0)
            return;
        saved = QDir(run.pictureFolder()).entryList(QDir::Files).size();
        screen->btn_close()->dispatchEvent(MouseEvent(MouseEvent::CLICK));
        // Made after the click, so its list of earlier pictures covers whatever the screen had
        // asked for up to the close.
        atClose.emplace();
    };
    QVERIFY(SceneInput::waitFor([&] { return run.closes == 1; }, kBuildTimeout));
    QVERIFY(!run.screen);
    // Closing at the third save finds three pictures. Readings begin only after the last picture
    // is saved, so closing at a reply finds all 15.
    QCOMPARE(saved, when == QLatin1String("save") ? after : 15);
    // What was asked for before the close comes out (one picture or one text at most); then
    // nothing more is sent, saved or written for the closed screen.
    QVERIFY(ScreenWaits::serviceIdle());
    QVERIFY(atClose && atClose->wait());
    const QStringList inFlight = atClose->before;
    ScreenWaits::PictureProbe later;
    QVERIFY(later.wait());
    // This probe is asked for after the first one came out, so any picture listed before it would
    // have been requested by a screen that is already closed.
    QVERIFY2(later.before.isEmpty(), qPrintable(later.before.join(' ')));
    QVERIFY(inFlight.size() <= 1);
    QCOMPARE(QDir(run.pictureFolder()).entryList(QDir::Files).size(), saved + inFlight.size());
    // Shows that the close really cut the saving short: 3 saved and at most 1 in flight make no
    // more than 4 of the 15.
    if (when == QLatin1String("save"))
        QVERIFY(saved + inFlight.size() < 15);
    QCOMPARE(run.profilePosts().size(), sent);
    QVERIFY(!QFile::exists(run.cachedPath()));
    run.stop();
}

void TestProfileModule::karmicLessonCounts_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // This first name uses all nine letters from a to i, while the names in the next row use only
    // a, b and c, leaving six of the nine unused.
    QTest::newRow("no karmic lessons") << "Abcdefghi" << "Aa";
    QTest::newRow("six karmic lessons") << "Aaaa" << "Bbcc";
}

void TestProfileModule::karmicLessonCounts()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    ProfileScreenRun run;
    QVERIFY2(run.start(), run.service.output().constData());
    ProfileScreenRun::person(first, "", last, "05/14/1990");
    const User &u = *GlobalVarContainer::USER;
    const int lessons = u.KARMICLESSONS_VALUE.size();
    const int passions = u.HIDDENPASSION_VALUE.size();
    // The document check at the end has just two branches, none or exactly six, so names giving
    // another count would need a branch of their own.
    QVERIFY(lessons == 0 || lessons == 6);
    CoverRecorder cover([&run](const char *part) { return run.coverText(part); });
    run.proxy.clear();
    ProfileModule *screen = run.open();
    QString lastProgress;
    // The progress text goes away with the cover, so each poll keeps the latest one; what remains
    // is the text seen by the last poll that still found a cover.
    QVERIFY(QTest::qWaitFor([&] {
        if (screen->cover())
            lastProgress = run.coverText("prog_txt");
        return screen->cover() == nullptr;
    }, kBuildTimeout));
    // The count is expected to run on past the fixed total when there are many extra texts: six
    // lessons and one passion would give 56/55.
    QCOMPARE(lastProgress, QStringLiteral("%1/55").arg(49 + lessons + passions));
    int karmic = 0, passion = 0;
    for (const auto &r : run.profilePosts()) {
        karmic += r.fields.value("ref") == QLatin1String("24");
        passion += r.fields.value("ref") == QLatin1String("23");
    }
    QCOMPARE(karmic, lessons);
    QCOMPARE(passion, passions);
    const QString doc = readFile(run.cachedPath());
    if (lessons == 0)
        QVERIFY(doc.contains("You have no Karmic Lesson Numbers<br/><br/>"));
    else
        QCOMPARE(doc.count("Your Karmic Lesson is "), 6);
    run.stop();
}

PROFILE_SCREEN_TEST_MAIN(TestProfileModule)
#include "tst_profilemodule.moc"
