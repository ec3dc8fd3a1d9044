/*
 * Joins the three birth name titles, drops white space and adds each letter's value to the plane
 * that PlaneOf gives; characters without a plane are skipped.
 */
#include "ExpressionGenerator.h"

#include "CoreNameModule.h"
#include "GlobalNumUtilities.h"
#include "GlobalUtilities.h"
#include "User.h"

ExpressionGenerator::ExpressionGenerator(const User &person)
{
    const QString letters = GlobalUtilities::RemoveWhiteSpaces(
        person.FIRST_NAME.Title + person.MIDDLE_NAME.Title + person.LAST_NAME.Title);
    for (const QChar c : letters) {
        const int plane = CoreNameModule::PlaneOf(c);
        if (plane >= 0)
            valuesArray[plane] += GlobalNumUtilities::GetKeyValue(c);
    }
}
