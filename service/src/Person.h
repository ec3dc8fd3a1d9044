// One person of an account, or one earlier partner of a person: the names at birth and now, the
// birth date (year-month-day), the gender (0 male, 1 female) and the user name.
#pragma once

#include <string>

struct Person
{
    long long id = 0;
    std::string userName;
    int gender = 0;
    std::string firstName, middleName, lastName;    // at birth
    std::string cfirstName, cmiddleName, clastName; // current
    std::string dob;                                // YYYY-MM-DD
    std::string lastLogin;                          // YYYY-MM-DD HH:MM:SS
};
