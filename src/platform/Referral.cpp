/*
 * Reads the number after the first "=" or encoded "%3d" of a referrer text, else keeps the id
 * held.
 */
#include "Referral.h"

#include <QRegularExpression>

namespace {

// The text between the first `mark` and the next one (or the end); null when `mark` is absent.
QString valueAfter(const QString &text, const QString &mark)
{
    const int start = text.indexOf(mark);
    if (start < 0)
        return QString();
    const int from = start + mark.size();
    const int end = text.indexOf(mark, from);
    const QString value = text.mid(from, end < 0 ? -1 : end - from);
    // Null means the mark is absent, so an empty value must not be null: "id=" gives 0, "id" keeps
    // `current`.
    return value.isNull() ? QStringLiteral("") : value;
}

} // namespace

double Referral::CheckReferral(const QString &referrer, double current)
{
    if (referrer.isEmpty())
        return current;
    QString value = valueAfter(referrer, QStringLiteral("="));
    if (value.isNull())
        value = valueAfter(referrer.toLower(), QStringLiteral("%3d"));
    if (value.isNull())
        return current;
    const QString trimmed = value.trimmed();
    if (trimmed.isEmpty())
        return 0;
    static const QRegularExpression plain(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    if (!plain.match(trimmed).hasMatch())
        return current;
    return trimmed.toDouble();
}
