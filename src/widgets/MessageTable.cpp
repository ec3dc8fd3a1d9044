/*
 * Looks up a screen's message by its key and shows it in the colour of its outcome.
 */
#include "MessageTable.h"

#include "TextField.h"

namespace {
constexpr quint32 kDoneColor = 0x2E7D4F;
constexpr quint32 kWarningColor = 0xC9293C;
} // namespace

namespace MessageTable {

// The result refers into the table, so the table must outlive it. Of duplicate keys, the first
// wins.
const TimedText &find(const QList<TimedText> &table, const QString &key)
{
    for (const TimedText &m : table)
        if (m.key == key)
            return m;
    static const TimedText none;
    return none;
}

void show(TimedMessage *line, const TimedText &message, std::function<void()> faded)
{
    if (!line)
        return;
    // Set before the text, because a default format applies to text set afterwards.
    if (TextField *field = line->field())
        field->setDefaultTextFormat(TextFormat().withColor(message.done ? kDoneColor : kWarningColor));
    line->show(message.text, message.ms, std::move(faded));
}

} // namespace MessageTable
