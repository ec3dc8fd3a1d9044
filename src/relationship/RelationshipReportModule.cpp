/*
 * Pairs the two persons' numbers, sends the requests through the frame's chain and builds the
 * document from the replies. Prepare has to run before StartChain, which reads the matchArray it
 * fills. While the chain runs, replies only move the cover texts on; the document is made once, at
 * the end.
 */
#include "RelationshipReportModule.h"

#include "GlobalVarContainer.h"
#include "RelationshipPlaceholders.h"
#include "RelationshipProfileDocument.h"
#include "RelationshipProfileSteps.h"
#include "User.h"

RelationshipReportModule::RelationshipReportModule(DisplayObject *parent, NumerologyClock clock)
    : RelationshipFrame(RelationshipReading::Profile(), std::move(clock), parent)
{
    connect(chain(), &RelationshipChain::replied, this, &RelationshipReportModule::onReplied);
    connect(chain(), &RelationshipChain::finished, this, &RelationshipReportModule::onFinished);
}

void RelationshipReportModule::Prepare()
{
    matchArray = RelationshipNumbers::matchArray(*user, *oUser);
}

void RelationshipReportModule::StartChain()
{
    chain()->Start(RelationshipProfileSteps::Requests(matchArray, RelationshipNumbers::NumbersOf(*user),
                                                      RelationshipNumbers::NumbersOf(*oUser)));
}

void RelationshipReportModule::onReplied(int step)
{
    constexpr int count = RelationshipNumbers::kCount;
    // No progress during the compatibility texts; the chapter request shows 1/16; each reading
    // names whose it was.
    if (step == count - 1) {
        // Step 6 is the last of the seven compatibility replies, so the chapter request is next.
        SetCoverDetail(RelationshipProfileSteps::ChaptersDetail());
        SetCoverProgress(RelationshipProfileSteps::Progress(1));
    } else if (step > count) {
        // Step 7, the chapter reply, changes nothing; step 8 gives reading 0 and step 21 reading
        // 13.
        const int reading = step - count - 1;
        SetCoverDetail(RelationshipProfileSteps::ReadingDetail(reading, user->FIRST_NAME.Title, oUser->GetProfileName()));
        SetCoverProgress(RelationshipProfileSteps::ReadingProgress(reading));
    }
}

void RelationshipReportModule::onFinished()
{
    const RelationshipPlaceholders names = RelationshipPlaceholders::Of(*user, *oUser);
    RelationshipProfileDocument document(
        names, RelationshipProfileDocument::InputsFrom(names, chain()->Replies(), *user, *oUser, GlobalVarContainer::IS_DROID));
    ShowDocument(document.CreateDocument());
}
