// What sets the phone-number analyzer apart from the address analyzer: the two screens share
// one frame (KeyAnalyzerScreen) and differ only where this table says.
#pragma once

#include <QLatin1StringView>
#include <QString>

class QVariant;

struct KeyAnalyzerVariant
{
    int readingId;
    QLatin1StringView symbol;      // the screen's layout symbol
    QLatin1StringView panelSymbol; // the entry panel's layout symbol, shown as afields
    QLatin1StringView headerTitle;
    QLatin1StringView pageView;
    QLatin1StringView firstField;  // gives the key's first digit (cleaned)
    QLatin1StringView secondField; // gives the key's second digit (as typed)
    QLatin1StringView scrollerPart; // the help text's scroll bar
    QLatin1StringView firstRestriction;
    QLatin1StringView secondRestriction;
    QLatin1StringView script;      // where the reading is asked for
    void (*request)(const QVariant &key);
    // The sum of a field's character values.
    double (*value)(const QString &field);
    double (*key)(const QString &first, const QString &second);
    // The reading's first line from the first field as cleaned and the second as typed.
    QString (*reportLine)(const QString &cleanedFirst, const QString &second);
    const QString &(*helpText)();

    static const KeyAnalyzerVariant &Phone();
    static const KeyAnalyzerVariant &Address();
};
