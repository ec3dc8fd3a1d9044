/*
 * Parses the pattern once into an ordered list of UTF-16 ranges, each marked as including or
 * excluding, then judges one character at a time against that list. filter() builds a cleaned copy
 * of a string, while the validator rewrites the input in place; both ask allows(), so they keep
 * the same rule.
 */
#include "TextRestriction.h"

TextRestriction::TextRestriction(const QString &pattern)
    : m_pattern(pattern), m_null(pattern.isNull())
{
    bool include = true;
    m_startsExcluding = pattern.startsWith(QLatin1Char('^'));
    for (int i = 0; i < pattern.size(); ++i) {
        QChar c = pattern.at(i);
        if (c == QLatin1Char('^')) {
            include = !include;
            continue;
        }
        if (c == QLatin1Char('\\') && i + 1 < pattern.size())
            c = pattern.at(++i);
        char16_t from = c.unicode();
        char16_t to = from;
        // A dash makes a range only with a character after it: "a-" yields the two single entries
        // "a" and "-". Reversed ends are swapped, so "9-0" equals "0-9".
        if (i + 2 < pattern.size() && pattern.at(i + 1) == QLatin1Char('-')) {
            QChar end = pattern.at(i + 2);
            i += 2;
            if (end == QLatin1Char('\\') && i + 1 < pattern.size())
                end = pattern.at(++i);
            to = end.unicode();
            if (to < from)
                std::swap(from, to);
        }
        m_ranges.push_back(Range{from, to, include});
    }
}

bool TextRestriction::allows(QChar c) const
{
    if (m_null)
        return true;
    // A pattern that opens with "^" starts from every character; otherwise from none. Later
    // entries override earlier ones.
    bool allowed = m_startsExcluding;
    for (const Range &r : m_ranges) {
        if (c.unicode() >= r.from && c.unicode() <= r.to)
            allowed = r.include;
    }
    return allowed;
}

QString TextRestriction::filter(const QString &text) const
{
    if (m_null)
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (allows(c))
            out.append(c);
    }
    return out;
}

QValidator::State RestrictionValidator::validate(QString &input, int &pos) const
{
    QString kept;
    int newPos = pos;
    // Each character dropped before the cursor pulls it back by one: with digits only, "a1b" and
    // cursor 3 become "1" and cursor 1.
    for (int i = 0; i < input.size(); ++i) {
        if (m_restriction.allows(input.at(i)))
            kept.append(input.at(i));
        else if (i < pos)
            --newPos;
    }
    input = kept;
    pos = qBound(0, newPos, int(input.size()));
    return Acceptable;
}
