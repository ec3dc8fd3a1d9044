/*
 * Adds the refusal messages and an Enter shortcut to the phone variant of KeyAnalyzerScreen. Key
 * presses are listened for on the stage, so that handler is registered only once the screen is
 * there. Enter then either starts the report or moves the focus to an empty field.
 */
#include "PhoneAnalyzerModule.h"

#include "KeyboardEvent.h"
#include "NumberKey.h"
#include "Stage.h"

PhoneAnalyzerModule::PhoneAnalyzerModule(DisplayObject *parent)
    : KeyAnalyzerScreen(KeyAnalyzerVariant::Phone(), parent)
{
    addEventListener(DisplayObject::ADDED_TO_STAGE, this, &PhoneAnalyzerModule::onAddedToStage);
}

// The number is checked first, so two missing fields give NO_NUMBER. The prefix only has to be
// non-empty after cleaning.
QString PhoneAnalyzerModule::Refusal(const QString &cleanedPrefix, const QString &lineNumber) const
{
    // A line number of blanks only would send a key made of the prefix alone.
    if (lineNumber.isEmpty() || !NumberKey::HasDigit(lineNumber))
        return NO_NUMBER;
    if (cleanedPrefix.isEmpty())
        return NO_PREFIX;
    return QString();
}

void PhoneAnalyzerModule::onAddedToStage(Event &)
{
    // Dropped on the first call, so adding the screen again does not repeat the stage
    // registration.
    removeEventListener(DisplayObject::ADDED_TO_STAGE, this, &PhoneAnalyzerModule::onAddedToStage);
    if (Stage *s = stage(); s && !closed())
        s->addEventListener(KeyboardEvent::KEY_DOWN, this, &PhoneAnalyzerModule::keyDownHandler);
}

void PhoneAnalyzerModule::keyDownHandler(Event &event)
{
    // While the reading covers the panel, Enter would send the hidden fields: it waits.
    if (!closed() && !readingShown() && static_cast<KeyboardEvent &>(event).keyCode == KeyboardEvent::ENTER)
        CheckFields();
}

void PhoneAnalyzerModule::CheckFields()
{
    TextField *prefix = firstField();
    TextField *number = secondField();
    if (!prefix || !number)
        return;
    if (!prefix->text().isEmpty() && !number->text().isEmpty()) {
        getReport();
        if (Stage *s = stage())
            s->clearKeyboardFocus();
        return;
    }
    (prefix->text().isEmpty() ? prefix : number)->takeFocus();
}

void PhoneAnalyzerModule::onStageResize(Event &)
{
    LayoutBack();
    LayoutHeader(false);
}
