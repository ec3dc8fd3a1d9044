/*
 * Fills the diamond's drawn layout with a person's birth-name letters, the values derived from
 * them and coloured marks. The constructor must first collect the cell ids of every row and hide
 * the number cells' marks; a load then reveals marks by cell code. Each load runs in two passes
 * that share m_marked: the age's record claims its cells, then the whole grid is written and
 * tinted around them.
 */
#include "DiamondChart.h"

#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "NumberColor.h"
#include "TextField.h"
#include "User.h"

#include <cmath>

namespace {
constexpr int kRows = 19;
constexpr int kLetterRow = 9;

QString markName(const DiamondGrid::Cell &cell)
{
    return QStringLiteral("m_") + cell.code();
}
} // namespace

DiamondChart::DiamondChart(DisplayObject *parent)
    : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("Diamond_Chart"));
    setObjectName(QStringLiteral("Diamond_Chart"));
    for (int k = 1; k <= kRows; ++k)
        tf_Array << DiamondGrid::RowIds(k);
    // Marks start hidden, so a number cell shows one only after a load reveals it.
    for (const QList<int> &row : std::as_const(tf_Array)) {
        for (int id : row) {
            const DiamondGrid::Cell cell = DiamondGrid::CellOfId(id);
            if (cell.isNumberCell()) {
                if (DisplayObject *mark = findPart(markName(cell)))
                    mark->setVisible(false);
            }
        }
    }
}

void DiamondChart::SetText(int id, const QString &html)
{
    if (auto *field = qobject_cast<TextField *>(findPart(QStringLiteral("t_") + QString::number(id))))
        field->setHtmlText(html);
}

// Reveals and tints the mark of cell d with the colour for n. It relies on m_marked being filled
// beforehand, and a cell without a mark in the layout is skipped.
void DiamondChart::ConvertTextID(int d, int n)
{
    const DiamondGrid::Cell cell = DiamondGrid::CellOfId(d);
    DisplayObject *mark = findPart(markName(cell));
    if (!mark || m_marked.contains(cell.code()))
        return; // the age's cells keep their highlight look
    mark->setVisible(true);
    NumberColor::Apply(mark, n);
}

void DiamondChart::LoadDiamond(const QList<DiamondRecord> &a, int n)
{
    // The local copy of the pointer keeps the person alive until the load ends.
    if (const auto user = GlobalVarContainer::USER) {
        LoadDiamond(*user, a, n);
        return;
    }
    DebugLog::write(QStringLiteral("Diamond chart: no current person"));
}

void DiamondChart::LoadDiamond(const User &user, const QList<DiamondRecord> &a, int n)
{
    NUM = n;
    DiamondValuesArray.clear();
    m_marked.clear();
    name_value_Array.clear();
    diamond_name = DiamondGrid::DiamondLetters(user);
    if (diamond_name.isEmpty())
        DebugLog::write(QStringLiteral("Diamond chart: the birth name has no letter; the chart stays empty"));
    // A letter without a value counts as 0 rather than being dropped, so values and letters keep
    // the same indexes.
    for (const QChar c : std::as_const(diamond_name))
        name_value_Array << DiamondGrid::GetLetterValue(QString(c)).value_or(0);
    const DiamondGrid grid(name_value_Array);

    // The age's record first, so that its marks keep their look while the rest are tinted.
    const int position = DiamondTable::PositionFor(user.REAL_AGE, a.size());
    // A negative position means no record fits the age: nothing is highlighted, but the grid is
    // still filled below.
    if (position >= 0) {
        const DiamondRecord &record = a.at(position);
        const QStringList &codes = NUM == 1 ? record.first : record.second;
        for (const QString &code : codes) {
            const auto cell = DiamondGrid::CellOfCode(code);
            if (!cell || !cell->isNumberCell()) {
                DebugLog::write(QStringLiteral("Diamond chart: \"%1\" names no number cell").arg(code));
                // NaN holds the place of an unusable code, so entry i still belongs to code i:
                // three codes with a bad second give number, NaN, number.
                DiamondValuesArray << User::NaN;
                continue;
            }
            m_marked << cell->code();
            if (DisplayObject *mark = findPart(markName(*cell))) {
                mark->setVisible(true);
                mark->setAlpha(1);
                // Removes the tint an earlier load may have left on this mark.
                mark->clearTint();
            }
            const auto number = grid.NumberOf(*cell);
            DiamondValuesArray << (number ? double(*number) : User::NaN);
        }
    }

    if (grid.isEmpty())
        return;
    for (int i = 1; i <= DiamondGrid::kLetters; ++i) {
        // Rows count from 1 but the list from 0, so letter row 9 is read at index 8.
        const int letterId = tf_Array.at(kLetterRow - 1).at(i - 1);
        SetText(letterId, QString(diamond_name.at(i - 1).toUpper()).toHtmlEscaped());
    }
    for (int k = 1; k <= kRows; ++k) {
        if (k == kLetterRow || k == kLetterRow + 1)
            continue;
        for (int id : tf_Array.at(k - 1)) {
            const DiamondGrid::Cell cell = DiamondGrid::CellOfId(id);
            SetText(id, grid.TextOf(cell));
            if (const auto colour = grid.ColourOf(cell))
                ConvertTextID(id, *colour);
        }
    }
}
