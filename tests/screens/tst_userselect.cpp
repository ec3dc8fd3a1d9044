// The person list in a real scene against the real corvane-service: the account's people
// loaded through the web-service client, rows tapped by their text, the chosen person made
// USER, Cancel offered only for a current person of this account, finger and thumb scrolling
// through the scroll bar, and pictures of the list at a phone and a desktop size.
#include "ScreenTestStage.h"

#include <QWheelEvent>
#include "TextField.h"
#include "Tween.h"
#include "User.h"
#include "UserSelectScreen.h"

namespace {
const QString kPass = QStringLiteral("sesame-1");
const QString kLongName = QStringLiteral("Maximiliana Theodora Wolkenstein-Rheinfeld"); // 42 letters
}

class TestUserSelect : public QObject
{
    Q_OBJECT

private:
    ScreenTestStage t;
    PeopleService svc;
    int m_accounts = 0;

    // A new account with the given people (user names; birth dates 1980-03-0N); its people
    // are then loaded into USERS_ARRAY through the client.
    QString accountWith(const QStringList &names)
    {
        const QString email = QStringLiteral("list%1@example.org").arg(++m_accounts);
        if (!svc.addAccount(email, kPass))
            return QString();
        for (int i = 0; i < names.size(); ++i)
            if (!svc.addPerson(email, kPass, names.at(i), QStringLiteral("1980-03-%1").arg(i % 9 + 1, 2, 10, QLatin1Char('0'))))
                return QString();
        return svc.loadPeople(email, kPass) ? email : QString();
    }

    UserSelectScreen *show(bool noCancel)
    {
        auto *screen = new UserSelectScreen(noCancel, t.root);
        return screen;
    }

    static QStringList many(int n)
    {
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << (i == 3 ? kLongName : QStringLiteral("person%1").arg(i, 2, 10, QLatin1Char('0')));
        return names;
    }

private slots:
    void initTestCase()
    {
        GlobalVarContainer::Reset();
        QVERIFY2(svc.start(), svc.service.output().constData());
    }
    void init() { GlobalVarContainer::USER.reset(); }
    void cleanup() { t.close(); }

    void listShowsThePeopleAndATapMakesThatPersonCurrent()
    {
        QVERIFY(!accountWith({"ann", "bob", "<b>cleo</b> &amp;"}).isEmpty());
        QCOMPARE(GlobalVarContainer::USERS_ARRAY.size(), 3);
        t.open(1080, 1920);
        UserSelectScreen *screen = show(true);
        Stage *stage = t.stage.get();
        QCOMPARE(screen->back->width(), 1080.0);
        QCOMPARE(screen->back->height(), 1920.0);
        QCOMPARE(screen->rows().size(), 3);
        QVERIFY(!screen->scrolls());
        QVERIFY(!ScenePath::find(stage, "SelectUser_Screen/PageScroller/scroller"));

        // Each row: the user name, and the birth date exactly as the record holds it.
        QVERIFY(ScenePath::findText(stage, "ann"));
        QVERIFY(ScenePath::findText(stage, "03/01/1980"));
        QVERIFY(ScenePath::findText(stage, "03/03/1980"));
        // A name is shown as typed, never read as markup.
        QVERIFY(ScenePath::findText(stage, "<b>cleo</b> &amp;"));
        // Rows in stored order, one unit apart.
        const auto rows = screen->rows();
        QCOMPARE(rows.at(1)->y() - rows.at(0)->y(), rows.at(0)->height() + 1);
        QVERIFY(ScenePath::partsOutsideStage(stage, screen).isEmpty());
        QVERIFY2(ScenePath::overlappingButtons(stage, screen).isEmpty(), qPrintable(ScenePath::overlappingButtons(stage, screen).join(", ")));
        // Without Cancel (the form after a person was added).
        QVERIFY(!ScenePath::find(stage, "SelectUser_Screen/btn_cancel"));
        QVERIFY(t.shot("list_few_1080x1920"));

        int selected = 0;
        QString chosen;
        screen->addEventListener(CV_Event::USER_SELECTED, t.root, [&](Event &) {
            ++selected;
            chosen = GlobalVarContainer::USER ? GlobalVarContainer::USER->USER_NAME : QString();
        });
        QVERIFY(SceneInput::tapText(stage, "bob"));
        QCOMPARE(selected, 1);
        QCOMPARE(chosen, QString("bob"));
        QCOMPARE(GlobalVarContainer::USER->ID, GlobalVarContainer::USERS_ARRAY.at(1)->value("id").toDouble());
        QCOMPARE(GlobalVarContainer::USER->DOB, QString("03/02/1980"));
        QVERIFY(qIsFinite(GlobalVarContainer::USER->LIFEPATH_VALUE));
        // No second choice is taken.
        QVERIFY(SceneInput::tapText(stage, "ann"));
        QCOMPARE(selected, 1);
        QCOMPARE(GlobalVarContainer::USER->USER_NAME, QString("bob"));
        QVERIFY(t.flow.calls.isEmpty());
    }

