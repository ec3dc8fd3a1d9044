// The name advisors' reading as one HTML document: the chapter introduction of the variant,
// the name as typed, and the service's reading with "~name~" filled in.
#pragma once

#include "ChapterIntro.h"

#include <QList>
#include <QString>

struct NameAdvisorVariant;

class NameReportDocument
{
public:
    NameReportDocument() = delete;

    // `name`: ORIG_NAME, as the user typed it or the history returned it (escaped here);
    // `desc`: the reply's reading text (empty when the reply had none).
    static QString Build(const NameAdvisorVariant &variant, const QList<ChapterIntroPtr> &chapters,
                         const QString &name, const QString &desc, bool droid);
};
