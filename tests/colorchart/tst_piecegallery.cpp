// The fifteen chart pictures of two people (a short name, and a long three-part name with
// master numbers) saved through the real picture saver one at a time, as the profile does,
// then gathered under gallery/pieces/ in the build folder with a contact sheet that shows each
// picture at the width the profile document gives it.
#include "PieceFixture.h"

#include "CV_Event.h"
#include "ChartText.h"
#include "ImageSaver.h"
#include "ProfileImageList.h"
#include "ProfilePieces.h"
#include "Sprite.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

using namespace PieceFixture;

namespace {

QString galleryFolder()
{
    return QDir(qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath())).filePath("gallery/pieces");
}

// The width at which the document shows the picture of each list position (0: its own).
int documentWidth(int position)
{
    switch (position) {
    case 0: return 420;
    case 8: return 200;
    case 9: return 280;
    case 10: return 200;
    case 11: return 250;
    case 12: return 150;
    default: return 0;
    }
}

struct Person
{
    QString folder;
    PersonRecord record;
};

} // namespace

class PieceGalleryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_storage.isValid());
        qputenv("CORVANE_STORAGE_DIR", m_storage.path().toUtf8());
        QVERIFY(loadNumberColors());
        QDir().mkpath(galleryFolder());
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("dob");
        QTest::newRow("short name, life path 11") << "short" << "Amy" << "" << "Lee" << "09/01/1990";
        QTest::newRow("long three-part name, masters")
            << "long" << "Alexandra" << "Josephine" << "Worthington-Smythe" << "11/29/1957";
    }
    void pictures()
    {
        QFETCH(QString, folder);
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, last);
        QFETCH(QString, dob);
        PersonRecord record = PersonFixture::record(first, middle, last, dob);
        record.insert("id", folder == "short" ? "501" : "502");
        auto u = PersonFixture::build(record);

        QFile listFile(AppPaths::applicationFile(ProfileImageList::FilePath()));
        QVERIFY(listFile.open(QIODevice::ReadOnly));
        QDomDocument list;
        QVERIFY(list.setContent(&listFile));
        const QList<ProfileImageEntry> entries = ProfileImageList::Read(list);
        QCOMPARE(entries.size(), 15);

        Sprite holder; // the pieces are held off screen, as the profile screen holds them
        QObject listener;
        int completions = 0;
        ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, &listener, [&](Event &) { ++completions; });
        const QString out = QDir(galleryFolder()).filePath(folder);
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        QList<QImage> shown;
        for (int i = 0; i < entries.size(); ++i) {
            DisplayObject *piece = ProfilePieces::Create(entries[i].iclass, *u, &holder);
            QVERIFY(piece);
            const int before = completions;
            ImageSaver::SaveImage(piece, entries[i].path);
            QTRY_COMPARE(completions, before + 1);
            QVERIFY2(ImageSaver::lastSaveSucceeded(), qPrintable(entries[i].path));
            const QString saved = ImageSaver::lastSavedPath();
            QCOMPARE(QFileInfo(saved).fileName(), entries[i].path);
            QCOMPARE(QFileInfo(saved).dir().dirName(), "folder_" + record.value("id").toString());

            QImageReader reader(saved);
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            const QImage picture = reader.read();
            QCOMPARE(picture.width(), int(std::floor(piece->width())));
            QCOMPARE(picture.height(), int(std::floor(piece->height())) + ImageSaver::kExtraRows);
            if (entries[i].iclass == QLatin1String("expression")) {
                // The frame's left side, in the saved picture, carries the tint of the
                // expression's digit sum (JPEG allows some drift).
                const QColor want = entry(int(ChartText::DigitSum(u->EXPRESSION_VALUE)));
                const QColor got = picture.pixelColor(16, 62);
                QVERIFY2(qAbs(got.red() - want.red()) < 40 && qAbs(got.green() - want.green()) < 40
                             && qAbs(got.blue() - want.blue()) < 40,
                         qPrintable(got.name() + " for " + want.name()));
            }
            QFile::remove(QDir(out).filePath(entries[i].path));
            QVERIFY(QFile::copy(saved, QDir(out).filePath(entries[i].path)));
            // A PNG of the decoded JPEG beside it, for viewers that show PNG only.
            QVERIFY(picture.save(QDir(out).filePath(QFileInfo(entries[i].path).completeBaseName() + ".png")));
            shown << picture;
        }
        ImageSaver::removeEventListener(CV_Event::SAVE_COMPLETE, &listener);
        m_sheets << qMakePair(QString(first + " " + middle + " " + last).simplified() + "  " + dob, shown);
    }

    // Both people side by side, each picture at its document width (its own where none is
    // given), with its file name above it.
    void contactSheet()
    {
        QCOMPARE(m_sheets.size(), 2);
        const int column = 460, gap = 30, label = 26;
        int height = 50;
        QList<int> rows;
        for (int i = 0; i < 15; ++i) {
            int h = 0;
            for (const auto &sheet : m_sheets) {
                const QImage &p = sheet.second.at(i);
                const int w = documentWidth(i) ? documentWidth(i) : p.width();
                h = qMax(h, int(p.height() * double(w) / p.width()));
            }
            rows << h;
            height += label + h + gap;
        }
        QImage sheet(gap + 2 * (column + gap), height, QImage::Format_RGB32);
        sheet.fill(QColor("#faf8ff"));
        QPainter painter(&sheet);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QFont font("DejaVu Sans");
        font.setPixelSize(16);
        painter.setFont(font);
        const QStringList names = {"Chart_Name_Module.jpg", "ChartPrintName_Numbers.jpg", "expression.jpg",
                                   "hearts_desire.jpg", "personality.jpg", "lifepath.jpg", "rational.jpg",
                                   "maturity.jpg", "challenges.jpg", "periods.jpg", "pinnacles.jpg",
                                   "karmic.jpg", "bday.jpg", "subconself.jpg", "balance.jpg"};
        for (int s = 0; s < m_sheets.size(); ++s) {
            const int x = gap + s * (column + gap);
            painter.setPen(QColor("#1f1a3a"));
            painter.drawText(x, 32, m_sheets[s].first);
            int y = 50;
            for (int i = 0; i < 15; ++i) {
                const QImage &p = m_sheets[s].second.at(i);
                const int w = documentWidth(i) ? documentWidth(i) : p.width();
                const int h = int(p.height() * double(w) / p.width());
                painter.setPen(QColor("#5b5478"));
                painter.drawText(x, y + 18, QStringLiteral("%1  (%2 x %3, shown %4 wide)")
                                                .arg(names[i]).arg(p.width()).arg(p.height()).arg(w));
                painter.drawImage(QRect(x, y + label, w, h), p);
                y += label + rows[i] + gap;
            }
        }
        painter.end();
        const QString path = QDir(galleryFolder()).filePath("contact_sheet.png");
        QVERIFY(sheet.save(path));
        qInfo().noquote() << "Contact sheet:" << path;
    }

private:
    QTemporaryDir m_storage;
    QList<QPair<QString, QList<QImage>>> m_sheets;
};

QTEST_MAIN(PieceGalleryTest)
#include "tst_piecegallery.moc"
