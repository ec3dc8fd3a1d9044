/*
 * Turns numbers into tints: Apply asks At for a colour, At picks the list entry and Parse reads
 * its text. An empty result from either leaves the part untouched.
 */
#include "NumberColor.h"

#include "DebugLog.h"
#include "GlobalDisplayUtilities.h"
#include "GlobalVarContainer.h"

#include <QString>
#include <cmath>

std::optional<quint32> NumberColor::At(double n)
{
    const QStringList &colors = GlobalVarContainer::NUMBER_COLORS;
    if (std::isnan(n) || colors.isEmpty())
        return std::nullopt;
    if (n < 0 || n != std::floor(n)) {
        DebugLog::write(QStringLiteral("No number colour for %1").arg(n));
        return std::nullopt;
    }
    // Compared as doubles before the cast, since a huge n would not fit qsizetype. With 10
    // colours, 12 takes entry 9.
    const qsizetype index = n >= double(colors.size()) ? colors.size() - 1 : qsizetype(n);
    const std::optional<quint32> color = Parse(colors.at(index));
    if (!color)
        DebugLog::write(QStringLiteral("Number colour %1 is not a colour: \"%2\"").arg(index).arg(colors.at(index)));
    return color;
}

std::optional<quint32> NumberColor::Parse(const QString &entry)
{
    QString text = entry.trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    else if (text.startsWith(QLatin1Char('#')))
        text = text.mid(1);
    bool ok = false;
    const quint32 color = text.toUInt(&ok, 16);
    // toUInt accepts 32 bits, so a value with a fourth byte, such as 0xFF112233, has to be refused
    // here.
    if (!ok || text.isEmpty() || color > 0xFFFFFFu)
        return std::nullopt;
    return color;
}

bool NumberColor::Apply(DisplayObject *part, double n, qreal a)
{
    const std::optional<quint32> color = At(n);
    if (!part || !color)
        return false;
    GlobalUtilities::ChangeColor(part, *color, a);
    return true;
}
