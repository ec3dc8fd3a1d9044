/*
 * Supplies two fixed HTML texts, each through a function that builds its string on the first call
 * and hands out a reference to that same string ever after. The functions share no state and can
 * be called in any order.
 */
#include "AnalyzerHelpTexts.h"

namespace AnalyzerHelpTexts {

// The reference stays valid until the program's statics are destroyed, so a caller may hold it
// without copying. The first call initialises the string, and C++ guarantees that this happens
// once even if several threads arrive together.
const QString &Phone()
{
    // The adjacent pieces are joined at compile time with nothing put between them, so a piece
    // that breaks off inside a sentence must keep its trailing blank or two words run together.
    static const QString text = QStringLiteral(
        "The Phone Number Analyzer uses only two parts of your telephone number: the prefix and "
        "the line number. Do NOT include your area or country code.<br/><br/>"
        "<b>Prefix:</b> the digits that come just before the line number. They are not part of "
        "an area code or a country code.<br/><br/>"
        "<b>Line number:</b> the last part of the telephone number, the digits that belong to "
        "you alone.<br/><br/>"
        "In the twenty-five countries and territories of the North American Numbering Plan (the "
        "USA, Canada, most of the Caribbean and several other countries) the line number is the "
        "last four digits.<br/><br/>"
        "Under other numbering plans, enter the digits that are uniquely yours, anywhere from 3 "
        "to 6 digits.");
    return text;
}

const QString &Address()
{
    // The examples must agree with the rule given for the numbers box: house number, floor and
    // suite are joined without blanks, so 7700, 8 and E become 77008E, and 1400 with floor 3
    // becomes 14003.
    static const QString text = QStringLiteral(
        "An address has two parts: the name of the street (avenue, boulevard or other "
        "extension) and the numbers that pinpoint the house or apartment.<br/><br/>"
        "<b>Numbers box:</b> type the house number followed by any suite or apartment number. "
        "A house number 1212 with suite 20G is entered as 121220G.<br/><br/>"
        "<b>Name box:</b> type the street as you speak it, not as it is written in official "
        "documents. If you always say the street's name without \"Street\", enter it without. "
        "Include the extension (Street, Plaza, Boulevard and the like) only when you usually "
        "say it.<br/><br/>"
        "<b>DO NOT ABBREVIATE STREET, BOULEVARD OR DIRECTION: TYPE NORTH OR SOUTH, NOT N OR S, "
        "AND BOULEVARD, NOT BLVD.</b><br/><br/>"
        "<b>Examples</b><br/>"
        "24 Market Square, Apartment A<br/>"
        "Name box: <font color='#ff0000'>Market Square</font><br/>Numbers box: "
        "<font color='#ff0000'>24A</font><br/><br/>"
        "7700 Marguerite Dellany Blvd., 8th Floor, Suite E<br/>"
        "Name box: <font color='#ff0000'>Marguerite Dellany Boulevard</font><br/>"
        "Numbers box: <font color='#ff0000'>77008E</font><br/><br/>"
        "1400 11th Street, 3rd Floor<br/>"
        "Name box: <font color='#ff0000'>11th Street</font><br/>Numbers box: "
        "<font color='#ff0000'>14003</font><br/>"
        "The order of the numbers does not matter: <font color='#ff0000'>31400</font> would do "
        "too.");
    return text;
}

} // namespace AnalyzerHelpTexts
