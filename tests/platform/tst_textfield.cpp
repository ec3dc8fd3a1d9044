// Text fields on a real stage: typing into input fields honours the character restriction and
// the maximum length, passwords stay hidden until revealed, Enter and changes are reported,
// and display fields size themselves around their HTML text.
#include "MouseEvent.h"
#include "Sprite.h"
#include "Stage.h"
#include "TextEvent.h"
#include "TextField.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

// Exercises TextField on one Stage that is shown once and shared by all cases. Fields are created
// as children of m_root, and cleanup() deletes them after each case, so no field is left to catch
// the next case's clicks. Typing goes straight to the field's QLineEdit through editor(), while
// taps go through the stage's viewport as a user's would. Focus arrives through the event loop, so
// cases that depend on it wait with QTRY_VERIFY before they go on. The display cases compare
// measured sizes with each other instead of with fixed pixel counts, since fonts differ between
// machines.
class TestTextField : public QObject
{
    Q_OBJECT

private:
    Stage *m_stage = nullptr;
    Sprite *m_root = nullptr;

    // Each call gives the same place, x 10 to 310 and y 10 to 40 on the root, so two fields made
    // in one case lie on top of each other. The root owns the field.
    TextField *inputField()
    {
        auto *f = new TextField(m_root);
        f->setPos(10, 10);
        f->setBoxSize(300, 30);
        f->setInput(true);
        return f;
    }

private slots:
    void initTestCase()
    {
        m_stage = new Stage;
        m_root = new Sprite;
        m_stage->addRoot(m_root);
        m_stage->resize(400, 300);
        m_stage->show();
        // Focus and clicks need a window that is really on the screen, so no case starts before
        // this.
        QVERIFY(QTest::qWaitForWindowExposed(m_stage));
    }
    void cleanupTestCase() { delete m_stage; }
    void cleanup() { m_root->deleteChildren(); }

