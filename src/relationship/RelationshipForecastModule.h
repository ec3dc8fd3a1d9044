// The relationship yearly forecast screen (reading id 5) on the partner frame: at chain start it
// computes the partner's cycles for today and both persons' personal years of this year and the
// next, fetches the two compatibility texts and the four personal-year texts one at a time
// (progress n/6) and shows the forecast document with its chapters from the start-up list.
#pragma once

#include "RelationshipForecastNumbers.h"
#include "RelationshipFrame.h"

#include <memory>

class RelationshipForecastModule : public RelationshipFrame
{
    Q_OBJECT
public:
    explicit RelationshipForecastModule(DisplayObject *parent = nullptr, NumerologyClock clock = NumerologyClock::Default());

    // The numbers of the chain under way (none before the chain starts).
    const RelationshipForecastNumbers *numbers() const { return m_numbers.get(); }

protected:
    void StartChain() override;

private:
    void onReplied(int step);
    void onFinished();

    std::unique_ptr<RelationshipForecastNumbers> m_numbers;
};
