/*
 * Builds the profile report as one HTML page in two halves. CreateDocument opens the page and
 * writes the summary and the first two chapters; ReportComplete takes the reading texts, writes
 * the remaining blocks and closes the page, so its text has to follow directly on
 * CreateDocument's. Two tables, kSummary and blocks(), drive most of the content: their rows pair
 * a label with a small function that reads the value from the User. A chapter, picture or reading
 * that can't be found becomes empty text and clears m_complete, while the building goes on.
 */
#include "ProfileDocument.h"

#include "NumberText.h"
#include "ReadingText.h"
#include "User.h"

#include <QDir>
#include <QUrl>

namespace {

using Value = QString (*)(const User &);

// A list shorter than expected gives an empty text, so the label still appears without a number.
// Only the upper end is checked, so i must not be negative.
QString at(const QList<double> &list, int i)
{
    return i < list.size() ? NumberText(list.at(i)) : QString();
}

// The names are escaped after joining because they go straight into the markup. An empty middle
// name leaves two spaces in a row, which HTML shows as one.
QString fullName(const NameObject &a, const NameObject &b, const NameObject &c)
{
    return (a.Title + QLatin1Char(' ') + b.Title + QLatin1Char(' ') + c.Title).toHtmlEscaped();
}

const QString kBr = QStringLiteral("<br/>");
const QString kRule = QStringLiteral("<hr/>");

// This and the next three helpers insert their text as HTML. Text that may hold characters such as
// & or < has to be escaped before it gets here, as fullName does.
QString heading2(const QString &text)
{
    return QStringLiteral("<h2 style=\"color:#303030\">") + text + QStringLiteral("</h2>");
}

QString heading3(const QString &text)
{
    return QStringLiteral("<h3 style=\"color:#1f2963\">") + text + QStringLiteral("</h3>");
}

QString italicDesc(const QString &text)
{
    return QStringLiteral("<i style=\"color:#333333\">") + text + QStringLiteral("</i>");
}

QString plainDesc(const QString &text)
{
    return QStringLiteral("<span style=\"color:#333333\">") + text + QStringLiteral("</span>");
}

// The summary: each labelled line is followed by one line break, an empty line is a line
// break alone, section headings carry no break of their own.
enum class Line { Labelled, Empty, Heading, Passions, Lessons };

// One row of the summary. CreateSummary calls value for Labelled rows without testing it, so such
// a row must have a function; the other kinds leave it null.
struct SummaryLine
{
    Line kind;
    const char *text; // label or heading
    Value value;
};

// The row order is the order on the page. The Passions and Lessons rows carry no text of their
// own, since CreateSummary fills them from the user's number lists.
const SummaryLine kSummary[] = {
    {Line::Labelled, "Birth Name: ", [](const User &u) { return fullName(u.FIRST_NAME, u.MIDDLE_NAME, u.LAST_NAME); }},
    {Line::Labelled, "Short Name: ", [](const User &u) { return fullName(u.CURR_FIRST_NAME, u.CURR_MIDDLE_NAME, u.CURR_LAST_NAME); }},
    {Line::Labelled, "Birth date: ", [](const User &u) { return u.BIRTHDAY_STRING.toHtmlEscaped(); }},
    {Line::Empty, "", nullptr},
    {Line::Labelled, "Your Expression: ", [](const User &u) { return u.EXPRESSION_VALUE_STRING; }},
    {Line::Labelled, "Your Heart's Desire: ", [](const User &u) { return u.HEARTSDESIRE_VALUE_STRING; }},
    {Line::Labelled, "Your Personality: ", [](const User &u) { return u.PERSONALITY_VALUE_STRING; }},
    {Line::Labelled, "Your Heart's Desire - Personality Bridge: ", [](const User &u) { return u.HDPB_VALUE_STRING; }},
    {Line::Labelled, "Your Life Path: ", [](const User &u) { return u.LIFEPATH_VALUE_STRING; }},
    {Line::Labelled, "Your Birthday: ", [](const User &u) { return u.DAY_VALUE_STRING; }},
    {Line::Labelled, "Your Life Path - Birth Day Bridge: ", [](const User &u) { return u.LPBDB_VALUE_STRING; }},
    {Line::Empty, "", nullptr},
    {Line::Heading, "Challenges", nullptr},
    {Line::Labelled, "Your First Challenge: ", [](const User &u) { return at(u.chalArray, 0); }},
    {Line::Labelled, "Your Second Challenge: ", [](const User &u) { return at(u.chalArray, 1); }},
    {Line::Labelled, "Your Third Challenge: ", [](const User &u) { return at(u.chalArray, 2); }},
    {Line::Labelled, "Your Fourth Challenge: ", [](const User &u) { return at(u.chalArray, 3); }},
    {Line::Empty, "", nullptr},
    {Line::Labelled, "Your Life Path - Expression Bridge: ", [](const User &u) { return u.LPEB_VALUE_STRING; }},
    {Line::Labelled, "Your Rational Thought: ", [](const User &u) { return u.RATIONAL_VALUE_STRING; }},
    {Line::Labelled, "Your Maturity: ", [](const User &u) { return u.MATURITY_VALUE_STRING; }},
    {Line::Empty, "", nullptr},
    {Line::Heading, "Period Cycles", nullptr},
    {Line::Labelled, "Your First Period Cycle: ", [](const User &u) { return at(u.PerCyclesArray, 0); }},
    {Line::Labelled, "Your Second Period Cycle: ", [](const User &u) { return at(u.PerCyclesArray, 1); }},
    {Line::Labelled, "Your Third Period Cycle: ", [](const User &u) { return at(u.PerCyclesArray, 2); }},
    {Line::Empty, "", nullptr},
    {Line::Heading, "Pinnacle Cycles", nullptr},
    {Line::Labelled, "Your First Pinnacle Cycle: ", [](const User &u) { return at(u.PinCyclesArray, 0); }},
    {Line::Labelled, "Your Second Pinnacle Cycle: ", [](const User &u) { return at(u.PinCyclesArray, 1); }},
    {Line::Labelled, "Your Third Pinnacle Cycle: ", [](const User &u) { return at(u.PinCyclesArray, 2); }},
    {Line::Labelled, "Your Fourth Pinnacle Cycle: ", [](const User &u) { return at(u.PinCyclesArray, 3); }},
    {Line::Empty, "", nullptr},
    {Line::Labelled, "Your Balance: ", [](const User &u) { return u.BALANCE_VALUE_STRING; }},
    {Line::Empty, "", nullptr},
    {Line::Heading, "Hidden Passions", nullptr},
    {Line::Passions, "", nullptr},
    {Line::Heading, "Karmic Lessons", nullptr}, // followed by one line break
    {Line::Lessons, "", nullptr},
    {Line::Labelled, "Your Cornerstone: ", [](const User &u) { return u.CORNERSTONE_VALUE_STRING; }},
    {Line::Labelled, "Your Subconscious Self: ", [](const User &u) { return NumberText(u.SUBCONSCIOUS_VALUE); }},
    {Line::Empty, "", nullptr},
    {Line::Heading, "Planes", nullptr},
    {Line::Labelled, "Your Physical Plane: ", [](const User &u) { return u.PHYSICAL_VALUE_STRING; }},
    {Line::Labelled, "Your Mental Plane: ", [](const User &u) { return u.MENTAL_VALUE_STRING; }},
    {Line::Labelled, "Your Emotional Plane: ", [](const User &u) { return u.EMOTIONAL_VALUE_STRING; }},
    {Line::Labelled, "Your Intuitive Plane: ", [](const User &u) { return u.INTUITIVE_VALUE_STRING; }},
    {Line::Empty, "", nullptr},
    {Line::Labelled, "Your Minor Expression: ", [](const User &u) { return u.MINOR_EXPRESSION_VALUE_STRING; }},
    {Line::Labelled, "Your Minor Heart's Desire: ", [](const User &u) { return u.MINOR_HEARTSDESIRE_VALUE_STRING; }},
};

// The report blocks from block 5 on. A reading block shows [picture, line break], the
// chapter, its heading and its body; a chapter-only block the chapter alone; a picture-after
// block the chapter and then its picture (with the passion or karmic block after it in 33, 34).
enum class Kind { Reading, ChapterOnly, PictureAfter, TopPictureAfter };
// Where the text under a reading's heading comes from. Row takes a fetched reading; the two SameAs
// kinds first look for an equal earlier cycle and take a fetched reading only if there is none.
// Passions and Lessons append the strings handed to ReportComplete.
enum class Body { None, Row, SameAsChallenge, SameAsPinnacle, Passions, Lessons };

// One entry of the report table. The fields are filled by position, so a new field or a changed
// order affects each row in blocks(). Reading blocks need a value function, because ReportComplete
// calls it unchecked; the other kinds pass null.
struct Block
{
    int number;       // the block's place, for reading the table against its source
    Kind kind;
    // For TopPictureAfter the same index is used in both chapter lists: the title comes from the
    // full list and the description from the top-level one.
    int chapter;      // chapter k of the full list
    int picture;      // -1: none
    int width;        // 0: the picture's own width
    const char *heading;
    Value value;
    Body body;
    // Block 14 has 19 here and shows reading row 19. Block 15 has 1, which means chalArray entry
    // 1, the second challenge; its own reading is then found through kChallengeRows[1], row 20.
    int row;          // reading row (1-30) of the body, or the cycle's index for same-as bodies
    int rules;        // rules closing the block (0 for the last one)
};

// Value is a plain function pointer, and a lambda that captured i could not convert to one, so
// there is a separate lambda for each index. i must be 0 to 3, as it indexes the array directly.
Value chal(int i)
{
    static const Value v[] = {[](const User &u) { return at(u.chalArray, 0); }, [](const User &u) { return at(u.chalArray, 1); },
                              [](const User &u) { return at(u.chalArray, 2); }, [](const User &u) { return at(u.chalArray, 3); }};
    return v[i];
}

Value pin(int i)
{
    static const Value v[] = {[](const User &u) { return at(u.PinCyclesArray, 0); }, [](const User &u) { return at(u.PinCyclesArray, 1); },
                              [](const User &u) { return at(u.PinCyclesArray, 2); }, [](const User &u) { return at(u.PinCyclesArray, 3); }};
    return v[i];
}

// There are three period cycles, against four challenges and four pinnacles, so i must be 0 to 2
// here.
Value per(int i)
{
    static const Value v[] = {[](const User &u) { return at(u.PerCyclesArray, 0); }, [](const User &u) { return at(u.PerCyclesArray, 1); },
                              [](const User &u) { return at(u.PerCyclesArray, 2); }};
    return v[i];
}

// The table is built on the first call and shared afterwards. ReportComplete writes the blocks in
// this order, so moving a row moves its section in the report.
const QList<Block> &blocks()
{
    static const QList<Block> table = {
        {5, Kind::Reading, 3, 2, 0, "Your Expression is ", [](const User &u) { return u.EXPRESSION_VALUE_STRING; }, Body::Row, 3, 1},
        {6, Kind::Reading, 4, 3, 0, "Your Heart's Desire is ", [](const User &u) { return u.HEARTSDESIRE_VALUE_STRING; }, Body::Row, 5, 1},
        {7, Kind::Reading, 5, 4, 0, "Your Personality number is ", [](const User &u) { return u.PERSONALITY_VALUE_STRING; }, Body::Row, 7, 1},
        {8, Kind::Reading, 6, -1, 0, "Your Heart's Desire/Personality Bridge is ", [](const User &u) { return u.HDPB_VALUE_STRING; }, Body::Row, 10, 2},
        {9, Kind::ChapterOnly, 7, -1, 0, "", nullptr, Body::None, 0, 1},
        {10, Kind::Reading, 8, 5, 0, "Your Life Path is ", [](const User &u) { return u.LIFEPATH_VALUE_STRING; }, Body::Row, 1, 1},
        {11, Kind::Reading, 9, 12, 150, "Your Birth Day number is ", [](const User &u) { return u.DAY_VALUE_STRING; }, Body::Row, 2, 1},
        {12, Kind::Reading, 10, -1, 0, "Your Life Path/ Birthday Bridge is ", [](const User &u) { return u.LPBDB_VALUE_STRING; }, Body::Row, 30, 1},
        // block 13: chapter 11's title with the description of top chapter 11
        {13, Kind::TopPictureAfter, 11, 8, 200, "", nullptr, Body::None, 0, 1},
        {14, Kind::Reading, 12, -1, 0, "Your First Challenge number is ", chal(0), Body::Row, 19, 1},
        {15, Kind::Reading, 13, -1, 0, "Your Second Challenge number is ", chal(1), Body::SameAsChallenge, 1, 1},
        {16, Kind::Reading, 14, -1, 0, "Your Third Challenge number is ", chal(2), Body::SameAsChallenge, 2, 1},
        {17, Kind::Reading, 15, -1, 0, "Your Fourth Challenge number is ", chal(3), Body::SameAsChallenge, 3, 2},
        {18, Kind::ChapterOnly, 16, -1, 0, "", nullptr, Body::None, 0, 1},
        {19, Kind::Reading, 17, -1, 0, "Your Life Path/ Expression Bridge is ", [](const User &u) { return u.LPEB_VALUE_STRING; }, Body::Row, 9, 1},
        {20, Kind::Reading, 18, 6, 0, "Your Rational Thought number is ", [](const User &u) { return u.RATIONAL_VALUE_STRING; }, Body::Row, 16, 1},
        {21, Kind::Reading, 19, 7, 0, "Your Maturity number is ", [](const User &u) { return u.MATURITY_VALUE_STRING; }, Body::Row, 8, 1},
        {22, Kind::PictureAfter, 20, 9, 280, "", nullptr, Body::None, 0, 1},
        {23, Kind::Reading, 21, -1, 0, "Your First Period Cycle number is ", per(0), Body::Row, 27, 1},
        {24, Kind::Reading, 22, -1, 0, "Your Second Period Cycle number is ", per(1), Body::Row, 28, 1},
        {25, Kind::Reading, 23, -1, 0, "Your Third Period Cycle number is ", per(2), Body::Row, 29, 1},
        {26, Kind::PictureAfter, 24, 10, 200, "", nullptr, Body::None, 0, 1},
        {27, Kind::Reading, 25, -1, 0, "Your First Pinnacle cycle number is ", pin(0), Body::Row, 23, 1},
        {28, Kind::Reading, 26, -1, 0, "Your Second Pinnacle cycle number is ", pin(1), Body::SameAsPinnacle, 1, 1},
        {29, Kind::Reading, 27, -1, 0, "Your Third Pinnacle cycle number is ", pin(2), Body::SameAsPinnacle, 2, 1},
        {30, Kind::Reading, 28, -1, 0, "Your Fourth Pinnacle cycle number is ", pin(3), Body::SameAsPinnacle, 3, 2},
        {31, Kind::ChapterOnly, 29, -1, 0, "", nullptr, Body::None, 0, 1},
        {32, Kind::Reading, 30, 14, 0, "Your Balance number is ", [](const User &u) { return u.BALANCE_VALUE_STRING; }, Body::Row, 15, 1},
        // the karmic-lessons chart stands twice, before the passions and before the lessons
        {33, Kind::PictureAfter, 31, 11, 250, "", nullptr, Body::Passions, 0, 1},
        {34, Kind::PictureAfter, 32, 11, 250, "", nullptr, Body::Lessons, 0, 1},
        {35, Kind::Reading, 33, -1, 0, "Your Cornerstone is ", [](const User &u) { return u.CORNERSTONE_VALUE_STRING; }, Body::Row, 17, 1},
        {36, Kind::Reading, 34, 13, 0, "Your Subconscious Self number is ", [](const User &u) { return NumberText(u.SUBCONSCIOUS_VALUE); }, Body::Row, 18, 1},
        {37, Kind::ChapterOnly, 35, -1, 0, "", nullptr, Body::None, 0, 1},
        {38, Kind::Reading, 36, -1, 0, "Your Physical Plane of Expression is ", [](const User &u) { return u.PHYSICAL_VALUE_STRING; }, Body::Row, 11, 1},
        {39, Kind::Reading, 37, -1, 0, "Your Mental Plane of Expression is ", [](const User &u) { return u.MENTAL_VALUE_STRING; }, Body::Row, 12, 1},
        {40, Kind::Reading, 38, -1, 0, "Your Emotional Plane of Expression is ", [](const User &u) { return u.EMOTIONAL_VALUE_STRING; }, Body::Row, 13, 1},
        {41, Kind::Reading, 39, -1, 0, "Your Intuitive Plane of Expression is ", [](const User &u) { return u.INTUITIVE_VALUE_STRING; }, Body::Row, 14, 1},
        {42, Kind::Reading, 40, -1, 0, "Your Minor Expression is ", [](const User &u) { return u.MINOR_EXPRESSION_VALUE_STRING; }, Body::Row, 4, 1},
        {43, Kind::Reading, 41, -1, 0, "Your Minor Heart's Desire is ", [](const User &u) { return u.MINOR_HEARTSDESIRE_VALUE_STRING; }, Body::Row, 6, 0},
    };
    return table;
}

// The reading rows that the same-as bodies stand in for: challenges 2-4, pinnacles 2-4.
constexpr int kChallengeRows[] = {19, 20, 21, 22};
// Both lists are indexed by the cycle's own position, not by its place among the same-as blocks.
// The first entry keeps that alignment: the first challenge and first pinnacle use Body::Row with
// 19 and 23 directly, and the same-as blocks use positions 1 to 3.
constexpr int kPinnacleRows[] = {23, 24, 25, 26};

// Zero gives an empty string, which lets the last block end without a rule.
QString rules(int n)
{
    return kRule.repeated(n);
}

} // namespace

