// The relationship profile's chain as data: seven compatibility requests with the reduced
// pairs, the chapter request, then each person's seven readings with the numbers unreduced;
// and the loading cover's texts along the way (16 steps, of which the last shown is 15).
#pragma once

#include "RelationshipNumbers.h"
#include "RelationshipRequest.h"

#include <QList>
#include <QString>

class RelationshipProfileSteps
{
public:
    static constexpr int TotalSteps = 16;

    static QList<RelationshipRequest> Requests(const QList<RelationshipNumbers::Pair> &matchArray,
                                               const QList<double> &userNumbers,
                                               const QList<double> &partnerNumbers);

    // "Chapters", shown with 1/16 when the chapter request goes out.
    static QString ChaptersDetail();
    // After reading `reading` (0-13): the owner's name, "'s ", the number's title and
    // " Reading"; the person is named by the birth first name, the partner by the profile name.
    static QString ReadingDetail(int reading, const QString &userFirstName, const QString &partnerName);
    // The progress after reading `reading`: 2/16 after the first, 15/16 after the last.
    static QString ReadingProgress(int reading);
    static QString Progress(int step);
};
