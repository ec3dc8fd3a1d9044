// Paints the home tab's forecast pictures: one JPEG for each personal month 1-9 and day of the
// month 1-31, named "<month>-<day>.jpg" (7-5.jpg), into the given folder. Each personal month
// has its own colour (the number colours of the menu data file) and its own rosette of as many
// petals as its number; the day of the month stands large in the middle.
//
//   forecast_pictures <menu.xml> <output folder> [size]
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QXmlStreamReader>
#include <QtMath>
#include <cstdio>

namespace {

constexpr int kMonths = 9;
constexpr int kDays = 31;
const QColor kNight(0x1b1443);

// The <colors> list of the menu data file, entry n for the number n.
QList<QColor> numberColors(const QString &menuFile)
{
    QFile file(menuFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QColor> colors;
    QXmlStreamReader xml(&file);
    bool inColors = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("colors"))
            inColors = true;
        else if (xml.isEndElement() && xml.name() == QLatin1String("colors"))
            break;
        else if (inColors && xml.isStartElement() && xml.name() == QLatin1String("color")) {
            bool ok = false;
            const uint rgb = xml.readElementText().trimmed().toUInt(&ok, 16);
            colors.append(ok ? QColor(QRgb(rgb)) : QColor());
        }
    }
    return xml.hasError() ? QList<QColor>() : colors;
}

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QImage paint(int month, int day, const QColor &color, int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 400.0, size / 400.0); // drawn on a 400-unit square
    const QPointF centre(200, 200);

    // Sky: deep night at the top left into the month's colour at the bottom right.
    QLinearGradient sky(0, 0, 400, 400);
    sky.setColorAt(0, mix(kNight, color, 0.25));
    sky.setColorAt(0.55, mix(kNight, color, 0.7));
    sky.setColorAt(1, mix(color, Qt::white, 0.15));
    p.fillRect(QRectF(0, 0, 400, 400), sky);

    // Stars, placed by the day so that every picture of a month differs a little.
    QRandomGenerator stars(quint32(month * 100 + day));
    for (int i = 0; i < 46; ++i) {
        const QPointF at(stars.bounded(400.0), stars.bounded(400.0));
        const qreal r = 0.6 + stars.bounded(1.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 70 + stars.bounded(120)));
        p.drawEllipse(at, r, r);
    }

    // A halo behind the rosette.
    QRadialGradient halo(centre, 190);
    halo.setColorAt(0, QColor(255, 255, 255, 70));
    halo.setColorAt(0.6, QColor(255, 255, 255, 18));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(halo);
    p.drawEllipse(centre, 190, 190);

    // The month's rosette: as many petals as the personal month (one petal shows as a
    // crescent-like leaf), turned a little with each day.
    p.save();
    p.translate(centre);
    p.rotate(day * (360.0 / kDays) / month);
    const int petals = month == 1 ? 12 : month;
    const qreal reach = month == 1 ? 150 : 160;
    for (int ring = 0; ring < 2; ++ring) {
        for (int i = 0; i < petals; ++i) {
            p.save();
            p.rotate(i * 360.0 / petals + ring * 180.0 / petals);
            QPainterPath petal;
            const qreal length = ring == 0 ? reach : reach * 0.72;
            const qreal width = ring == 0 ? 16 + 64.0 / petals : 12 + 40.0 / petals;
            petal.moveTo(0, -70);
            petal.cubicTo(width, -70 - length * 0.35, width * 0.6, -length, 0, -length);
            petal.cubicTo(-width * 0.6, -length, -width, -70 - length * 0.35, 0, -70);
            p.setPen(QPen(QColor(255, 255, 255, ring == 0 ? 150 : 90), 2));
            p.setBrush(QColor(255, 255, 255, ring == 0 ? 34 : 22));
            p.drawPath(petal);
            p.restore();
        }
    }
    // Dots on a ring, one for each unit of the month.
    for (int i = 0; i < month; ++i) {
        const qreal a = qDegreesToRadians(-90 + i * 360.0 / month);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(QPointF(qCos(a), qSin(a)) * 176, 5, 5);
    }
    p.restore();

    // The day on a dark medallion, ringed in a light tone of the month's colour.
    p.setPen(QPen(mix(color, Qt::white, 0.6), 4));
    p.setBrush(QColor(kNight.red(), kNight.green(), kNight.blue(), 215));
    p.drawEllipse(centre, 82, 82);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(day < 10 ? 104 : 88);
    font.setBold(true);
    p.setFont(font);
    const QRectF box(centre.x() - 82, centre.y() - 82, 164, 164);
    p.setPen(QColor(0, 0, 0, 110));
    p.drawText(box.translated(0, 3), Qt::AlignCenter, QString::number(day));
    p.setPen(QColor(0xfffdf7));
    p.drawText(box, Qt::AlignCenter, QString::number(day));
    p.end();
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: forecast_pictures <menu.xml> <output folder> [size]\n");
        return 2;
    }
    const QList<QColor> colors = numberColors(args[1]);
    if (colors.size() <= kMonths) {
        std::fprintf(stderr, "forecast_pictures: no number colours 1-%d in %s\n", kMonths, qPrintable(args[1]));
        return 1;
    }
    const int size = args.size() > 3 ? args[3].toInt() : 400;
    if (size < 16 || size > 4096) {
        std::fprintf(stderr, "forecast_pictures: size %s out of range\n", qPrintable(args.value(3)));
        return 2;
    }
    QDir out(args[2]);
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "forecast_pictures: cannot create %s\n", qPrintable(args[2]));
        return 1;
    }
    for (int month = 1; month <= kMonths; ++month) {
        if (!colors[month].isValid()) {
            std::fprintf(stderr, "forecast_pictures: colour %d unreadable\n", month);
            return 1;
        }
        for (int day = 1; day <= kDays; ++day) {
            const QString file = out.filePath(QStringLiteral("%1-%2.jpg").arg(month).arg(day));
            QImageWriter writer(file, "jpg");
            writer.setQuality(88);
            if (!writer.write(paint(month, day, colors[month], size))) {
                std::fprintf(stderr, "forecast_pictures: %s: %s\n", qPrintable(file),
                             qPrintable(writer.errorString()));
                return 1;
            }
        }
    }
    return 0;
}