// The profile name is read once here and used later for the placeholder in block 3, so a name
// changed after construction does not reach that text.
ProfileDocument::ProfileDocument(User &user, const QList<ChapterIntroPtr> &topChapters,
                                 const QList<ChapterIntroPtr> &allChapters, const QStringList &pictures,
                                 const QString &pictureFolder, const Frame &frame)
    : m_user(user), m_top(topChapters), m_all(allChapters), m_pictures(pictures),
      m_folder(pictureFolder), m_frame(frame), m_profileName(user.GetProfileName())
{
}

// A missing or null chapter gives empty title and description instead of stopping the report.
// Nothing in these methods sets m_complete back to true, so one gap marks the whole document as
// incomplete.
ProfileDocument::ChapterText ProfileDocument::chapter(int k)
{
    if (k < 0 || k >= m_all.size() || !m_all.at(k)) {
        m_complete = false;
        return {};
    }
    return {m_all.at(k)->Title, m_all.at(k)->Desc};
}

ProfileDocument::ChapterText ProfileDocument::topChapter(int k)
{
    if (k < 0 || k >= m_top.size() || !m_top.at(k)) {
        m_complete = false;
        return {};
    }
    return {m_top.at(k)->Title, m_top.at(k)->Desc};
}

// An index outside the list and an empty file name are treated alike: no img tag is written and
// the document counts as incomplete. The line breaks that callers add after the picture remain.
QString ProfileDocument::picture(int k, int width, const QString &style)
{
    if (k < 0 || k >= m_pictures.size() || m_pictures.at(k).isEmpty()) {
        m_complete = false;
        return QString();
    }
    // The file name is joined to the folder and turned into a file URL, then escaped so that
    // characters such as & or a quote in the path can't break the src attribute.
    const QString address = QUrl::fromLocalFile(QDir(m_folder).filePath(m_pictures.at(k))).toString();
    QString img = QStringLiteral("<img src=\"") + address.toHtmlEscaped() + QLatin1Char('"');
    // Without a width attribute the picture keeps its own size, unless the style limits it.
    if (width > 0)
        img += QStringLiteral(" width=\"%1\"").arg(width);
    if (!style.isEmpty())
        img += QStringLiteral(" style=\"") + style + QLatin1Char('"');
    return img + QStringLiteral("/>");
}

