// The chart picture saver on real display objects and real files: picture size with the five
// white rows, white where nothing is drawn, a baseline JPEG at quality 50 and 72 dpi, one
// completion per picture after the call, overwriting, and per-person folders; pictures handed
// over together complete in their order, and a requester's cancellation (or its end) leaves
// no file and no completion of the pictures not yet completed.
#include "StoreTestSupport.h"

#include "CV_Event.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "ImageSaver.h"
#include "Sprite.h"
#include "User.h"

#include <QGraphicsRectItem>
#include <QImageReader>
#include <QtTest>
#include <cmath>

namespace {

// Counts SAVE_COMPLETE on the class-level source while it lives.
class SaveListener : public QObject
{
public:
    // One entry is added to results and paths per event, so both lists stay as long as count and
    // share its order.
    int count = 0;
    QList<bool> results;
    QStringList paths;
    SaveListener()
    {
        // The outcome is read inside the handler because lastSaveSucceeded() and lastSavedPath()
        // are class-level and speak of the latest picture; read after the wait, they could already
        // describe a later one.
        ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, this, [this](Event &) {
            ++count;
            results << ImageSaver::lastSaveSucceeded();
            paths << ImageSaver::lastSavedPath();
        });
    }
    // The handler captures this, so it has to be gone before the lists it appends to are
    // destroyed.
    ~SaveListener() override { ImageSaver::removeEventListener(CV_Event::SAVE_COMPLETE, this); }
};

// A chart w x h whose left half is filled with `color` and whose right half is transparent.
std::unique_ptr<Sprite> halfFilledChart(qreal w, qreal h, quint32 color)
{
    auto chart = std::make_unique<Sprite>();
    chart->graphics().beginFill(0xffffff, 0); // the chart's full, transparent extent
    chart->graphics().drawRect(0, 0, w, h);
    chart->graphics().beginFill(color);
    // Flooring puts the colour edge on a whole pixel: a width of 1080.6 gives 540, so no
    // half-covered column lies between the two halves.
    chart->graphics().drawRect(0, 0, std::floor(w / 2), h);
    chart->graphics().endFill();
    return chart;
}

// A file that cannot be opened reads as empty, the same as an empty file; callers compare or check
// the result, so either case fails the test.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The JPEG markers of a file up to the start of the scan, each with its segment.
QList<QPair<quint8, QByteArray>> jpegSegments(const QByteArray &jpeg)
{
    QList<QPair<quint8, QByteArray>> segments;
    // Starts behind the two-byte start-of-image marker, which has no length field. That the data
    // begins with it is assumed, not checked.
    int i = 2;
    // Four bytes are needed for a marker and its length. A short or misaligned file ends the walk,
    // and the segments found so far are returned.
    while (i + 4 <= jpeg.size() && quint8(jpeg[i]) == 0xFF) {
        const quint8 marker = quint8(jpeg[i + 1]);
        // The length is big-endian and counts its own two bytes but not the marker: 00 10 means
        // 16, so 14 bytes of content follow.
        const int length = (quint8(jpeg[i + 2]) << 8) | quint8(jpeg[i + 3]);
        segments.append({marker, jpeg.mid(i + 4, length - 2)});
        // Compressed data without length fields follows the start-of-scan segment, so stepping on
        // from here would read picture data as markers.
        if (marker == 0xDA)
            break;
        // Two bytes of marker plus the counted length: a first segment of length 16 moves i from 2
        // to 20.
        i += 2 + length;
    }
    return segments;
}

// Compares each channel on its own, bounds included, and ignores alpha. JPEG is lossy, so exact
// colours cannot be expected: a red of 204 passes from 180 to 228.
bool near(QRgb pixel, QColor expected, int tolerance = 24)
{
    return std::abs(qRed(pixel) - expected.red()) <= tolerance
        && std::abs(qGreen(pixel) - expected.green()) <= tolerance
        && std::abs(qBlue(pixel) - expected.blue()) <= tolerance;
}

} // namespace

class TestImageSaver : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TemporaryStorage> m_storage;

