// One saved login as the store hands it out: the row of `Users` with its password turned back
// into clear text. The clear password lives in memory only.
#pragma once

#include <QString>

struct SavedLoginRecord
{
    QString email;
    QString password;
    QString uname;
    int save_info = 0;
};
