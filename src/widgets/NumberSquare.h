// One square of the number-square picker on the layout asset NumberSquare: its `back` takes
// the dealt colour, its `title_txt` shows the dealt number, held in `num`.
#pragma once

#include "Sprite.h"

class NumberSquare : public Sprite
{
    Q_OBJECT
public:
    explicit NumberSquare(DisplayObject *parent = nullptr);

    // Shows number n at once.
    void SetNumber(int n);
    // Tints `back` with the colour 0xRRGGBB at once.
    void SetColor(quint32 color);
    // The colour last dealt.
    quint32 color() const { return m_color; }

    int num = 0;

private:
    quint32 m_color = 0;
};