    void cancelOnlyForACurrentPersonOfThisAccount_data()
    {
        QTest::addColumn<bool>("noCancel");
        QTest::addColumn<QString>("current"); // "" none, "other" a person of another account, "own"
        QTest::addColumn<bool>("offered");
        QTest::newRow("right after a login: nobody current") << false << "" << false;
        QTest::newRow("a person of an earlier login of another account") << false << "other" << false;
        QTest::newRow("switching from a person of this account") << false << "own" << true;
        QTest::newRow("the form without Cancel") << true << "own" << false;
    }
    void cancelOnlyForACurrentPersonOfThisAccount()
    {
        QFETCH(bool, noCancel);
        QFETCH(QString, current);
        QFETCH(bool, offered);
        if (current == "other") {
            QVERIFY(!accountWith({"otto"}).isEmpty());
            User::Create(*GlobalVarContainer::USERS_ARRAY.first());
        }
        QVERIFY(!accountWith({"ann", "bob"}).isEmpty());
        if (current == "own")
            User::Create(*GlobalVarContainer::USERS_ARRAY.at(1));
        t.open(1280, 800);
        UserSelectScreen *screen = show(noCancel);
        Stage *stage = t.stage.get();
        QCOMPARE(screen->offersCancel(), offered);
        QCOMPARE(ScenePath::find(stage, "SelectUser_Screen/btn_cancel") != nullptr, offered);
        QCOMPARE(ScenePath::findText(stage, "Cancel") != nullptr, offered);
        if (offered) {
            QVERIFY(ScenePath::overlappingButtons(stage, screen).isEmpty());
            QVERIFY(ScenePath::partsOutsideStage(stage, screen).isEmpty());
            QVERIFY(t.shot("list_switch_with_cancel_1280x800"));
            QVERIFY(SceneInput::tap(stage, "SelectUser_Screen/btn_cancel"));
            QCOMPARE(t.flow.calls, QStringList({"onCancelUserSelect"}));
            // Cancel disarms the rows and "Add User".
            QVERIFY(SceneInput::tapText(stage, "ann"));
            QVERIFY(SceneInput::tapText(stage, "Add User"));
            QCOMPARE(t.flow.calls, QStringList({"onCancelUserSelect"}));
            QCOMPARE(GlobalVarContainer::USER->USER_NAME, QString("bob"));
        } else {
            QVERIFY(SceneInput::tapText(stage, "Add User"));
            QVERIFY(SceneInput::tapText(stage, "Add User")); // disarmed after the first tap
            QCOMPARE(t.flow.calls, QStringList({"onAddUser"}));
        }
    }

    void anEmptyListStillOffersAddUser()
    {
        QVERIFY(!accountWith({}).isEmpty());
        QVERIFY(GlobalVarContainer::USERS_ARRAY.isEmpty());
        t.open(1280, 800);
        UserSelectScreen *screen = show(false);
        QVERIFY(screen->rows().isEmpty());
        QVERIFY(!screen->scrolls());
        QVERIFY(SceneInput::tapText(t.stage.get(), "Add User"));
        QCOMPARE(t.flow.calls, QStringList({"onAddUser"}));
    }

