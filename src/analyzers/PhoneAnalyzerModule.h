// The phone number analyzer (reading id 16, no web view): the prefix and the line number of a
// telephone number give a two-digit key whose reading the service gives. Empty fields are
// refused with a message; Enter checks the fields from the moment the screen is on the stage.
#pragma once

#include "KeyAnalyzerScreen.h"

class KeyboardEvent;

class PhoneAnalyzerModule : public KeyAnalyzerScreen
{
    Q_OBJECT
public:
    explicit PhoneAnalyzerModule(DisplayObject *parent = nullptr);

    static inline const QString NO_NUMBER = QStringLiteral("Please enter a phone number");
    static inline const QString NO_PREFIX = QStringLiteral("Please enter a prefix");

    // The prefix as cleaned, the line number as typed, and their roots, of the last key sent.
    QString &PREFIX_STRING = m_firstString;
    QString &NUMBER_STRING = m_secondString;
    double &PREFIX_VALUE = m_firstValue;
    double &NUMBER_VALUE = m_secondValue;

protected:
    QString Refusal(const QString &cleanedPrefix, const QString &lineNumber) const override;
    void onStageResize(Event &event) override;

private:
    void onAddedToStage(Event &event);
    void keyDownHandler(Event &event);
    // Enter: both fields filled start the report; otherwise the focus goes to the empty one.
    void CheckFields();
};
