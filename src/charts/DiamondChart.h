// The diamond chart on its layout symbol Diamond_Chart: nine letters of the birth name and their
// values across the middle, sums downwards, differences upwards, every number cell's mark in its
// number's colour and the four cells of the person's age in the highlight look. Filled once by
// LoadDiamond; DiamondValuesArray then holds the numbers of those four cells.
#pragma once

#include "DiamondGrid.h"
#include "DiamondTable.h"
#include "Sprite.h"

#include <QList>
#include <QStringList>
#include <optional>

class User;

class DiamondChart : public Sprite
{
    Q_OBJECT
public:
    // Builds the board with every mark hidden and every cell empty.
    explicit DiamondChart(DisplayObject *parent = nullptr);

    // Fills the chart for the current person (GlobalVarContainer::USER) and its REAL_AGE:
    // n = 1 marks the record's `first` list, any other value its `second` list.
    void LoadDiamond(const QList<DiamondRecord> &a, int n = 1);
    // The same for `user`.
    void LoadDiamond(const User &user, const QList<DiamondRecord> &a, int n = 1);

    // The numbers of the age's four cells (challenge, cause, rec, outcome): karmic and master
    // sums whole (13 for 13/4, 11 for 11/2). Empty until LoadDiamond.
    QList<double> DiamondValuesArray;

    static std::optional<int> GetLetterValue(const QString &s) { return DiamondGrid::GetLetterValue(s); }

    // The nine letters shown (after skipping and repeating) and the four marked codes.
    QString diamondName() const { return diamond_name; }
    QStringList markedCodes() const { return m_marked; }

private:
    void ConvertTextID(int d, int n);
    void SetText(int id, const QString &html);

    QString diamond_name;
    int NUM = 1;
    QList<QList<int>> tf_Array; // the 19 diamond rows, top to bottom, left to right
    QList<int> name_value_Array;
    QStringList m_marked;
};
