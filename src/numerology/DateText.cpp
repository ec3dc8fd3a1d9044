/*
 * Splits a date text into three pieces and turns each into a number, giving nothing as soon as one
 * piece fails; whether the numbers form a real date is left to the caller.
 */
#include "DateText.h"

namespace DateText {

std::optional<double> DigitPiece(const QString &piece)
{
    if (piece.isEmpty())
        return std::nullopt;
    double value = 0;
    for (const QChar c : piece) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        // "042" runs through 0, 4 and 42.
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

std::optional<Pieces> Split(const QString &text, QChar separator)
{
    // Empty pieces are kept, so "1//2015" still has three and fails in DigitPiece.
    const QStringList parts = text.split(separator);
    if (parts.size() != 3)
        return std::nullopt;
    const auto m = DigitPiece(parts[0]);
    const auto d = DigitPiece(parts[1]);
    const auto y = DigitPiece(parts[2]);
    if (!m || !d || !y)
        return std::nullopt;
    Pieces p;
    p.monthText = parts[0];
    p.dayText = parts[1];
    p.yearText = parts[2];
    p.month = *m;
    p.day = *d;
    p.year = *y;
    return p;
}

} // namespace DateText
