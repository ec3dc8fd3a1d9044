/*
 * Reads the table document into a list of records and turns an age into an index for such a list,
 * so the order of the items decides which age a record serves.
 */
#include "DiamondTable.h"

#include "AppPaths.h"
#include "DebugLog.h"
#include "XmlReading.h"

#include <QDomDocument>
#include <cmath>

namespace {

QStringList codesOf(const QDomElement &list)
{
    static const char *const kNames[] = {"challenge", "cause", "rec", "outcome"};
    QStringList codes;
    // Adds an entry for each name even when its text is empty, so the four codes keep their
    // positions.
    for (const char *name : kNames)
        codes << XmlReading::childText(list, QString::fromLatin1(name)).trimmed();
    return codes;
}

} // namespace

QString DiamondTable::FilePath()
{
    return AppPaths::dataPath(QStringLiteral("xml/diamond.xml"));
}

QList<DiamondRecord> DiamondTable::Read(const QDomDocument &doc)
{
    QList<DiamondRecord> records;
    const QDomElement root = doc.documentElement();
    if (root.isNull() || root.tagName() != QLatin1String("data"))
        return records;
    for (const QDomElement &item : XmlReading::children(root, QStringLiteral("item"))) {
        DiamondRecord record;
        record.age = XmlReading::childText(item, QStringLiteral("age")).trimmed();
        record.first = codesOf(item.firstChildElement(QStringLiteral("first")));
        record.second = codesOf(item.firstChildElement(QStringLiteral("second")));
        records << record;
    }
    return records;
}

int DiamondTable::PositionFor(double age, qsizetype count)
{
    if (count <= 0)
        return -1;
    // NaN needs its own test, because it fails every ordering comparison and must not reach the
    // conversion to int.
    if (std::isnan(age) || age < 0) {
        DebugLog::write(QStringLiteral("Diamond table: age %1 is below the table; record 0 is read").arg(age));
        return 0;
    }
    const double position = std::floor(age);
    // Compared as a double, so a huge age is caught before the cast to int could overflow. With
    // 100 records, age 34.9 reads position 34 and age 100 reads 99.
    if (position >= double(count)) {
        DebugLog::write(QStringLiteral("Diamond table: age %1 is beyond the table's %2 records; the last is read")
                            .arg(age).arg(count));
        return int(count - 1);
    }
    return int(position);
}
