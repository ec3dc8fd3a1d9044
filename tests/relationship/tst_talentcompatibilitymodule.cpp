// Talent compatibility in a real scene with its web view, against the real service behind a
// recording relay, driven by taps on named parts and typed text: the form, the month list,
// copy name, adding one and four people (the fifth person hides "Add Another User"), cancel,
// the build (one talent-list request, one JPEG per talent item saved one at a time, the cover
// counting to 113/113, chapter 87 right before picture 55 of the shipped list), the document,
// close while the pictures are saved, and the failures (service gone, an empty talent list).
// Pictures of every state at 1080 x 1920 and 1280 x 800 under gallery/talentcompat/, and a
// timed run with five people that prints its figures.
#include "ComboBox.h"
#include "CoverRecorder.h"
#include "EmptyTalentContent.h"
#include "MouseEvent.h"
#include "ProfileScreenRun.h"
#include "ReadingFigures.h"
#include "WebEngineWarmup.h"
#include "RelationshipFixture.h"
#include "ReadingScreenHost.h"
#include "ScreenWaits.h"
#include "TalentCompatibilityChart.h"
#include "TalentCompatibilityModule.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QImageReader>
#include <optional>

namespace {

const QString kScreen = QStringLiteral("Talent_Compatibility_Module");
const QString kGallery = QStringLiteral("talentcompat");

struct Person
{
    QString first, middle, last;
    QString cfirst, cmiddle, clast; // ignored when copy is true
    bool copy;
    int month; // 1-12
    QString day, year;
};

const Person kJohn{"John", "Michael", "Doe", "", "", "", true, 3, "7", "1980"};
const QList<Person> kOthers = {
    {"Ann", "", "Lee", "Annie", "", "Lee", false, 11, "2", "1990"},
    {"Bo", "Ray", "Kent", "", "", "", true, 1, "19", "1972"},
    // Markup typed into a name stays text everywhere it is shown.
    {"Cyd", "", "<b>Moss</b>", "Cyd", "", "<i>M</i>", false, 12, "31", "2001"},
};

QString path(const QString &rest)
{
    return kScreen + QLatin1Char('/') + rest;
}

struct Run : ProfileScreenRun
{
    ReadingScreenHost<TalentCompatibilityModule> host;

    // The worked current person: Mary Ann Smith, now Mary Smith, 07/14/1985.
    TalentCompatibilityModule *openScreen()
    {
        User::Create(RelationshipFixture::maryAsPerson(QStringLiteral("57")));
        return host.open(main.get());
    }
    bool shown(const QString &rest) const { return ScenePath::find(stage.get(), path(rest)) != nullptr; }
    QString text(const QString &rest) const { return ScenePath::textOf(ScenePath::find(stage.get(), path(rest))); }
    QString coverText(const char *part) const
    {
        auto *t = host.screen && host.screen->cover() ? host.screen->cover()->textPart(QString::fromLatin1(part)) : nullptr;
        return t ? t->text() : QString();
    }
    // Which of the four buttons show, in the order Add User, Cancel, Get Report, Add Another.
    QString buttons() const
    {
        QString out;
        for (const char *b : {"btn_adduser", "btn_cancel", "btn_getreport", "btn_addother"})
            out += shown(QString::fromLatin1(b)) ? '1' : '0';
        return out;
    }
    bool typeInto(const QString &field, const QString &value)
    {
        if (value.isEmpty())
            return true;
        if (!SceneInput::tap(stage.get(), path("reportFields/" + field)))
            return false;
        SceneInput::type(stage.get(), value);
        return true;
    }
    bool chooseMonth(int month, const QString &shot = QString())
    {
        if (!SceneInput::tap(stage.get(), path("reportFields/month_combo")))
            return false;
        if (!SceneInput::waitForPart(stage.get(), "month_combo_list/item_0", 2000))
            return false;
        if (!shot.isEmpty())
            saveShot(stage.get(), shot, kGallery);
        return SceneInput::tap(stage.get(), QString("month_combo_list/item_%1").arg(month - 1));
    }
    bool fill(const Person &p, const QString &monthShot = QString())
    {
        bool ok = typeInto("firstname_txt", p.first) && typeInto("middlename_txt", p.middle) && typeInto("lastname_txt", p.last);
        if (p.copy)
            ok = ok && SceneInput::tap(stage.get(), path("reportFields/btn_copyname"));
        else
            ok = ok && typeInto("firstname_int_txt", p.cfirst) && typeInto("middlename_int_txt", p.cmiddle)
                 && typeInto("lastname_int_txt", p.clast);
        return ok && chooseMonth(p.month, monthShot) && typeInto("day_txt", p.day) && typeInto("year_txt", p.year);
    }
    bool add(const Person &p, const QString &monthShot = QString())
    {
        return fill(p, monthShot) && SceneInput::tap(stage.get(), path("btn_adduser"));
    }
    QStringList codexPictures() const
    {
        QStringList out;
        QDirIterator it(pictureFolder(), {"codex_*.jpg"}, QDir::Files);
        while (it.hasNext())
            out << QFileInfo(it.next()).fileName();
        return out;
    }
    // No part outside the stage and no two buttons overlapping, on the screen as shown now.
    QString layoutFaults() const
    {
        const DisplayObject *root = host.screen;
        return (ScenePath::partsOutsideStage(stage.get(), root) + ScenePath::overlappingButtons(stage.get(), root)).join("; ");
    }
    void finish()
    {
        host.close();
        if (!ScreenWaits::serviceIdle())
            qWarning("requests were still out at the end of the run");
        stop();
    }
};

} // namespace

