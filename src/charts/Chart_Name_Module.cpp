/*
 * Lays a full name out from left to right, one column per character. Build calls SetupNameSection
 * for the first, middle and last part in that order, and m_position carries the x position from
 * one call to the next. Within a part, the letters are drawn while their values are added up,
 * because the sum lines can be centred only once the part's full width is known.
 */
#include "Chart_Name_Module.h"

#include "ChartText.h"
#include "CoreNameModule.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "NumberColor.h"
#include "TextField.h"
#include "User.h"

#include <cmath>

Chart_Name_Module::Chart_Name_Module(bool birth, bool ip, DisplayObject *parent)
    : Sprite(parent), m_birth(birth), m_ip(ip)
{
    setObjectName(QStringLiteral("Chart_Name_Module"));
    if (const auto user = GlobalVarContainer::USER)
        Build(*user);
    else
        DebugLog::write(QStringLiteral("Name chart: no current person"));
}

Chart_Name_Module::Chart_Name_Module(const User &user, bool birth, bool ip, DisplayObject *parent)
    : Sprite(parent), m_birth(birth), m_ip(ip)
{
    setObjectName(QStringLiteral("Chart_Name_Module"));
    Build(user);
}

void Chart_Name_Module::Build(const User &user)
{
    // The sections advance this position and do not reset it, so the layout has to start from zero
    // here.
    m_position = 0;
    if (m_birth) {
        SetupNameSection(user.FIRST_NAME);
        SetupNameSection(user.MIDDLE_NAME);
        SetupNameSection(user.LAST_NAME);
    } else {
        SetupNameSection(user.CURR_FIRST_NAME);
        SetupNameSection(user.CURR_MIDDLE_NAME);
        SetupNameSection(user.CURR_LAST_NAME);
    }
}

void Chart_Name_Module::SetupNameSection(const NameObject &part)
{
    double vowels = 0;
    double consonants = 0;
    double total = 0;
    const qreal start = m_position;
    const qsizetype count = part.LETTERS_ARRAY.size();
    for (qsizetype i = 0; i < count; ++i) {
        // The value list may be shorter than the letter list; a letter beyond its end gets NaN and
        // an empty value box.
        const double value = i < part.LETTER_VALUES_ARRAY.size() ? part.LETTER_VALUES_ARRAY.at(i)
                                                                 : User::NaN;
        const bool vowel = CheckForVowel(part, i);
        // The value appears twice in a column: here in the row for its kind, vowel or consonant,
        // and again below the letter.
        AddValueBox(QStringLiteral("Chart_Box_Full"), value, m_position, vowel ? kVowelY : kConsonantY);
        // A character that is no letter has no value and adds nothing to the sums.
        const double counted = std::isnan(value) ? 0 : value;
        if (vowel)
            vowels += counted;
        else
            consonants += counted;

        Sprite *letter = LayoutAsset::create(QStringLiteral("Chart_Box_Letter"), this);
        letter->setPos(m_position, kLetterY);
        if (TextField *t = letter->textPart(QStringLiteral("title_txt")))
            t->setText(part.LETTERS_ARRAY.at(i));
        // The lower box is placed by the letter box's own height, so the letter has to be created
        // first.
        const qreal below = kLetterY + letter->height() + kBelowLetter;
        AddValueBox(i == 0 ? QStringLiteral("Chart_Box_Full") : QStringLiteral("Chart_Box"), value,
                    m_position, below);

        total += counted;
        m_position += kColumn;
    }
    // An empty part, such as a missing middle name, leaves no sum lines and no gap, so the next
    // part starts where this one did.
    if (count == 0)
        return;
    const qreal width = m_position - start;
    AddSumLine(vowels, start, width, kVowelSumY);
    // The total equals vowels plus consonants, since each letter is counted in exactly one of the
    // two.
    AddSumLine(total, start, width, kTotalSumY);
    AddSumLine(consonants, start, width, kConsonantSumY);
    m_position += kPartGap;
}

DisplayObject *Chart_Name_Module::AddValueBox(const QString &symbol, double value, qreal x, qreal y)
{
    Sprite *box = LayoutAsset::create(symbol, this);
    box->setPos(x, y);
    if (TextField *t = box->textPart(QStringLiteral("title_txt")))
        t->setText(ChartText::Number(value));
    // Without m_ip the box keeps the colour it was drawn with.
    if (m_ip)
        NumberColor::Apply(box->findPart(QStringLiteral("back")), value);
    return box;
}

void Chart_Name_Module::AddSumLine(double sum, qreal left, qreal width, qreal y)
{
    Sprite *line = LayoutAsset::create(QStringLiteral("Chart_TextLine"), this);
    TextField *t = line->textPart(QStringLiteral("title_txt"));
    // Sums above 9 appear as two stages: 25 as "25/7", 38 as "11/2".
    if (t)
        t->setText(ChartText::GetLineValueString(sum));
    // Centred over the part's columns by the drawn width of the line.
    const qreal lineWidth = t ? t->width() : line->width();
    const qreal offset = t ? t->x() : 0;
    // The field's own x inside the line is subtracted, since the text and not the line's origin
    // should be centred: a width of 100, a text of 40 and an offset of 2 give left + 28.
    line->setPos(left + (width - lineWidth) / 2 - offset, y);
}

bool Chart_Name_Module::CheckForVowel(const NameObject &part, qsizetype i)
{
    const QString c = part.LETTERS_ARRAY.at(i);
    // Whether a Y is a vowel depends on its place in the name, so the index is passed with the
    // title. This requires LETTERS_ARRAY and Title to match position by position.
    if (c.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0)
        return CoreNameModule::CheckYvowel(i, part.Title);
    return CoreNameModule::CheckLetter(c);
}
