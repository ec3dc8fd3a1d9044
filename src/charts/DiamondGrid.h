// The numbers of a diamond chart without any drawing: nine letter values become the sum rows
// (karmic sums shown with their reduction and carried reduced, master sums carried whole) and
// the difference rows (never reduced); and the board's cell codes, ids and diamond rows.
#pragma once

#include <QList>
#include <QString>
#include <optional>

class User;

class DiamondGrid
{
public:
    static constexpr int kLetters = 9;

    // The value 1-9 of one letter in either case (a j s 1 ... i r 9); none for anything else.
    static std::optional<int> GetLetterValue(const QString &s);

    // The nine characters the chart shows: the birth first, middle and last names joined,
    // characters without a letter value left out, repeated until there are nine. Empty when the
    // name holds no letter at all.
    static QString DiamondLetters(const QString &first, const QString &middle, const QString &last);
    static QString DiamondLetters(const User &user);

    // The rows of nine values (fewer values leave the grid empty).
    explicit DiamondGrid(const QList<int> &values);
    bool isEmpty() const { return m_sums.isEmpty(); }

    // Sum half, level L (0 = the letter values, 1 = first sums ... 8), cell i from 1.
    // Carried: the value the next level adds (masters whole, else the digit).
    int Carried(int level, int i) const;
    // Shown: the number before any slash (13 for 13/4, 11 for 11/2, else the digit).
    int SumNumber(int level, int i) const;
    // Colour: the reduced value (4 for 13, 2 for 11).
    int SumColour(int level, int i) const;
    // The cell's text: "7", or "13/4" and "11/2" in the 18-pixel font.
    QString SumText(int level, int i) const;
    // Difference half, level L (1 = first differences ... 8), cell i from 1.
    int Difference(int level, int i) const;
    // Carried rows, as the chart keeps them: entry 0 is the nine values.
    QList<QList<int>> BottomRows() const { return m_carried; }
    QList<QList<int>> TopRows() const { return m_diffs; }

    // The board. A code is the row 1-10 then the column letter a-j ("3a", "10j").
    struct Cell
    {
        int row = 0;    // R
        int column = 0; // C
        int id() const { return (row - 1) * 10 + column; }
        QString code() const;
        int diamondRow() const { return column - row + 10; } // 1 (top) ... 19 (bottom)
        bool isNumberCell() const { const int k = diamondRow(); return k != 9 && k != 10; }
    };
    static std::optional<Cell> CellOfCode(const QString &code);
    static Cell CellOfId(int id); // R = id / 10 rounded up, C = id mod 10 with 0 as 10
    // Sum-half cell at level L, i-th from the left (row 11 + L); difference cell (row 9 - L);
    // the letter row's i-th cell.
    static Cell SumCell(int level, int i) { return {i, i + level + 1}; }
    static Cell DifferenceCell(int level, int i) { return {i + level + 1, i}; }
    static Cell LetterCell(int i) { return {i + 1, i}; }
    // The cells of diamond row k (1-19), left to right.
    static QList<int> RowIds(int k);

    // The number a number cell shows (as SumNumber / Difference), none for a letter or middle
    // cell or an empty grid.
    std::optional<int> NumberOf(const Cell &cell) const;
    std::optional<int> NumberOfCode(const QString &code) const;
    // The number whose colour the cell's mark takes.
    std::optional<int> ColourOf(const Cell &cell) const;
    // The text the cell shows (the letter row is the chart's business).
    QString TextOf(const Cell &cell) const;

    static bool IsKarmic(int n) { return n == 13 || n == 14 || n == 16 || n == 19; }
    static bool IsMaster(int n) { return n == 11 || n == 22 || n == 33; }
    // One digit sum, and a second when still above 9 (19 gives 10 then 1; 29 gives 11 then 2).
    static int ReduceTwice(int n);

private:
    QList<QList<int>> m_carried; // levels 0-8
    QList<QList<int>> m_sums;    // the unreduced sums (level 0: the values)
    QList<QList<int>> m_diffs;   // levels 0-8 (level 0: the values)
};