// Rows are numbered from 1 as in the block table, so row(19) reads entry 18 of the list. It reads
// m_rows, which ReportComplete has to fill first.
QString ProfileDocument::row(int n)
{
    if (n < 1 || n > m_rows.size()) {
        m_complete = false;
        return QString();
    }
    return m_rows.at(n - 1);
}

// Needs only the user's values and no fetched reading, which is why CreateDocument can include it
// before ReportComplete has its rows. An absent value shows as a bare label and does not affect
// m_complete.
QString ProfileDocument::CreateSummary() const
{
    QString s = QStringLiteral("<h1>SUMMARY </h1>");
    for (const SummaryLine &line : kSummary) {
        switch (line.kind) {
        case Line::Labelled:
            s += QString::fromUtf8(line.text) + line.value(m_user) + kBr;
            break;
        case Line::Empty:
            s += kBr;
            break;
        case Line::Heading:
            s += heading2(QString::fromUtf8(line.text));
            // The extra break is tied to the heading's exact text, so rewording that row in
            // kSummary without changing this comparison would lose the break.
            if (qstrcmp(line.text, "Karmic Lessons") == 0)
                s += kBr;
            break;
        case Line::Passions:
            // GetKarmicPassions ends each entry with a break but returns "none" without one. A
            // filled list is therefore followed by three breaks in total and an empty one by two.
            s += GetKarmicPassions(m_user.HIDDENPASSION_VALUE, QStringLiteral("Hidden Passion")) + kBr + kBr;
            break;
        case Line::Lessons:
            s += GetKarmicPassions(m_user.KARMICLESSONS_VALUE, QStringLiteral("Karmic Lesson")) + kBr + kBr;
            break;
        }
    }
    return s + kBr.repeated(4) + kRule;
}

