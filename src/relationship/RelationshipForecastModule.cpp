/*
 * Supplies the forecast's own steps to the partner frame: the frame calls StartChain once a
 * partner is set, and the chain's signals then drive the cover texts and the final document.
 * m_numbers links the steps, since it is made before the chain starts and read again when the
 * chain has finished.
 */
#include "RelationshipForecastModule.h"

#include "GlobalVarContainer.h"
#include "PersonalCycles.h"
#include "RelationshipForecastDocument.h"
#include "RelationshipPlaceholders.h"
#include "User.h"

RelationshipForecastModule::RelationshipForecastModule(DisplayObject *parent, NumerologyClock clock)
    : RelationshipFrame(RelationshipReading::YearlyForecast(), std::move(clock), parent)
{
    connect(chain(), &RelationshipChain::replied, this, &RelationshipForecastModule::onReplied);
    connect(chain(), &RelationshipChain::finished, this, &RelationshipForecastModule::onFinished);
}

void RelationshipForecastModule::StartChain()
{
    // One date for the whole reading, read now.
    m_numbers = std::make_unique<RelationshipForecastNumbers>(*user, *oUser, PersonalCycles(clock()));
    // The numbers must exist before the start, because the requests come from them and onFinished
    // dereferences m_numbers.
    chain()->Start(m_numbers->Requests());
}

void RelationshipForecastModule::onReplied(int step)
{
    SetCoverDetail(RelationshipForecastNumbers::DetailText(step, user->FIRST_NAME.Title, oUser->GetProfileName()));
    // step counts from 0, so the first reply shows 1/6 and the last 6/6.
    SetCoverProgress(QString::number(step + 1) + QLatin1Char('/') + QString::number(RelationshipForecastNumbers::kSteps));
}

void RelationshipForecastModule::onFinished()
{
    const RelationshipPlaceholders names = RelationshipPlaceholders::Of(*user, *oUser);
    const RelationshipForecastDocument document(
        names, *m_numbers,
        RelationshipForecastDocument::InputsFrom(chain()->Replies(), GlobalVarContainer::ALL_CHAPTERS, GlobalVarContainer::IS_DROID));
    ShowDocument(document.CreateDocument());
}
