// The relationship profile screen (reading id 4) on the partner frame: once the partner exists
// it pairs the two persons' seven numbers, then fetches the seven compatibility texts, the
// chapter list and both persons' seven readings one request at a time (progress up to 15/16)
// and shows the profile document.
#pragma once

#include "RelationshipFrame.h"
#include "RelationshipNumbers.h"

#include <QList>

class RelationshipReportModule : public RelationshipFrame
{
    Q_OBJECT
public:
    explicit RelationshipReportModule(DisplayObject *parent = nullptr, NumerologyClock clock = NumerologyClock::Default());

    QList<RelationshipNumbers::Pair> matchArray;

protected:
    void Prepare() override;
    void StartChain() override;

private:
    void onReplied(int step);
    void onFinished();
};
