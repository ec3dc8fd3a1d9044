// The characters an input field accepts, from a character-class pattern: "A-Z a-z" (ranges and
// single characters, a blank is a blank), "0-9", "^0-9" (a "^" excludes the characters after
// it, a second "^" includes again), "\\-", "\\^" and "\\\\" for the characters themselves.
// A null pattern accepts everything; an empty one accepts nothing.
#pragma once

#include <QString>
#include <QValidator>
#include <vector>

class TextRestriction
{
public:
    TextRestriction() = default;
    explicit TextRestriction(const QString &pattern);

    bool isNull() const { return m_null; }
    QString pattern() const { return m_pattern; }
    bool allows(QChar c) const;
    // `text` without the characters that are not allowed.
    QString filter(const QString &text) const;

private:
    struct Range
    {
        char16_t from;
        char16_t to;
        bool include;
    };
    QString m_pattern;
    bool m_null = true;
    bool m_startsExcluding = false;
    std::vector<Range> m_ranges;
};

// Drops the characters that a restriction does not allow from what the user types.
class RestrictionValidator : public QValidator
{
    Q_OBJECT
public:
    explicit RestrictionValidator(QObject *parent) : QValidator(parent) {}
    void setRestriction(const TextRestriction &restriction) { m_restriction = restriction; }
    State validate(QString &input, int &pos) const override;

private:
    TextRestriction m_restriction;
};