// Writes the first half of the page. It ends inside the second table row with the cell still open,
// and ReportComplete supplies the closing tags, so the result is not a finished page by itself.
QString ProfileDocument::CreateDocument()
{
    // On smaller screens the page is laid out 40 narrower than the stage, so a stage width of 640
    // gives a viewport width of 600.
    const QString width = m_frame.largeScreen ? QStringLiteral("device-width")
                                              : NumberText(m_frame.stageWidth - 40);
    // The large-screen test comes first, so 26 applies only to a droid frame that is not large;
    // the other cases get 36.
    const int fontSize = m_frame.largeScreen ? 36 : m_frame.droid ? 26 : 36;
    QString s = QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"/>"
                               "<meta name=\"viewport\" content=\"width=%1, initial-scale=0.5\"/></head><body>"
                               "<table style=\"padding-left:10px;padding-right:10px;font-size:%2px\">")
                    .arg(width)
                    .arg(fontSize);
    // The summary gets a table row of its own, and the row opened after it holds the rest of the
    // report.
    s += QStringLiteral("<tr><td>") + CreateSummary() + QStringLiteral("</td></tr><tr><td>");
    // Blocks 1 and 2: the first two top-level chapters, description in plain text.
    for (int k = 0; k < 2; ++k) {
        const ChapterText c = topChapter(k);
        s += heading2(c.title) + plainDesc(c.desc) + kBr.repeated(3);
    }
    return s;
}

