/*
 * Connects the frame's two hooks to the request chain. Prepare computes the numbers, StartChain
 * sends the requests derived from them, each reply advances the cover, and the end of the chain
 * builds the document from the same numbers. Prepare must run first, because the later steps
 * dereference m_numbers unchecked.
 */
#include "RelationshipMonthlyForecastModule.h"

#include "GlobalVarContainer.h"
#include "PersonalCycles.h"
#include "RelationshipMonthlyDocument.h"
#include "RelationshipPlaceholders.h"
#include "User.h"

RelationshipMonthlyForecastModule::RelationshipMonthlyForecastModule(DisplayObject *parent, NumerologyClock clock)
    : RelationshipFrame(RelationshipReading::MonthlyForecast(), std::move(clock), parent)
{
    connect(chain(), &RelationshipChain::replied, this, &RelationshipMonthlyForecastModule::onReplied);
    connect(chain(), &RelationshipChain::finished, this, &RelationshipMonthlyForecastModule::onFinished);
}

void RelationshipMonthlyForecastModule::Prepare()
{
    // The date is fixed here, so the requests and the document's headings name the same months
    // even if midnight passes while the chain runs.
    m_numbers = std::make_unique<RelationshipMonthlyNumbers>(*user, *oUser, PersonalCycles(clock()));
}

void RelationshipMonthlyForecastModule::StartChain()
{
    chain()->Start(m_numbers->Requests());
}

void RelationshipMonthlyForecastModule::onReplied(int step)
{
    SetCoverDetail(RelationshipMonthlyNumbers::DetailText(step));
    // Steps count from 0, so the first reply shows 1/6 and the sixth 6/6.
    SetCoverProgress(QString::number(step + 1) + QLatin1Char('/') + QString::number(RelationshipMonthlyNumbers::kSteps));
}

void RelationshipMonthlyForecastModule::onFinished()
{
    const RelationshipPlaceholders names = RelationshipPlaceholders::Of(*user, *oUser);
    const RelationshipMonthlyDocument document(
        names, *m_numbers,
        RelationshipMonthlyDocument::InputsFrom(chain()->Replies(), GlobalVarContainer::ALL_CHAPTERS, GlobalVarContainer::IS_DROID));
    ShowDocument(document.CreateDocument());
}
