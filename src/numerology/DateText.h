// Reading the month/day/year text of a date (birth dates, the personal cycles). A piece counts
// when it is one or more digits 0-9 and nothing else (no sign, blank or point).
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace DateText {

// The whole-number value of an all-digit piece, or nothing.
std::optional<double> DigitPiece(const QString &piece);

struct Pieces
{
    QString monthText, dayText, yearText; // as written
    double month = 0, day = 0, year = 0;
};

// Three all-digit pieces joined by the separator, or nothing.
std::optional<Pieces> Split(const QString &text, QChar separator);

} // namespace DateText
