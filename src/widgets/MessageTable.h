// A screen's messages as data: each with its key, its text, its display time (0: it stays until
// the next) and whether it reports something that went through (shown in green, the others in
// the warning red). Shown one at a time on the screen's TimedMessage line.
#pragma once

#include "TimedMessage.h"

#include <QList>
#include <QString>
#include <functional>

struct TimedText
{
    QString key;
    QString text;
    int ms = 0;
    bool done = false;
};

namespace MessageTable {

// The entry of `key`; an empty entry for a key the table does not hold.
const TimedText &find(const QList<TimedText> &table, const QString &key);

// Shows the entry on `line`; `faded` runs once its fade has ended.
void show(TimedMessage *line, const TimedText &message, std::function<void()> faded = {});

} // namespace MessageTable
