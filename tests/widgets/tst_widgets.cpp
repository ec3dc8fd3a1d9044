// The shared controls on a real stage, driven by real mouse input at their parts: the text
// buttons' hit areas, relabelling and restyling; the notice's growth and its one close event;
// the drop menu's geometry, tap rules, SetMenu and disarming; the footer's one filling and links.
#include "BtnBasic.h"
#include "BtnBasicWrap.h"
#include "Btn_CloseModule.h"
#include "CV_Event.h"
#include "DropMenu.h"
#include "Footer.h"
#include "GlobalVarContainer.h"
#include "MouseEvent.h"
#include "NoticeModule.h"
#include "NumerologyClock.h"
#include "Settings.h"
#include "SystemBrowser.h"
#include "TextField.h"
#include "WidgetStage.h"

#include <QSignalSpy>
#include <memory>

namespace {

// Picks the class that makeButton builds, so one data-driven test body can run the same checks on
// both kinds of button.
enum class Kind { Basic, Wrap };

// Returns the shared base type, so callers use titleField, hitArea and NUM without knowing the
// kind. The defaults give a black label of size 16 in style 1 with the tight hit area.
BasicButton *makeButton(Kind kind, const QString &label, quint32 color = 0, int style = 1,
                        qreal size = 16, bool bigHit = false, DisplayObject *parent = nullptr)
{
    if (kind == Kind::Wrap)
        return new BtnBasicWrap(label, color, style, size, bigHit, parent);
    return new BtnBasic(label, color, style, size, bigHit, parent);
}

// The mean colour of the clearly drawn pixels of an object (its label, on a clear back).
QColor inkOf(DisplayObject *object)
{
    // Format_ARGB32 keeps the colour channels unmultiplied by alpha, so the sums below work on the
    // drawn colours themselves.
    const QImage img = object->renderToImage(2).convertToFormat(QImage::Format_ARGB32);
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            // Drops the clear back and the soft edges of the glyphs, which would otherwise pull
            // the mean away from the label's colour.
            if (qAlpha(p) < 220)
                continue;
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++n;
        }
    // An object without a single pixel of alpha 220 or more gives an invalid QColor instead of a
    // division by zero.
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

// Counts the events of one type raised on a source.
struct Counter
{
    // Stands as the listening object for the handlers. As a QObject it also makes Counter
    // uncopyable, which matters because the handler holds this.
    QObject owner;
    int count = 0;
    QList<int> nums; // NUM of the current target, per event
    void listen(DisplayObject *source, const QString &type)
    {
        // Calls add up: listening to several sources sums their events in one count. NUM is read
        // when the event arrives, so a value set after listen() is the one recorded.
        source->addEventListener(type, &owner, [this](Event &e) {
            ++count;
            // An event whose current target is no DisplayObject still counts but adds no number,
            // so nums can be shorter than count.
            if (auto *d = dynamic_cast<DisplayObject *>(e.currentTarget()))
                nums << d->NUM;
        });
    }
};

// The highlight of a row is the tint of its back part: 0xDCDCDC when highlighted, 0xFFFFFF
// otherwise. A part without a tint would give an empty optional, which equals neither.
std::optional<QColor> rowTint(DropMenu *menu, int i)
{
    return menu->row(i)->part(QStringLiteral("back"))->tint();
}

// The number in each title is the row's index, so menuTitles(3) gives Row 0, Row 1 and Row 2, and
// a title can be checked against its position.
QStringList menuTitles(int n)
{
    QStringList t;
    for (int i = 0; i < n; ++i)
        t << QStringLiteral("Row %1").arg(i);
    return t;
}

} // namespace

// Lets Kind travel through the test data table. It has to stand at global scope, outside the
// unnamed namespace, and before the first use as a column type.
Q_DECLARE_METATYPE(Kind)

class TestWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so every run
    // starts from reset globals.
    void init()
    {
        GlobalVarContainer::Reset();
    }

    void buttonHitAreaFitsTheLabel_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("bigHit");
        QTest::newRow("basic") << Kind::Basic << false;
        QTest::newRow("basic, large hit area") << Kind::Basic << true;
        QTest::newRow("wrap") << Kind::Wrap << false;
        QTest::newRow("wrap, large hit area") << Kind::Wrap << true;
    }
    void buttonHitAreaFitsTheLabel()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, bigHit);
        WidgetStage s;
        BasicButton *btn = makeButton(kind, QStringLiteral("Add User"), 0, 1, 26, bigHit, s.root);
        btn->setPos(40, 60);
        QVERIFY(s.show(400, 300));
        QCOMPARE(btn->objectName(), kind == Kind::Wrap ? QStringLiteral("Btn_BasicWrap") : QStringLiteral("Btn_Basic"));
        QCOMPARE(btn->NUM, 0);

        TextField *title = btn->titleField();
        DisplayObject *back = btn->hitArea();
        QVERIFY(title && back);
        QCOMPARE(title->text(), QStringLiteral("Add User"));
        const QRectF label = title->boundsIn(btn);
        const QRectF hit = back->boundsIn(btn);
        QCOMPARE(hit.width(), label.width());
        // The large hit area adds 20 units of height and shares the label's centre, so it reaches
        // 10 units beyond the label above and below. A label 30 high gets an area 50 high.
        QCOMPARE(hit.height(), label.height() + (bigHit ? 20 : 0));
        QVERIFY(qAbs(hit.center().y() - label.center().y()) < 0.01);

        Counter clicks;
        clicks.listen(btn, MouseEvent::CLICK);
        // Set after listening and different from the initial 0, so the recorded 4 can only be the
        // button's own current number.
        btn->NUM = 4;
        s.click(back);
        QCOMPARE(clicks.count, 1);
        QCOMPARE(clicks.nums, QList<int>({4}));

        // 6 units above the label: inside the large hit area only.
        const QRectF onStage = title->boundsIn(nullptr);
        s.clickAt(QPointF(onStage.center().x(), onStage.top() - 6));
        // The count is a running total: the click on the label made it 1, and 6 units above lies
        // within the extra 10 only when bigHit is set.
        QCOMPARE(clicks.count, bigHit ? 2 : 1);
        // Beside the label: never.
        s.clickAt(QPointF(onStage.right() + 6, onStage.center().y()));
        // Only the height grows with bigHit, never the width, so a click 6 units to the side
        // leaves the total as it was.
        QCOMPARE(clicks.count, bigHit ? 2 : 1);
    }

    void changeTitleTakesTheAssetsOwnFormat()
    {
        WidgetStage s;
        BtnBasic *btn = new BtnBasic(QStringLiteral("Label"), 0xFFFFFF, 1, 30, false, s.root);
        QVERIFY(s.show(400, 200));
        TextField *title = btn->titleField();
        // Kept from the constructor's size 30 to compare with the height after ChangeTitle.
        const qreal bigHeight = title->textHeight();
        QVERIFY(inkOf(btn).lightness() > 230); // white 30
        QVERIFY(bigHeight > 33);

        // The text stays the same on purpose: any change in height or colour then comes from the
        // format alone.
        btn->ChangeTitle(QStringLiteral("Label"));
        QCOMPARE(title->text(), QStringLiteral("Label"));
        QVERIFY(inkOf(btn).lightness() < 90); // the asset's dark ink
        QVERIFY(title->textHeight() < bigHeight);
        QVERIFY(title->textHeight() > 22 && title->textHeight() < 30); // the asset's 22
        // ChangeTitle must refit the hit area too, or the smaller label would keep the area of the
        // size 30 one.
        QCOMPARE(btn->hitArea()->width(), title->width());
        QCOMPARE(btn->hitArea()->height(), title->height());

        // What the HTML sets wins over the asset's format.
        btn->ChangeTitle(QStringLiteral("<font color='#c9293c'>Red</font>"));
        const QColor red = inkOf(btn);
        // The markup asks for red 0xC9 = 201 and green 0x29 = 41. The limits leave room for
        // blended pixels, yet the asset's dark ink would fail the red one.
        QVERIFY(red.red() > 150 && red.green() < 90);
    }

    void changeStyleBringsBackTheConstructorLabel()
    {
        WidgetStage s;
        BtnBasic *btn = new BtnBasic(QStringLiteral("Core Name Numbers"), 0, 1, 24, false, s.root);
        btn->setPos(20, 20);
        QVERIFY(s.show(500, 200));
        TextField *title = btn->titleField();
        // Measured at the constructor's size 24, before ChangeTitle switches to the asset's
        // format, so the later comparison shows that ChangeStyle restores the size as well as the
        // text.
        const qreal height = title->textHeight();
        btn->ChangeTitle(QStringLiteral("Birthday Chart"));
        QCOMPARE(title->text(), QStringLiteral("Birthday Chart"));

        // The second argument is the frame to show. The label goes back to the constructor's text,
        // so a caller that wants another title must call ChangeTitle again afterwards.
        btn->ChangeStyle(0xC9293C, 2);
        QCOMPARE(btn->currentFrame(), 2);
        QCOMPARE(title->text(), QStringLiteral("Core Name Numbers"));
        QCOMPARE(title->textHeight(), height); // the size stays
        // Fetched after the style change, because each frame can bring its own background and a
        // pointer taken earlier need not be the one now in use.
        DisplayObject *back = btn->hitArea(); // frame 2's own background
        QVERIFY(back->isVisible());
        QCOMPARE(back->width(), title->width());
        QCOMPARE(back->height(), title->height());

        // The new colour: the label red above frame 2's accent bar.
        const QImage img = btn->renderToImage(1).convertToFormat(QImage::Format_ARGB32);
        // Red pixels are counted here instead of using inkOf, whose mean would mix the accent bar
        // into the label's colour.
        int red = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb p = img.pixel(x, y);
                // The condition adds 1 or 0 per pixel. The label colour 0xC9293C has red 201 and
                // green 41, so its solid pixels pass.
                red += qAlpha(p) > 200 && qRed(p) > 150 && qGreen(p) < 100;
            }
        QVERIFY(red > 40);

        Counter clicks;
        clicks.listen(btn, MouseEvent::CLICK);
        s.click(back);
        QCOMPARE(clicks.count, 1);

        btn->ChangeStyle(0, 1);
        QCOMPARE(btn->currentFrame(), 1);
        QCOMPARE(title->text(), QStringLiteral("Core Name Numbers"));
        QVERIFY(inkOf(btn).lightness() < 60);
    }

    void closeModuleIsOneButton()
    {
        WidgetStage s;
        auto *close = new Btn_CloseModule(s.root);
        close->setScale(1.4);
        close->setPos(100, 15);
        QVERIFY(s.show(300, 200));
        QCOMPARE(close->objectName(), QStringLiteral("Btn_CloseModule"));
        QVERIFY(close->findPart(QStringLiteral("back")));
        QVERIFY(close->buttonMode());
        // The reported width includes the object's own scale: 44 units at 1.4 give 61.6.
        QCOMPARE(close->width(), 44 * 1.4);
        Counter clicks;
        clicks.listen(close, MouseEvent::CLICK);
        s.click(close->part(QStringLiteral("back")));
        QCOMPARE(clicks.count, 1);
    }

    void noticeGrowsWithItsText()
    {
        const QString shortText = QStringLiteral("Version 2.1 is out.");
        QString longText;
        for (int i = 0; i < 8; ++i)
            longText += QStringLiteral("A new version of Corvane is ready with fresh readings. ");
        // Starting at 0 makes the first pass ask only for a positive height; the second then needs
        // the long text to give a taller back than the short one.
        qreal previous = 0;
        for (const QString &text : {shortText, longText}) {
            NoticeModule notice(text);
            TextField *title = notice.titleField();
            DisplayObject *back = notice.part(QStringLiteral("back"));
            DisplayObject *rim = notice.part(QStringLiteral("rim"));
            QCOMPARE(title->boxWidth(), 380.0); // wraps, never widens
            // The back ends 20 units below the title, and the rim is 2 units higher than the back.
            // A title at y 30 with height 100 would give a back of 150 and a rim of 152.
            QVERIFY(qAbs(back->height() - (title->y() + title->height() + 20)) < 0.01);
            QVERIFY(qAbs(rim->height() - (back->height() + 2)) < 0.01);
            QVERIFY(rim->boundsIn(&notice).bottom() > back->boundsIn(&notice).bottom());
            QVERIFY(title->boundsIn(&notice).bottom() < back->boundsIn(&notice).bottom());
            QVERIFY(back->height() > previous);
            previous = back->height();
        }
    }

    void noticeClosesOnceOnAPress()
    {
        WidgetStage s;
        auto *notice = new NoticeModule(QStringLiteral("There is an <b>update</b>."), s.root);
        notice->setPos(40, 40);
        QVERIFY(s.show(600, 400));
        QCOMPARE(notice->objectName(), QStringLiteral("Notice_Module"));
        Counter closes;
        closes.listen(notice, CV_Event::CLOSE_MODULE);
        DisplayObject *close = notice->part(QStringLiteral("btn_close"));

        // A full click, press included, so this shows that a press closes the notice only on the
        // close button.
        s.click(notice->titleField()); // the text is no close button
        QCOMPARE(closes.count, 0);

        // The press alone closes (no release needed).
        QTest::mousePress(s.stage.viewport(), Qt::LeftButton, {}, WidgetStage::centreOf(close).toPoint());
        QCOMPARE(closes.count, 1);
        QTest::mouseRelease(s.stage.viewport(), Qt::LeftButton, {}, WidgetStage::centreOf(close).toPoint());
        // The earlier release ends the first press, so this is a fresh one on the same button. The
        // total stays 1 because the notice raises its close event a single time.
        s.press(close);
        QCOMPARE(closes.count, 1);
    }

    void dropMenuGeometry()
    {
        DropMenu menu(menuTitles(10));
        QCOMPARE(menu.objectName(), QStringLiteral("DropMenu"));
        QCOMPARE(menu.rowCount(), 10);
        DisplayObject *back = menu.part(QStringLiteral("back"));
        QCOMPARE(back->width(), 340.0);
        // Rows are 69 units apart with one unit of margin at top and bottom: 10 * 69 + 2 = 692.
        // The last row, index 9, starts at 9 * 69 + 1 = 622.
        QCOMPARE(back->height(), 692.0);
        QCOMPARE(menu.height(), 692.0);
        for (int i = 0; i < 10; ++i) {
            Sprite *row = menu.row(i);
            QCOMPARE(row->objectName(), QStringLiteral("DropMenuButton"));
            QCOMPARE(row->NUM, i);
            QCOMPARE(row->pos(), QPointF(1, i * 69 + 1));
            QCOMPARE(row->textPart(QStringLiteral("title_txt"))->text(), QStringLiteral("Row %1").arg(i));
            QVERIFY(row->boundsIn(&menu).right() <= 340);
        }
        // A new menu selects and highlights row 0 by itself, before any SetMenu call.
        QCOMPARE(menu.SELECTED, 0);
        QCOMPARE(rowTint(&menu, 0), std::optional<QColor>(QColor(0xDCDCDC)));
        for (int i = 1; i < 10; ++i)
            QCOMPARE(rowTint(&menu, i), std::optional<QColor>(QColor(0xFFFFFF)));
    }

    // Each row names the index given to SetMenu, the row tapped, whether an event is expected and
    // which row is tinted afterwards. Selection and highlight can part: from 2, a tap on 3 makes
    // SELECTED 3 while row 2 stays tinted.
    void dropMenuTapRules_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<bool>("raised");
        QTest::addColumn<int>("highlight");
        QTest::newRow("the selected row: nothing") << 0 << 0 << false << 0;
        QTest::newRow("another row moves the highlight") << 0 << 2 << true << 2;
        QTest::newRow("the last row") << 4 << 9 << true << 9;
        QTest::newRow("row 3 keeps the highlight") << 2 << 3 << true << 2;
        QTest::newRow("row 6 keeps the highlight") << 0 << 6 << true << 0;
        QTest::newRow("row 7 keeps the highlight") << 5 << 7 << true << 5;
        QTest::newRow("row 8 keeps the highlight") << 1 << 8 << true << 1;
    }
    void dropMenuTapRules()
    {
        QFETCH(int, start);
        QFETCH(int, tapped);
        QFETCH(bool, raised);
        QFETCH(int, highlight);
        WidgetStage s;
        auto *menu = new DropMenu(menuTitles(10), s.root);
        // The stage must be taller than the menu's 692 units, or a click on the last row would
        // miss the window.
        QVERIFY(s.show(400, 720));
        // Called before the listeners are added, so the counts cover taps alone.
        menu->SetMenu(start);
        Counter picks;
        QObject reader;
        // Read inside the handler to prove that SELECTED already holds the new row when the event
        // is raised. The start value -1 is no row index.
        int selectedAtEvent = -1;
        menu->addEventListener(CV_Event::ITEM_SELECTED, &reader, [&](Event &) { selectedAtEvent = menu->SELECTED; });
        picks.listen(menu, CV_Event::ITEM_SELECTED);

        s.click(menu->row(tapped));
        QCOMPARE(picks.count, raised ? 1 : 0);
        QCOMPARE(menu->SELECTED, tapped);
        if (raised)
            QCOMPARE(selectedAtEvent, tapped);
        // Checks all rows, so a highlight left behind on the old row fails as surely as a missing
        // one.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(rowTint(menu, i), std::optional<QColor>(QColor(i == highlight ? 0xDCDCDC : 0xFFFFFF)));

        // A second tap on the row now selected raises nothing.
        s.click(menu->row(tapped));
        // The tap rule compares with SELECTED, not with the highlight, so this also holds for rows
        // 3, 6, 7 and 8, which are selected without being tinted.
        QCOMPARE(picks.count, raised ? 1 : 0);
    }

    void dropMenuSetMenuAndDisarming()
    {
        WidgetStage s;
        auto *menu = new DropMenu(menuTitles(9), s.root);
        QVERIFY(s.show(400, 700));
        Counter picks;
        picks.listen(menu, CV_Event::ITEM_SELECTED);

        menu->SetMenu(6); // SetMenu highlights even the rows a tap leaves alone
        QCOMPARE(menu->SELECTED, 6);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(rowTint(menu, i), std::optional<QColor>(QColor(i == 6 ? 0xDCDCDC : 0xFFFFFF)));
        // SetMenu has already made row 6 the selected one, so tapping it counts as a repeat and
        // raises nothing.
        s.click(menu->row(6));
        QCOMPARE(picks.count, 0);

        // Disarming stops taps from having any effect but keeps the current selection and tints,
        // as the checks after the tap on row 2 show.
        menu->RemoveEvents();
        s.click(menu->row(2));
        QCOMPARE(picks.count, 0);
        QCOMPARE(menu->SELECTED, 6);
        QCOMPARE(rowTint(menu, 2), std::optional<QColor>(QColor(0xFFFFFF)));

        menu->AddEvents();
        menu->AddEvents(); // arming twice still raises once per tap
        s.click(menu->row(2));
        QCOMPARE(picks.count, 1);
        QCOMPARE(menu->SELECTED, 2);
        QCOMPARE(rowTint(menu, 2), std::optional<QColor>(QColor(0xDCDCDC)));
    }

    void footerIsFilledOnce()
    {
        // Fixes the date before init() writes the rights line, so the expected year 2031 does not
        // depend on the day the test runs.
        NumerologyClock::SetDefault(NumerologyClock::Fixed(QDate(2031, 5, 4)));
        WidgetStage s;
        auto *footer = new Footer(s.root);
        footer->setY(100);
        QVERIFY(s.show(700, 200));
        GlobalVarContainer::MainStage = &s.stage;
        QCOMPARE(footer->objectName(), QStringLiteral("Footer_Base"));
        // Construction alone leaves the footer without links or text; init() fills it.
        QVERIFY(footer->links().isEmpty());
        TextField *copy = footer->textPart(QStringLiteral("copy_txt"));
        QVERIFY(copy->text().isEmpty());

        // Repeated calls must leave the same two links and the same text: a second filling would
        // show up as four links.
        for (int call = 0; call < 3; ++call) {
            footer->init();
            const QList<BtnBasic *> links = footer->links();
            QCOMPARE(links.size(), 2);
            QCOMPARE(links[0]->titleField()->text(), QStringLiteral("Privacy Policy"));
            QCOMPARE(links[0]->NUM, 3);
            QCOMPARE(links[1]->titleField()->text(), Settings::value(Settings::PAGE_HOME_NAME));
            QCOMPARE(links[1]->NUM, 1);
            QCOMPARE(copy->text(), QStringLiteral("© 2031 All rights reserved."));
        }
        NumerologyClock::ResetDefault();

        // The links sit in a row at the bar's right, 25 apart, 20 from the edge, centred, clear
        // of the rights line.
        const QRectF bar = footer->part(QStringLiteral("back"))->boundsIn(footer);
        const QList<BtnBasic *> links = footer->links();
        const QRectF first = links[0]->boundsIn(footer);
        const QRectF second = links[1]->boundsIn(footer);
        QVERIFY(qAbs(second.left() - first.right() - 25) < 0.5);
        QVERIFY(qAbs(bar.right() - 20 - second.right()) < 0.5);
        QVERIFY(qAbs(first.center().y() - bar.center().y()) < 0.5);
        QVERIFY(bar.contains(first) && bar.contains(second));
        QVERIFY(copy->boundsIn(footer).right() + 16 < first.left());

        // Resizes are recorded from the shared stage size.
        GlobalVarContainer::ScreenW = 700;
        GlobalVarContainer::ScreenH = 260;
        // The shared size is written first because the footer takes its numbers from there when
        // the stage resizes. The check retries, since the resize may reach the footer only after
        // events are processed.
        s.stage.resize(700, 260);
        QTRY_COMPARE(footer->stageHeight(), 260.0);
        QCOMPARE(footer->stageWidth(), 700.0);
    }

    void footerLinks()
    {
        WidgetStage s;
        auto *footer = new Footer(s.root);
        QVERIFY(s.show(700, 100));
        footer->init();
        QList<QUrl> opened;
        // Replaces the opening of a browser with a recorder that reports success. It refers to a
        // local list, so it must be taken out again before the test ends.
        SystemBrowser::setOpener([&](const QUrl &url) {
            opened << url;
            return true;
        });
        QSignalSpy pages(footer, &Footer::showPageRequested);
        const QList<BtnBasic *> links = footer->links();

        // No main interface yet: "Privacy Policy" does nothing.
        s.click(links[0]->hitArea());
        QCOMPARE(pages.count(), 0);
        QVERIFY(opened.isEmpty());

        // A bare QObject is enough: the first link needs MAIN_INTERFACE to be set, then asks for
        // the page through the signal.
        QObject mainInterface;
        GlobalVarContainer::MAIN_INTERFACE = &mainInterface;
        s.click(links[0]->hitArea());
        QCOMPARE(pages.count(), 1);
        // The signal carries the page number, which is the NUM of the tapped link: 3 for Privacy
        // Policy.
        QCOMPARE(pages.at(0).at(0).toInt(), 3);
        QVERIFY(opened.isEmpty());

        // This link goes to the browser instead of raising the signal, so the page count stays at
        // the 1 reached before.
        s.click(links[1]->hitArea());
        QCOMPARE(opened, QList<QUrl>({QUrl(Settings::value(Settings::PAGE_HOME))}));
        QCOMPARE(pages.count(), 1);
        SystemBrowser::setOpener({});
        // Clears the shared pointer while the local object it refers to still exists.
        GlobalVarContainer::MAIN_INTERFACE = nullptr;
    }
};

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
