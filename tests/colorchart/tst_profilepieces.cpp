// The profile's fifteen chart pieces made by name and filled from a person, read back part by
// part (texts and tints), and the shipped picture list read in file order.
#include "PieceFixture.h"

#include "Chart_Name_Module.h"
#include "DebugLog.h"
#include "ImageSaver.h"
#include "ProfileImageList.h"
#include "ProfilePieces.h"
#include "Sprite.h"

#include <QtTest>
#include <cmath>
#include <memory>

using namespace PieceFixture;

namespace {

// "text:" rows compare a text part, "tint:" rows a part's tint, given as a colour index or "none".
struct Check
{
    // Names the part by its path from the piece, so mat/lp_txt is the part lp_txt inside the
    // nested part mat, while a bare name such as triback sits at the level of the piece itself.
    QString part;
    // A row that writes {} here gives a null QString and skips the text check; an expected empty
    // text would have to be written as "", which is empty but not null.
    QString text;   // null: not checked
    // Zero can't serve as the "not checked" mark, because colour 0 is a real entry that the
    // challenge and karmic rows expect.
    int colour = -2; // -2: not checked, -1: untinted
};

} // namespace

// addColumn and QFETCH carry the list through Qt's meta-type system. The macro specialises a Qt
// template, so it has to stand at global scope, after the anonymous namespace has closed.
Q_DECLARE_METATYPE(QList<Check>)

class ProfilePiecesTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init before each test function and each data row, so the colour list is loaded
    // afresh even after colourEdges has cut the shared one down to ten entries.
    void init() { QVERIFY(loadNumberColors()); }

    // The person's name is the same in all rows, so numbers drawn from the name stay fixed and a
    // row varies just the birth date and the piece. Each row lists the parts worth reading, not
    // all that the piece has.
    void fills_data()
    {
        QTest::addColumn<QString>("dob");
        QTest::addColumn<QString>("iclass");
        QTest::addColumn<QList<Check>>("checks");
        // Amy Lily Green: expression 29/11/2 (11), heart's desire 16/7, personality 13/4.
        QTest::newRow("expression 29/11/2 shortened, colour of 2") << "11/29/1986" << "expression"
            << QList<Check>{{"Expval_txt", "11"}, {"Expfull_txt", "29/2"}, {"back", {}, 2}};
        QTest::newRow("heart's desire") << "11/29/1986" << "heartsDesire"
            << QList<Check>{{"HDval_txt", "7"}, {"HDfull_txt", "16/7"}, {"back", {}, 7}};
        QTest::newRow("personality") << "11/29/1986" << "personality"
            << QList<Check>{{"Persval_txt", "4"}, {"Persfull_txt", "13/4"}, {"back", {}, 4}};
        // The text keeps the master number 11, while the tint uses 1 + 1 = 2. With two stages
        // there is nothing to shorten, so 11/2 is written whole.
        QTest::newRow("life path 11 takes the colour of 2") << "01/01/1980" << "lifepath"
            << QList<Check>{{"lp_txt", "11"}, {"lpdub_txt", "11/2"}, {"back", {}, 2}, {"back2", {}, 2}};
        // Of the stages 28, 10 and 1 the long text keeps the first and the last, giving 28/1, and
        // the short text shows the final 1.
        QTest::newRow("life path 28/10/1 shortened") << "11/29/1986" << "lifepath"
            << QList<Check>{{"lp_txt", "1"}, {"lpdub_txt", "28/1"}, {"back", {}, 1}, {"back2", {}, 1}};
        // A challenge of 0 is a value like the others: it is written as 0 and tinted with entry 0.
        // A challenge that is absent shows no text and no tint, as colourEdges checks.
        QTest::newRow("challenge 0 writes 0 on colour 0") << "11/29/1986" << "challenges"
            << QList<Check>{{"chal1_txt", "0"}, {"chal1_back", {}, 0}, {"chal2_txt", "4"}, {"chal2_back", {}, 4},
                            {"chal3_txt", "4"}, {"chal4_txt", "4"}, {"chal4_back", {}, 4}};
        // The text keeps 22 unreduced and the tint takes 2 + 2 = 4; the single digits 8, 3 and 8
        // are their own colour index.
        QTest::newRow("pinnacle 22 on the colour of its digit sum") << "11/29/1986" << "pinnacles"
            << QList<Check>{{"pin1_txt", "22"}, {"pin1_back", {}, 4}, {"pin2_txt", "8"}, {"pin2_back", {}, 8},
                            {"pin3_txt", "3"}, {"pin3_back", {}, 3}, {"pin4_txt", "8"}, {"pin4_back", {}, 8}};
        // Day and month are written unreduced but tinted by their reduced digit: 29 gives 2 + 9 =
        // 11, then 1 + 1 = 2, and November gives 1 + 1 = 2. The year shows both forms, 1 + 9 + 8 +
        // 6 = 24, then 2 + 4 = 6.
        QTest::newRow("born on the 29th in November") << "11/29/1986" << "periods"
            << QList<Check>{{"bday_txt", "29"}, {"bdayback", {}, 2}, {"month_txt", "11"}, {"monthBack", {}, 2},
                            {"year_txt", "1986/6"}, {"yearBack", {}, 6}};
        QTest::newRow("October takes the month colour of 1") << "10/10/1980" << "periods"
            << QList<Check>{{"month_txt", "10"}, {"monthBack", {}, 1}, {"bday_txt", "10"}, {"bdayback", {}, 1},
                            {"year_txt", "1980/9"}, {"yearBack", {}, 9}};
        QTest::newRow("December takes that of 3") << "12/12/1970" << "periods"
            << QList<Check>{{"month_txt", "12"}, {"monthBack", {}, 3}, {"bday_txt", "12"}, {"bdayback", {}, 3}};
        // The leading zero of the birth date stays in the text, yet the colour index is the plain
        // number 1.
        QTest::newRow("the month as the birth date holds it") << "01/01/1980" << "periods"
            << QList<Check>{{"month_txt", "01"}, {"monthBack", {}, 1}};
        QTest::newRow("star of the 29th, colour of 2") << "11/29/1986" << "bday"
            << QList<Check>{{"bday_txt", "29"}, {"back", {}, 2}};
        QTest::newRow("subconscious self") << "11/29/1986" << "subconself"
            << QList<Check>{{"sub_txt", "6"}, {"arcBack", {}, 6}};
        // The short text here is the reduced 1 + 1 = 2, unlike the expression piece, which shows
        // its 11 unreduced.
        QTest::newRow("balance 11/2 shows its digit sum") << "11/29/1986" << "bal"
            << QList<Check>{{"Balfull_txt", "11/2"}, {"Balval_txt", "2"}, {"balBack", {}, 2}};
        QTest::newRow("rational") << "11/29/1986" << "rational"
            << QList<Check>{{"num_text1", "5"}, {"num_text2", "5"}, {"back", {}, 5}};
        // A number with a single stage has no slash form, so the short and the long text are both
        // 3.
        QTest::newRow("maturity") << "11/29/1986" << "maturity"
            << QList<Check>{{"mat/lp_txt", "3"}, {"mat/lpdub_txt", "3"}, {"mat/back", {}, 3},
                            {"mat/back2", {}, 3}, {"triback", {}, 3}};
        // For 29/11/2 this piece writes the last two stages, 11/2, where the expression piece on
        // its own writes the first and last, 29/2.
        QTest::newRow("name numbers: last two stages") << "11/29/1986" << "nameNumbers"
            << QList<Check>{{"exp/Expfull_txt", "11/2"}, {"exp/Expval_txt", "11"}, {"exp/back", {}, 2}};
        // The tint follows the number written in the box, not the number of the box: box 5 holds 3
        // and is tinted 3, box 2 holds 0 and is tinted 0.
        QTest::newRow("karmic lessons") << "11/29/1986" << "karmic"
            << QList<Check>{{"box_2", "0"}, {"back_2", {}, 0}, {"box_5", "3"}, {"back_5", {}, 3}};
    }
    void fills()
    {
        QFETCH(QString, dob);
        QFETCH(QString, iclass);
        QFETCH(QList<Check>, checks);
        auto u = PersonFixture::build("Amy", "Lily", "Green", dob);
        // No holder is passed, so the piece has no parent and the unique_ptr owns it.
        std::unique_ptr<DisplayObject> piece(ProfilePieces::Create(iclass, *u));
        QVERIFY(piece);
        for (const Check &c : checks) {
            if (!c.text.isNull())
                QCOMPARE(textOf(piece.get(), c.part), c.text);
            // A colour of 0 or more is compared by its name in the list; -1 asks for the word
            // none, which tintOf gives for an untinted part.
            if (c.colour != -2)
                QCOMPARE(tintOf(piece.get(), c.part), c.colour >= 0 ? colourName(c.colour) : QStringLiteral("none"));
        }
    }

    // Rational, maturity and subconscious take the colour at their number itself, where the
    // expression of the same number takes that of its digit sum.
    void colourOfTheNumberItself()
    {
        auto u = PersonFixture::build("Amy", "Lily", "Green", "11/29/1986");
        // Number and text are separate fields of the person, so both are overwritten, and this
        // happens before Create because the piece is filled there.
        u->RATIONAL_VALUE = 11;
        u->RATIONAL_VALUE_STRING = QStringLiteral("11");
        u->MATURITY_VALUE = 22;
        // Three stages tell the two texts apart: the short one shows the value 22, the long one
        // keeps the first and last stage, 40/4.
        u->MATURITY_VALUE_STRING = QStringLiteral("40/22/4");
        std::unique_ptr<DisplayObject> rational(ProfilePieces::Create("rational", *u));
        std::unique_ptr<DisplayObject> maturity(ProfilePieces::Create("maturity", *u));
        std::unique_ptr<DisplayObject> expression(ProfilePieces::Create("expression", *u));
        QCOMPARE(tintOf(rational.get(), "back"), colourName(11));
        QCOMPARE(textOf(maturity.get(), "mat/lp_txt"), QStringLiteral("22"));
        QCOMPARE(textOf(maturity.get(), "mat/lpdub_txt"), QStringLiteral("40/4"));
        for (const char *part : {"mat/back", "mat/back2", "triback"})
            QCOMPARE(tintOf(maturity.get(), part), colourName(22));
        QCOMPARE(textOf(expression.get(), "Expval_txt"), QStringLiteral("11"));
        QCOMPARE(tintOf(expression.get(), "back"), colourName(2));
    }

    // An index past the end of the colour list takes its last entry; NaN leaves the part as
    // drawn; a missing cycle shows nothing.
    void colourEdges()
    {
        auto u = PersonFixture::build("Amy", "Lily", "Green", "11/29/1986");
        u->MATURITY_VALUE = 22;
        u->RATIONAL_VALUE = User::NaN;
        u->RATIONAL_VALUE_STRING.clear();
        // One challenge is left of the four, so the first part must still be filled while the
        // second finds no value.
        u->chalArray = {5};
        // Indexes 0 to 9 remain, so maturity 22 lies past the end and falls back to entry 9. The
        // cut has to come before Create, which picks the tints.
        GlobalVarContainer::NUMBER_COLORS = GlobalVarContainer::NUMBER_COLORS.mid(0, 10);
        std::unique_ptr<DisplayObject> maturity(ProfilePieces::Create("maturity", *u));
        std::unique_ptr<DisplayObject> rational(ProfilePieces::Create("rational", *u));
        std::unique_ptr<DisplayObject> challenges(ProfilePieces::Create("challenges", *u));
        QCOMPARE(tintOf(maturity.get(), "triback"), colourName(9));
        QCOMPARE(tintOf(rational.get(), "back"), QStringLiteral("none"));
        QCOMPARE(textOf(rational.get(), "num_text1"), QString());
        QCOMPARE(textOf(challenges.get(), "chal1_txt"), QStringLiteral("5"));
        QCOMPARE(textOf(challenges.get(), "chal2_txt"), QString());
        QCOMPARE(tintOf(challenges.get(), "chal2_back"), QStringLiteral("none"));
    }

    void everyPieceAndOwnership()
    {
        auto u = PersonFixture::build("Amy", "Lily", "Green", "11/29/1986");
        Sprite holder;
        // The log is emptied first so that the search for "not found" below sees just the messages
        // of these pieces.
        DebugLog::clear();
        for (const QString &name : ProfilePieces::Names()) {
            // The holder becomes the parent, which the next checks confirm, so the raw pointer is
            // not deleted here.
            DisplayObject *piece = ProfilePieces::Create(name, *u, &holder);
            QVERIFY2(piece, qPrintable(name));
            QCOMPARE(piece->parentObject(), &holder);
            QVERIFY2(piece->width() >= 100 && piece->height() >= 100, qPrintable(name));
        }
        // Every part the fills name exists on its asset.
        QVERIFY2(!DebugLog::recent().join('\n').contains("not found"), qPrintable(DebugLog::recent().join('\n')));
        QCOMPARE(holder.numChildren(), 15);
        QCOMPARE(ProfilePieces::AssetOf("bday"), QStringLiteral("Chart_Star_Center"));
        QCOMPARE(ProfilePieces::AssetOf("karmic"), QString());
    }

    void nameChartDrawnTwiceItsSize()
    {
        // The letter chart's picture is twice the chart's own size, so the document can show
        // it at its own width with letters as large as its text; a longer name, a wider one.
        auto shortName = PersonFixture::build("Ann", "", "Lee", "11/29/1986");
        auto longName = PersonFixture::build("Annabelle", "Marie", "Featherstonehaugh", "10/29/1970");
        QList<int> widths;
        for (const auto *u : {shortName.get(), longName.get()}) {
            std::unique_ptr<DisplayObject> piece(ProfilePieces::Create("nameModule", *u));
            // The same chart built directly, at its natural size, gives the width that the doubled
            // picture is measured against.
            Chart_Name_Module own(*u, true, true);
            QCOMPARE(piece->scale(), 2.0);
            const QImage picture = ImageSaver::drawPicture(piece.get());
            QCOMPARE(picture.width(), int(std::floor(2 * own.width())));
            widths << picture.width();
        }
        // The long name has 31 letters against 6, so its picture must be more than twice as wide.
        QVERIFY(widths.at(1) > 2 * widths.at(0));
    }

    void unknownName()
    {
        auto u = PersonFixture::build("Amy", "Lily", "Green");
        DebugLog::clear();
        Sprite holder;
        // NameModule differs from the valid nameModule by the case of one letter, so the lookup
        // must be case-sensitive; the others try non-Latin letters and a null string.
        for (const QString &name : {QStringLiteral("Nameмодуль"), QStringLiteral("NameModule"), QString()}) {
            QVERIFY(!ProfilePieces::Has(name));
            QCOMPARE(ProfilePieces::Create(name, *u, &holder), nullptr);
        }
        // A refused name must leave no half-made child on the holder it was given.
        QCOMPARE(holder.numChildren(), 0);
        QVERIFY(DebugLog::recent().join('\n').contains("names no chart piece \"NameModule\""));
    }

    // The shipped list, in file order, names every piece once with its file.
    void shippedList()
    {
        QFile file(AppPaths::applicationFile(ProfileImageList::FilePath()));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QDomDocument doc;
        QVERIFY(doc.setContent(&file));
        const QList<ProfileImageEntry> entries = ProfileImageList::Read(doc);
        const QStringList paths = {"Chart_Name_Module.jpg", "ChartPrintName_Numbers.jpg", "expression.jpg",
                                   "hearts_desire.jpg", "personality.jpg", "lifepath.jpg", "rational.jpg",
                                   "maturity.jpg", "challenges.jpg", "periods.jpg", "pinnacles.jpg",
                                   "karmic.jpg", "bday.jpg", "subconself.jpg", "balance.jpg"};
        QCOMPARE(entries.size(), 15);
        for (int i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries[i].id, QString::number(i));
            // The list and Names() have to keep the same order, so a piece added or moved in one
            // must be changed in the other and in the paths above.
            QCOMPARE(entries[i].iclass, ProfilePieces::Names().at(i));
            QCOMPARE(entries[i].path, paths.at(i));
        }
    }

    void listForms_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("read"); // iclass=path entries, joined by ";"
        // Ids 5 and 0 stay in the order they are written. CDATA and plain text read alike, and the
        // blanks around k.jpg are trimmed.
        QTest::newRow("file order, not id order")
            << "<data><iset><item><id>5</id><iclass><![CDATA[bal]]></iclass><path><![CDATA[b.jpg]]></path></item>"
               "<item><id>0</id><iclass>karmic</iclass><path> k.jpg </path></item></iset></data>"
            << "bal=b.jpg;karmic=k.jpg";
        QTest::newRow("an unknown name is kept for the caller to report")
            << "<data><iset><item><iclass>nothing</iclass><path>n.jpg</path></item></iset></data>" << "nothing=n.jpg";
        // An item without fields still yields one entry, seen as a lone "=", whereas no entry at
        // all gives an empty string.
        QTest::newRow("missing fields read empty") << "<data><iset><item/></iset></data>" << "=";
        QTest::newRow("empty set") << "<data><iset/></data>" << "";
        QTest::newRow("no set") << "<data><item><iclass>bal</iclass></item></data>" << "";
        QTest::newRow("another root") << "<list><iset><item><iclass>bal</iclass></item></iset></list>" << "";
        QTest::newRow("not XML") << "<data><iset>" << "";
    }
    void listForms()
    {
        QFETCH(QString, xml);
        QFETCH(QString, read);
        QDomDocument doc;
        // The result is left unchecked because the last row feeds broken XML, and Read must then
        // return an empty list.
        doc.setContent(xml);
        QStringList got;
        for (const ProfileImageEntry &e : ProfileImageList::Read(doc))
            got << e.iclass + "=" + e.path;
        QCOMPARE(got.join(';'), read);
    }
};

QTEST_MAIN(ProfilePiecesTest)
#include "tst_profilepieces.moc"
