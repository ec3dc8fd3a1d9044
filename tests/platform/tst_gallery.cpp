// A gallery of the display primitives, rendered to PNG files under gallery/ in the build
// folder for a person to look at: layout assets with their parts, HTML text, tints, masks,
// drop shadows and input fields. Each picture is also checked where a fault would show.
#include "LayoutAsset.h"
#include "Sprite.h"
#include "Stage.h"
#include "TextField.h"

#include <QDir>
#include <QtTest>

namespace {

// The folder falls back to the system's temporary one when CORVANE_BUILD_DIR is unset. The result
// of mkpath is not looked at here, so a folder that could not be made shows up as a failed save of
// the picture.
QString galleryFile(const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

// The rectangle starts at the sprite's own (0, 0), so a caller places the plate with setPos, setX
// or setY afterwards.
Sprite *plate(DisplayObject *parent, qreal w, qreal h, quint32 color)
{
    auto *s = new Sprite(parent);
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

// The default format is set before the HTML so that text without a font tag of its own takes this
// size and colour.
TextField *label(DisplayObject *parent, const QString &html, qreal x, qreal y, qreal size = 16,
                 quint32 color = 0x222222)
{
    auto *t = new TextField(parent);
    TextFormat f;
    f.size = size;
    f.color = TextFormat::rgb(color);
    t->setDefaultTextFormat(f);
    t->setAutoSize(TextField::AutoSize::Left);
    t->setHtmlText(html);
    t->setPos(x, y);
    return t;
}

// QImage::pixel gives an opaque pixel an alpha of 0xFF. Masking it off lets a check compare with
// the same 0xRRGGBB value used for drawing: 0xFF3366CC becomes 0x3366CC.
QRgb rgbAt(const QImage &img, int x, int y)
{
    return img.pixel(x, y) & 0xFFFFFF;
}

} // namespace

// Each private slot runs as one test and builds its own display tree, so no test depends on what
// another drew. The helper save is private but not a slot, which keeps Qt Test from running it as
// a test.
class TestGallery : public QObject
{
    Q_OBJECT

private:
    // The picture is copied to out only after it has been written and its file size checked.
    // Callers without pixel checks can leave out null.
    void save(Sprite &root, const QString &name, QImage *out = nullptr)
    {
        const QImage img = root.renderToImage();
        const QString file = galleryFile(name);
        QVERIFY(img.save(file));
        QVERIFY(QFileInfo(file).size() > 1000);
        if (out)
            *out = img;
    }

private slots:
    void loadingCoverOnTheBackground()
    {
        Sprite root;
        Sprite *back = LayoutAsset::create(QStringLiteral("AppBack"), &root);
        Sprite *cover = LayoutAsset::create(QStringLiteral("LoadingCover"), &root);
        // The cover stands to the right of the 600-unit background, so the two fill one picture of
        // 1200 by 1000.
        cover->setX(600);
        for (const auto &[part, text] : {std::pair<const char *, const char *>{"title_txt", "Loading Knowledge"},
                                         {"detail_txt", "Chart Pictures"}, {"prog_txt", "12/55"}})
            cover->textPart(QLatin1String(part))->setHtmlText(QLatin1String(text));
        QImage img;
        save(root, QStringLiteral("asset_appback_and_loadingcover.png"), &img);
        QCOMPARE(img.size(), QSize(1200, 1000));
        QVERIFY(qBlue(img.pixel(300, 500)) > qRed(img.pixel(300, 500))); // indigo, not black
        QVERIFY(qGray(img.pixel(300, 500)) > 15);
        QCOMPARE(back->width(), 600.0);
        // Light text on the dark cover, centred.
        TextField *title = cover->textPart(QStringLiteral("title_txt"));
        // The title's x is in the cover's own coordinates, so its centre is compared with 300,
        // half the cover's 600 units, and not with 900 as it would be in the picture.
        QVERIFY(qAbs(title->x() + title->width() / 2 - 300) < 1);
        int light = 0;
        for (int x = 600; x < 1200; ++x)
            for (int y = int(title->y()); y < int(title->y() + title->height()); ++y)
                light += qGray(img.pixel(x, y)) > 180;
        // Only bright pixels in the title's rows are counted, with x from 600 to 1199 to stay on
        // the cover. A count is used since the exact glyph pixels depend on the font.
        QVERIFY(light > 100);
    }

    void assetWithPartsAndFrames()
    {
        Sprite root;
        // The white plate starts the picture at (0, 0), so picture pixels and root coordinates
        // agree. Its width holds two 600-unit symbols with a gap of 20.
        plate(&root, 1220, 400, 0xFFFFFF);
        // There is no fallback for CORVANE_SOURCE_DIR: when it is unset the path begins at /tests,
        // and the check on open is expected to stop the test.
        QFile f(qEnvironmentVariable("CORVANE_SOURCE_DIR") + QStringLiteral("/tests/platform/layout/Test_Symbol.svg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray svg = f.readAll();
        auto *first = new Sprite(&root);
        QVERIFY(LayoutAsset::buildFromData(first, svg, QStringLiteral("Test_Symbol")));
        first->textPart(QStringLiteral("name_txt"))->setText(QStringLiteral("Typed name"));
        // Both copies are built from the same bytes, yet only the second has its frame, header
        // title and tint changed. The first copy's avatar must still show frame 1 afterwards.
        auto *second = new Sprite(&root);
        QVERIFY(LayoutAsset::buildFromData(second, svg, QStringLiteral("Test_Symbol")));
        second->setX(620);
        second->part(QStringLiteral("avatar"))->gotoAndStop(2);
        // The path picks the title inside the header, because the symbol also has a title_txt
        // directly below its root.
        second->textPart(QStringLiteral("header/title_txt"))->setText(QStringLiteral("FRAME 2 SHOWN"));
        second->part(QStringLiteral("header/back"))->setTint(QColor(0x5B9767));
        QImage img;
        save(root, QStringLiteral("asset_parts_and_frames.png"), &img);
        QCOMPARE(rgbAt(img, 510, 120), 0x3366CCu); // frame 1 of the avatar
        // The second copy is probed through its offset: 620 + 528 is x = 1148 in the picture.
        QCOMPARE(rgbAt(img, 620 + 528, 112), 0xCC3366u); // frame 2
        QCOMPARE(rgbAt(img, 620 + 590, 30), 0x5B9767u); // the tinted header bar
    }

    void htmlText()
    {
        Sprite root;
        plate(&root, 600, 380, 0xFAF8FF);
        label(&root, QStringLiteral("<font size='30' color='#3b2a7a'>Your Life Path</font><br/>"
                                    "Plain 16-pixel text, <b>bold</b>, <i>italics</i> and <u>underline</u>.<br/>"
                                    "<font color='#ff0000'>No Data Entered</font><br/>"
                                    "A link: <a href='https://example.org'>example.org</a><br/>"
                                    "<font size='12px' color='#666666'>12-pixel grey note</font>"),
              20, 20);
        auto *wrapped = new TextField(&root);
        TextFormat f;
        f.size = 18;
        f.color = TextFormat::rgb(0x333333);
        f.align = Qt::AlignHCenter;
        wrapped->setDefaultTextFormat(f);
        wrapped->setPos(20, 200);
        // The box keeps its width of 400 for wrapping, while the height of 20 is only a start that
        // automatic sizing enlarges.
        wrapped->setBoxSize(400, 20);
        wrapped->setWordWrap(true);
        wrapped->setAutoSize(TextField::AutoSize::Left);
        wrapped->setHtmlText(QStringLiteral("Centred text that wraps within a box four hundred units wide, "
                                            "growing downwards as lines are added."));
        QImage img;
        save(root, QStringLiteral("html_text.png"), &img);
        // One line of 18-unit text is much lower than 50, so this height proves that the text
        // wrapped and the box grew.
        QVERIFY(wrapped->height() > 50);
    }

    void tints()
    {
        Sprite root;
        plate(&root, 600, 160, 0xFFFFFF);
        const quint32 colors[] = {0xE08021, 0x6369A8, 0x5B9767, 0xC9293C, 0x409CA4};
        // Six badges share five colours: the first stays untinted for comparison, and badge i
        // takes colors[i - 1].
        for (int i = 0; i < 6; ++i) {
            auto *badge = new Sprite(&root);
            // Badges are 80 wide and 95 apart, so the last one ends at 20 + 5 * 95 + 80 = 575,
            // inside the 600-unit plate.
            badge->setPos(20 + i * 95, 30);
            badge->graphics().beginGradientFill({{0, QColor(0x999999)}, {1, QColor(0x222222)}});
            badge->graphics().drawRoundRect(0, 0, 80, 80, 24);
            // The fill ends before the circle is drawn, which leaves the circle as an outline over
            // the gradient.
            badge->graphics().endFill();
            badge->graphics().lineStyle(2, 0x000000);
            badge->graphics().drawCircle(40, 40, 20);
            // The label is a child of the badge, so the tint has to cover the white digit as well
            // as the badge's own drawing.
            label(badge, QString::number(i + 1), 30, 25, 24, 0xFFFFFF);
            if (i > 0)
                badge->setTint(TextFormat::rgb(colors[i - 1]));
        }
        QImage img;
        save(root, QStringLiteral("tint.png"), &img);
        QCOMPARE(rgbAt(img, 20 + 95 + 5, 70), 0xE08021u); // a solid tint, whatever was drawn
        // The second badge starts at x = 115, so x = 155 and y = 70 are its local (40, 40), the
        // centre of the circle and close to the digit.
        QCOMPARE(rgbAt(img, 20 + 95 + 40, 70), 0xE08021u);
        // Local (1, 1) lies outside the curve of the corner, so the white plate must show there. A
        // tint that filled the whole bounding box would fail here.
        QCOMPARE(rgbAt(img, 20 + 95 + 1, 31), 0xFFFFFFu); // the rounded corner stays clear
        QVERIFY(rgbAt(img, 25, 70) != 0xE08021u);
    }

    void masks()
    {
        Sprite root;
        plate(&root, 600, 300, 0xEEEEEE);
        auto *list = new Sprite(&root);
        list->setPos(40, 40);
        for (int i = 0; i < 8; ++i) {
            Sprite *row = plate(list, 240, 40, i % 2 ? 0xDCDCDC : 0xFFFFFF);
            // The rows run from -30 to 7 * 42 - 30 + 40 = 304 in the list, so they reach past the
            // mask window at both ends.
            row->setY(i * 42 - 30);
            label(row, QStringLiteral("Row %1").arg(i + 1), 10, 8, 18);
        }
        Sprite *window = plate(&root, 240, 180, 0x000000);
        // The window is a child of the root, not of the list, so its position is in root
        // coordinates: it covers y from 60 to 240.
        window->setPos(40, 60);
        list->setMask(window);
        // A round mask over a picture-like gradient.
        auto *disc = new Sprite(&root);
        disc->setPos(340, 40);
        disc->graphics().beginGradientFill({{0, QColor(0x6369A8)}, {1, QColor(0xE08021)}}, 45);
        disc->graphics().drawRect(0, 0, 220, 220);
        auto *round = new Sprite(&root);
        // The mask shares the disc's position, so its centre (110, 110) is the middle of the
        // 220-unit square, and a radius of 100 leaves a margin of 10 on each side.
        round->setPos(340, 40);
        round->graphics().beginFill(0);
        round->graphics().drawCircle(110, 110, 100);
        disc->setMask(round);
        QImage img;
        save(root, QStringLiteral("mask.png"), &img);
        QCOMPARE(rgbAt(img, 100, 50), 0xEEEEEEu); // rows above the window are cut off
        // Root y = 100 is y = 60 in the list, inside the third row, which spans 54 to 94 and is
        // white.
        QVERIFY(rgbAt(img, 100, 100) != 0xEEEEEEu);
        // This is local (5, 5), about 148 units from the centre and so beyond the radius of 100.
        QCOMPARE(rgbAt(img, 345, 45), 0xEEEEEEu); // outside the disc
        QVERIFY(rgbAt(img, 450, 150) != 0xEEEEEEu);
    }

    void dropShadows()
    {
        Sprite root;
        plate(&root, 600, 300, 0xF2F2F2);
        auto *panel = new Sprite(&root);
        panel->setPos(40, 30);
        panel->graphics().lineStyle(2, 0xD9D9D9);
        panel->graphics().beginGradientFill({{0, QColor(0x4B5767)}, {1, QColor(0x1F222E)}});
        panel->graphics().drawRoundRect(0, 0, 240, 200, 30);
        label(panel, QStringLiteral("December 2026"), 60, 20, 20, 0xCCCCCC);
        // The panel takes the default shadow and is there to be looked at; the pixel checks below
        // concern the card alone.
        panel->setDropShadow(DropShadow());
        auto *card = new Sprite(&root);
        card->setPos(340, 30);
        card->graphics().beginFill(0xFFFFFF);
        card->graphics().drawRoundRect(0, 0, 200, 200, 20);
        DropShadow soft;
        soft.blur = 16;
        soft.distance = 8;
        soft.alpha = 0.35;
        card->setDropShadow(soft);
        card->setTint(QColor(0xEEEEEE));
        QImage img;
        save(root, QStringLiteral("shadow.png"), &img);
        // The card ends at y = 230. The first probe is 6 units below it, within reach of a shadow
        // moved by 8 and blurred by 16; the second is 60 units below, on the bare plate.
        QVERIFY(qGray(img.pixel(440, 236)) < qGray(img.pixel(440, 290))); // shadow under the card
        // The card is filled with white and tinted 0xEEEEEE, so this colour at its middle shows
        // that the shadow did not displace the tint.
        QCOMPARE(rgbAt(img, 440, 130), 0xEEEEEEu); // a tint and a shadow together
    }

    void inputFields()
    {
        Stage stage; // input fields live in a scene
        auto *root = new Sprite;
        stage.addRoot(root);
        plate(root, 400, 140, 0xFFFFFF);
        for (int i = 0; i < 2; ++i) {
            Sprite *box = plate(root, 300, 36, 0xF0EEF8);
            box->setPos(20, 20 + i * 60);
            auto *field = new TextField(root);
            TextFormat f;
            f.size = 20;
            f.color = TextFormat::rgb(0x2b2063);
            field->setDefaultTextFormat(f);
            // The field is a child of the root, not of its box, so it repeats the box's 60-unit
            // step and adds an inset of 6 and 4.
            field->setPos(26, 24 + i * 60);
            field->setBoxSize(290, 28);
            field->setInput(true);
            field->setDisplayAsPassword(i == 1);
            field->setText(i == 0 ? QStringLiteral("ann@example.org") : QStringLiteral("secret"));
        }
        QImage img;
        save(*root, QStringLiteral("input_fields.png"), &img);
        int dark = 0;
        for (int x = 26; x < 200; ++x)
            for (int y = 24; y < 52; ++y)
                dark += qGray(img.pixel(x, y)) < 120;
        // Only the first field's rows, 24 to 51, are counted. The text colour has a grey value of
        // 46 and the box one of 240, so the limit of 120 tells them apart.
        QVERIFY(dark > 50); // the typed text shows
    }
};

// QTEST_MAIN supplies the main function and the application object. The moc file has to be
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
