/*
 * Fills the two tables that turn one shared analyzer screen into a phone-number or an address
 * analyzer. Besides names and input restrictions, a table carries function pointers: the screen
 * can sum a field, build the key, send the request and write the report's first line without
 * asking which variant it has. Both tables are built on first use and live until the program ends,
 * which matters because the screen keeps a reference and no copy.
 */
#include "KeyAnalyzerVariant.h"

#include "AnalyzerFields.h"
#include "AnalyzerHelpTexts.h"
#include "NumberKey.h"
#include "PhpUtility.h"

namespace {

// The prefix "555" and the line number "1234" give "Report for: 555-1234".
QString phoneLine(const QString &prefix, const QString &lineNumber)
{
    return QStringLiteral("Report for: ") + prefix + QLatin1Char('-') + lineNumber;
}

// The street name is the first field but is written last: "Main" and "12" give "Report for: 12
// Main".
QString addressLine(const QString &streetName, const QString &houseNumbers)
{
    return QStringLiteral("Report for: ") + houseNumbers + QLatin1Char(' ') + streetName;
}

} // namespace

const KeyAnalyzerVariant &KeyAnalyzerVariant::Phone()
{
    // The values are matched to the struct's members by position alone. Neighbours of the same
    // type, such as the two field names, can be swapped without a compile error, so a new member
    // needs its value at the same place in both tables.
    static const KeyAnalyzerVariant phone{16,
                                          QLatin1StringView("Phone_Analyzer_Module"),
                                          QLatin1StringView("PhoneAnalyzerFields_207"),
                                          QLatin1StringView("PHONE NUMBER ANALYZER"),
                                          QLatin1StringView("Phone Analyzer"),
                                          QLatin1StringView("prefix_txt"),
                                          QLatin1StringView("ph_number_txt"),
                                          QLatin1StringView("d_Scroller"),
                                          AnalyzerFields::kPrefixRestriction,
                                          AnalyzerFields::kLineNumberRestriction,
                                          QLatin1StringView("pa_admin.php"),
                                          &PhpUtility::GetPhoneReading,
                                          &NumberKey::PhoneValue,
                                          &NumberKey::PhoneKey,
                                          &phoneLine,
                                          &AnalyzerHelpTexts::Phone};
    return phone;
}

const KeyAnalyzerVariant &KeyAnalyzerVariant::Address()
{
    // Both fields share one restriction here, since house numbers may hold letters too and
    // AddressValue counts them.
    static const KeyAnalyzerVariant address{15,
                                            QLatin1StringView("Address_Analyzer_Module"),
                                            QLatin1StringView("AddressFields_185"),
                                            QLatin1StringView("ADDRESS ANALYZER"),
                                            QLatin1StringView("Address Analyzer"),
                                            QLatin1StringView("address_txt"),
                                            QLatin1StringView("number_txt"),
                                            QLatin1StringView("desc_Scroller"),
                                            AnalyzerFields::kAddressRestriction,
                                            AnalyzerFields::kAddressRestriction,
                                            QLatin1StringView("aa_admin.php"),
                                            &PhpUtility::GetAddressReading,
                                            &NumberKey::AddressValue,
                                            &NumberKey::AddressKey,
                                            &addressLine,
                                            &AnalyzerHelpTexts::Address};
    return address;
}
