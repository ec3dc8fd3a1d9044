// The name and pronoun placeholders of the relationship texts: "~first~", "~second~" and the
// six pronoun codes of each person, replaced by the two persons' names and by the pronouns of
// their genders. Each text kind takes the steps its reading gives it; the names are escaped,
// the service's own markup stays.
#pragma once

#include <QString>
#include <QStringList>

class User;

class RelationshipPlaceholders
{
public:
    // `userName`, `partnerName`: the profile names as typed (escaped here where they enter a
    // text); a gender of 0 takes the male pronouns, any other value the female ones.
    RelationshipPlaceholders(const QString &userName, double userGender,
                             const QString &partnerName, double partnerGender);
    // The current person and the partner, by their profile names and GENDER.
    static RelationshipPlaceholders Of(User &user, User &partner);

    // Pronoun replacement: the current person's six codes, then the partner's six, each by
    // the word at the same position of that person's list. Applying it twice changes nothing.
    QString GoPro(const QString &s) const;

    // "~first~" by `firstName` (escaped); with `second`, "~second~" by the partner's name.
    QString Names(const QString &s, const QString &firstName, bool second) const;
    // Every "\r" to "<br/>".
    static QString LineBreaks(const QString &s);

    // The text kinds of the relationship readings.
    // A compatibility text: the current person as "~first~", the partner as "~second~",
    // line breaks, pronouns.
    QString Compatibility(const QString &s) const;
    // An opening chapter: both names and line breaks, no pronouns.
    QString Introduction(const QString &s) const;
    // A text about one person (`aboutPartner` chooses whom "~first~" names), with line breaks;
    // `pronouns` adds the pronoun replacement (the profile's readings take it, the forecasts'
    // person texts do not).
    QString PersonText(const QString &s, bool aboutPartner, bool pronouns) const;
    // A chapter introduction of the profile as it arrives: line breaks and pronouns; its
    // names are left for the document.
    QString ArrivedChapter(const QString &s) const;

    // A typed name as it enters HTML: escaped, and its tildes as character references, so a
    // name never reads as a placeholder or a code in a later step.
    static QString Escaped(const QString &name);
    // The escaped profile names, as headings show them.
    QString UserName() const { return Escaped(m_userName); }
    QString PartnerName() const { return Escaped(m_partnerName); }

    // The codes, first row the current person's, second the partner's; and the two lists.
    static const QStringList &UserCodes();
    static const QStringList &PartnerCodes();
    static const QStringList &MalePronouns();
    static const QStringList &FemalePronouns();
    static const QStringList &PronounsOf(double gender);

private:
    QString m_userName;
    double m_userGender;
    QString m_partnerName;
    double m_partnerGender;
};