// Writes the second half of the page: block 3 with the charts, the core numbers, then the blocks
// of the table. The core, karmic and passion strings are inserted as they come, so they must
// already be HTML.
QString ProfileDocument::ReportComplete(const QString &coreString, const QStringList &rows,
                                        const QString &karmicString, const QString &passionString)
{
    // The rows are stored before any block is built because row() reads them from the member. A
    // list that is too short clears m_complete but still gives a report: with 18 rows, row(19) is
    // empty and its heading stands without a body.
    m_rows = rows;
    if (rows.size() < kReadingCount)
        m_complete = false;
    QString s;

    // Block 3: the two name charts, then chapter 2's title with top chapter 2's description,
    // whose placeholders are replaced here. The letter chart is drawn large and shown at its
    // own width, the page's width at most: a long name keeps letters as large as the text.
    s += picture(0, 0, QStringLiteral("max-width:100%")) + kBr + kBr + picture(1) + kBr + rules(2);
    {
        // The replacements work on a local string, so the stored chapter keeps its placeholder.
        // The name is escaped because the description is inserted as HTML. Only the carriage
        // return becomes a break; a line feed after it is plain white space to HTML, so a CR LF
        // pair gives one break and not two.
        QString desc = topChapter(2).desc;
        desc.replace(QStringLiteral("~first~"), m_profileName.toHtmlEscaped()).replace(QStringLiteral("\r"), kBr);
        s += heading2(chapter(2).title) + italicDesc(desc) + kBr + kBr + kRule;
    }
    // Block 4: the core numbers.
    s += heading2(QStringLiteral("Your Core Numbers")) + coreString + kBr + kBr + kRule;

    for (const Block &b : blocks()) {
        // The title is always taken from the full list, also for TopPictureAfter, where just the
        // description is then replaced. A gap in either list marks the document as incomplete.
        ChapterText c = chapter(b.chapter);
        if (b.kind == Kind::TopPictureAfter)
            c.desc = topChapter(b.chapter).desc;
        switch (b.kind) {
        case Kind::Reading: {
            if (b.picture >= 0)
                s += picture(b.picture, b.width) + kBr;
            QString body;
            // An empty result from checkCycles means that no earlier cycle has this number. With
            // challenges 2, 5, 2, 1, the second finds no match and shows row 20, the third shows
            // the sentence pointing to the first, and the fourth shows row 22.
            if (b.body == Body::SameAsChallenge) {
                body = checkCycles(m_user.chalArray, b.row, QStringLiteral("Challenge"));
                if (body.isEmpty())
                    body = row(kChallengeRows[b.row]);
            } else if (b.body == Body::SameAsPinnacle) {
                // The same steps as for the challenges, with the pinnacle list and its rows: a
                // second pinnacle that differs from the first shows row 24.
                body = checkCycles(m_user.PinCyclesArray, b.row, QStringLiteral("Pinnacle"));
                if (body.isEmpty())
                    body = row(kPinnacleRows[b.row]);
            } else {
                body = row(b.row);
            }
            // The heading and the value are joined without a separator, so each heading in the
            // table brings its own trailing space.
            s += heading2(c.title) + italicDesc(c.desc) + kBr + kBr
                + heading3(QString::fromUtf8(b.heading) + b.value(m_user)) + body + kBr + kBr + rules(b.rules);
            break;
        }
        case Kind::ChapterOnly:
            s += heading2(c.title) + italicDesc(c.desc) + kBr + kBr + rules(b.rules);
            break;
        case Kind::PictureAfter:
        case Kind::TopPictureAfter:
            s += heading2(c.title) + italicDesc(c.desc) + kBr + kBr + picture(b.picture, b.width) + kBr + kBr
                + rules(b.rules);
            // The passion or karmic text comes after the block's own rule and is closed by a
            // second one, so it stands as a section between two rules.
            if (b.body == Body::Passions)
                s += passionString + kBr + kBr + kRule;
            else if (b.body == Body::Lessons)
                s += karmicString + kBr + kBr + kRule;
            break;
        }
    }
    // These tags close the cell, row, table and body that CreateDocument opened; a tag added there
    // needs its partner here.
    return s + QStringLiteral("</td></tr></table></body></html>");
}

