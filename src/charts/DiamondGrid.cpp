/*
 * Turns a name into nine letters, and nine letter values into triangular tables in which each
 * level has one cell fewer than the level before. The constructor fills carried values, raw sums
 * and differences side by side; the lookups only read them, turning a board cell into a level and
 * a cell number first.
 */
#include "DiamondGrid.h"

#include "GlobalNumUtilities.h"
#include "User.h"

#include <cmath>
#include <cstdlib>

std::optional<int> DiamondGrid::GetLetterValue(const QString &s)
{
    if (s.size() != 1)
        return std::nullopt;
    const double v = GlobalNumUtilities::GetKeyValue(s.at(0));
    if (std::isnan(v))
        return std::nullopt;
    return int(v);
}

QString DiamondGrid::DiamondLetters(const QString &first, const QString &middle, const QString &last)
{
    QString letters;
    for (const QChar c : first + middle + last) {
        if (GetLetterValue(QString(c)))
            letters += c;
    }
    // Without this return the loop below would never end, since adding an empty string never makes
    // the result longer.
    if (letters.isEmpty())
        return letters;
    QString nine;
    while (nine.size() < kLetters)
        nine += letters;
    // The last copy may overshoot: ANNA grows to 4, 8, then 12 characters and is cut to ANNAANNAA.
    return nine.left(kLetters);
}

QString DiamondGrid::DiamondLetters(const User &user)
{
    return DiamondLetters(user.FIRST_NAME.Title, user.MIDDLE_NAME.Title, user.LAST_NAME.Title);
}

int DiamondGrid::ReduceTwice(int n)
{
    int r = int(GlobalNumUtilities::CrunchNumbers(n));
    if (r > 9)
        r = int(GlobalNumUtilities::CrunchNumbers(r));
    return r;
}

DiamondGrid::DiamondGrid(const QList<int> &values)
{
    if (values.size() < kLetters)
        return;
    const QList<int> base = values.mid(0, kLetters);
    m_carried << base;
    m_sums << base;
    m_diffs << base;
    for (int g = 0; g < kLetters - 1; ++g) {
        QList<int> carried, sums, diffs;
        // Both references point into lists that grow at the end of the pass. Appending may move
        // their elements, so neither reference may be used after that.
        const QList<int> &below = m_carried.at(g);
        const QList<int> &above = m_diffs.at(g);
        for (int i = 0; i + 1 < below.size(); ++i) {
            // Adds the carried values, not the raw sums: 6 and 7 store 13 in sums but carry 4,
            // while 5 and 6 store and carry 11.
            const int n = below.at(i) + below.at(i + 1);
            sums << n;
            carried << (IsMaster(n) ? n : ReduceTwice(n));
            diffs << std::abs(above.at(i) - above.at(i + 1));
        }
        m_carried << carried;
        m_sums << sums;
        m_diffs << diffs;
    }
}

int DiamondGrid::Carried(int level, int i) const
{
    return m_carried.value(level).value(i - 1);
}

int DiamondGrid::SumNumber(int level, int i) const
{
    const int n = m_sums.value(level).value(i - 1);
    return IsKarmic(n) || IsMaster(n) || level == 0 ? n : ReduceTwice(n);
}

int DiamondGrid::SumColour(int level, int i) const
{
    const int n = m_sums.value(level).value(i - 1);
    return level == 0 ? n : ReduceTwice(n);
}

QString DiamondGrid::SumText(int level, int i) const
{
    const int n = m_sums.value(level).value(i - 1);
    if (level > 0 && (IsKarmic(n) || IsMaster(n)))
        return QStringLiteral("<font size='18px'>%1/%2</font>").arg(n).arg(ReduceTwice(n));
    return QString::number(SumNumber(level, i));
}

int DiamondGrid::Difference(int level, int i) const
{
    return m_diffs.value(level).value(i - 1);
}

QString DiamondGrid::Cell::code() const
{
    return QString::number(row) + QChar(QLatin1Char('a' + column - 1));
}

std::optional<DiamondGrid::Cell> DiamondGrid::CellOfCode(const QString &code)
{
    if (code.size() < 2 || code.size() > 3)
        return std::nullopt;
    const QChar letter = code.back();
    if (letter < QLatin1Char('a') || letter > QLatin1Char('j'))
        return std::nullopt;
    const QString digits = code.left(code.size() - 1);
    if (digits.startsWith(QLatin1Char('0')))
        return std::nullopt;
    // toInt alone would also accept a plus sign, so a code such as "+3a" has to be refused here.
    for (const QChar d : digits) {
        if (d < QLatin1Char('0') || d > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int row = digits.toInt(&ok);
    if (!ok || row < 1 || row > 10)
        return std::nullopt;
    return Cell{row, letter.unicode() - 'a' + 1};
}

DiamondGrid::Cell DiamondGrid::CellOfId(int id)
{
    // Inverts Cell::id: 30 gives row 3, column 10, and 31 gives row 4, column 1.
    const int row = (id + 9) / 10;
    const int column = id % 10 == 0 ? 10 : id % 10;
    return {row, column};
}

QList<int> DiamondGrid::RowIds(int k)
{
    QList<int> ids;
    for (int r = 1; r <= 10; ++r) {
        // Solves diamondRow() for the column. Row 19 keeps only r = 1, c = 10, which is id 10; row
        // 11 keeps nine ids, 2 to 90.
        const int c = r + k - 10;
        if (c >= 1 && c <= 10)
            ids << Cell{r, c}.id();
    }
    return ids;
}

std::optional<int> DiamondGrid::NumberOf(const Cell &cell) const
{
    if (isEmpty() || !cell.isNumberCell())
        return std::nullopt;
    // Rows 11 to 19 are sum levels 0 to 8, their cells counted by board row; rows 8 down to 1 are
    // difference levels 1 to 8, counted by column. So 1c lies in row 12, first cell of sum level
    // 1, and 3a in row 8, first cell of difference level 1.
    const int k = cell.diamondRow();
    if (k >= 11)
        return SumNumber(k - 11, cell.row);
    return Difference(9 - k, cell.column);
}

std::optional<int> DiamondGrid::NumberOfCode(const QString &code) const
{
    const auto cell = CellOfCode(code);
    return cell ? NumberOf(*cell) : std::nullopt;
}

std::optional<int> DiamondGrid::ColourOf(const Cell &cell) const
{
    if (isEmpty() || !cell.isNumberCell())
        return std::nullopt;
    const int k = cell.diamondRow();
    if (k >= 11)
        return SumColour(k - 11, cell.row);
    return Difference(9 - k, cell.column);
}

QString DiamondGrid::TextOf(const Cell &cell) const
{
    if (isEmpty() || !cell.isNumberCell())
        return QString();
    const int k = cell.diamondRow();
    if (k >= 11)
        return SumText(k - 11, cell.row);
    return QString::number(Difference(9 - k, cell.column));
}