    void fingerAndThumbScrollTheList_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("phone") << 1080 << 1920;
        QTest::newRow("desktop") << 1280 << 800;
    }
    void fingerAndThumbScrollTheList()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QVERIFY(!accountWith(many(24)).isEmpty());
        User::Create(*GlobalVarContainer::USERS_ARRAY.first());
        t.open(w, h);
        UserSelectScreen *screen = show(false);
        Stage *stage = t.stage.get();
        QVERIFY(screen->scrolls());
        PScroller *bar = screen->scroller();
        QVERIFY(ScenePath::find(stage, "SelectUser_Screen/PageScroller/scroller"));
        // Rows below the visible list are masked away; everything shown lies inside the stage.
        QStringList outside = ScenePath::partsOutsideStage(stage, screen);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(", ")));
        for (DisplayObject *row : screen->rows())
            QVERIFY(row->boundsIn(nullptr).right() <= screen->scroller()->boundsIn(nullptr).left());
        QVERIFY(screen->scroller()->boundsIn(nullptr).right() <= w);
        // The part of a row that the mask cuts away may lie under Cancel; the visible list
        // ends above it.
        const QStringList overlaps = ScenePath::overlappingButtons(stage, screen).filter(QRegularExpression("^((?!user_holder).)*$"));
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(", ")));
        QVERIFY(screen->listTop() + screen->visibleHeight() < ScenePath::find(stage, "SelectUser_Screen/btn_cancel")->boundsIn(nullptr).top());
        // The long name shrinks to its row.
        TextField *longName = screen->rows().at(3)->textPart("uname_txt");
        QVERIFY(longName);
        QCOMPARE(longName->text(), kLongName);
        QVERIFY(longName->boundsIn(nullptr).right() <= screen->rows().at(3)->boundsIn(nullptr).right());
        QVERIFY(t.shot(QStringLiteral("list_many_%1x%2").arg(w).arg(h)));
        const qreal overflow = bar->Xtra();
        QVERIFY(overflow > 0);
        // The last row lies below the visible list until the list is scrolled.
        DisplayObject *last = screen->rows().last();
        QVERIFY(last->boundsIn(nullptr).bottom() > screen->listTop() + screen->visibleHeight());

        // A finger moving up over the rows brings later rows in; lifting it on a row is no tap.
        int selected = 0;
        screen->addEventListener(CV_Event::USER_SELECTED, t.root, [&](Event &) { ++selected; });
        SceneInput::swipeAt(stage, ScenePath::centre(screen->rows().at(1)), QPointF(0, -h / 4.0));
        QVERIFY(SceneInput::waitFor([&] { return !Tween::isTweening(screen->holder(), "y") && bar->ScrollAmnt > 0; }));
        const qreal movedBy = screen->listTop() - screen->holder()->y();
        QVERIFY(movedBy > 0);
        // (Where a drag ends depends on the frames it took; the rows follow it to a rounding.)
        QVERIFY(qAbs(movedBy - bar->ScrollAmnt) < 1e-6);
        QCOMPARE(selected, 0);

        // The thumb dragged to the end shows the last row at the list's bottom.
        QVERIFY(SceneInput::swipe(stage, "SelectUser_Screen/PageScroller/scroller", 0, h));
        QVERIFY(SceneInput::waitFor([&] { return bar->ScrollAmnt == qRound64(overflow) && !Tween::isTweening(screen->holder(), "y"); }));
        QVERIFY(qAbs(last->boundsIn(nullptr).bottom() - (screen->listTop() + screen->visibleHeight())) <= 1);
        QVERIFY(t.shot(QStringLiteral("list_many_scrolled_%1x%2").arg(w).arg(h)));

        // The wheel over the rows scrolls back up; beside the rows it does nothing.
        auto wheelAt = [&](const QPointF &at, int notches) {
            QTest::mouseMove(stage->viewport(), at.toPoint());
            QWheelEvent e(at, stage->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(stage->viewport(), &e);
        };
        const qreal before = bar->ScrollAmnt;
        wheelAt(QPointF(w - 5, h / 2.0), 2);
        QCOMPARE(bar->ScrollAmnt, before);
        const QPointF overRows(w * 0.4, screen->listTop() + screen->visibleHeight() / 2);
        wheelAt(overRows, 2);
        QVERIFY(bar->ScrollAmnt < before);
        QVERIFY(SceneInput::waitFor([&] { return qAbs(screen->listTop() - screen->holder()->y() - bar->ScrollAmnt) < 0.5; }));
        wheelAt(overRows, -2);
        QVERIFY(SceneInput::waitFor([&] { return bar->ScrollAmnt == qRound64(overflow) && !Tween::isTweening(screen->holder(), "y"); }));

        // A plain tap on a row still chooses it.
        QVERIFY(SceneInput::tapText(stage, "person23"));
        QCOMPARE(selected, 1);
        QCOMPARE(GlobalVarContainer::USER->USER_NAME, QString("person23"));
    }

    void rowsAsTallAsTheVisibleListAlreadyScroll_data()
    {
        QTest::addColumn<qreal>("extra");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("equal") << 0.0 << true;
        QTest::newRow("one unit taller list") << 1.0 << false;
    }
    void rowsAsTallAsTheVisibleListAlreadyScroll()
    {
        QFETCH(qreal, extra);
        QFETCH(bool, scrolls);
        QVERIFY(!accountWith(many(5)).isEmpty());
        t.open(600, 1000);
        // Measure the rows and the list's top on this width, then size the stage's height so
        // that the visible list is exactly as tall as the rows (plus `extra`).
        auto *probe = show(true);
        const qreal rowsHeight = probe->rows().last()->y() + probe->rows().last()->height();
        const qreal top = probe->listTop();
        delete probe;
        GlobalVarContainer::ScreenH = top + 10 + rowsHeight + extra;
        UserSelectScreen *screen = show(true);
        QCOMPARE(screen->visibleHeight(), rowsHeight + extra);
        QCOMPARE(screen->scrolls(), scrolls);
        QCOMPARE(screen->holder()->mask() != nullptr, scrolls);
    }
};

QTEST_MAIN(TestUserSelect)
#include "tst_userselect.moc"
