// The life wave on the layout asset Chart_Wave_Module: 23 consecutive years of the person's
// life in columns (age, transit letters, essence, calendar year, personal year), and below
// them the period and pinnacle waves, each split and labelled where its cycle changes.
#pragma once

#include "Sprite.h"

#include <QList>
#include <QPointer>
#include <memory>
#include <optional>

class User;

class ChartWaveModule : public Sprite
{
    Q_OBJECT
public:
    // Takes the current person (USER), or a copy of `user`; draws nothing until init.
    explicit ChartWaveModule(DisplayObject *parent = nullptr);
    explicit ChartWaveModule(const User &user, DisplayObject *parent = nullptr);

    // Fills the columns and both waves for the window that starts at age REAL_AGE + q,
    // removing whatever an earlier call drew. Without a person it does nothing.
    void init(double q);

    // A column boundary of the wave art: its x and the wave line's height there.
    struct Boundary
    {
        qreal x;
        qreal height;
    };
    // Boundary k (1-22) lies after column k.
    static const Boundary kBoundaries[22];
    static constexpr int kColumns = 23;
    static constexpr qreal kWidth = 850;
    static constexpr qreal kPeriodY = 206;
    static constexpr qreal kPinnacleY = 266;
    static constexpr qreal kWaveHeight = 40;

    // A stretch of a wave: its cycle value and the age at which it begins (none for the first).
    struct Segment
    {
        double value;
        std::optional<double> change;
    };
    // The period and pinnacle segments for the window starting at age s, life path `lifePath`.
    static QList<Segment> PeriodSegments(const User &user, double s);
    static QList<Segment> PinnacleSegments(const User &user, double s);

    // Everything the waves drew (copies, masks, lines, labels), in drawing order.
    QList<DisplayObject *> waveObjects() const;

private:
    ChartWaveModule(std::shared_ptr<const User> user, DisplayObject *parent);
    void ClearWaves();
    void FillColumn(int i, double age, int year);
    // Draws the tinted, masked copies of one row; lines and labels come after all copies.
    void DrawCopies(const QList<Segment> &segments, double s, qreal rowY);
    void DrawMarks(const QList<Segment> &segments, double s, qreal rowY);
    DisplayObject *Keep(DisplayObject *o);

    // The person init draws, held so that a later change of the current person leaves it whole.
    std::shared_ptr<const User> m_user;
    QList<QPointer<DisplayObject>> m_waves;
};
