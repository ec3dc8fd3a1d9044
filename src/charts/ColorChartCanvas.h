// The colour chart's drawing surface: a white 1700 x 1300 sheet with the current person's panels
// placed on it in canvas units (name charts, name numbers, star, planes, subconscious self,
// rational thought, life path, three personal-year wheels and the life wave with its first-age
// label). It is made once, drawn into a picture by its screen and then thrown away.
#pragma once

#include "Sprite.h"

#include <QPointer>
#include <QSizeF>

class ColorChartCanvas : public Sprite
{
    Q_OBJECT
public:
    static constexpr qreal kWidth = 1700;
    static constexpr qreal kHeight = 1300;

    // The sheet with its white back (CreateBack) and nothing on it yet.
    explicit ColorChartCanvas(DisplayObject *parent = nullptr);

    // Panels 1-9 (name charts, name numbers, star, planes, subconscious self, rational thought,
    // life path), the last two filled here from the current person.
    void PlacePanels();
    // The three personal-year wheels of `year` and the next two years, the life wave five years
    // back from today's age, and the wave's first-age label.
    void PlaceWheelsAndWave(int year);

    // The size of what lies on the sheet: its content bounds, at least 1700 x 1300.
    QSizeF Measure() const;
    // Where the diamond goes (in canvas units): centred on x 850, its top 15 units above the
    // name numbers' bottom.
    static constexpr qreal kDiamondCentreX = 850;
    static constexpr qreal kDiamondScale = 0.7;
    qreal DiamondTop() const;

    // Panel n (1-14) as numbered in the placement order; null before it is placed.
    DisplayObject *panel(int n) const;

    // The first age the wave shows; empty below 0 (a child's window starts before birth).
    static QString FirstAgeText(double realAge);

private:
    void Place(int n, DisplayObject *piece);
    void FillRational(DisplayObject *box);
    void FillLifePath(DisplayObject *box);

    QPointer<DisplayObject> m_panels[15];
};
