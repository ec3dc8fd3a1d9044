// The diamond table "xml/diamond.xml": one record per age, read by position (the item at
// position n is the record for age n), each with the four cell codes of the first and the second
// diamond in the order challenge, cause, rec, outcome. Read the same way by every chart user.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QDomDocument;

struct DiamondRecord
{
    QString age;       // as written; records are chosen by position
    QStringList first; // challenge, cause, rec, outcome
    QStringList second;
};

class DiamondTable
{
public:
    DiamondTable() = delete;

    // The table's path as XMLUtil::LoadMXL takes it ("bin/xml/diamond.xml" on desktop Mac builds).
    static QString FilePath();

    // One record per `item` of the root `data`, in file order, codes trimmed. Empty for a
    // document that is no table (empty, another root, no items).
    static QList<DiamondRecord> Read(const QDomDocument &doc);

    // The position to read for `age`: below 0 (or not a number) reads 0, beyond the table its
    // last record (both logged); -1 for an empty table.
    static int PositionFor(double age, qsizetype count);
};
