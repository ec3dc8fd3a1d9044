// The relationship monthly forecast screen (reading id 14) on the partner frame: once the
// partner exists it takes this month and the next from today and both persons' personal years
// of those calendar years; the chain fetches the four month texts and the two compatibility
// texts one at a time (progress n/6) and shows the monthly document.
#pragma once

#include "RelationshipFrame.h"
#include "RelationshipMonthlyNumbers.h"

#include <memory>

class RelationshipMonthlyForecastModule : public RelationshipFrame
{
    Q_OBJECT
public:
    explicit RelationshipMonthlyForecastModule(DisplayObject *parent = nullptr,
                                               NumerologyClock clock = NumerologyClock::Default());

    // The numbers taken at the preparation (none before).
    const RelationshipMonthlyNumbers *numbers() const { return m_numbers.get(); }

protected:
    void Prepare() override;
    void StartChain() override;

private:
    void onReplied(int step);
    void onFinished();

    std::unique_ptr<RelationshipMonthlyNumbers> m_numbers;
};
