#include "AddressAnalyzerModule.h"

#include "NumberKey.h"
#include "Stage.h"

#include <QTimer>

AddressAnalyzerModule::AddressAnalyzerModule(DisplayObject *parent)
    : KeyAnalyzerScreen(KeyAnalyzerVariant::Address(), parent)
{
    addEventListener(DisplayObject::ADDED_TO_STAGE, this, &AddressAnalyzerModule::onAddedToStage);
}

QString AddressAnalyzerModule::Refusal(const QString &cleanedStreet, const QString &numbers) const
{
    // Fields without a letter or digit would ask for the key 0 of an address nobody typed.
    if (!NumberKey::HasLetterOrDigit(cleanedStreet) && !NumberKey::HasLetterOrDigit(numbers))
        return NO_ADDRESS;
    return QString();
}

void AddressAnalyzerModule::onAddedToStage(Event &)
{
    removeEventListener(DisplayObject::ADDED_TO_STAGE, this, &AddressAnalyzerModule::onAddedToStage);
    // Once the whole tree is in the scene (the field's editor with it), on the next turn.
    QTimer::singleShot(0, this, [this] {
        if (TextField *numbers = secondField(); numbers && !closed() && stage())
            numbers->takeFocus();
    });
}

void AddressAnalyzerModule::onStageResize(Event &)
{
    LayoutBack();
    LayoutHeader(true);
    // The panel is placed and scaled again with its help text, so that it stays centred and
    // above the bottom on a window of another shape.
    FitPanel();
}
