/*
 * Supplies the letter values and the single digit-sum pass, plus the life number rule built on
 * that pass; nothing is stored between calls.
 */
#include "GlobalNumUtilities.h"

#include <QByteArray>
#include <QLocale>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kExactIntegers = 9007199254740992.0; // 2^53
constexpr double kExponentFrom = 1e21; // from here the shortest text uses an exponent

bool isKept(double n)
{
    // Unlike IsMasterNumber this leaves out 33, so GetLifeNumber reduces 33 to 6.
    return n == 11 || n == 22;
}
} // namespace

double GlobalNumUtilities::CrunchNumbers(double n)
{
    // Must precede the integer cast below, which is undefined for NaN, infinite or negative values
    // out of range.
    if (!std::isfinite(n) || n < 0 || n != std::floor(n) || n >= kExponentFrom)
        return kNaN;
    double sum = 0;
    if (n < kExactIntegers) {
        for (auto v = static_cast<std::uint64_t>(n); v != 0; v /= 10)
            sum += double(v % 10);
        return sum;
    }
    // Beyond 2^53 the shortest text is the shortest round-trip digits padded with zeros, so
    // its digit sum is the sum of those digits.
    const QByteArray text = QByteArray::number(n, 'e', QLocale::FloatingPointShortest);
    // Stopping at the "e" keeps the exponent's digits out of the sum; the decimal point is passed
    // over.
    for (const char c : text) {
        if (c == 'e')
            break;
        if (c >= '0' && c <= '9')
            sum += c - '0';
    }
    return sum;
}

double GlobalNumUtilities::GetKeyValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        return double((u - 'a') % 9 + 1);
    if (u >= 'A' && u <= 'Z')
        return double((u - 'A') % 9 + 1);
    return kNaN;
}

double GlobalNumUtilities::GetKeyValue(const QString &c)
{
    return c.size() == 1 ? GetKeyValue(c.at(0)) : kNaN;
}

double GlobalNumUtilities::GetLifeNumber(double n)
{
    if (isKept(n))
        return n;
    const double c = CrunchNumbers(n);
    // 1999 goes through 28 and 10 to 1. NaN fails each test and comes out as NaN.
    if (c < 10 || isKept(c))
        return c;
    const double d = CrunchNumbers(c);
    if (d < 10 || isKept(d))
        return d;
    return CrunchNumbers(d);
}
