// Checks and conversions of form fields: whole numbers, lengths and dates, so that every handler
// refuses the same bad input the same way.
#pragma once

#include <optional>
#include <string>

namespace Fields {

// Longest text accepted for a name, an e-mail address, a password and any other short field.
constexpr size_t kMaxName = 100;
constexpr size_t kMaxEmail = 254;
constexpr size_t kMaxPassword = 256;
constexpr size_t kMaxText = 200;
constexpr size_t kMinPassword = 6;

// The field as a whole number when it is one (blanks around it allowed), else nothing.
std::optional<long long> integer(const std::string &text);
// `text` without leading and trailing blanks.
std::string trimmed(const std::string &text);
// `text` trimmed, with every run of line breaks (CR, LF) in it made one blank: fit for a mail
// header, where a line break would start a header of the sender's choosing.
std::string oneLine(const std::string &text);
// A plausible e-mail address: one "@" with text on both sides, no blanks, not too long.
bool isEmail(const std::string &text);
// "Y-M-D" (parts with or without leading zeros) of a real calendar date, as "YYYY-MM-DD".
std::optional<std::string> isoDate(const std::string &text);
// The local time now as "YYYY-MM-DD HH:MM:SS".
std::string now();

} // namespace Fields