private slots:
    void init()
    {
        // The user and the log outlive a test slot: one slot sets USER and another searches the
        // log, so both start afresh before each slot and each data row.
        GlobalVarContainer::Reset();
        DebugLog::clear();
        m_storage = std::make_unique<TemporaryStorage>();
    }
    // Dropping the storage here means init() finds an empty pointer; otherwise the new storage
    // would be built while the old one still existed.
    void cleanup() { m_storage.reset(); }

    void writesABaselineJpegWithWhiteBackdrop_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::newRow("300 x 200") << qreal(300) << qreal(200);
        // 1080.6 x 733.9 is cut to 1080 x 733, and the five white rows make the picture 1080 x
        // 738.
        QTest::newRow("fractions dropped") << qreal(1080.6) << qreal(733.9);
    }
    void writesABaselineJpegWithWhiteBackdrop()
    {
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        auto chart = halfFilledChart(width, height, 0xcc0000);
        SaveListener saved;
        ImageSaver::SaveImage(chart.get(), QStringLiteral("proportional_chart.jpg"), 42);
        QCOMPARE(saved.count, 0); // never inside the call
        // Runs the event loop until the completion arrives or the wait times out; the list
        // comparison after it also proves that there was exactly one.
        QTRY_COMPARE(saved.count, 1);
        QCOMPARE(saved.results, QList<bool>{true});

        const QString path = m_storage->path(QStringLiteral("CV_db/images/folder_42/proportional_chart.jpg"));
        QCOMPARE(saved.paths, QStringList{path});
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        const int w = int(std::floor(width)), h = int(std::floor(height));
        QCOMPARE(image.size(), QSize(w, h + 5));

        // The sample points sit in the middle of each half, at x = 75 and 225 for a width of 300,
        // far enough from the edge at 150 to escape JPEG ringing.
        QVERIFY(near(image.pixel(w / 4, h / 2), QColor(0xcc, 0, 0)));
        QVERIFY(near(image.pixel(w * 3 / 4, h / 2), Qt::white, 6)); // transparent: white
        // Row h + 4 is the last of the five added rows, which run from h to h + 4.
        QVERIFY(near(image.pixel(w * 3 / 4, h + 4), Qt::white, 6));
        // Before encoding: opaque, exactly white where nothing is drawn and in the extra rows.
        const QImage drawn = ImageSaver::drawPicture(chart.get());
        // drawPicture() hands back the picture before JPEG encoding, so from here on colours can
        // be compared exactly.
        QCOMPARE(drawn.size(), QSize(w, h + 5));
        QVERIFY(!drawn.hasAlphaChannel());
        QCOMPARE(drawn.pixel(w * 3 / 4, h / 2), qRgb(255, 255, 255));
        // A fractional height may partly cover row h: 733.9 reaches 0.9 into row 733, so the check
        // starts at 734 there and at 200 for a height of 200. The columns 0 and w / 4 lie below
        // the coloured half, where a spill would show.
        for (int y = (height == h ? h : h + 1); y < h + 5; ++y)
            for (int x : {0, w / 4, w - 1})
                QCOMPARE(drawn.pixel(x, y), qRgb(255, 255, 255));

        const QList<QPair<quint8, QByteArray>> segments = jpegSegments(readFile(path));
        // An unreadable file gives an empty list, and first() on an empty list is not allowed.
        QVERIFY(!segments.isEmpty());
        // JFIF header with 72 dots per inch.
        QCOMPARE(segments.first().first, quint8(0xE0));
        // Content of the JFIF segment: five bytes of identifier, two of version, the density unit
        // at 7, then the horizontal density at 8 and the vertical at 10, both big-endian.
        const QByteArray jfif = segments.first().second;
        // The explicit length of 5 takes in the closing zero byte, at which a plain string literal
        // would be cut off.
        QVERIFY(jfif.startsWith(QByteArray("JFIF\0", 5)));
        QCOMPARE(quint8(jfif[7]), quint8(1)); // density in dots per inch
        QCOMPARE((quint8(jfif[8]) << 8) | quint8(jfif[9]), 72);
        QCOMPARE((quint8(jfif[10]) << 8) | quint8(jfif[11]), 72);
        QStringList markers;
        // Numbers become lower-case hex without a prefix, 0xC0 giving "c0", which is the spelling
        // the checks below look for.
        for (const auto &s : segments)
            markers << QString::number(s.first, 16);
        QVERIFY2(markers.contains(QStringLiteral("c0")), qPrintable(markers.join(' '))); // baseline
        QVERIFY(!markers.contains(QStringLiteral("c2")));                                 // not progressive
        // Quality 50 keeps the standard luminance table as it is: its first entry is 16.
        const auto dqt = std::find_if(segments.begin(), segments.end(),
                                      [](const auto &s) { return s.first == 0xDB; });
        QVERIFY(dqt != segments.end());
        // The low four bits of the first byte are the table number, the high four the precision;
        // the 64 entries start at the next byte.
        QCOMPARE(quint8(dqt->second[0]) & 0x0F, 0); // table 0 (luminance)
        // The entry shrinks as quality rises: with the usual libjpeg scaling, quality 75 would
        // give 8 here.
        QCOMPARE(quint8(dqt->second[1]), quint8(16));
    }

    void tintsAndChildrenShowInThePicture()
    {
        Sprite chart;
        chart.graphics().beginFill(0xffffff, 0);
        // The invisible rectangle sets the expected 200 x 100 extent; the box alone spans just 50
        // x 50.
        chart.graphics().drawRect(0, 0, 200, 100);
        auto *box = new Sprite(&chart);
        box->graphics().beginFill(0x000000);
        box->graphics().drawRect(0, 0, 50, 50);
        chart.addChild(box);
        box->setPos(120, 20);
        // The box is filled black, so blue in the picture proves that the tint replaces the fill
        // colour; multiplying it with black would leave black.
        box->setTint(QColor(0, 0, 255));
        // If this position were applied to the drawing, the box would land outside the 200 x 105
        // picture.
        chart.setPos(500, 500); // where it stands on screen does not matter

        SaveListener saved;
        ImageSaver::SaveImage(&chart, QStringLiteral("box.jpg"), 1);
        QTRY_COMPARE(saved.count, 1);
        const QImage image(ImageSaver::lastSavedPath());
        QCOMPARE(image.size(), QSize(200, 105));
        // The box covers x 120 to 170 and y 20 to 70, so (145, 45) is its centre, while (60, 45)
        // lies on bare background.
        QVERIFY(near(image.pixel(145, 45), QColor(0, 0, 255), 40));
        QVERIFY(near(image.pixel(60, 45), Qt::white, 6));
        QCOMPARE(box->parentItem(), &chart); // put back where it was
    }

    void plainGraphicsItemsAreDrawnToo()
    {
        QGraphicsRectItem frame(0, 0, 120, 80);
        // A pen would widen the bounding rectangle of a rect item by its width; without one it is
        // exactly 120 x 80.
        frame.setPen(Qt::NoPen);
        frame.setBrush(Qt::NoBrush);
        // The frame is the parent item and deletes the bar with itself, so the bar needs no delete
        // of its own.
        auto *bar = new QGraphicsRectItem(0, 0, 30, 80, &frame);
        bar->setPen(Qt::NoPen);
        bar->setBrush(QColor(0, 160, 0));
        bar->setPos(60, 0);
        SaveListener saved;
        ImageSaver::SaveImage(&frame, QStringLiteral("bars.jpg"), 1);
        QTRY_COMPARE(saved.count, 1);
        const QImage image(ImageSaver::lastSavedPath());
        QCOMPARE(image.size(), QSize(120, 85));
        // The bar stands at x 60 to 90: 75 is inside it, 20 is left of it.
        QVERIFY(near(image.pixel(75, 40), QColor(0, 160, 0)));
        QVERIFY(near(image.pixel(20, 40), Qt::white, 6));
    }

    void savingTheSameNameAgainKeepsTheSecondPicture()
    {
        SaveListener saved;
        auto red = halfFilledChart(100, 60, 0xdd0000);
        // Size and colour both differ from the first chart, so the file left at the end shows
        // which picture it holds.
        auto blue = halfFilledChart(80, 40, 0x0000dd);
        ImageSaver::SaveImage(red.get(), QStringLiteral("diamond_1.jpg"), 5);
        // Requested before the event loop has run, so the first picture has not completed yet when
        // the second asks for the same name.
        ImageSaver::SaveImage(blue.get(), QStringLiteral("diamond_1.jpg"), 5);
        QTRY_COMPARE(saved.count, 2);
        QCOMPARE(saved.results, QList<bool>({true, true}));
        const QDir folder(m_storage->path(QStringLiteral("CV_db/images/folder_5")));
        // Hidden files are listed too, so a leftover temporary file with a leading dot would fail
        // the comparison.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("diamond_1.jpg")});
        const QImage image(folder.filePath(QStringLiteral("diamond_1.jpg")));
        QCOMPARE(image.size(), QSize(80, 45));
        QVERIFY(near(image.pixel(10, 20), QColor(0, 0, 0xdd)));
    }

    void firstPictureOfAPersonMakesTheFolderAndLeavesOthersAlone()
    {
        const QString other = m_storage->path(QStringLiteral("CV_db/images/folder_3/old.jpg"));
        QVERIFY(QDir().mkpath(QFileInfo(other).path()));
        {
            // The inner block closes the file, so its content is written out before the saver runs
            // and before it is read back.
            QFile f(other);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old picture");
        }
        GlobalVarContainer::USER = User::Create({{"id", 17},
                                                 {"first_name", "Ann"},
                                                 {"last_name", "Lee"},
                                                 {"cfirst_name", "Ann"},
                                                 {"clast_name", "Lee"},
                                                 {"dob", "3/5/1980"},
                                                 {"gender", 1}});
        QCOMPARE(GlobalVarContainer::USER->ID, 17.0);
        auto chart = halfFilledChart(50, 50, 0x333333);
        SaveListener saved;
        // No person id is passed here, so the folder has to come from the current user, whose ID
        // is 17.
        ImageSaver::SaveImage(chart.get(), QStringLiteral("name_chart.jpg"));
        QTRY_COMPARE(saved.count, 1);
        QVERIFY(QFile::exists(m_storage->path(QStringLiteral("CV_db/images/folder_17/name_chart.jpg"))));
        QCOMPARE(readFile(other), QByteArray("old picture"));
        // QDir sorts by name, and '1' comes before '3', hence folder_17 first. The full list also
        // shows that no further folder was made.
        QCOMPARE(QDir(m_storage->path(QStringLiteral("CV_db/images"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList({QStringLiteral("folder_17"), QStringLiteral("folder_3")}));
    }

    void picturesGivenTogetherCompleteInTheirOrder()
    {
        SaveListener saved;
        // SaveImage gets raw pointers; the vector owns the charts and keeps them alive until the
        // slot ends.
        std::vector<std::unique_ptr<Sprite>> charts;
        QStringList expected;
        for (int i = 0; i < 12; ++i) {
            // Widths run from 60 to 170 in steps of 10, so each file can be matched to its chart
            // by width.
            charts.push_back(halfFilledChart(60 + 10 * i, 40, 0x224466));
            const QString name = QStringLiteral("order_%1.jpg").arg(i);
            // The sixth cannot be made: it still takes its turn.
            ImageSaver::SaveImage(charts.back().get(), i == 5 ? QStringLiteral("bad/name.jpg") : name, 8);
            // A picture that failed is expected to report an empty path in its place in the order.
            expected << (i == 5 ? QString() : m_storage->path(QStringLiteral("CV_db/images/folder_8/") + name));
        }
        QCOMPARE(saved.count, 0);
        QTRY_COMPARE(saved.count, 12);
        QCOMPARE(saved.paths, expected);
        for (int i = 0; i < 12; ++i) {
            QCOMPARE(saved.results.at(i), i != 5);
            if (i != 5)
                QCOMPARE(QImage(expected.at(i)).width(), 60 + 10 * i);
        }
        ImageSaver::waitForWorkers();
        // Twelve requests less the failed sixth leave eleven files; hidden ones are counted, so a
        // stray temporary file would make it twelve.
        QCOMPARE(QDir(m_storage->path(QStringLiteral("CV_db/images/folder_8"))).entryList(QDir::Files | QDir::Hidden).size(), 11);
        QCOMPARE(ImageSaver::pendingPictures(), 0);
    }

    // A screen that closes in the completion of its first picture, or that is destroyed
    // before any: its other pictures leave no file, not even a temporary one, and raise no
    // completion. A picture of no requester given after them shows when they would have come.
    void cancelledPicturesLeaveNothing_data()
    {
        QTest::addColumn<bool>("destroyRequester");
        QTest::newRow("cancelled in the first completion") << false;
        QTest::newRow("requester destroyed before any") << true;
    }
    void cancelledPicturesLeaveNothing()
    {
        QFETCH(bool, destroyRequester);
        // Held by pointer so that one data row can destroy it in the middle of the test.
        auto requester = std::make_unique<QObject>();
        QStringList paths;
        QObject listener;
        ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, &listener, [&](Event &) {
            paths << QFileInfo(ImageSaver::lastSavedPath()).fileName();
            // In the row that destroys the requester the pointer is already empty, so nothing is
            // cancelled explicitly and the destruction alone has to drop the pictures.
            if (paths.size() == 1 && requester)
                ImageSaver::cancel(requester.get());
        });
        auto chart = halfFilledChart(400, 300, 0x336699);
        // The event loop does not run inside this loop, so all twenty requests are waiting before
        // the first completion can cancel the rest.
        for (int i = 0; i < 20; ++i)
            ImageSaver::SaveImage(chart.get(), QStringLiteral("mine_%1.jpg").arg(i), 9, requester.get());
        if (destroyRequester)
            requester.reset();
        ImageSaver::SaveImage(chart.get(), QStringLiteral("after.jpg"), 9);
        QTRY_VERIFY(paths.contains(QStringLiteral("after.jpg")));
        // The order matters: first the workers finish, then their queued events are handled;
        // before that, the folder and the pending count might not be final.
        ImageSaver::waitForWorkers();
        QCoreApplication::processEvents(); // workers' hand-backs of the dropped pictures
        const QStringList expected = destroyRequester ? QStringList{QStringLiteral("after.jpg")}
                                                      : QStringList{QStringLiteral("mine_0.jpg"), QStringLiteral("after.jpg")};
        QCOMPARE(paths, expected);
        QStringList files = QDir(m_storage->path(QStringLiteral("CV_db/images/folder_9"))).entryList(QDir::Files | QDir::Hidden);
        // The completion order was compared above; file listings follow names, so both lists are
        // sorted, which puts after.jpg ahead of mine_0.jpg.
        files.sort();
        QStringList sorted = expected;
        sorted.sort();
        QCOMPARE(files, sorted);
        QCOMPARE(ImageSaver::pendingPictures(), 0);
    }

    void badRequestsWriteNothingAndStillComplete_data()
    {
        QTest::addColumn<double>("personId");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<qreal>("size");
        QTest::newRow("no person") << std::nan("") << QStringLiteral("a.jpg") << qreal(40);
        QTest::newRow("negative id") << -1.0 << QStringLiteral("a.jpg") << qreal(40);
        QTest::newRow("fractional id") << 2.5 << QStringLiteral("a.jpg") << qreal(40);
        // From CV_db/images/folder_4 this name would lead up to CV_db/escape.jpg.
        QTest::newRow("climbs out") << 4.0 << QStringLiteral("../../escape.jpg") << qreal(40);
        QTest::newRow("sub-folder") << 4.0 << QStringLiteral("x/a.jpg") << qreal(40);
        QTest::newRow("empty object") << 4.0 << QStringLiteral("a.jpg") << qreal(0);
    }
    void badRequestsWriteNothingAndStillComplete()
    {
        QFETCH(double, personId);
        QFETCH(QString, fileName);
        QFETCH(qreal, size);
        Sprite chart;
        // With size 0 nothing is drawn, so the sprite has no extent to make a picture from.
        if (size > 0) {
            chart.graphics().beginFill(0x123456);
            chart.graphics().drawRect(0, 0, size, size);
        }
        SaveListener saved;
        ImageSaver::SaveImage(&chart, fileName, personId);
        // A refused request is not reported inside the call either; its completion comes through
        // the event loop like that of a saved picture.
        QCOMPARE(saved.count, 0);
        QTRY_COMPARE(saved.count, 1);
        QCOMPARE(saved.results, QList<bool>{false});
        // init() clears the log before each row, so the message must come from this request.
        QVERIFY(DebugLog::recent().join('\n').contains(QStringLiteral("Picture not saved")));
        // Searches all sub-folders for files, so a picture written to the wrong folder is found as
        // well, while an empty folder does not count.
        QDirIterator it(m_storage->dir.path(), QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(!it.hasNext());
        QVERIFY(!QFile::exists(m_storage->path(QStringLiteral("escape.jpg"))));
    }
};

// Provides the GUI application object and event loop that the display items and the QTRY waits
// need. The moc file follows because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestImageSaver)
#include "tst_imagesaver.moc"
