// The blog's Prev and Next buttons as a table: which post a tap shows and how each button looks
// afterwards (its opacity, whether it shows the hand cursor, and for Next whether it still
// reacts). Next stops reacting on the last post; Prev always reacts and only loses its cursor.
#pragma once

#include <QtGlobal>

struct BlogNav
{
    static constexpr qreal kPrevStart = 0.4;
    static constexpr qreal kDimmed = 0.5;

    int curr = 0;
    int total = 0;
    qreal prevAlpha = kPrevStart;
    bool prevHand = false;
    qreal nextAlpha = 1;
    bool nextHand = true;
    bool nextActive = true;

    // A tap on Next (nothing when Next no longer reacts).
    BlogNav next() const
    {
        BlogNav s = *this;
        if (!nextActive)
            return s;
        if (curr < total - 1) {
            s.curr = curr + 1;
            s.prevAlpha = 1;
            s.prevHand = true;
            if (s.curr == total - 1)
                s.dim();
        } else {
            s.dim();
        }
        return s;
    }

    // A tap on Prev.
    BlogNav prev() const
    {
        BlogNav s = *this;
        if (curr > 0) {
            s.nextAlpha = 1;
            s.nextHand = true;
            s.nextActive = true;
            s.curr = curr - 1;
            if (s.curr == 0) {
                s.prevAlpha = kDimmed;
                s.prevHand = false;
            }
        } else {
            s.prevAlpha = kDimmed;
            s.prevHand = false;
        }
        return s;
    }

    // Both dimmed and inert: a blog without posts.
    static BlogNav none()
    {
        BlogNav s;
        s.prevAlpha = kDimmed;
        s.nextAlpha = kDimmed;
        s.nextHand = false;
        s.nextActive = false;
        return s;
    }

private:
    void dim()
    {
        nextAlpha = kDimmed;
        nextHand = false;
        nextActive = false;
    }
};
