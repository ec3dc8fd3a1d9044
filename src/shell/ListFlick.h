// The readings list's flick: after a drag is released the list coasts, keeping 0.9 of its
// speed from one frame to the next, until it is slower than 0.1 pixel per frame or reaches an
// end of its range (its top between minus the range and 0).
#pragma once

#include <QtGlobal>

struct ListFlick
{
    static constexpr qreal kFriction = 0.9;
    static constexpr qreal kMinSpeed = 0.1;
    // Pointer travel in pixels after which a press is a drag and row taps are ignored.
    static constexpr qreal kDragSlop = 5;

    struct Step
    {
        qreal y;
        qreal speed;
        bool stopped;
    };

    // One frame of the flick from position y at `speed` pixels per frame; a negative range
    // (all rows fit) counts as 0.
    static Step step(qreal y, qreal speed, qreal range)
    {
        range = qMax<qreal>(0, range);
        speed *= kFriction;
        y += speed;
        if (y < -range)
            return {-range, 0, true};
        if (y > 0)
            return {0, 0, true};
        if (qAbs(speed) < kMinSpeed)
            return {y, 0, true};
        return {y, speed, false};
    }

    // Where the list is put for a step: on a whole pixel while it moves, so that its rows'
    // cached pictures are copied as they are rather than drawn again at a fraction of a pixel;
    // exactly at the step's place once it stops (an end of the range included).
    static qreal shownY(const Step &s) { return s.stopped ? s.y : qreal(qRound(s.y)); }
};
