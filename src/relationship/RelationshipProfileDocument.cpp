/*
 * Builds the profile document in two stages. InputsFrom cuts the flat reply list into
 * compatibility texts, chapters and both persons' readings, replacing placeholders on the way;
 * CreateDocument then writes the life path section and those later sections whose pair of numbers
 * has not appeared yet. The pairs seen so far live in m_duplicateArray, so the order in which
 * sections are tried decides which of them are kept.
 */
#include "RelationshipProfileDocument.h"

#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "NumberText.h"
#include "RelationshipDocumentFrame.h"
#include "User.h"

namespace {

// The sections after the life path, in document order: table index, title, chapter position,
// lines and breaks.
struct SectionRow
{
    // Position in the number table, and equally in each list of numbers, display strings, readings
    // and compatibility texts.
    int index;
    int chapterPosition;
    const char *personLine;
    const char *compatibilityLine;
    // Stands before the compatibility text, while `closing` follows it.
    const char *openingBreaks;
    const char *closing;
};

// Kept apart from the later rows because this section is written without asking CheckMatch.
const SectionRow kLifePath = {RelationshipNumbers::LifePath, 8, ", your Life Path is ",
                               "Your Life Path's Compatibility is ", "<br/>", "<br/><br/>"};

// Row order matters beyond layout: when two rows have the same pair, the earlier one is shown and
// the later one dropped.
const SectionRow kLaterSections[] = {
    {RelationshipNumbers::Expression, 3, ", your Expression Number is ",
     "Your Expression's Compatibility is ", "<br/><br/>", "<br/><br/><br/><hr/><br/>"},
    {RelationshipNumbers::HeartsDesire, 4, ", your Heart's Desire is ",
     "Your Heart's Desire's Compatibility is ", "<br/>", "<br/><br/><br/><hr/><br/>"},
    {RelationshipNumbers::Personality, 5, ", your Personality is ",
     "Your Personality's Compatibility is ", "<br/>", "<br/><br/><br/><hr/><br/>"},
    {RelationshipNumbers::Maturity, 19, ", your Maturity Number is ",
     "Your Maturity's Compatibility is ", "<br/><br/>", "<br/><br/>"},
};

constexpr int kIntroductionPosition = 69;

QString at(const QStringList &list, int i)
{
    // A list that is too short gives an empty text instead of a read past its end; a negative
    // index is not caught.
    return i < list.size() ? list[i] : QString();
}

double at(const QList<double> &list, int i)
{
    // NaN equals nothing, itself included, so a missing number never counts as a repeated pair and
    // its section is still written.
    return i < list.size() ? list[i] : User::NaN;
}

} // namespace

RelationshipProfileDocument::RelationshipProfileDocument(const RelationshipPlaceholders &names, Inputs inputs)
    : m_names(names), m_in(std::move(inputs))
{
}

QStringList RelationshipProfileDocument::DisplayStringsOf(const User &user)
{
    // The result follows the table order. Hidden passion and birth day are formatted from the
    // computed numbers, the others are taken from the user's stored strings.
    const QList<double> numbers = RelationshipNumbers::NumbersOf(user);
    return {user.LIFEPATH_VALUE_STRING,    user.EXPRESSION_VALUE_STRING,
            user.HEARTSDESIRE_VALUE_STRING, user.PERSONALITY_VALUE_STRING,
            NumberText(numbers[RelationshipNumbers::HiddenPassion]),
            NumberText(numbers[RelationshipNumbers::BirthDay]), user.MATURITY_VALUE_STRING};
}

QString RelationshipProfileDocument::PrepareReading(const RelationshipPlaceholders &names,
                                                    const QString &desc, bool aboutPartner)
{
    // The fallback is chosen before the replacement, so it goes through the same name, line break
    // and pronoun steps as a real reading.
    const QString text = desc.isEmpty() ? RelationshipDocumentFrame::NoDataEntered() : desc;
    return names.PersonText(text, aboutPartner, true);
}

