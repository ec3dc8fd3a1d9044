// Every screen of the tabs and pages rendered at phone (1080 x 1920) and desktop (1280 x 800)
// sizes into gallery/pages/ of the build folder for a person to look at; each shot is also
// checked: its named parts inside the stage and no two buttons overlapping.
#include "PagesScene.h"

#include "AboutInterface.h"
#include "AdModule.h"
#include "ContentCopy.h"
#include "BlogModule.h"
#include "NewsModule.h"
#include "PageModule.h"
#include "ReadingsInterface.h"
#include "ResourceModule.h"
#include "ReadingsSlider.h"

// Builds each screen on a fresh scene, lets it settle, checks its layout and then saves a picture
// of it. Each test runs once per stage size from one shared table of rows. Two helpers carry the
// checks: one tests a list of roots, the other tests a single root and takes the shot. Screens
// with content beyond their visible area are checked by selected parts, because their hidden
// content may lie outside the stage. One service feeds all tests except the blog, which switches
// the client to its own service and back again.
class TestPagesGallery : public QObject
{
    Q_OBJECT

    PagesScene scene;
    ReadingHost host;
    ServiceProcess service;

    // A failed QVERIFY2 leaves only this helper. The test is marked as failed, but the caller goes
    // on, so checkLayout() still takes its shot of a faulty layout.
    void checkParts(const QString &name, const QList<const DisplayObject *> &roots)
    {
        for (const DisplayObject *root : roots) {
            const QStringList outside = ScenePath::partsOutsideStage(scene.stage.get(), root);
            QVERIFY2(outside.isEmpty(), qPrintable(name + ": outside the stage: " + outside.join(", ")));
            const QStringList overlaps = ScenePath::overlappingButtons(scene.stage.get(), root);
            QVERIFY2(overlaps.isEmpty(), qPrintable(name + ": overlapping buttons: " + overlaps.join(", ")));
        }
    }
    void checkLayout(const QString &name, const DisplayObject *root = nullptr)
    {
        // banners() names no root, so the list then holds a single null entry.
        checkParts(name, {root});
        QVERIFY(scene.shot(name));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(PagesScene::loadMenu());
        GlobalVarContainer::MAIN_INTERFACE = &host;
        QVERIFY(service.start());
        service.useForClient();
        // The pages are fetched from the service, so it must be running and chosen for the client
        // first.
        QVERIFY(PagesScene::loadPages());
    }
    void cleanup() { scene.close(); }

    void sizes_data()
    {
        // Shared by the _data slots below. Qt Test does not run a slot ending in _data as a test,
        // so no test called "sizes" is needed.
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(1080, 1920);
        QTest::newRow("desktop") << QSize(1280, 800);
    }

    void readings_data() { sizes_data(); }
    void readings()
    {
        QFETCH(QSize, size);
        scene.open(size.width(), size.height());
        auto *tab = new ReadingsInterface;
        tab->setY(GlobalVarContainer::HEADER_HEIGHT);
        scene.root->addChild(tab);
        QVERIFY(SceneInput::waitFor([&] { return SceneInput::isStill(tab); }));
        checkLayout(QStringLiteral("readings-list"), tab);
        for (int slide : {0, 7, 5}) {
            tab->slider()->ShowSlide(slide);
            // The slider belongs to the tab but is shown on the root, above the tab, and has to
            // stand still before it is checked and shot.
            scene.root->addChild(tab->slider());
            QVERIFY(SceneInput::waitFor([&] { return SceneInput::isStill(tab->slider()); }));
            // The strip holds every slide side by side; the one shown and the fixed parts count.
            ReadingsSlider *slider = tab->slider();
            checkParts(QStringLiteral("readings-slide%1").arg(slide),
                       {slider->slide(slide), slider->closeButton(), slider->findPart("TitleText")});
            QVERIFY(ScenePath::overlappingButtons(scene.stage.get(), slider).isEmpty());
            QVERIFY(scene.shot(QStringLiteral("readings-slide%1").arg(slide)));
        }
    }

