// The number-square picker: nine NumberSquares in a 3 x 3 grid, each showing one of the
// numbers 1 to 9 on a colour of NUMBER_COLORS. After each of the first eight taps the numbers,
// the colours and the squares are dealt anew, so that no square keeps its slot, and the squares
// glide to their new places. The ninth tap ends the picking: PICKING_DONE is raised and the
// picks, in tap order, are in PickedArray. The squares are named square_0 ... square_8 for good.
//
// Shuffles draw from a random source (uniform Fisher-Yates); by default the global generator,
// or one seeded by the setting tests/picker_seed; tests may give their own.
#pragma once

#include "Sprite.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <functional>

class Event;
class NumberSquare;

class SquarePicker : public Sprite
{
    Q_OBJECT
public:
    // A uniformly drawn whole number from 0 to bound - 1.
    using RandomSource = std::function<quint32(quint32 bound)>;

    static inline const QString PICKING_DONE = QStringLiteral("Picking Done");
    static constexpr int kSquares = 9;
    static constexpr qreal kSlotGap = 60;
    static constexpr qreal kDescGap = 20;
    static constexpr int kGlideMs = 600;
    static constexpr qreal kFootRoom = 60;

    explicit SquarePicker(DisplayObject *parent = nullptr);

    // The source used for every later shuffle; an empty one restores the default.
    void setRandomSource(RandomSource source);
    // The default: the generator seeded by the setting tests/picker_seed when it is set,
    // else the global generator.
    static RandomSource defaultSource();

    // Set-up: deals the first grid (numbers and colours shuffled, squares in their slot order),
    // arms the squares, clears the picks, and scales and places the grid: half the stage width
    // wide (less on a window too low for that), centred across, centred down between
    // `descBottom` + 20 and the stage's foot.
    void init(qreal descBottom);
    // Re-places the grid for the current stage size (the squares keep their slots).
    void Place(qreal descBottom);
    // Stops every square listening and gliding; the picks stay.
    void Disarm();

    // Deals anew until no square keeps its slot; numbers and colours are set at once and the
    // squares glide to their new slots.
    void RandomizeSquares();
    // Whether any slot holds the same square in `now` as in `before`.
    static bool checkRepeats(const QList<NumberSquare *> &now, const QList<NumberSquare *> &before);
    // A uniformly random order of `list` drawn from `source` (Fisher-Yates).
    template <typename T>
    static void Shuffle(QList<T> &list, const RandomSource &source)
    {
        for (qsizetype i = list.size() - 1; i > 0; --i)
            list.swapItemsAt(i, qsizetype(source(quint32(i + 1))));
    }

    // The slot position (before scaling) of slot s.
    static QPointF SlotPosition(int s);
    // The slot square `square` stands in now.
    int SlotOf(const NumberSquare *square) const;
    NumberSquare *square(int i) const; // by its stable index (square_i)

    QList<int> numberArray;
    QStringList colorsArray;
    QList<NumberSquare *> squareArray;
    QList<NumberSquare *> currArray;
    QList<int> PickedArray;
    int cnt = 0;
    // Deals tried by the last RandomizeSquares (1 when the first had no repeat).
    int lastTries = 0;

private:
    void onSquareSelected(Event &event);
    void Deal(bool glide);
    QList<QPointer<NumberSquare>> m_squares; // by stable index
    RandomSource m_source;
    bool m_armed = false;
};
