/*
 * Turns the profile's number pairs into one ordered request list and supplies the cover texts that
 * go with positions in it. The order is a contract: the report module tells what a finished step
 * was from its index alone, so compatibility, chapters and readings must keep their places.
 */
#include "RelationshipProfileSteps.h"

QList<RelationshipRequest> RelationshipProfileSteps::Requests(const QList<RelationshipNumbers::Pair> &matchArray,
                                                              const QList<double> &userNumbers,
                                                              const QList<double> &partnerNumbers)
{
    QList<RelationshipRequest> requests;
    for (const auto &pair : matchArray)
        requests.append({RelationshipRequest::Compatibility, pair.first, pair.second});
    requests.append({RelationshipRequest::Chapters, 0, 0});
    // With two full lists, readings 0-6 are the user's and 7-13 the partner's; a shorter list
    // would shift those after it.
    for (const QList<double> *numbers : {&userNumbers, &partnerNumbers}) {
        for (int i = 0; i < RelationshipNumbers::kCount && i < numbers->size(); ++i)
            requests.append({RelationshipRequest::Reading,
                             double(RelationshipNumbers::Table()[i].reference), numbers->at(i)});
    }
    return requests;
}

QString RelationshipProfileSteps::ChaptersDetail()
{
    return QStringLiteral("Chapters");
}

QString RelationshipProfileSteps::ReadingDetail(int reading, const QString &userFirstName,
                                                const QString &partnerName)
{
    const QString &name = reading < RelationshipNumbers::kCount ? userFirstName : partnerName;
    return name + QStringLiteral("'s ") + RelationshipNumbers::Table()[reading % RelationshipNumbers::kCount].title
        + QStringLiteral(" Reading");
}

QString RelationshipProfileSteps::ReadingProgress(int reading)
{
    // Readings count from 0 and step 1 belongs to the chapter request, hence the 2.
    return Progress(reading + 2);
}

QString RelationshipProfileSteps::Progress(int step)
{
    return QString::number(step) + QLatin1Char('/') + QString::number(TotalSteps);
}
