// Replies as callers read them and the parsers of the start-up data: small fixtures for the
// empty, missing and malformed cases, and the shipped menu data file in full.
#include "AppPaths.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "ServiceReply.h"
#include "XmlReading.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

namespace {

// Sends a fixture through ServiceReply, so the parsers get the document that a real reply would
// give them, with the same treatment of line ends.
QDomDocument doc(const QString &text)
{
    return ServiceReply(text).document();
}

// A plain character pointer, so the rows that use it wrap it in a QString before adding a literal
// to it.
const char *kReplyHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

} // namespace

// The parsers write to static lists in GlobalVarContainer and some of them append. init() empties
// the lists and the log, so the counts below belong to one test.
class TestStartupData : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        GlobalVarContainer::Reset();
        DebugLog::clear();
    }

    // --- the reply slot ---

    void replyReading_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("xml");
        // The expected text is trimmed before it is compared, so a row may repeat its raw reply
        // unchanged.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("dataText");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("firstDesc");

        QTest::addRow("bare word") << "success" << false << "success" << "" << 0 << "";
        // The trailing line break must not get in the way: callers compare the reply with the bare
        // word.
        QTest::addRow("bare word, line break") << "duplicate\n" << false << "duplicate" << "" << 0 << "";
        QTest::addRow("empty") << "" << false << "" << "" << 0 << "";
        QTest::addRow("word in data") << QString(kReplyHead) + "<response><data>none</data></response>" << true
                                      << QString(kReplyHead) + "<response><data>none</data></response>" << "none" << 0 << "";
        // With data as the root and only a word in it, text() gives the word itself. In the row
        // above, where data lies inside response, text() gives the whole markup and only
        // dataText() gives the word.
        QTest::addRow("word in root data") << "<data>incorrect</data>" << true << "incorrect" << "incorrect" << 0 << "";
        QTest::addRow("word in data as a section") << "<response><data><![CDATA[ad1.jpg]]></data></response>" << true
                                                   << "<response><data><![CDATA[ad1.jpg]]></data></response>" << "ad1.jpg" << 0 << "";
        QTest::addRow("empty list") << "<response><data></data></response>" << true
                                    << "<response><data></data></response>" << "" << 0 << "";
        // As soon as data holds items, dataText() is empty. The text inside the items does not
        // leak into it, so a list cannot be mistaken for a status word.
        QTest::addRow("list") << "<response><data><item><desc>one</desc></item><item><desc>two</desc></item></data></response>"
                              << true << "<response><data><item><desc>one</desc></item><item><desc>two</desc></item></data></response>"
                              << "" << 2 << "one";
        QTest::addRow("list, data as root") << "<data><item><desc>a&amp;b</desc></item></data>" << true
                                            << "<data><item><desc>a&amp;b</desc></item></data>" << "" << 1 << "a&b";
        // A reply that was cut off yields no items at all, not even the part that arrived, and its
        // raw text stays readable through text().
        QTest::addRow("truncated") << "<response><data><item><desc>cut" << false
                                   << "<response><data><item><desc>cut" << "" << 0 << "";
        QTest::addRow("html error page") << "<html><body>Bad Gateway</html>" << false
                                         << "<html><body>Bad Gateway</html>" << "" << 0 << "";
        // The item lies directly below the root and not in data, so items() does not count it.
        // Such an item is read through rootItem().
        QTest::addRow("no data element") << "<response><item><id>5</id></item></response>" << true
                                         << "<response><item><id>5</id></item></response>" << "" << 0 << "";
    }
    void replyReading()
    {
        QFETCH(QString, raw);
        QFETCH(bool, xml);
        QFETCH(QString, text);
        QFETCH(QString, dataText);
        QFETCH(int, items);
        QFETCH(QString, firstDesc);
        const ServiceReply r(raw);
        QCOMPARE(r.isXml(), xml);
        QCOMPARE(r.text(), text.trimmed());
        QVERIFY(r == text.trimmed());
        QCOMPARE(r.dataText(), dataText);
        QCOMPARE(r.items().size(), items);
        QCOMPARE(r.firstItemText(QStringLiteral("desc")), firstDesc);
        // A reply that cannot be parsed still arrived. transportFailed() is kept for requests that
        // got no answer, so even the empty row gives false.
        QVERIFY(!r.transportFailed());
        // Callers may walk the document without asking isXml() first: for anything that is not XML
        // its root is a null element.
        if (!xml)
            QVERIFY(r.document().documentElement().isNull());
    }

    void statusWordsCompareExactly()
    {
        QVERIFY(ServiceReply(QStringLiteral("success")) == QStringLiteral("success"));
        // The comparison has to work with the word on either side.
        QVERIFY(QStringLiteral("success") == ServiceReply(QStringLiteral("success")));
        QVERIFY(ServiceReply(QStringLiteral("Success")) != QStringLiteral("success"));
        // Compares whole words, not beginnings: "successful" starts with "success" and still
        // differs.
        QVERIFY(ServiceReply(QStringLiteral("successful")) != QStringLiteral("success"));
        QVERIFY(ServiceReply() != QStringLiteral("success"));
        // A failed request must not pass for a success when a caller checks the word alone and
        // does not ask transportFailed().
        QVERIFY(ServiceReply::failed() != QStringLiteral("success"));
        QVERIFY(ServiceReply::failed().transportFailed());
        QVERIFY(ServiceReply::failed().items().isEmpty());
    }

    void lineEndsInTextMarkupAndSections_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("desc");
        // XML parsers normally turn a lone return into a line feed. Here the text "a\rb\r\nc" has
        // to become "a\rb\nc": the pair is reduced to a line feed and the lone return is kept,
        // since the service uses it as a line break.
        QTest::newRow("windows line ends, lone return in text")
            << QStringLiteral("<?xml version=\"1.0\"?>\r\n<response>\r\n<data><item><desc>a\rb\r\nc</desc></item></data>\r\n</response>\r\n")
            << QStringLiteral("a\rb\nc");
        // Between elements a lone return is plain white space and must not stop the parser, while
        // the one inside desc has to survive.
        QTest::newRow("lone returns as the file's line ends")
            << QStringLiteral("<?xml version=\"1.0\"?>\r<response>\r<data>\r<item>\r<desc>a\rb</desc>\r</item>\r</data>\r</response>\r")
            << QStringLiteral("a\rb");
        QTest::newRow("lone return inside a tag and an attribute")
            << QStringLiteral("<response\rkind=\"x\ry\"><data><item\r><desc>ok</desc></item></data></response>")
            << QStringLiteral("ok");
        // Entities are not expanded inside such a section, so the return has to be kept without
        // one, and "<b>" has to stay plain text.
        QTest::newRow("lone return inside a character-data section")
            << QStringLiteral("<response><data><item><desc><![CDATA[one\rtwo <b>]]></desc></item></data></response>")
            << QStringLiteral("one\rtwo <b>");
        // Returns in the comment and in the empty tag must not disturb the way the following text
        // is read.
        QTest::newRow("comment and empty element around the text")
            << QStringLiteral("<!-- a\rnote --><response><data><br\r/><item><desc>x\ry</desc></item></data></response>")
            << QStringLiteral("x\ry");
    }

    void lineEndsInTextMarkupAndSections()
    {
        QFETCH(QString, reply);
        QFETCH(QString, desc);
        const ServiceReply r(reply);
        QVERIFY(r.isXml());
        // Exactly one item in each row: whatever is done to the returns must neither break up the
        // structure nor add to it.
        QCOMPARE(r.items().size(), 1);
        QCOMPARE(r.firstItemText(QStringLiteral("desc")), desc);
    }

    void successfulLoginCarriesTheAccountInAnItem()
    {
        // An accepted login puts the item directly below the root, so the account id is read
        // through rootItem() and not through items().
        const ServiceReply ok(QStringLiteral("<response><item><id>42</id></item></response>"));
        QCOMPARE(XmlReading::childText(ok.rootItem(), QStringLiteral("id")), QStringLiteral("42"));
        const ServiceReply failed(QStringLiteral("<response><data></data></response>"));
        QVERIFY(failed.rootItem().isNull());
        // A refused login still has its data element, only without text. That tells it apart from
        // a reply with no data at all.
        QVERIFY(!failed.data().isNull());
        QCOMPARE(failed.dataText(), QString());
    }

    // --- pages ---

    void pages()
    {
        // An old entry is placed in the list first. The count of 2 below shows that ParsePages()
        // replaces the list and does not append to it.
        GlobalVarContainer::PAGES_ARRAY = {PageRecord{"old", "", "", ""}};
        GlobalVarContainerParsers::ParsePages(doc(QStringLiteral(
            "<response><data><item><id>1</id><page>about</page><title>About</title><desc>a\rb</desc></item>"
            "<item><id>2</id><title>Only a title</title></item></data></response>")));
        QCOMPARE(GlobalVarContainer::PAGES_ARRAY.size(), 2);
        const PageRecord &p = GlobalVarContainer::PAGES_ARRAY.at(0);
        QCOMPARE(p.id, QStringLiteral("1"));
        QCOMPARE(p.page, QStringLiteral("about"));
        QCOMPARE(p.title, QStringLiteral("About"));
        QCOMPARE(p.desc, QStringLiteral("a\rb")); // the service's line break is kept for the page
        const PageRecord &q = GlobalVarContainer::PAGES_ARRAY.at(1);
        QCOMPARE(q.title, QStringLiteral("Only a title"));
        // An element that the item does not have gives an empty text. The record is kept, so
        // positions in the list still match the reply.
        QCOMPARE(q.page, QString());
        QCOMPARE(q.desc, QString());
        QVERIFY(DebugLog::recent().contains(QStringLiteral("Pages loaded: 2")));
        QVERIFY(DebugLog::recent().contains(QStringLiteral("Page: Only a title")));
    }

    void repliesWithoutEntriesGiveEmptyLists_data()
    {
        // Replies that reach the parsers but hold no usable entry. None of them may leave old
        // pages behind or create a half-filled record.
        QTest::addColumn<QString>("raw");
        QTest::addRow("empty list") << "<response><data></data></response>";
        QTest::addRow("no data") << "<response></response>";
        QTest::addRow("status word in data") << "<response><data>none</data></response>";
        QTest::addRow("bare word") << "incorrect";
        QTest::addRow("malformed") << "<response><data><item><id>1</id>";
        QTest::addRow("empty") << "";
        QTest::addRow("items outside data") << "<response><item><id>1</id></item></response>";
    }
    void repliesWithoutEntriesGiveEmptyLists()
    {
        QFETCH(QString, raw);
        GlobalVarContainer::PAGES_ARRAY = {PageRecord{"old", "", "", ""}};
        const ServiceReply reply(raw);
        // The same reply goes through three parsers in turn. Each must cope with a null or foreign
        // document by itself, as nothing filters the reply beforehand.
        GlobalVarContainerParsers::ParsePages(reply);
        QVERIFY(GlobalVarContainer::PAGES_ARRAY.isEmpty());
        GlobalVarContainerParsers::ParseChapterIntros(reply);
        QVERIFY(GlobalVarContainer::CHAPTERS.isEmpty());
        QVERIFY(GlobalVarContainer::ALL_CHAPTERS.isEmpty());
        GlobalVarContainerParsers::ParseMenu(reply);
        QVERIFY(GlobalVarContainer::NUMBER_COLORS.isEmpty());
    }

    // --- chapters ---

    void chapters()
    {
        // The child with id 5 comes before its parent 10, so children can be attached only after
        // all the records are read. The other bosses cover an empty value, an unknown id, a text
        // that is no number and a negative number.
        GlobalVarContainerParsers::ParseChapterIntros(doc(QStringLiteral(
            "<data>"
            "<item><id>5</id><ref>C1</ref><boss>10</boss><title>child of 10</title><desc>x</desc></item>"
            "<item><id>10</id><ref>T1</ref><boss>0</boss><title>Top one</title><desc>line\rnext</desc></item>"
            "<item><id>20</id><ref>T2</ref><boss></boss><title>Top two</title><desc></desc></item>"
            "<item><id>21</id><ref>C2</ref><boss>20</boss><title>child of 20</title></item>"
            "<item><id>30</id><ref>C3</ref><boss>99</boss><title>orphan</title></item>"
            "<item><id>40</id><ref>X</ref><boss>abc</boss><title>not a number</title></item>"
            "<item><id>50</id><ref>N</ref><boss>-2</boss><title>negative</title></item>"
            "</data>")));
        const auto &all = GlobalVarContainer::ALL_CHAPTERS;
        const auto &top = GlobalVarContainer::CHAPTERS;
        QCOMPARE(all.size(), 7);
        QStringList order;
        for (const auto &c : all)
            order << c->Reference;
        QCOMPARE(order, QStringList({"C1", "T1", "T2", "C2", "C3", "X", "N"})); // the reply's order
        // Top-level are the records with a parent below 1: id 10 with 0, id 20 with an empty boss,
        // and id 50 with -2.
        QCOMPARE(top.size(), 3);
        QCOMPARE(top.at(0)->Title, QStringLiteral("Top one"));
        QCOMPARE(top.at(1)->Parent, 0.0); // empty boss converts to 0
        QCOMPARE(top.at(2)->Reference, QStringLiteral("N"));
        QCOMPARE(top.at(0)->ID, 10.0);
        // Chapter texts are shown as markup, so the service's lone return becomes a break tag
        // here. ParsePages() keeps the return as it is.
        QCOMPARE(top.at(0)->Desc, QStringLiteral("line<br/>next"));
        // Children: by parent id, the orphan to the first top-level chapter, in reply order.
        QCOMPARE(top.at(0)->subs.size(), 2);
        QCOMPARE(top.at(0)->subs.at(0)->Reference, QStringLiteral("C1"));
        // Boss 99 matches no id in the reply, so the orphan goes to the first top-level chapter,
        // after C1, which stood earlier in the reply.
        QCOMPARE(top.at(0)->subs.at(1)->Reference, QStringLiteral("C3"));
        QCOMPARE(top.at(1)->subs.size(), 1);
        QCOMPARE(top.at(1)->subs.at(0)->Reference, QStringLiteral("C2"));
        // A boss that is no number is neither top-level nor a child.
        QVERIFY(std::isnan(all.at(5)->Parent));
        for (const auto &t : top)
            for (const auto &s : t->subs)
                QVERIFY(s->Reference != QLatin1String("X"));
        QVERIFY(all.at(0)->subs.isEmpty());
    }

    void chaptersAppendAndChildrenWithoutTopLevelStayOnlyInTheFullList()
    {
        // A lone child has no top-level chapter to fall back on. It is still recorded in
        // ALL_CHAPTERS, so nothing from the reply is lost.
        GlobalVarContainerParsers::ParseChapterIntros(doc(QStringLiteral(
            "<data><item><id>2</id><boss>1</boss><title>child</title></item></data>")));
        QCOMPARE(GlobalVarContainer::ALL_CHAPTERS.size(), 1);
        QVERIFY(GlobalVarContainer::CHAPTERS.isEmpty());
        // A second reply adds to both lists and clears neither, unlike the pages. A caller that
        // wants a fresh start has to empty them first.
        GlobalVarContainerParsers::ParseChapterIntros(doc(QStringLiteral(
            "<data><item><id>1</id><boss>0</boss><title>top</title></item></data>")));
        QCOMPARE(GlobalVarContainer::ALL_CHAPTERS.size(), 2);
        QCOMPARE(GlobalVarContainer::CHAPTERS.size(), 1);
        // The child from the first reply names parent 1, yet it is not attached now: this call
        // links only the records that it read itself.
        QVERIFY(GlobalVarContainer::CHAPTERS.first()->subs.isEmpty());
    }

    void chapterWithFractionalParentIsTopLevelOnly()
    {
        // Two records with one id, one of them with a parent between 0 and 1: it is a top-level
        // chapter and never its own child, and the other goes under it.
        GlobalVarContainerParsers::ParseChapterIntros(doc(QStringLiteral(
            "<data><item><id>2</id><boss>.5</boss><title>T</title><desc>a\rb</desc></item>"
            "<item><id>2</id><boss>1</boss></item></data>")));
        QCOMPARE(GlobalVarContainer::ALL_CHAPTERS.size(), 2);
        QCOMPARE(GlobalVarContainer::CHAPTERS.size(), 1);
        const ChapterIntroPtr top = GlobalVarContainer::CHAPTERS.first();
        QCOMPARE(top->subs.size(), 1);
        // Compares the pointers: the child list shares the record with ALL_CHAPTERS and does not
        // hold a copy of it.
        QCOMPARE(top->subs.first(), GlobalVarContainer::ALL_CHAPTERS.at(1));
        QVERIFY(top->subs.first()->subs.isEmpty());
        // A chapter listed among its own children would raise this count to 4. Such a cycle of
        // shared pointers would also keep the record alive after both lists are emptied.
        QCOMPARE(top.use_count(), 3); // CHAPTERS, ALL_CHAPTERS and this copy: nothing else holds it
    }

    // --- people ---

    void people()
    {
        // The empty record must be gone afterwards: ParseUsers() replaces the list, which is why
        // three people are counted below and not four.
        GlobalVarContainer::USERS_ARRAY = {std::make_shared<PersonRecord>()};
        GlobalVarContainerParsers::ParseUsers(doc(QStringLiteral(
            "<response><data>"
            "<item><id>12</id><user_name>ann</user_name><gender>1</gender><last_login>2015-01-05 13:45:10</last_login>"
            "<first_name>Ann</first_name><middle_name>Marie</middle_name><last_name>Lee</last_name>"
            "<cfirst_name>Ann</cfirst_name><cmiddle_name></cmiddle_name><clast_name>Park</clast_name>"
            "<dob>1980-05-07</dob></item>"
            "<item><id>13</id><gender>0</gender><last_login>2015-01-05</last_login><dob>1980-5-7</dob></item>"
            "<item><id>14</id><dob>07/05/1980</dob><last_login>yesterday</last_login></item>"
            "</data></response>")));
        const auto &people = GlobalVarContainer::USERS_ARRAY;
        QCOMPARE(people.size(), 3);
        const PersonRecord &ann = *people.at(0);
        QCOMPARE(ann.value("id").toString(), QStringLiteral("12"));
        QCOMPARE(ann.value("user_name").toString(), QStringLiteral("ann"));
        QCOMPARE(ann.value("gender").toDouble(), 1.0);
        // Only the day is kept from "2015-01-05 13:45:10"; the time is dropped.
        QCOMPARE(ann.value("last_login").toDate(), QDate(2015, 1, 5));
        QCOMPARE(ann.value("first_name").toString(), QStringLiteral("Ann"));
        QCOMPARE(ann.value("middle_name").toString(), QStringLiteral("Marie"));
        QCOMPARE(ann.value("last_name").toString(), QStringLiteral("Lee"));
        QCOMPARE(ann.value("cfirst_name").toString(), QStringLiteral("Ann"));
        QCOMPARE(ann.value("cmiddle_name").toString(), QString());
        QCOMPARE(ann.value("clast_name").toString(), QStringLiteral("Park"));
        // The service's year-month-day order becomes month/day/year by moving the parts, not by
        // formatting a date: 1980-05-07 gives 05/07/1980, and 1980-5-7 gives 5/7/1980.
        QCOMPARE(ann.value("dob").toString(), QStringLiteral("05/07/1980")); // leading zeros kept

        const PersonRecord &bo = *people.at(1);
        QCOMPARE(bo.value("dob").toString(), QStringLiteral("5/7/1980")); // none added
        QCOMPARE(bo.value("last_login").toDate(), QDate(2015, 1, 5)); // from the date alone
        QCOMPARE(bo.value("gender").toDouble(), 0.0);
        QCOMPARE(bo.value("first_name").toString(), QString()); // missing element: empty text

        const PersonRecord &odd = *people.at(2);
        // "07/05/1980" has slashes and no leading year. It gives an empty text and not a guess at
        // which part is the month.
        QCOMPARE(odd.value("dob").toString(), QString()); // not a service date
        // The word "yesterday" gives an invalid date, so code that uses last_login has to check
        // isValid(). The person stays in the list all the same.
        QVERIFY(!odd.value("last_login").toDate().isValid());
        QCOMPARE(odd.value("gender").toDouble(), 0.0); // missing gender reads as 0
        QVERIFY(DebugLog::recent().contains(QStringLiteral("People loaded: 3")));
    }

    void peopleRepliesWithoutPeople_data()
    {
        QTest::addColumn<QString>("raw");
        // An empty list, a status word and a broken reply all end in the same empty list. A caller
        // that has to tell them apart must look at the reply itself.
        QTest::addRow("empty list") << "<response><data></data></response>";
        QTest::addRow("no account") << "<response><data>none</data></response>";
        QTest::addRow("wrong password") << "<response><data>incorrect</data></response>";
        QTest::addRow("malformed") << "<response><data><item><id>1";
        QTest::addRow("empty") << "";
    }
    void peopleRepliesWithoutPeople()
    {
        QFETCH(QString, raw);
        // Put in first so that the check below proves that the list was emptied and not merely
        // left untouched.
        GlobalVarContainer::USERS_ARRAY = {std::make_shared<PersonRecord>()};
        GlobalVarContainerParsers::ParseUsers(ServiceReply(raw));
        QVERIFY(GlobalVarContainer::USERS_ARRAY.isEmpty());
    }

    // --- menu ---

    void menuGroupsEntriesAndColours()
    {
        // The first group has no line breaks between its tags and the others do, so white space
        // between elements must not count as entries. The second group has no sub element at all.
        GlobalVarContainerParsers::ParseMenu(doc(QStringLiteral(
            "<data>\n"
            "  <item><title>ACCOUNT</title><sub><item><title>SETTINGS</title><id>1</id></item></sub></item>\n"
            "  <item><title>NO SUB</title></item>\n"
            "  <item><title><![CDATA[R & C]]></title><sub>\n"
            "    <item><title><![CDATA[A<br/>B]]></title><ititle>AB</ititle><desc><![CDATA[<b>d</b>]]></desc>"
            "<id>7</id><color>0xe08021</color><icon>PP</icon></item>\n"
            "    <item><title>missing</title></item>\n"
            "  </sub></item>\n"
            "  <colors><color>0x000000</color><color> 0x111111 </color></colors>\n"
            "</data>")));
        const auto &m = GlobalVarContainer::MENU_ARRAY;
        QCOMPARE(m.size(), 3);
        // A group gets its position as its id, counted from 0, while an entry takes the id from
        // its own element, such as 7 below.
        QCOMPARE(m.at(0).id, 0);
        QCOMPARE(m.at(0).title, QStringLiteral("ACCOUNT"));
        QCOMPARE(m.at(0).subMenu.size(), 1);
        QCOMPARE(m.at(0).subMenu.at(0).id, 1);
        QCOMPARE(m.at(1).id, 1);
        QVERIFY(m.at(1).subMenu.isEmpty());
        QCOMPARE(m.at(2).title, QStringLiteral("R & C"));
        const MenuEntry &e = m.at(2).subMenu.at(0);
        QCOMPARE(e.title, QStringLiteral("A<br/>B"));
        QCOMPARE(e.ititle, QStringLiteral("AB"));
        QCOMPARE(e.desc, QStringLiteral("<b>d</b>"));
        QCOMPARE(e.id, 7);
        QCOMPARE(e.color, QStringLiteral("0xe08021"));
        QCOMPARE(e.icon, QStringLiteral("PP"));
        const MenuEntry &missing = m.at(2).subMenu.at(1);
        // Without an id element the entry gets 0. The shipped readings are numbered from 1, so 0
        // does not collide with any of them.
        QCOMPARE(missing.id, 0);
        QCOMPARE(missing.color, QString());
        // Entry colours are not number colours.
        QCOMPARE(GlobalVarContainer::NUMBER_COLORS, QStringList({"0x000000", "0x111111"}));
    }

    void menuWithoutColoursGivesNoNumberColours()
    {
        // A colour from an earlier menu must not survive a file without a colors element, or the
        // charts would mix two sets.
        GlobalVarContainer::NUMBER_COLORS = {QStringLiteral("0x123456")};
        GlobalVarContainerParsers::ParseMenu(doc(QStringLiteral("<data><item><title>G</title></item></data>")));
        QCOMPARE(GlobalVarContainer::MENU_ARRAY.size(), 1);
        QVERIFY(GlobalVarContainer::NUMBER_COLORS.isEmpty());
    }

    void shippedMenuFileIsComplete()
    {
        QFile f(AppPaths::dataFile(QStringLiteral("xml/menu.xml")));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
        QDomDocument d;
        QString error;
        // Parses the file directly and keeps the parser's message, so a mistake in the shipped
        // file shows up as the reason for the failure.
        QVERIFY2(XmlReading::parse(QString::fromUtf8(f.readAll()), d, &error), qPrintable(error));
        GlobalVarContainerParsers::ParseMenu(d);
        const auto &m = GlobalVarContainer::MENU_ARRAY;
        QVERIFY(m.size() >= 4);

        QCOMPARE(m.at(0).title, QStringLiteral("ACCOUNT"));
        QCOMPARE(m.at(0).subMenu.size(), 2);
        QCOMPARE(m.at(0).subMenu.at(0).title, QStringLiteral("SETTINGS"));
        QCOMPARE(m.at(0).subMenu.at(1).title, QStringLiteral("USERS"));

        // The readings list: nineteen readings, each id once, every field filled.
        QCOMPARE(m.at(1).title, QStringLiteral("REPORTS & CHARTS"));
        const auto &readings = m.at(1).subMenu;
        QCOMPARE(readings.size(), 19);
        // A set drops duplicates. Nineteen distinct ids with the smallest 1 and the largest 19 can
        // only be the numbers 1 to 19, each used once.
        QSet<int> ids;
        // Lower-case digits only: 0xE08021 would fail, as would a value with fewer than six
        // digits.
        const QRegularExpression colour(QStringLiteral("^0x[0-9a-f]{6}$"));
        for (const MenuEntry &e : readings) {
            ids.insert(e.id);
            QVERIFY2(!e.title.isEmpty() && !e.ititle.isEmpty(), qPrintable(QString::number(e.id)));
            QVERIFY2(colour.match(e.color).hasMatch(), qPrintable(e.color));
            QCOMPARE(e.icon.size(), 2);
            // Counts the marks that end a sentence: a full stop, exclamation or question mark
            // followed by white space or the end of the text. The point in "2.5" is not counted.
            const int sentences = e.desc.count(QRegularExpression(QStringLiteral("[.!?](\\s|$)")));
            QVERIFY2(sentences >= 1 && sentences <= 3, qPrintable(e.desc));
        }
        QCOMPARE(ids.size(), 19);
        QCOMPARE(*std::min_element(ids.begin(), ids.end()), 1);
        QCOMPARE(*std::max_element(ids.begin(), ids.end()), 19);
        // Each row gives title, ititle, id, color and icon. The order in the list is not the order
        // of the ids: 14 comes sixth, before 6.
        const QList<QStringList> head = {
            {"PERSONALITY PROFILE", "PERSONALITY PROFILE", "1", "0xe08021", "PP"},
            {"YEARLY FORECAST", "YEARLY FORECAST", "2", "0xe08021", "YF"},
            {"DIAMOND<br/>SPIRIT REPORT", "DIAMOND SPIRIT REPORT", "3", "0xe08021", "DR"},
            {"RELATIONSHIP PROFILE", "RELATIONSHIP PROFILE", "4", "0xc9293c", "RP"},
            {"RELATIONSHIP FORECAST", "RELATIONSHIP YEARLY FORECAST", "5", "0xc9293c", "RF"},
            {"RELATIONSHIP FORECAST", "RELATIONSHIP MONTHLY FORECAST", "14", "0xc9293c", "RF"},
            {"TALENT PROFILE", "TALENT PROFILE", "6", "0x5b9767", "TP"},
            {"LUCKY NUMBERS", "LUCKY NUMBERS", "17", "0x5b9767", "LN"},
        };
        for (int i = 0; i < head.size(); ++i) {
            const MenuEntry &e = readings.at(i);
            // Comparing the five fields as one list makes a failure name the index of the field
            // that differs.
            QCOMPARE(QStringList({e.title, e.ititle, QString::number(e.id), e.color, e.icon}), head.at(i));
        }
        // Index 8 is the first reading after the eight rows of the table above.
        QCOMPARE(readings.at(8).title, QStringLiteral("INNER REFLECTION READING"));
        QCOMPARE(readings.at(8).ititle, QStringLiteral("INNER REFLECTION READING"));

        // The about page's four buttons.
        QCOMPARE(m.at(3).subMenu.size(), 4);
        for (const MenuEntry &e : m.at(3).subMenu)
            QVERIFY(!e.title.isEmpty());

        // A colour for every number a chart colours, the master numbers by their own index.
        const QStringList &colours = GlobalVarContainer::NUMBER_COLORS;
        // The lists are indexed by the number itself, so the highest master number, 33, needs the
        // entries 0 to 33, which makes 34.
        QVERIFY(colours.size() >= 34);
        for (const QString &c : colours)
            QVERIFY2(colour.match(c).hasMatch(), qPrintable(c));
        // Ten colours that stay ten in a set are all different, so two single digits cannot look
        // alike in a chart.
        QCOMPARE(QSet<QString>(colours.begin(), colours.begin() + 10).size(), 10); // 0-9 differ
        for (int master : {11, 22, 33}) {
            // Entry 11, 22 or 33 must also differ from the colours of 0 to 9, or a master number
            // would look like a single digit.
            QVERIFY(!colours.mid(0, 10).contains(colours.at(master)));
        }
    }
};

// Parsing and reading files need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestStartupData)
#include "tst_startupdata.moc"
