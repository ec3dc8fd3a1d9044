// The install-referrer rule: which affiliate id an install referrer text gives.
#pragma once

#include <QString>

class Referral
{
public:
    Referral() = delete;

    // The affiliate id for `referrer`, given the id held now (`current`):
    //  - no referrer: `current`;
    //  - with "=": the text between the first "=" and the next "=" (or the end) as a number,
    //    an empty text giving 0;
    //  - otherwise the same with the encoded form "%3d" (any letter case) in place of "=".
    // A value that is not a plain number (such as "23&utm_medium=x"), or a referrer with
    // neither "=" nor "%3d", keeps `current`.
    static double CheckReferral(const QString &referrer, double current);
};
