/*
 * Holds the two sets of fixed values that the name advisor reads instead of testing which screen
 * it is. The accessors return references to function-local statics, so a screen may keep the
 * reference for its whole life.
 */
#include "NameAdvisorVariant.h"

const NameAdvisorVariant &NameAdvisorVariant::People()
{
    // Values follow the member order of the struct; the two 2s are the entry frame and the report
    // type, in that order.
    static const NameAdvisorVariant people{19,
                                           QLatin1StringView("NAME ADVISOR FOR PEOPLE"),
                                           2,
                                           2,
                                           true,
                                           90,
                                           QLatin1StringView("<br/><br/>"),
                                           QLatin1StringView("Name Analyzer"),
                                           true,
                                           true};
    return people;
}

const NameAdvisorVariant &NameAdvisorVariant::Business()
{
    // With hasGender false, history entries are plain names, the gender buttons get no handlers
    // and the store request sends 0 as gender.
    static const NameAdvisorVariant business{9,
                                             QLatin1StringView("NAME ADVISOR FOR BUSINESS"),
                                             1,
                                             0,
                                             false,
                                             58,
                                             QLatin1StringView(""),
                                             QLatin1StringView("Object Name Analyzer"),
                                             false,
                                             false};
    return business;
}
