// The ancestral influences reading as one HTML document: the three introduction chapters, the
// surname heading, and one section per step with its chapter and the service's reading.
#pragma once

#include "ChapterIntro.h"

#include <QList>
#include <QString>
#include <QStringList>

class AncestralDocument
{
public:
    AncestralDocument() = delete;

    // A reply's reading prepared for the document: "~first~" as the profile name,
    // "~lastname~" as the surname as typed (both escaped), carriage returns as "<br/>".
    static QString PrepareReading(const QString &desc, const QString &profileName,
                                  const QString &surname);

    // `readings`: the seven prepared readings in step order (missing ones show empty).
    static QString Build(const QList<ChapterIntroPtr> &chapters, const QString &surname,
                         const QString &profileName, const QStringList &readings, bool droid);
};
