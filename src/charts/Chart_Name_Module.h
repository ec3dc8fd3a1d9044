// The name chart: one name (at birth or now) written letter by letter in 18-unit columns, each
// letter's value in the vowel row above or the consonant row below and again under the letter,
// and per name part the sums of its vowels, of all its letters and of its consonants.
#pragma once

#include "Sprite.h"

class NameObject;
class User;

class Chart_Name_Module : public Sprite
{
    Q_OBJECT
public:
    // Draws the current person (USER of GlobalVarContainer); with no current person the chart
    // stays empty (logged).
    explicit Chart_Name_Module(bool birth = true, bool ip = true, DisplayObject *parent = nullptr);
    // Draws `user`: `birth` picks the name at birth rather than the current name, `ip` colours
    // every value box with its letter's value.
    Chart_Name_Module(const User &user, bool birth, bool ip, DisplayObject *parent = nullptr);

    // Layout of a column and of the rows, in chart units.
    static constexpr qreal kColumn = 18;
    static constexpr qreal kPartGap = 40;
    static constexpr qreal kVowelY = 30;
    static constexpr qreal kLetterY = 60;
    static constexpr qreal kConsonantY = 150;
    static constexpr qreal kBelowLetter = 5;
    static constexpr qreal kVowelSumY = 0;
    static constexpr qreal kTotalSumY = 120;
    static constexpr qreal kConsonantSumY = 180;

private:
    void Build(const User &user);
    void SetupNameSection(const NameObject &part);
    DisplayObject *AddValueBox(const QString &symbol, double value, qreal x, qreal y);
    void AddSumLine(double sum, qreal left, qreal width, qreal y);
    static bool CheckForVowel(const NameObject &part, qsizetype i);

    bool m_birth = true;
    bool m_ip = true;
    qreal m_position = 0;
};