class TestTalentCompatibilityModule : public QObject
{
    Q_OBJECT

private slots:
    void fivePeopleDocument_data();
    void fivePeopleDocument();
    void closeWhileSaving();
    void closeInTheFirstSave();
    void serviceGone();
    void coverSaysWhileTheServiceIsRetried();
    void emptyTalentList();
};

void TestTalentCompatibilityModule::fivePeopleDocument_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("phone") << 1080 << 1920;
    QTest::newRow("desktop") << 1280 << 800;
}

void TestTalentCompatibilityModule::fivePeopleDocument()
{
    QFETCH(int, w);
    QFETCH(int, h);
    const QString size = QString("%1x%2").arg(w).arg(h);
    Run run;
    QVERIFY2(run.start(w, h), run.service.output().constData());
    TalentCompatibilityModule *s = run.openScreen();

    // First entry: the header, the form with the current person, January, only "Add User".
    QVERIFY(run.shown("reportFields/firstname_txt"));
    QCOMPARE(run.text("header/title_txt"), TalentCompatibilityModule::TITLE);
    QCOMPARE(run.text("reportFields/user_txt"), GlobalVarContainer::USER->FULL_NAME_STRING);
    QCOMPARE(run.text("reportFields/month_combo/title_txt"), QStringLiteral("January"));
    QCOMPARE(run.buttons(), QStringLiteral("1000"));
    QVERIFY(!run.shown("userList/user_1"));
    QVERIFY(run.shown("btn_close"));
    QVERIFY2(run.layoutFaults().isEmpty(), qPrintable(run.layoutFaults()));
    const DisplayObject *form = s->form();
    QVERIFY(form->boundsIn(nullptr).bottom() < s->findPart("btn_adduser")->boundsIn(nullptr).top());
    QVERIFY(form->boundsIn(nullptr).top() >= s->HeaderHeight());
    saveShot(run.stage.get(), "form_" + size, kGallery);

    // John by taps: birth name typed, copied into the current name, March from the month list.
    QVERIFY(run.fill(kJohn, "month_" + size));
    QCOMPARE(run.text("reportFields/firstname_int_txt"), QStringLiteral("John"));
    QCOMPARE(run.text("reportFields/middlename_int_txt"), QStringLiteral("Michael"));
    QCOMPARE(run.text("reportFields/lastname_int_txt"), QStringLiteral("Doe"));
    QCOMPARE(run.text("reportFields/month_combo/title_txt"), QStringLiteral("March"));
    saveShot(run.stage.get(), "form_filled_" + size, kGallery);
    QVERIFY(SceneInput::tap(run.stage.get(), path("btn_adduser")));

    // The list: its title line, one row with the current first and last name and the date as
    // typed; "Get Report" and "Add Another User".
    QVERIFY(!run.shown("reportFields/firstname_txt"));
    QCOMPARE(run.text("userList/user_1/uname_txt"), QStringLiteral("John Doe"));
    QCOMPARE(run.text("userList/user_1/dob_txt"), QStringLiteral("3/7/1980"));
    QVERIFY(ScenePath::findTextContaining(run.stage.get(), "Compatibility for " + GlobalVarContainer::USER->FULL_NAME_STRING + " and"));
    QCOMPARE(run.buttons(), QStringLiteral("0011"));
    QCOMPARE(s->USER_ARRAY.size(), 2);
    QCOMPARE(s->USER_ARRAY.at(1)->USER_NAME, QStringLiteral("other_1"));
    QCOMPARE(s->USER_ARRAY.at(1)->FULL_CURR_NAME_STRING, s->USER_ARRAY.at(1)->FULL_NAME_STRING);
    QCOMPARE(s->USER_ARRAY.at(1)->DOB, QStringLiteral("3/7/1980"));
    QVERIFY(s->USER_ARRAY.at(1)->IS_OTHER_USER);
    QCOMPARE(GlobalVarContainer::USER, s->USER_ARRAY.at(0));

    // Add Another User shows the emptied form; Cancel returns to the unchanged list.
    QVERIFY(SceneInput::tap(run.stage.get(), path("btn_addother")));
    QCOMPARE(run.buttons(), QStringLiteral("1100"));
    for (const char *f : {"firstname_txt", "middlename_txt", "lastname_txt", "firstname_int_txt", "middlename_int_txt",
                          "lastname_int_txt", "day_txt", "year_txt"})
        QVERIFY2(run.text(QString("reportFields/") + f).isEmpty(), f);
    QCOMPARE(run.text("reportFields/month_combo/title_txt"), QStringLiteral("January"));
    QVERIFY2(run.layoutFaults().isEmpty(), qPrintable(run.layoutFaults()));
    QVERIFY(SceneInput::tap(run.stage.get(), path("reportFields/firstname_txt")));
    SceneInput::type(run.stage.get(), "Zed");
    QVERIFY(SceneInput::tap(run.stage.get(), path("btn_cancel")));
    QCOMPARE(run.buttons(), QStringLiteral("0011"));
    QCOMPARE(s->USER_ARRAY.size(), 2);
    QCOMPARE(run.text("userList/user_1/uname_txt"), QStringLiteral("John Doe"));
    QVERIFY(!run.shown("userList/user_2"));
    saveShot(run.stage.get(), "list_one_" + size, kGallery);

    // Three more: with five people in all "Add Another User" is gone.
    for (int i = 0; i < kOthers.size(); ++i) {
        QVERIFY(SceneInput::tap(run.stage.get(), path("btn_addother")));
        QVERIFY(run.text("reportFields/firstname_txt").isEmpty());
        QVERIFY(run.add(kOthers.at(i)));
        QCOMPARE(run.buttons(), i < 2 ? QStringLiteral("0011") : QStringLiteral("0010"));
    }
    QCOMPARE(s->USER_ARRAY.size(), 5);
    QCOMPARE(run.text("userList/user_2/uname_txt"), QStringLiteral("Annie Lee"));
    QCOMPARE(run.text("userList/user_2/dob_txt"), QStringLiteral("11/2/1990"));
    QCOMPARE(run.text("userList/user_3/uname_txt"), QStringLiteral("Bo Kent"));
    QCOMPARE(run.text("userList/user_4/uname_txt"), QStringLiteral("Cyd <i>M</i>"));
    QCOMPARE(s->USER_ARRAY.at(4)->USER_NAME, QStringLiteral("other_4"));
    QVERIFY2(run.layoutFaults().isEmpty(), qPrintable(run.layoutFaults()));
    QVERIFY(run.shown("userList/user_4"));
    QVERIFY(ScenePath::find(run.stage.get(), path("userList/user_4"))->boundsIn(nullptr).bottom()
            < s->findPart("btn_getreport")->boundsIn(nullptr).top());
    saveShot(run.stage.get(), "list_four_" + size, kGallery);

    // Get Report: the cover, one request, one picture per item, the count to 113/113.
    CoverRecorder cover([&run](const char *part) { return run.coverText(part); });
    run.proxy.clear();
    QElapsedTimer timer;
    qint64 chartsDoneMs = 0;
    int savedCount = 0;
    // The engine started ahead, as the application does once its home tab shows.
    WebEngineWarmup::setEnabled(true);
    WebEngineWarmup::start(run.stage->viewport());
    QVERIFY(ReadingFigures::runUntil([] { return WebEngineWarmup::isWarm(); }));
    const ResidentMemory::Reading memoryBefore = ReadingFigures::memory();
    ReadingFigures::FirstScreenWatch watch(s->htmlLoader());
    QObject saves;
    ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, &saves, [&](Event &) {
        if (++savedCount == 113)
            chartsDoneMs = timer.elapsed();
    });
    timer.start();
    QVERIFY(SceneInput::tap(run.stage.get(), path("btn_getreport")));
    QVERIFY(run.shown("cover/back"));
    QCOMPARE(run.coverText("detail_txt"), QStringLiteral("Setting up Chart"));
    QCOMPARE(run.buttons(), QStringLiteral("0000"));
    QVERIFY(!run.shown("userList/user_1"));
    // The cover's picture within the completion that shows 1/113.
    bool coverShot = false;
    cover.then = [&](const QString &) {
        if (!coverShot && run.coverText("prog_txt") == QLatin1String("1/113"))
            coverShot = saveShot(run.stage.get(), "cover_" + size, kGallery);
    };
    // The application's own event loop runs until the document is in (a polling wait would
    // slow the web view's many picture requests, which pass through this thread).
    {
        QEventLoop loop;
        QObject owner;
        s->htmlLoader()->addEventListener(WebView::COMPLETE, &owner, [&](Event &) { loop.quit(); });
        QTimer::singleShot(ProfileScreenRun::kBuildTimeout, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const qint64 buildMs = timer.elapsed();
    cover.then = nullptr;
    QVERIFY(coverShot);
    const ResidentMemory::Reading memoryOpen = ReadingFigures::memory();
    QVERIFY2(s->htmlLoader()->loadSucceeded(), qPrintable(run.coverText("detail_txt") + " / " + run.coverText("prog_txt")));
    QVERIFY(QTest::qWaitFor([&] { return s->cover() == nullptr; }, 5000));

    QCOMPARE(run.proxy.requests().size(), 1);
    QCOMPARE(run.proxy.requests().first().fields.value("ui"), QStringLiteral("get_all"));
    QCOMPARE(run.proxy.posts("tt_admin.php").size(), 1);
    QCOMPARE(s->codexArray.size(), 113);
    QCOMPARE(s->CUT_OFF, 55);
    QCOMPARE(cover.count("save"), 113);
    QStringList progress;
    for (const auto &m : cover.moments)
        if (!m.progress.isEmpty() && (progress.isEmpty() || progress.last() != m.progress)) {
            progress << m.progress;
            const int n = m.progress.section('/', 0, 0).toInt();
            QCOMPARE(m.detail, "Creating Chart: " + s->codexArray.at(n - 1).title);
        }
    QStringList expected;
    for (int i = 1; i <= 113; ++i)
        expected << QString("%1/113").arg(i);
    QCOMPARE(progress, expected);

    // Each item's picture, one JPEG each; every person's score in every item, the first item
    // 1813 scored 60/190 for Mary.
    QCOMPARE(run.codexPictures().size(), 113);
    for (int i = 0; i < 113; i += 16) {
        QImageReader reader(run.pictureFolder() + QString("/codex_%1.jpg").arg(i));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage img = reader.read();
        QVERIFY(img.width() > 300 && img.height() > 5 * 22);
    }
    QCOMPARE(s->codexArray.at(0).perc.size(), 5);
    QCOMPARE(s->codexArray.at(0).perc.at(0), 60.0 / 190);
    QImage(run.pictureFolder() + "/codex_0.jpg").save(galleryFile(kGallery, "chart_codex_0_" + size));
    QImage(run.pictureFolder() + "/codex_55.jpg").save(galleryFile(kGallery, "chart_codex_55_" + size));

    // The chart: five bars in five looks, labelled with the birth names.
    TalentCompatibilityChart *chart = s->chart();
    QCOMPARE(chart->barArray.size(), 5);
    QVERIFY(s->USER_ARRAY.at(4)->FULL_NAME_STRING.contains("<b>"));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(chart->barArray.at(i)->findPart("bar")->currentFrame(), i + 1);
        QCOMPARE(chart->barArray.at(i)->textPart("title_txt")->text(), s->USER_ARRAY.at(i)->FULL_NAME_STRING);
    }

    // The document: chapter 86 first, chapter 87 right before picture 55, every picture once.
    const QString doc = s->document();
    const auto &chapters = GlobalVarContainer::ALL_CHAPTERS;
    QVERIFY(doc.startsWith("<table style='padding-left:40px; padding-right:40px'><tr><td><br/><br/><h2 style='color:#303030'>"
                           + chapters.at(86)->Title + "</h2>"));
    const int ch87 = doc.indexOf("<hr/><h2 style='color:#303030'>" + chapters.at(87)->Title + "</h2>");
    QVERIFY(ch87 > doc.indexOf("codex_54.jpg") && ch87 < doc.indexOf("codex_55.jpg"));
    for (int i = 0; i < 113; ++i)
        QCOMPARE(doc.count(QUrl::fromLocalFile(run.pictureFolder() + QString("/codex_%1.jpg").arg(i)).toString() + "'"), 1);
    QCOMPARE(s->htmlLoader()->rect(), QRectF(0, s->HeaderHeight(), w, h - s->HeaderHeight()));
    const QString page = ProfileScreenRun::pageText(s->htmlLoader());
    QVERIFY(page.contains(chapters.at(87)->Title));

    // Timed, printed: the same request sent alone and the same charts drawn and encoded alone.
    QElapsedTimer part;
    part.start();
    run.service.post("tt_admin.php", {{"ui", "get_all"}});
    const qint64 serviceMs = part.restart();
    for (const auto &item : s->codexArray) {
        chart->LoadChart({item.title, item.perc});
        ImageSaver::encodeJpeg(ImageSaver::drawPicture(chart));
    }
    const qint64 encodeMs = part.restart();
    // The picture saver alone, the same 113 pictures one after another (each file is written
    // safely, then reported, in its own turn of the event loop).
    int saverDone = 0;
    {
        QEventLoop loop;
        QObject owner;
        ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, &owner, [&](Event &) {
            if (++saverDone == int(s->codexArray.size()))
                loop.quit();
        });
        for (int i = 0; i < s->codexArray.size(); ++i) {
            chart->LoadChart({s->codexArray.at(i).title, s->codexArray.at(i).perc});
            ImageSaver::SaveImage(chart, QString("timed_%1.jpg").arg(i), GlobalVarContainer::USER->ID);
        }
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const qint64 saverMs = part.elapsed();
    QCOMPARE(saverDone, 113);
    qInfo("talent compatibility, five people, %s: tap to document loaded %lld ms (last picture saved at %lld ms, "
          "document loaded %lld ms later); service %lld ms + charts drawn and encoded %lld ms; ratio %.2f (budget 1.25); "
          "the saver alone, drawing and writing the same pictures, %lld ms",
          qPrintable(size), buildMs, chartsDoneMs, buildMs - chartsDoneMs, serviceMs, encodeMs,
          double(buildMs) / double(qMax<qint64>(1, serviceMs + encodeMs)), saverMs);

    // The floor in this run: the request sent straight, the same charts drawn and encoded on
    // the picture workers, a warm engine's load of the same document.
    const qint64 poolMs = ReadingFigures::picturesOnPool(int(s->codexArray.size()), [&](int i) {
        chart->LoadChart({s->codexArray.at(i).title, s->codexArray.at(i).perc});
        return chart;
    });
    const qint64 warmMs = ReadingFigures::warmLoad(run.stage.get(), s->document());
    qInfo("talent compatibility, %s: first screen's pictures in at %lld ms, last picture and load complete at %lld ms "
          "after the tap; floor: service %lld ms + %lld charts on %d workers %lld ms + warm load %lld ms",
          qPrintable(size), watch.firstScreen, watch.complete, serviceMs, qint64(s->codexArray.size()),
          PicturePool::workerCount(), poolMs, warmMs);

    QVERIFY(ScreenWaits::documentPainted(run.stage.get(), s->htmlLoader()));
    saveShot(run.stage.get(), "document_" + size, kGallery);
    QPointer<WebView> view = s->htmlLoader();
    QVERIFY(SceneInput::tap(run.stage.get(), path("btn_close")));
    QCOMPARE(run.host.closes, 1);
    QVERIFY(ReadingFigures::runUntil([&] { return view.isNull(); }));
    ReadingFigures::Line line;
    line.reading = QStringLiteral("talent compatibility ") + size;
    line.first = buildMs;
    line.floor = serviceMs + poolMs + warmMs;
    line.firstScreen = watch.firstScreen;
    line.lastPicture = watch.complete;
    line.memoryBefore = memoryBefore;
    line.memoryOpen = memoryOpen;
    line.memoryClosed = ReadingFigures::memoryAfterClose();
    ReadingFigures::print(line);
    qInfo("  goal: first screen within 400 ms: %s", watch.firstScreen >= 0 && watch.firstScreen <= 400 ? "met" : "missed");
    run.finish();
}