RelationshipProfileDocument::Inputs RelationshipProfileDocument::InputsFrom(
    const RelationshipPlaceholders &names, const QList<ServiceReply> &replies, const User &user,
    const User &partner, bool droid)
{
    // With a count of 7 the replies are laid out as 0-6 compatibility, 7 the chapters, 8-14 the
    // current person's readings and 15-21 the partner's.
    constexpr int count = RelationshipNumbers::kCount;
    // value() gives a default reply past the end of the list, so a short list does not cause an
    // out-of-range read.
    const auto desc = [&replies](int i) { return replies.value(i).firstItemText(QStringLiteral("desc")); };
    Inputs in;
    in.droid = droid;
    in.userNumbers = RelationshipNumbers::NumbersOf(user);
    in.partnerNumbers = RelationshipNumbers::NumbersOf(partner);
    in.userStrings = DisplayStringsOf(user);
    in.partnerStrings = DisplayStringsOf(partner);
    for (int i = 0; i < count; ++i)
        in.compatibility << names.Compatibility(desc(i));
    for (const ChapterIntroPtr &c : GlobalVarContainerParsers::ReadChapterIntros(replies.value(count))) {
        // Writes through the pointer, so the chapter object itself holds the replaced text from
        // here on.
        c->Desc = names.ArrivedChapter(c->Desc);
        in.chapters << c;
    }
    // k = 0 reads reply 8 for the current person; k = 7 reads reply 15, the first about the
    // partner.
    for (int k = 0; k < 2 * count; ++k)
        (k < count ? in.readingsOne : in.readingsTwo) << PrepareReading(names, desc(count + 1 + k), k >= count);
    return in;
}

ChapterIntroPtr RelationshipProfileDocument::chapter(int position) const
{
    return RelationshipDocumentFrame::ChapterAt(m_in.chapters, position);
}

// Returns true for a new pair and records it, so asking twice about one pair gives true, then
// false. Order within the pair is ignored: after 3 and 5, the pair 5 and 3 is refused as well.
bool RelationshipProfileDocument::CheckMatch(double a, double b)
{
    for (const auto &pair : m_duplicateArray) {
        if ((pair.first == a && pair.second == b) || (pair.first == b && pair.second == a))
            return false;
    }
    m_duplicateArray.append({a, b});
    m_duplicateArray.append({b, a});
    return true;
}

QString RelationshipProfileDocument::section(int index, int chapterPosition, const QString &personLine,
                                             const QString &compatibilityLine,
                                             const QString &openingBreaks, const QString &closing) const
{
    const QString x = at(m_in.userStrings, index);
    const QString y = at(m_in.partnerStrings, index);
    const ChapterIntroPtr intro = chapter(chapterPosition);
    QString s = QStringLiteral("<h2 style='color:#303030'>") + RelationshipNumbers::Table()[index].title + "</h2>";
    s += "<font color='#333333'><i>" + intro->Desc + "</i></font><br/><br/><br/>";
    s += "<h3>" + m_names.UserName() + personLine + x + "</h3><br/>" + at(m_in.readingsOne, index);
    s += "<h3>" + m_names.PartnerName() + personLine + y + "</h3><br/>" + at(m_in.readingsTwo, index);
    s += "<br/><br/><h3>" + compatibilityLine + x + " and " + y + "</h3>";
    // Texts from InputsFrom already had their pronouns replaced, and a second pass finds no codes
    // left in them; it only has an effect on Inputs filled in another way.
    s += openingBreaks + m_names.GoPro(at(m_in.compatibility, index)) + closing;
    return s;
}

QString RelationshipProfileDocument::CreateDocument()
{
    // Without this a second call would find the pairs of the first one and drop the later
    // sections.
    m_duplicateArray.clear();
    const ChapterIntroPtr intro = chapter(kIntroductionPosition);
    QString html = RelationshipDocumentFrame::Opening(m_in.droid);
    html += "<br/><h2 style='color:#303030'>" + intro->Title + "</h2>";
    html += "<font style='color:#333333'>" + m_names.Introduction(intro->Desc) + "</font><br/><br/><br/>";

    // The life path is always shown and is listed by its reduced digits.
    const double lpOne = RelationshipNumbers::CrunchNumbers(RelationshipNumbers::CrunchNumbers(
        at(m_in.userNumbers, RelationshipNumbers::LifePath)));
    const double lpTwo = RelationshipNumbers::CrunchNumbers(RelationshipNumbers::CrunchNumbers(
        at(m_in.partnerNumbers, RelationshipNumbers::LifePath)));
    // The result is ignored on purpose, as the call is made to record the pair. Life paths 29 and
    // 11 are recorded as 2 and 2, so an Expression pair of 2 and 2 is then left out.
    CheckMatch(lpOne, lpTwo);
    const auto build = [this](const SectionRow &row) {
        return section(row.index, row.chapterPosition, QString::fromUtf8(row.personLine),
                       QString::fromUtf8(row.compatibilityLine), QString::fromUtf8(row.openingBreaks),
                       QString::fromUtf8(row.closing));
    };
    html += build(kLifePath);
    for (const SectionRow &row : kLaterSections) {
        // These numbers are compared unreduced: after a recorded 2 and 2, the pair 11 and 2 is
        // still new and gets its section. The call also records the pair for the rows that follow.
        if (CheckMatch(at(m_in.userNumbers, row.index), at(m_in.partnerNumbers, row.index)))
            html += build(row);
    }
    return html + RelationshipDocumentFrame::Closing();
}
