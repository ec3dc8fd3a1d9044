// What the analyzers' entry fields accept: their restriction patterns (TextRestriction's form)
// and the longest name the service stores.
#pragma once

#include <QLatin1StringView>

namespace AnalyzerFields {

// Letters and the thirteen characters from the blank to the comma: blank ! " # $ % & ' ( ) * + ,
inline constexpr QLatin1StringView kNameRestriction{"A-Z, -, & ,a-z"};
// Letters, blanks and commas.
inline constexpr QLatin1StringView kSurnameRestriction{"A-Za-z ,"};
// Phone: the prefix takes digits, the line number digits and blanks.
inline constexpr QLatin1StringView kPrefixRestriction{"0-9"};
inline constexpr QLatin1StringView kLineNumberRestriction{"0-9 "};
// Address: both fields take letters, digits, blanks and commas.
inline constexpr QLatin1StringView kAddressRestriction{"A-Za-z0-9 ,"};
// Names and surnames longer than this are not stored by the service.
inline constexpr int kNameMaxChars = 200;

} // namespace AnalyzerFields