void TestTalentCompatibilityModule::closeWhileSaving()
{
    Run run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QPointer<TalentCompatibilityModule> s = run.openScreen();
    QVERIFY(run.add(kJohn));
    // Closed within the completion that shows 5/113, just after the screen has asked for the
    // next picture; a probe picture asked for at once comes out after what was asked before.
    CoverRecorder cover([&run](const char *part) { return run.coverText(part); });
    QPointer<WebView> view;
    int atClose = -1;
    std::optional<ScreenWaits::PictureProbe> probe;
    cover.then = [&](const QString &) {
        if (atClose >= 0 || run.coverText("prog_txt") != QLatin1String("5/113"))
            return;
        view = s->htmlLoader();
        atClose = run.codexPictures().size();
        ScenePath::find(run.stage.get(), path("btn_close"))->dispatchEvent(MouseEvent(MouseEvent::CLICK));
        probe.emplace();
    };
    QVERIFY(SceneInput::tap(run.stage.get(), path("btn_getreport")));
    QVERIFY(SceneInput::waitFor([&] { return run.host.closes == 1; }, 30000));
    cover.then = nullptr;
    // The host removes the screen at once and deletes it once the event loop is back.
    QVERIFY(!s || !s->parentObject());
    QVERIFY(SceneInput::waitFor([&] { return s.isNull(); }));
    QVERIFY(!view || view->isDisposed());
    // The save in flight lands; nothing after it, nothing more sent.
    const int sent = run.proxy.requests().size();
    QVERIFY(probe->wait());
    QVERIFY(probe->before.size() <= 1);
    ScreenWaits::PictureProbe later;
    QVERIFY(later.wait());
    QVERIFY2(later.before.isEmpty(), qPrintable(later.before.join(' ')));
    const int saved = run.codexPictures().size();
    QVERIFY2(saved == atClose + probe->before.size() && saved < 113,
             qPrintable(QString("%1 at close, %2 later").arg(atClose).arg(saved)));
    QVERIFY(ScreenWaits::serviceIdle());
    QCOMPARE(run.proxy.requests().size(), sent);
    run.finish();
}

