// The address analyzer (reading id 15, no web view): the street name and the house numbers of
// an address give a two-digit key whose reading the service gives. The focus goes to the
// numbers field when the screen reaches the stage.
#pragma once

#include "KeyAnalyzerScreen.h"

class AddressAnalyzerModule : public KeyAnalyzerScreen
{
    Q_OBJECT
public:
    explicit AddressAnalyzerModule(DisplayObject *parent = nullptr);

    static inline const QString NO_ADDRESS = QStringLiteral("Please enter an address");

    // The street name as cleaned, the house numbers as typed, and their roots, of the last key.
    QString &ADDRESS_STRING = m_firstString;
    QString &NUMBER_STRING = m_secondString;
    double &ADDRESS_VALUE = m_firstValue;
    double &NUMBER_VALUE = m_secondValue;

protected:
    QString Refusal(const QString &cleanedStreet, const QString &numbers) const override;
    void onStageResize(Event &event) override;

private:
    void onAddedToStage(Event &event);
};
