/*
 * Turns a name into a picture address only after it passes a list of refused pieces, and reports a
 * refusal as an empty text.
 */
#include "PictureName.h"

#include "DebugLog.h"

namespace PictureName {

bool isSafe(const QString &name, const QString &where)
{
    static const QStringList kRefused = {QStringLiteral("/"), QStringLiteral("\\"), QStringLiteral(".."),
                                         QStringLiteral("?"), QStringLiteral("#")};
    // Trimming serves only this test: blanks alone are refused, while " a.png" passes and keeps
    // its leading space.
    bool safe = !name.trimmed().isEmpty();
    for (const QString &bad : kRefused)
        safe = safe && !name.contains(bad);
    if (!safe)
        DebugLog::write(QStringLiteral("%1: picture name \"%2\" refused, nothing loaded")
                            .arg(where.isEmpty() ? QStringLiteral("Picture") : where, name));
    return safe;
}

QString address(const QString &base, const QString &folder, const QString &name, const QString &where)
{
    return isSafe(name, where) ? base + folder + name : QString();
}

} // namespace PictureName