// Closed from the completion of the first picture, while the others are drawn and on the
// workers: no other picture's file, no temporary file, no completion, no crash. A picture of
// no screen given after the close marks when the others would have come.
void TestTalentCompatibilityModule::closeInTheFirstSave()
{
    Run run;
    QVERIFY2(run.start(1080, 1920), run.service.output().constData());
    QPointer<TalentCompatibilityModule> s = run.openScreen();
    QVERIFY(run.add(kJohn));
    QStringList completed;
    Sprite marker;
    marker.graphics().beginFill(0x808080);
    marker.graphics().drawRect(0, 0, 40, 40);
    QObject listener;
    ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, &listener, [&](Event &) {
        completed << QFileInfo(ImageSaver::lastSavedPath()).fileName();
        if (completed.size() == 1) {
            QVERIFY(ImageSaver::pendingPictures() > 0);
            // The button's click raised here, inside the completion (a tap would run the
            // event loop first).
            DisplayObject *close = ScenePath::find(run.stage.get(), path("btn_close"));
            QVERIFY(close);
            MouseEvent click(MouseEvent::CLICK);
            close->dispatchEvent(click);
            ImageSaver::SaveImage(&marker, QStringLiteral("marker.jpg"), GlobalVarContainer::USER->ID);
        }
    });
    QVERIFY(SceneInput::tap(run.stage.get(), path("btn_getreport")));
    QVERIFY(QTest::qWaitFor([&] { return completed.contains(QStringLiteral("marker.jpg")); }, 30000));
    ImageSaver::waitForWorkers();
    QCoreApplication::processEvents();
    QCOMPARE(run.host.closes, 1);
    QVERIFY(!s);
    QVERIFY2(completed == QStringList({"codex_0.jpg", "marker.jpg"}), qPrintable(completed.join(" ")));
    QCOMPARE(run.codexPictures(), QStringList{"codex_0.jpg"});
    QStringList all = QDir(run.pictureFolder()).entryList(QDir::Files | QDir::Hidden);
    all.sort();
    QCOMPARE(all, QStringList({"codex_0.jpg", "marker.jpg"}));
    QCOMPARE(ImageSaver::pendingPictures(), 0);
    run.finish();
}