    void restriction_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters and blank") << "A-Z a-z" << "Ann 3-Marie!" << "Ann Marie";
        QTest::newRow("digits") << "0-9" << "1a9/7 " << "197";
        // A leading caret starts from everything allowed and takes the digits away: "R2-D2 x"
        // loses both 2s and keeps the minus and the blank.
        QTest::newRow("all but digits") << "^0-9" << "R2-D2 x" << "R-D x";
        // A caret further on switches from allowing to excluding: of "education" the vowels e, u,
        // a, i, o go and d, c, t, n stay.
        QTest::newRow("exclusion within a range") << "a-z^aeiou" << "education" << "dctn";
        // With the backslashes, minus and caret stand for themselves, so "1-2^3+4" loses just the
        // plus.
        QTest::newRow("escaped minus and caret") << "0-9\\-\\^" << "1-2^3+4" << "1-2^34";
        QTest::newRow("single characters") << "xy@." << "x.y@z" << "x.y@";
        QTest::newRow("nothing allowed") << "" << "abc" << "";
        QTest::newRow("no restriction") << QString() << "a1 !" << "a1 !";
    }

    void restriction()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        // The filter is tried alone first and then behind real key presses, so a failure shows
        // whether the pattern or the field's use of it is wrong.
        QCOMPARE(TextRestriction(pattern).filter(typed), kept);
        TextField *f = inputField();
        f->setRestrict(pattern);
        f->takeFocus();
        QTest::keyClicks(f->editor(), typed);
        QCOMPARE(f->text(), kept);
    }

    void maximumLengthAndProgrammaticText()
    {
        TextField *day = inputField();
        day->setRestrict(QStringLiteral("0-9"));
        day->setMaxChars(2);
        // The blank is refused by the restriction and the 7 by the limit of two.
        QTest::keyClicks(day->editor(), QStringLiteral("31 7"));
        QCOMPARE(day->text(), QStringLiteral("31"));
        QTest::keyClick(day->editor(), Qt::Key_Backspace);
        QTest::keyClicks(day->editor(), QStringLiteral("09"));
        // Backspace left "3"; the 0 fills the second place and the 9 finds no room.
        QCOMPARE(day->text(), QStringLiteral("30"));
        // The restriction governs typing only; the program may set any text.
        day->setText(QStringLiteral("July"));
        QCOMPARE(day->text(), QStringLiteral("July"));
        QTest::keyClicks(day->editor(), QStringLiteral("4x"));
        // The four letters set by the program exceed the limit of two and are kept whole. After
        // that the 4 passes the restriction but has no room, and the x fails both.
        QCOMPARE(day->text(), QStringLiteral("July"));

        // A paste keeps what fits.
        TextField *year = inputField();
        year->setRestrict(QStringLiteral("0-9"));
        year->setMaxChars(4);
        QGuiApplication::clipboard()->setText(QStringLiteral("19a84567"));
        QTest::keyClick(year->editor(), Qt::Key_V, Qt::ControlModifier);
        // Filtering must come before cutting: "19a84567" becomes "1984567" and then "1984". Cut
        // first, "19a8" would leave "198".
        QCOMPARE(year->text(), QStringLiteral("1984"));
    }

    void passwordIsHiddenUntilRevealed()
    {
        TextField *pass = inputField();
        pass->setDisplayAsPassword(true);
        QTest::keyClicks(pass->editor(), QStringLiteral("s3cret!"));
        QCOMPARE(pass->text(), QStringLiteral("s3cret!"));
        QVERIFY(!pass->editor()->displayText().contains(QStringLiteral("s3cret")));
        // One mask character stands for each of the seven typed, so the length still shows.
        QCOMPARE(pass->editor()->displayText().size(), 7);
        // Nothing of the password shows in the picture either.
        const QImage hidden = m_root->renderToImage();
        pass->setDisplayAsPassword(false);
        QCOMPARE(pass->editor()->displayText(), QStringLiteral("s3cret!"));
        // Shows that the picture does include the field's text, without which the hidden picture
        // would prove nothing.
        QVERIFY(m_root->renderToImage() != hidden);
        pass->setDisplayAsPassword(true);
        QCOMPARE(pass->editor()->echoMode(), QLineEdit::Password);
        QCOMPARE(pass->text(), QStringLiteral("s3cret!"));
    }

    void enterChangeAndFocusAreReported()
    {
        TextField *f = inputField();
        QStringList log;
        QObject owner;
        for (const QString &type : {TextEvent::CHANGE, TextEvent::ENTER, TextEvent::FOCUS_IN, TextEvent::FOCUS_OUT})
            m_root->addEventListener(type, &owner, [&log, type](Event &) { log << type; }); // bubbled
        f->takeFocus();
        QTRY_VERIFY(f->hasInputFocus());
        QTest::keyClicks(f->editor(), QStringLiteral("ab"));
        QTest::keyClick(f->editor(), Qt::Key_Return);
        f->setText(QStringLiteral("set by the program")); // not a change by the user
        TextField *other = inputField();
        other->takeFocus();
        QTRY_VERIFY(other->hasInputFocus());
        // One change for each of the two letters, then Enter; setText() adds nothing. When the
        // focus moves, the old field reports its loss before the new one reports its gain.
        QCOMPARE(log, QStringList({"focusIn", "change", "change", "enter", "focusOut", "focusIn"}));
    }

    void aFieldClosedByItsOwnListenerOutlivesTheEventInProgress_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("enter") << TextEvent::ENTER;
        QTest::newRow("change") << TextEvent::CHANGE;
        QTest::newRow("focus out") << TextEvent::FOCUS_OUT;
    }

    void aFieldClosedByItsOwnListenerOutlivesTheEventInProgress()
    {
        // A screen that closes itself on Enter or when its field loses the focus: the field goes
        // at once, but its editor is still inside its own key or focus handling and must stay
        // alive until that is over.
        QFETCH(QString, type);
        // QPointer turns null when its object is destroyed. The field and its editor are followed
        // separately because they go at different moments.
        QPointer<TextField> f = inputField();
        TextField *other = inputField();
        QPointer<QLineEdit> editor = f->editor();
        QObject owner;
        f->addEventListener(type, &owner, [&f](Event &) { delete f.data(); });
        f->takeFocus();
        QTRY_VERIFY(f->hasInputFocus());
        if (type == TextEvent::FOCUS_OUT)
            other->takeFocus();
        else
            QTest::keyClick(editor, type == TextEvent::ENTER ? Qt::Key_Return : Qt::Key_A);
        QVERIFY(!f);
        QVERIFY(editor); // freed later, not inside its own event
        // Needs the event loop, which QTRY_VERIFY runs; a plain QVERIFY would look before the
        // deferred deletion had its turn.
        QTRY_VERIFY(!editor);
    }

    void tapOnAnInputGivesItTheFocus()
    {
        TextField *f = inputField();
        // The point lies inside the field made by inputField().
        QTest::mouseClick(m_stage->viewport(), Qt::LeftButton, {}, QPoint(50, 25));
        QTRY_VERIFY(f->hasInputFocus());
        // The keys go to whatever widget holds the focus, not to f->editor(), so the text arrives
        // just if the tap really moved the focus there.
        QTest::keyClicks(m_stage->viewport()->focusWidget() ? m_stage->viewport()->focusWidget() : m_stage, QStringLiteral("hi"));
        QTRY_COMPARE(f->text(), QStringLiteral("hi"));
    }

    void autoSizeKeepsItsEdge_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<qreal>("anchor"); // 0 left edge, 0.5 centre, 1 right edge
        QTest::newRow("left") << int(TextField::AutoSize::Left) << 0.0;
        QTest::newRow("center") << int(TextField::AutoSize::Center) << 0.5;
        QTest::newRow("right") << int(TextField::AutoSize::Right) << 1.0;
    }

    void autoSizeKeepsItsEdge()
    {
        QFETCH(int, mode);
        QFETCH(qreal, anchor);
        auto *f = new TextField(m_root);
        // A scale other than 1 exposes a correction of x that mixes the field's own units with
        // those of its parent.
        f->setScale(2);
        f->setPos(100, 50);
        f->setBoxSize(50, 20);
        const qreal before = f->x() + f->width() * anchor;
        f->setAutoSize(TextField::AutoSize(mode));
        f->setHtmlText(QStringLiteral("<font size='20px'>Loading Knowledge</font>"));
        QVERIFY(f->width() > 200);
        // The anchored point stays while the width grows: with the right edge fixed, x has to move
        // left by the whole gain in width; with the centre fixed, by half of it.
        QVERIFY(qAbs(f->x() + f->width() * anchor - before) < 0.01);
        const qreal oneLine = f->height();
        f->setHtmlText(QStringLiteral("<font size='20px'>Loading<br/>Knowledge</font>"));
        QVERIFY(f->height() > 1.8 * oneLine);
    }

    void htmlSubsetIsShown()
    {
        auto *f = new TextField(m_root);
        f->setBoxSize(300, 100);
        TextFormat fmt;
        fmt.size = 16;
        // Black by default, so red pixels can come from the font tag alone.
        fmt.color = TextFormat::rgb(0x000000);
        f->setDefaultTextFormat(fmt);
        f->setHtmlText(QStringLiteral("<font size='40' color='#ff0000'>X</font>"));
        const qreal big = f->textHeight();
        f->setHtmlText(QStringLiteral("X"));
        // 40 against the default 16 is a ratio of 2.5; a size that was ignored would give 1.
        QVERIFY(big > 2 * f->textHeight()); // the size is in pixels
        f->setHtmlText(QStringLiteral("<font size='40' color='#ff0000'>XXXX</font>"));
        const QImage img = f->renderToImage();
        int red = 0;
        // Counts nearly pure, opaque red; the blended pixels at the edges of the letters mostly
        // fall outside these limits.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                red += qRed(img.pixel(x, y)) > 200 && qGreen(img.pixel(x, y)) < 60 && qAlpha(img.pixel(x, y)) > 200;
        QVERIFY(red > 50);
    }

    void wordWrapGrowsDownwards()
    {
        auto *f = new TextField(m_root);
        f->setBoxSize(120, 20);
        f->setWordWrap(true);
        f->setAutoSize(TextField::AutoSize::Left);
        f->setText(QStringLiteral("short"));
        const qreal oneLine = f->height();
        f->setText(QStringLiteral("a long text that cannot stand on one line of this field"));
        // With word wrap on, auto-sizing leaves the width as set and changes the height alone.
        QCOMPARE(f->width(), 120.0);
        QVERIFY(f->height() > 2.5 * oneLine);
    }

    void wholeTextFormatAndDefaults()
    {
        auto *f = new TextField(m_root);
        f->setAutoSize(TextField::AutoSize::Left);
        f->setDefaultTextFormat(TextFormat().withSize(10));
        f->setHtmlText(QStringLiteral("Add User"));
        const qreal smallHeight = f->height();
        const qreal smallWidth = f->width();
        f->setTextFormat(TextFormat().withSize(30).withColor(0xFFFFFF).withLetterSpacing(4));
        // Size 30 against 10 already triples the letters, and the spacing of 4 widens the line
        // beyond that.
        QVERIFY(f->width() > 3 * smallWidth);
        QVERIFY(f->height() > 2 * smallHeight);
        // New text takes the default format again, not the one applied to the old text.
        f->setHtmlText(QStringLiteral("Cancel"));
        QCOMPARE(f->height(), smallHeight);
    }

    void tappedLinkIsReported()
    {
        auto *f = new TextField(m_root);
        f->setPos(0, 100);
        f->setAutoSize(TextField::AutoSize::Left);
        TextFormat fmt;
        fmt.size = 20;
        f->setDefaultTextFormat(fmt);
        f->setHtmlText(QStringLiteral("<a href='https://example.org/help'>Help</a> and more"));
        QString href;
        QObject owner;
        f->addEventListener(TextEvent::LINK, &owner, [&](Event &) { href = f->linkHref(); });
        QTest::mouseClick(m_stage->viewport(), Qt::LeftButton, {}, QPoint(15, 112));
        QCOMPARE(href, QStringLiteral("https://example.org/help"));
        // Emptied so that the next check can't pass or fail on the address left by the first tap.
        href.clear();
        // Five pixels in from the right edge is the plain text after the link, where a tap must
        // report nothing.
        QTest::mouseClick(m_stage->viewport(), Qt::LeftButton, {}, QPoint(f->width() - 5, 112));
        QVERIFY(href.isEmpty());
    }
};

QTEST_MAIN(TestTextField)
#include "tst_textfield.moc"