    void blog_data() { sizes_data(); }
    void blog()
    {
        QFETCH(QSize, size);
        scene.open(size.width(), size.height());
        // The second post of this content has no picture.
        ContentCopy content;
        QVERIFY(content.make());
        // The first argument is a pattern, hence the escaped brackets. Emptying the image element
        // is what leaves the second post without a picture.
        QVERIFY(content.editSite("<image><!\\[CDATA\\[personal_year.jpg\\]\\]></image>", "<image></image>"));
        ServiceProcess blogService;
        QVERIFY(blogService.start(0, content.path()));
        blogService.useForClient();
        auto *blog = new BlogModule(GlobalVarContainer::INTERFACE_HEIGHT);
        blog->setY(GlobalVarContainer::HEADER_HEIGHT);
        scene.root->addChild(blog);
        blog->init();
        // init() only starts the request, so the reply is awaited here and the picture, which may
        // come later, separately below.
        QVERIFY(SceneInput::waitFor([&] { return blog->replyRead(); }, 10000));
        // The post is seen through its mask: the mask and the fixed parts count.
        const QList<const DisplayObject *> parts = {blog->part("header"), blog->part("btn_prev"), blog->part("btn_next"),
                                                    blog->part("mask"), blog->part("line"), blog->scroller()};
        QVERIFY(SceneInput::waitFor([&] { return blog->pictureShown(); }, 10000));
        QVERIFY(SceneInput::waitFor([&] { return SceneInput::isStill(blog); }));
        checkParts(QStringLiteral("blog-picture"), parts);
        QVERIFY(ScenePath::overlappingButtons(scene.stage.get(), blog).isEmpty());
        QVERIFY(scene.shot(QStringLiteral("blog-picture")));
        QVERIFY(SceneInput::tap(scene.stage.get(), "Blog_Post_Module/btn_next"));
        QVERIFY(SceneInput::waitFor([&] { return SceneInput::isStill(blog); }));
        // The next button led to the second post, so the first post's picture must be gone by now.
        QVERIFY(!blog->pictureShown());
        checkParts(QStringLiteral("blog-text"), parts);
        QVERIFY(scene.shot(QStringLiteral("blog-text")));
        delete blog;
        // blogService ends with this function, so the client is pointed back at the shared service
        // for the tests that follow.
        service.useForClient();
    }

    void pages_data() { sizes_data(); }
    void pages()
    {
        QFETCH(QSize, size);
        scene.open(size.width(), size.height());
        auto *page = new PageModule(3);
        scene.root->addChild(page);
        checkLayout(QStringLiteral("page-privacy"), page);
        // Each full page is removed before the next is added, so that a shot shows one screen
        // only. The last one is left to cleanup().
        delete page;
        auto *resource = new ResourceModule;
        scene.root->addChild(resource);
        checkLayout(QStringLiteral("page-resources"), resource);
        delete resource;
        auto *about = new AboutInterface;
        about->setY(GlobalVarContainer::HEADER_HEIGHT);
        scene.root->addChild(about);
        checkLayout(QStringLiteral("about"), about);
    }

    void banners_data() { sizes_data(); }
    void banners()
    {
        QFETCH(QSize, size);
        scene.open(size.width(), size.height());
        GlobalVarContainer::AFFILIATE_ID = 9;
        auto *news = new NewsModule;
        auto *ad = new AdModule;
        // The casts give the braced list one common element type, which the loop needs to deduce
        // its own.
        for (Sprite *banner : {static_cast<Sprite *>(news), static_cast<Sprite *>(ad)}) {
            // The banner fills the width unless that makes it higher than 30% of the stage,
            // counting it as 600 x 150. Phone: min(1.8, 3.84) = 1.8 and x = 0. Desktop: min(2.13,
            // 1.6) = 1.6 and x = (1280 - 960) / 2 = 160.
            banner->setScale(qMin(size.width() / 600.0, size.height() * 0.3 / 150));
            banner->setX((size.width() - 600 * banner->scale()) / 2);
            scene.root->addChild(banner);
        }
        news->setY(size.height() * 0.2);
        // The second banner is placed from the height of the first, so the scaling above has to
        // come before this.
        ad->setY(news->y() + news->height() + 40);
        news->init();
        ad->init();
        // Both banners must report ready before the shot, within ten seconds.
        QVERIFY(SceneInput::waitFor([&] { return news->armed() && ad->armed(); }, 10000));
        checkLayout(QStringLiteral("banners"));
    }
};

QTEST_MAIN(TestPagesGallery)
#include "tst_pagesgallery.moc"