void TestTalentCompatibilityModule::coverSaysWhileTheServiceIsRetried()
{
    Run run;
    QVERIFY2(run.start(1280, 800), run.service.output().constData());
    run.openScreen();
    QVERIFY(run.add(kJohn));
    const QString why = retriedThenAnswered(
        run.proxy, [&run](const char *part) { return run.coverText(part); },
        [&run] { QVERIFY(SceneInput::tap(run.stage.get(), path("btn_getreport"))); });
    QVERIFY2(why.isEmpty(), qPrintable(why));
    run.finish();
}

void TestTalentCompatibilityModule::serviceGone()
{
    Run run;
    QVERIFY2(run.start(1280, 800), run.service.output().constData());
    run.openScreen();
    QVERIFY(run.add(kJohn));
    ProfileScreenRun::quickRetries();
    run.service.stop();
    QVERIFY(SceneInput::tap(run.stage.get(), path("btn_getreport")));
    QVERIFY(QTest::qWaitFor([&] { return run.coverText("detail_txt") == TalentCompatibilityModule::SERVICE_UNREACHABLE; }, 30000));
    QVERIFY(run.host.screen->failed());
    QVERIFY(run.codexPictures().isEmpty());
    QVERIFY(run.shown("btn_close"));
    saveShot(run.stage.get(), "failed_1280x800", kGallery);
    QVERIFY(SceneInput::tap(run.stage.get(), path("btn_close")));
    QCOMPARE(run.host.closes, 1);
    ProfileScreenRun::restoreRetries();
    run.finish();
}

void TestTalentCompatibilityModule::emptyTalentList()
{
    QTemporaryDir content;
    Run run;
    QVERIFY2(run.start(1080, 1920, emptyTalentContent(content.path())), run.service.output().constData());
    TalentCompatibilityModule *s = run.openScreen();
    QVERIFY(run.add(kJohn));
    QVERIFY(SceneInput::tap(run.stage.get(), path("btn_getreport")));
    QVERIFY(QTest::qWaitFor([&] { return run.coverText("detail_txt") == TalentCompatibilityModule::NO_ITEMS; }, 20000));
    QVERIFY(s->failed());
    QVERIFY(!s->chart());
    QVERIFY(run.codexPictures().isEmpty());
    QVERIFY(s->document().isEmpty());
    saveShot(run.stage.get(), "no_items_1080x1920", kGallery);
    QVERIFY(SceneInput::tap(run.stage.get(), path("btn_close")));
    QCOMPARE(run.host.closes, 1);
    run.finish();
}

PROFILE_SCREEN_TEST_MAIN(TestTalentCompatibilityModule)
#include "tst_talentcompatibilitymodule.moc"
