/*
 * Replaces placeholders by running plain string replacements one after the other, each on the
 * result of the last. Names go in first, then line breaks, then pronouns, so inserted names pass
 * through the later steps too; Escaped removes their tildes so that those steps cannot match them.
 * The public text kinds differ only in which of these steps they combine.
 */
#include "RelationshipPlaceholders.h"

#include "GlobalUtilities.h"
#include "User.h"

namespace {

// Pairs codes and words by position without a bounds check, so `words` must be at least as long as
// `codes`.
QString replaceCodes(QString s, const QStringList &codes, const QStringList &words)
{
    for (int i = 0; i < codes.size(); ++i)
        s = GlobalUtilities::strReplace(s, codes[i], words[i]);
    return s;
}

} // namespace

RelationshipPlaceholders::RelationshipPlaceholders(const QString &userName, double userGender,
                                                   const QString &partnerName, double partnerGender)
    : m_userName(userName), m_userGender(userGender), m_partnerName(partnerName),
      m_partnerGender(partnerGender)
{
}

RelationshipPlaceholders RelationshipPlaceholders::Of(User &user, User &partner)
{
    return RelationshipPlaceholders(user.GetProfileName(), user.GENDER, partner.GetProfileName(),
                                    partner.GENDER);
}

const QStringList &RelationshipPlaceholders::UserCodes()
{
    // Lower-case and capitalised forms alternate, in the same order as the pronoun lists. The him
    // and his codes stay separate because the female list has "her" for both.
    static const QStringList codes = {"~Fhe/Fshe~",  "~FHe/FShe~",  "~Fhim/Fher~",
                                      "~FHim/FHer~", "~Fhis/Fher~", "~FHis/FHer~"};
    return codes;
}

const QStringList &RelationshipPlaceholders::PartnerCodes()
{
    static const QStringList codes = {"~She/Sshe~",  "~SHe/SShe~",  "~Shim/Sher~",
                                      "~SHim/SHer~", "~Shis/Sher~", "~SHis/SHer~"};
    return codes;
}

const QStringList &RelationshipPlaceholders::MalePronouns()
{
    static const QStringList words = {"he", "He", "him", "Him", "his", "His"};
    return words;
}

const QStringList &RelationshipPlaceholders::FemalePronouns()
{
    static const QStringList words = {"she", "She", "her", "Her", "her", "Her"};
    return words;
}

const QStringList &RelationshipPlaceholders::PronounsOf(double gender)
{
    // A NaN gender is not equal to 0 and so takes the female list.
    return gender == 0 ? MalePronouns() : FemalePronouns();
}

QString RelationshipPlaceholders::GoPro(const QString &s) const
{
    const QString mine = replaceCodes(s, UserCodes(), PronounsOf(m_userGender));
    return replaceCodes(mine, PartnerCodes(), PronounsOf(m_partnerGender));
}

QString RelationshipPlaceholders::Names(const QString &s, const QString &firstName, bool second) const
{
    // A first name typed as "~second~" enters as "&#126;second&#126;", so the next replacement
    // leaves it alone.
    QString out = GlobalUtilities::strReplace(s, QStringLiteral("~first~"), Escaped(firstName));
    if (second)
        out = GlobalUtilities::strReplace(out, QStringLiteral("~second~"), PartnerName());
    return out;
}

QString RelationshipPlaceholders::Escaped(const QString &name)
{
    // HTML escaping has to come first: it turns every "&" into "&amp;", which would break a
    // "&#126;" inserted earlier and show it as literal text.
    return GlobalUtilities::strReplace(name.toHtmlEscaped(), QStringLiteral("~"), QStringLiteral("&#126;"));
}

QString RelationshipPlaceholders::LineBreaks(const QString &s)
{
    // Only "\r" is replaced; "\r\n" becomes "<br/>" plus a newline, which HTML shows as one break.
    return GlobalUtilities::strReplace(s, QStringLiteral("\r"), QStringLiteral("<br/>"));
}

QString RelationshipPlaceholders::Compatibility(const QString &s) const
{
    // For a current person Ann with female pronouns, "~first~\r~Fhe/Fshe~" becomes "Ann<br/>she".
    return GoPro(LineBreaks(Names(s, m_userName, true)));
}

QString RelationshipPlaceholders::Introduction(const QString &s) const
{
    return LineBreaks(Names(s, m_userName, true));
}

QString RelationshipPlaceholders::PersonText(const QString &s, bool aboutPartner, bool pronouns) const
{
    const QString text = LineBreaks(Names(s, aboutPartner ? m_partnerName : m_userName, false));
    return pronouns ? GoPro(text) : text;
}

QString RelationshipPlaceholders::ArrivedChapter(const QString &s) const
{
    return GoPro(LineBreaks(s));
}