// One sentence per number, in list order and with repeats kept. For 3 and 7 with the word "Karmic
// Lesson" it gives "You have a Karmic Lesson of 3" and the same for 7, each followed by a break.
QString ProfileDocument::GetKarmicPassions(const QList<double> &numbers, const QString &word)
{
    if (numbers.isEmpty())
        return QStringLiteral("none");
    QString s;
    for (double n : numbers)
        s += QStringLiteral("You have a ") + word + QStringLiteral(" of ") + NumberText(n) + kBr;
    return s;
}

// place counts from 0, so 0 gives "first". Three words are enough for the report: a cycle is
// compared only with earlier ones, and the last of four has positions 0 to 2 before it.
QString ProfileDocument::convertToPlace(int place)
{
    static const char *const words[] = {"first", "second", "third"};
    return place >= 0 && place < 3 ? QString::fromLatin1(words[place]) : QString();
}

// Compares one cycle with those before it and names the earliest equal one: for 4, 4, 4, 1 the
// third cycle is said to equal the first, not the second. Index 0 has nothing before it, and an
// index past the end has no value, so both give an empty string and the caller falls back to the
// reading row.
QString ProfileDocument::checkCycles(const QList<double> &cycles, int index, const QString &kind)
{
    if (index < 1 || index >= cycles.size())
        return QString();
    for (int j = 0; j < index; ++j) {
        if (cycles.at(j) == cycles.at(index)) {
            // The two kinds end differently: "This Pinnacle is the same as the first Pinnacle
            // Cycle." but "This Challenge is the same as the first Challenge." The kind must be
            // spelled exactly "Pinnacle" to get the first ending.
            const QString tail = kind == QLatin1String("Pinnacle") ? QStringLiteral(" Pinnacle Cycle.")
                                                                   : QStringLiteral(" Challenge.");
            return QStringLiteral("This ") + kind + QStringLiteral(" is the same as the ") + convertToPlace(j) + tail;
        }
    }
    return QString();
}

QString ProfileDocument::PrepareReading(const QString &desc, const QString &profileName, bool lineBreaks)
{
    return ReadingText::Prepare(desc, profileName, lineBreaks);
}

// The number follows the heading directly, so the heading has to end in a space. The text is
// inserted as HTML.
QString ProfileDocument::KarmicPassionEntry(const QString &heading, double number, const QString &text)
{
    return heading3(heading + NumberText(number)) + text + kBr;
}

// A full sentence with its own two breaks, unlike the bare "none" that GetKarmicPassions gives the
// summary for an empty list.
QString ProfileDocument::NoKarmicLessons()
{
    return QStringLiteral("You have no Karmic Lesson Numbers") + kBr + kBr;
}

QString ProfileDocument::NoHiddenPassions()
{
    return QStringLiteral("You have no Hidden Passion Numbers") + kBr + kBr;
}
