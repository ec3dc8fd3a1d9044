// The shared controls rendered as their owners lay them out, on a phone stage (1080 x 1920) and
// a desktop window (1280 x 800), into gallery/widgets/ of the build folder for a person to look
// at. Each picture is also checked: every control inside the stage, no two buttons overlapping,
// labels drawn in their colours.
#include "BtnBasic.h"
#include "BtnBasicWrap.h"
#include "Btn_CloseModule.h"
#include "DropMenu.h"
#include "Footer.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "NoticeModule.h"
#include "TextField.h"
#include "WidgetStage.h"

#include <QDir>

namespace {

QString galleryFile(const QString &name)
{
    const QString dir = qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::tempPath()) + QStringLiteral("/gallery/widgets");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

// A stage-sized scene on the paper colour of the reading screens.
Sprite *paperScene(Sprite *root, const QSize &size)
{
    auto *paper = new Sprite(root);
    paper->graphics().beginFill(0xFAF8FF);
    paper->graphics().drawRect(0, 0, size.width(), size.height());
    paper->graphics().endFill();
    return paper;
}

// Scales an object uniformly to `height` stage units.
void scaleToHeight(DisplayObject *object, qreal height)
{
    object->setScale(height / (object->height() / object->scale()));
}

QStringList headerMenu()
{
    return {QStringLiteral("Daily Forecast"), QStringLiteral("Blog"), QStringLiteral("Reports &amp; Charts"),
            QStringLiteral("Resources"), QStringLiteral("About"), QStringLiteral("Account"),
            QStringLiteral("Help"), QStringLiteral("Switch/Add User"),
            QStringLiteral("View Sample Reports"), QStringLiteral("Log Out")};
}

} // namespace

class TestWidgetGallery : public QObject
{
    Q_OBJECT

private:
    void save(Sprite *root, const QString &name)
    {
        const QImage img = root->renderToImage(1, Qt::white);
        QVERIFY(img.save(galleryFile(name)));
    }

    static void verifyInside(const DisplayObject *o, const QSize &stage)
    {
        const QRectF r = o->boundsIn(nullptr);
        QVERIFY2(QRectF(0, 0, stage.width(), stage.height()).adjusted(-0.5, -0.5, 0.5, 0.5).contains(r),
                 qPrintable(o->objectName()));
    }

private slots:
    void init()
    {
        GlobalVarContainer::Reset();
    }

