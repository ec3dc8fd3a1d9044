// The four history lists in a real scene: rows in entry order as each kind shows them, the
// exact fit that starts scrolling, LIST_LOADED inside LoadList, taps that keep answering, the
// thumb moving the rows and bringing them back to the list's start, the wheel only where the
// kind allows it, and pictures of every kind at a phone and a desktop size.
#include "AccountScene.h"
#include "HistoryList.h"
#include "PScroller.h"
#include "Tween.h"

#include <QWheelEvent>
#include <functional>

namespace {

using Maker = std::function<HistoryList *(const QVariantList &, qreal, DisplayObject *)>;

struct Kind
{
    const char *name;
    Maker make;
    QVariantList (*entries)(int n);
};

QVariantList partners(int n)
{
    QVariantList out;
    for (int i = 0; i < n; ++i)
        out << QVariantMap{{"first_name", "Lee"}, {"middle_name", ""}, {"last_name", "Park"},
                           {"cfirst_name", QStringLiteral("Partner %1").arg(i)}, {"cmiddle_name", ""},
                           {"clast_name", i == 1 ? "" : "<i>Park</i>"}, {"user_name", "lee"},
                           {"gender", i % 2}, {"dob", QStringLiteral("4/%1/1990").arg(i + 1)}};
    return out;
}
QVariantList pairs(int n)
{
    QVariantList out;
    for (int i = 0; i < n; ++i)
        out << QVariant(QVariantList{QStringLiteral("Name %1 & Co").arg(i), i % 2});
    return out;
}
QVariantList names(int n)
{
    QVariantList out;
    for (int i = 0; i < n; ++i)
        out << QStringLiteral("Business %1 <b>Ltd</b>").arg(i);
    return out;
}
QVariantList readings(int n)
{
    QVariantList out;
    for (int i = 0; i < n; ++i)
        out << QVariantMap{{"rep_date", QStringLiteral("2/%1/2026").arg(i + 1)}, {"numbers", "123456789"}};
    return out;
}

const QList<Kind> &kinds()
{
    static const QList<Kind> k = {
        {"PurchasedList", [](const QVariantList &e, qreal h, DisplayObject *p) -> HistoryList * { return new PurchasedList(e, h, p); }, partners},
        {"PurchasedPeopleNamesList", [](const QVariantList &e, qreal h, DisplayObject *p) -> HistoryList * { return new PurchasedPeopleNamesList(e, h, p); }, pairs},
        {"PurchaseNamesList", [](const QVariantList &e, qreal h, DisplayObject *p) -> HistoryList * { return new PurchaseNamesList(e, h, p); }, names},
        {"SimpleList", [](const QVariantList &e, qreal h, DisplayObject *p) -> HistoryList * { return new SimpleList(e, h, p); }, readings},
    };
    return k;
}

// The height of n rows of a kind, measured on a list that never scrolls.
qreal rowsHeight(const Kind &kind, int n, DisplayObject *parent)
{
    HistoryList *probe = kind.make(kind.entries(n), 1e6, parent);
    probe->LoadList();
    const qreal h = probe->holderObject()->height();
    delete probe;
    return h;
}

} // namespace

class TestHistoryLists : public QObject
{
    Q_OBJECT

private:
    AccountScene s;

private slots:
    void initTestCase() { GlobalVarContainer::Reset(); }
    void cleanup() { s.t.close(); }

    void geometryAndScrollingOfEveryKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("fit"); // empty, exact (rows as high as the visible height), less (one unit more room)
        for (int k = 0; k < kinds().size(); ++k)
            for (const char *fit : {"empty", "exact", "less"})
                QTest::addRow("%s %s", kinds().at(k).name, fit) << k << QString(fit);
    }
    void geometryAndScrollingOfEveryKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, fit);
        const Kind &k = kinds().at(kind);
        s.t.open(1080, 1920);
        const int n = fit == "empty" ? 0 : 5;
        qreal visible = HistoryList::kDefaultHeight;
        if (n > 0)
            visible = rowsHeight(k, n, s.t.root) + (fit == "less" ? 1 : 0);
        HistoryList *list = k.make(k.entries(n), visible, s.t.root);
        int loaded = 0;
        list->addEventListener(CV_Event::LIST_LOADED, s.t.root, [&](Event &) { ++loaded; });
        list->LoadList();
        QCOMPARE(loaded, 1); // raised inside LoadList
        QVERIFY(ScenePath::findText(s.stage(), "Previous Purchases"));
        QCOMPARE(list->rows().size(), n);
        const bool scrolls = fit == "exact";
        QCOMPARE(list->SCROLLING, scrolls);
        QCOMPARE(list->listMask != nullptr, scrolls);
        QCOMPARE(list->scroller()->isVisible() && list->scroller()->parentObject() == list, scrolls);
        QCOMPARE(list->holderObject()->y(), list->listStart());
        // Rows exactly as high as the visible height scroll with nothing to move yet.
        if (scrolls)
            QCOMPARE(list->scroller()->ScrollAmnt, 0.0);
    }

    void rowsShowTheirEntriesAndStayArmed_data()
    {
        QTest::addColumn<int>("kind");
        for (int k = 0; k < kinds().size(); ++k)
            QTest::addRow("%s", kinds().at(k).name) << k;
    }
    void rowsShowTheirEntriesAndStayArmed()
    {
        QFETCH(int, kind);
        const Kind &k = kinds().at(kind);
        for (const QSize size : {QSize(1080, 1920), QSize(1280, 800)}) {
            s.t.open(size.width(), size.height());
            // The owner's paper page behind the list.
            auto *page = new Sprite(s.t.root);
            page->graphics().beginFill(0xFAF8FF);
            page->graphics().drawRect(0, 0, size.width(), size.height());
            page->graphics().endFill();
            const QVariantList entries = k.entries(8);
            // The owners' visible height: the stage less a header, 170 and a button.
            HistoryList *list = k.make(entries, size.height() - 120 - 170 - 60, s.t.root);
            list->setPos(20, 120);
            list->LoadList();
            int reports = 0;
            list->addEventListener(CV_Event::GET_REPORT, s.t.root, [&](Event &) { ++reports; });
            const QList<DisplayObject *> rows = list->rows();
            QCOMPARE(rows.size(), 8);
            // Rows in entry order, with the kind's spacing.
            const qreal gap = list->style().rowGap;
            QCOMPARE(rows.at(1)->y() - rows.at(0)->y(), rows.at(0)->height() + gap);
            QCOMPARE(rows.at(0)->x(), 0.0);
            if (list->style().scaleToWidth)
                QVERIFY(qAbs(rows.at(0)->width() - size.width() * 0.8) < 1);
            // What each kind shows, as text.
            switch (kind) {
            case 0:
                QVERIFY(ScenePath::findText(s.stage(), "Partner 0 <i>Park</i>"));
                QCOMPARE(rows.at(1)->textPart("uname_txt")->text(), QString("Partner 1 "));
                QCOMPARE(rows.at(0)->textPart("dob_txt")->text(), QString("4/1/1990"));
                QCOMPARE(rows.at(0)->part("avatar")->currentFrame(), 1);
                QCOMPARE(rows.at(1)->part("avatar")->currentFrame(), 2);
                break;
            case 1:
            case 2:
                QCOMPARE(rows.at(0)->textPart("dob_txt")->text(), kind == 1 ? QString("Name 0 & Co") : QString("Business 0 <b>Ltd</b>"));
                QCOMPARE(rows.at(0)->textPart("uname_txt")->text(), QString());
                QCOMPARE(rows.at(1)->part("avatar")->currentFrame(), 1);
                break;
            default:
                QVERIFY(ScenePath::findText(s.stage(), "2/1/2026"));
                break;
            }
            QVERIFY(ScenePath::partsOutsideStage(s.stage(), list).isEmpty());
            QVERIFY(s.shot(QStringLiteral("list_%1_%2x%3").arg(k.name).arg(size.width()).arg(size.height())));
            // The same row twice: two reports with the same entry; another row after it.
            QVERIFY(s.tapOn(rows.at(0)));
            QVERIFY(s.tapOn(rows.at(0)));
            QCOMPARE(reports, 2);
            QCOMPARE(list->SelectedUser, entries.at(0));
            QVERIFY(s.tapOn(rows.at(1)));
            QCOMPARE(reports, 3);
            QCOMPARE(list->SelectedUser, entries.at(1));
            QCOMPARE(list->SelectedUser.typeId(), entries.at(1).typeId());

            // The thumb dragged down moves the rows up; back at the top they sit at the start.
            if (list->SCROLLING) {
                const QString thumb = QStringLiteral("%1/PageScroller/scroller").arg(k.name);
                QVERIFY(SceneInput::swipe(s.stage(), thumb, 0, 200));
                QVERIFY(SceneInput::waitFor([&] { return !Tween::isTweening(list->holderObject(), "y") && list->scroller()->ScrollAmnt > 0; }));
                QCOMPARE(list->holderObject()->y(), list->listStart() - list->scroller()->ScrollAmnt);
                QVERIFY(s.shot(QStringLiteral("list_%1_scrolled_%2x%3").arg(k.name).arg(size.width()).arg(size.height())));
                QVERIFY(SceneInput::swipe(s.stage(), thumb, 0, -3000));
                QVERIFY(SceneInput::waitFor([&] { return !Tween::isTweening(list->holderObject(), "y") && list->scroller()->ScrollAmnt == 0; }));
                QCOMPARE(list->holderObject()->y(), list->listStart());
            }
            // The wheel over a scrolling list, only where the kind allows it.
            if (list->SCROLLING) {
                const QPointF at = s.stage()->mapFromScene(rows.at(1)->boundsIn(nullptr).center());
                // The pointer over the rows arms the wheel (as it moves in), where the kind allows it.
                QTest::mouseMove(s.stage()->viewport(), at.toPoint());
                QCOMPARE(list->scroller()->ACTIVE, list->style().wheel);
                QWheelEvent e(at, s.stage()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -240), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(s.stage()->viewport(), &e);
                QCOMPARE(list->scroller()->ScrollAmnt > 0, list->style().wheel);
                QVERIFY(SceneInput::waitFor([&] { return !Tween::isTweening(list->holderObject(), "y"); }));
                QVERIFY(qAbs(list->holderObject()->y() - (list->listStart() - list->scroller()->ScrollAmnt)) < 1e-6);
            }
            s.t.close();
        }
    }
};

QTEST_MAIN(TestHistoryLists)
#include "tst_historylists.moc"
