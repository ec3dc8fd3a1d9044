/*
 * Turns raw form text into values a handler can store, answering nullopt or false for text that
 * does not pass. The checks build on each other: trimmed() feeds oneLine(), integer() and
 * isoDate(), and isoDate() reads its parts through integer(). Nothing is kept between calls.
 */
#include "Fields.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace Fields {

std::string trimmed(const std::string &text)
{
    size_t b = 0;
    size_t e = text.size();
    // isspace() is undefined for negative values, which bytes above 0x7F become where char is
    // signed; hence the cast.
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    return text.substr(b, e - b);
}

std::string oneLine(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    // A break adds its blank only at the end of its run, so "a\r\n\r\nb" gives "a b".
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            out += text[i];
        } else if (i + 1 == text.size() || (text[i + 1] != '\r' && text[i + 1] != '\n')) {
            out += ' ';
        }
    }
    return trimmed(out);
}

std::optional<long long> integer(const std::string &text)
{
    const std::string t = trimmed(text);
    // At most 18 characters, sign included, stay below the limit of long long (about 9.2e18), so
    // strtoll() cannot overflow.
    if (t.empty() || t.size() > 18)
        return std::nullopt;
    size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    // A sign without digits is no number.
    if (i == t.size())
        return std::nullopt;
    for (size_t k = i; k < t.size(); ++k) {
        if (!std::isdigit(static_cast<unsigned char>(t[k])))
            return std::nullopt;
    }
    return std::strtoll(t.c_str(), nullptr, 10);
}

bool isEmail(const std::string &text)
{
    if (text.empty() || text.size() > kMaxEmail)
        return false;
    const size_t at = text.find('@');
    if (at == std::string::npos || at == 0 || at + 1 >= text.size() || text.find('@', at + 1) != std::string::npos)
        return false;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || c == '<' || c == '>' || c == '"' || c == '\\' || c == ',')
            return false;
    }
    return true;
}

std::optional<std::string> isoDate(const std::string &text)
{
    const std::string t = trimmed(text);
    long long part[3] = {0, 0, 0};
    size_t start = 0;
    for (int k = 0; k < 3; ++k) {
        // The last part runs to the end, so a third dash stays in it: "2024-1-2-3" leaves "2-3",
        // which integer() refuses.
        const size_t dash = k < 2 ? t.find('-', start) : t.size();
        if (dash == std::string::npos)
            return std::nullopt;
        const std::string piece = t.substr(start, dash - start);
        if (piece.empty() || piece.size() > 4 || piece[0] == '-' || piece[0] == '+')
            return std::nullopt;
        const auto v = integer(piece);
        if (!v)
            return std::nullopt;
        part[k] = *v;
        start = dash + 1;
    }
    const long long y = part[0], m = part[1], d = part[2];
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1)
        return std::nullopt;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 2000 is a leap year and 1900 is not, so "1900-2-29" is refused below.
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const int last = m == 2 && leap ? 29 : days[m - 1];
    if (d > last)
        return std::nullopt;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld", y, m, d);
    return std::string(buf);
}

std::string now()
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // localtime_r() fills the caller's own tm, so threads calling at once do not overwrite each
    // other's result.
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

} // namespace Fields