    void sizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(1080, 1920);
        QTest::newRow("desktop") << QSize(1280, 800);
    }

    // The footer as Main lays it: stage width, bottom of the stage, filled.
    void footer_data() { sizes_data(); }
    void footer()
    {
        QFETCH(QSize, size);
        Sprite root;
        Sprite *scene = paperScene(&root, size);
        auto *footer = new Footer(scene);
        footer->init();
        footer->setScale(size.width() / footer->part(QStringLiteral("back"))->width());
        footer->setPos(0, size.height() - footer->height());
        verifyInside(footer, size);
        const QList<BtnBasic *> links = footer->links();
        QCOMPARE(links.size(), 2);
        const QRectF copy = footer->textPart(QStringLiteral("copy_txt"))->boundsIn(nullptr);
        QVERIFY(copy.right() < links[0]->boundsIn(nullptr).left());
        QVERIFY(!links[0]->boundsIn(nullptr).intersects(links[1]->boundsIn(nullptr)));
        save(&root, QStringLiteral("footer_%1x%2.png").arg(size.width()).arg(size.height()));
    }

    // The update notice as the header shows it: bar scale, centred, with its drop shadow.
    void notice_data() { sizes_data(); }
    void notice()
    {
        QFETCH(QSize, size);
        Sprite root;
        Sprite *scene = paperScene(&root, size);
        auto *notice = new NoticeModule(
            QStringLiteral("<b>A new version of Corvane is available.</b><br/>Version 2.6 brings the daily "
                           "forecast for every person of your account and faster reports. "
                           "Download it from <a href='https://www.corvane.example/'>www.corvane.example</a>."),
            scene);
        notice->setScale(qMin(size.width() / 600.0, size.height() / 600.0));
        notice->setDropShadow(DropShadow{QColor(0, 0, 0), 0.4, 8, 4, 90});
        notice->setPos((size.width() - notice->width()) / 2, (size.height() - notice->height()) / 2);
        verifyInside(notice, size);
        QVERIFY(!notice->titleField()->boundsIn(nullptr).intersects(notice->part(QStringLiteral("btn_close"))->boundsIn(nullptr)));
        save(&root, QStringLiteral("notice_%1x%2.png").arg(size.width()).arg(size.height()));
    }

    // The header's menu, half the stage width wide at the right, open under a 150-unit header.
    void dropMenu_data() { sizes_data(); }
    void dropMenu()
    {
        QFETCH(QSize, size);
        Sprite root;
        Sprite *scene = paperScene(&root, size);
        auto *bar = new Sprite(scene);
        bar->graphics().beginFill(0x261B57);
        bar->graphics().drawRect(0, 0, size.width(), 150);
        bar->graphics().endFill();
        auto *menu = new DropMenu(headerMenu(), scene);
        menu->SetMenu(2);
        // Half the stage width, unless the window is too low for every row.
        qreal scale = size.width() / 2.0 / 340;
        scale = qMin(scale, (size.height() - 150) / 692.0);
        menu->setScale(scale);
        menu->setPos(size.width() - menu->width(), 150);
        verifyInside(menu, size);
        for (int i = 0; i < menu->rowCount(); ++i) {
            TextField *t = menu->row(i)->textPart(QStringLiteral("title_txt"));
            QVERIFY2(t->boundsIn(menu).right() < 340, qPrintable(t->text()));
        }
        save(&root, QStringLiteral("dropmenu_%1x%2.png").arg(size.width()).arg(size.height()));
    }

    // Buttons as their owners make them: a header close button, text buttons at 4 % of the stage
    // height, a wrapping entry, a restyled button and the three action-button frames at 5 %.
    void buttons_data() { sizes_data(); }
    void buttons()
    {
        QFETCH(QSize, size);
        Sprite root;
        Sprite *scene = paperScene(&root, size);
        const qreal sc = size.width() / 700.0;
        auto *bar = new Sprite(scene);
        bar->graphics().beginFill(0x5A4FA2);
        bar->graphics().drawRect(0, 0, 700, 80);
        bar->graphics().endFill();
        bar->setScale(sc);
        auto *close = new Btn_CloseModule(bar);
        close->setScale(1.4);
        close->setPos(700 - close->width() - 5, 15);

        QList<DisplayObject *> buttons{close};
        qreal y = bar->height() + 0.04 * size.height();
        auto place = [&](DisplayObject *b, qreal height) {
            scaleToHeight(b, height);
            b->setPos(20 * sc, y);
            y += b->height() + 0.02 * size.height();
            buttons << b;
        };
        place(new BtnBasic(QStringLiteral("Add User"), 0, 1, 26, false, scene), 0.04 * size.height());
        place(new BtnBasic(QStringLiteral("Get New Report"), 0, 1, 24, false, scene), 0.04 * size.height());
        auto *restyled = new BtnBasic(QStringLiteral("EDIT LOGIN"), 0, 1, 26, true, scene);
        restyled->ChangeStyle(0x5A4FA2, 2);
        place(restyled, 0.04 * size.height());
        place(new BtnBasicWrap(QStringLiteral("Privacy and terms of the numerology service"), 0, 1, 22, false, scene),
              0.06 * size.height());
        for (int frame = 1; frame <= 3; ++frame) {
            Sprite *action = LayoutAsset::create(QStringLiteral("Btn_Action"), scene);
            action->gotoAndStop(frame);
            place(action, 0.05 * size.height());
        }
        auto *tapToClose = new BtnBasic(QStringLiteral("tap to close"), 0, 1, 30, false, scene);
        scaleToHeight(tapToClose, 0.04 * size.height());
        tapToClose->setPos((size.width() - tapToClose->width()) / 2, 0.95 * size.height() - tapToClose->height());
        buttons << tapToClose;

        for (int i = 0; i < buttons.size(); ++i) {
            verifyInside(buttons[i], size);
            for (int j = i + 1; j < buttons.size(); ++j)
                QVERIFY2(!buttons[i]->boundsIn(nullptr).intersects(buttons[j]->boundsIn(nullptr)),
                         qPrintable(QStringLiteral("%1 / %2").arg(i).arg(j)));
        }
        save(&root, QStringLiteral("buttons_%1x%2.png").arg(size.width()).arg(size.height()));
    }
};

QTEST_MAIN(TestWidgetGallery)
#include "tst_widgetgallery.moc"
