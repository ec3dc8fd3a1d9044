// The forecast pictures that the build paints into the application folder: one readable JPEG
// for every personal month 1-9 and day of the month 1-31, under the name the home tab loads
// (images/forecast_img/7-5.jpg, no leading zero), coloured by the month's number colour from
// the menu data file, with the day drawn light on a dark medallion in the middle.
#include "AppPaths.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"

#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QtTest>

namespace {

QImage picture(int month, int day, QByteArray *format = nullptr)
{
    QImageReader reader(AppPaths::dataFile(QStringLiteral("images/forecast_img/%1-%2.jpg").arg(month).arg(day)));
    if (format)
        *format = reader.format();
    return reader.read();
}

// The average colour of a square of the picture.
QColor average(const QImage &img, const QRect &area)
{
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p), ++n;
        }
    return QColor(int(r / n), int(g / n), int(b / n));
}

int distance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

class TestForecastPictures : public QObject
{
    Q_OBJECT

private slots:
    void everyMonthAndDayHasItsPicture()
    {
        QFile menu(AppPaths::dataFile(QStringLiteral("xml/menu.xml")));
        QVERIFY(menu.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&menu));
        GlobalVarContainerParsers::ParseMenu(doc);
        QVERIFY(GlobalVarContainer::NUMBER_COLORS.size() > 9);

        QList<QColor> corners;
        for (int month = 1; month <= 9; ++month) {
            const QColor colour(GlobalVarContainer::NUMBER_COLORS[month].replace(QStringLiteral("0x"), QStringLiteral("#")));
            QVERIFY(colour.isValid());
            for (int day = 1; day <= 31; ++day) {
                QByteArray format;
                const QImage img = picture(month, day, &format);
                QVERIFY2(!img.isNull(), qPrintable(QStringLiteral("%1-%2").arg(month).arg(day)));
                QCOMPARE(format, QByteArray("jpeg"));
                QCOMPARE(img.size(), QSize(400, 400));
                // The bottom right corner is the month's colour, lightened a little.
                const QColor corner = average(img, QRect(370, 370, 25, 25));
                QVERIFY2(distance(corner, colour) < 150, qPrintable(QStringLiteral("%1-%2").arg(month).arg(day)));
                if (day == 1)
                    corners << corner;
                // The day: light figures on a dark medallion.
                int light = 0, dark = 0;
                for (int y = 150; y < 250; ++y)
                    for (int x = 150; x < 250; ++x) {
                        const int grey = qGray(img.pixel(x, y));
                        light += grey > 200;
                        dark += grey < 70;
                    }
                QVERIFY(light > 600);
                QVERIFY(dark > 2500);
            }
            // Days of one month are different pictures.
            QVERIFY(picture(month, 1) != picture(month, 11));
        }
        // No two months look alike.
        for (int a = 0; a < corners.size(); ++a)
            for (int b = a + 1; b < corners.size(); ++b)
                QVERIFY2(distance(corners[a], corners[b]) > 30, qPrintable(QStringLiteral("%1 %2").arg(a + 1).arg(b + 1)));
        // There is no month 0 or 10 and no day 0 or 32, and no leading zeros.
        for (const auto &[m, d] : {std::pair{0, 1}, {10, 1}, {1, 0}, {1, 32}})
            QVERIFY(picture(m, d).isNull());
        QVERIFY(!QFile::exists(AppPaths::dataFile(QStringLiteral("images/forecast_img/7-05.jpg"))));
    }
};

QTEST_GUILESS_MAIN(TestForecastPictures)
#include "tst_forecastpictures.moc"
