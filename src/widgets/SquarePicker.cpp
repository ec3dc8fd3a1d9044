/*
 * Runs a picking round on a grid three squares wide: init shuffles and deals, each click records a
 * number and deals again, and the last click disarms the squares and raises PICKING_DONE. The
 * lists squareArray, numberArray and colorsArray are matched by slot, and Deal applies them to the
 * squares. m_squares keeps the order of creation, while currArray keeps the order last dealt,
 * which the next shuffle must differ from. Clicks count only after init.
 */
#include "SquarePicker.h"

#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "MouseEvent.h"
#include "NumberColor.h"
#include "NumberSquare.h"
#include "Settings.h"
#include "Tween.h"

#include <QRandomGenerator>
#include <memory>

SquarePicker::SquarePicker(DisplayObject *parent) : Sprite(parent), m_source(defaultSource())
{
    setObjectName(QStringLiteral("SquarePicker"));
    for (int i = 0; i < kSquares; ++i) {
        auto *sq = new NumberSquare(this);
        sq->setObjectName(QStringLiteral("square_%1").arg(i));
        m_squares << sq;
        squareArray << sq;
    }
    currArray = squareArray;
    for (int n = 1; n <= kSquares; ++n)
        numberArray << n;
}

SquarePicker::RandomSource SquarePicker::defaultSource()
{
    bool ok = false;
    const quint32 seed = Settings::value(QStringLiteral("tests/picker_seed")).toUInt(&ok);
    if (ok) {
        // The generator is shared, so copies of this function continue one sequence instead of
        // each starting it again from the seed.
        auto generator = std::make_shared<QRandomGenerator>(seed);
        return [generator](quint32 bound) { return generator->bounded(bound); };
    }
    return [](quint32 bound) { return QRandomGenerator::global()->bounded(bound); };
}

void SquarePicker::setRandomSource(RandomSource source)
{
    m_source = source ? std::move(source) : defaultSource();
}

QPointF SquarePicker::SlotPosition(int s)
{
    // Slots fill row by row: slot 5 is column 2, row 1.
    return QPointF(kSlotGap * (s % 3), kSlotGap * (s / 3));
}

int SquarePicker::SlotOf(const NumberSquare *sq) const
{
    return int(squareArray.indexOf(const_cast<NumberSquare *>(sq)));
}

NumberSquare *SquarePicker::square(int i) const
{
    return m_squares.value(i);
}

bool SquarePicker::checkRepeats(const QList<NumberSquare *> &now, const QList<NumberSquare *> &before)
{
    // Squares are compared slot by slot, so a single square left in its place counts as a repeat.
    for (qsizetype s = 0; s < now.size() && s < before.size(); ++s)
        if (now.at(s) == before.at(s))
            return true;
    return false;
}

void SquarePicker::init(qreal descBottom)
{
    colorsArray = GlobalVarContainer::NUMBER_COLORS;
    Shuffle(numberArray, m_source);
    Shuffle(colorsArray, m_source);
    Deal(false);
    for (NumberSquare *sq : std::as_const(squareArray)) {
        // A second init during a round must not register the click listener again; after Disarm it
        // does.
        if (!m_armed)
            sq->addEventListener(MouseEvent::CLICK, this, &SquarePicker::onSquareSelected);
        sq->setMouseEnabled(true);
        sq->setButtonMode(true);
    }
    m_armed = true;
    Place(descBottom);
    PickedArray.clear();
    cnt = 0;
}

void SquarePicker::Place(qreal descBottom)
{
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal h = GlobalVarContainer::ScreenH;
    const qreal design = kSlotGap * 2 + (squareArray.isEmpty() ? 0 : squareArray.first()->localBounds().width());
    if (design <= 0)
        return;
    const qreal top = descBottom + kDescGap;
    const qreal room = qMax<qreal>(0, h - top);
    // Half the stage width; on a wide, low window no more than fits below the description
    // (with room left for the buttons at the foot).
    const qreal side = qMin(w / 2, room - 2 * kFootRoom);
    // The side can come out small or even negative on a low window, so the scale is held at 0.25
    // or more.
    const qreal sc = qMax<qreal>(side, design * 0.25) / design;
    setScale(sc);
    setPos((w - design * sc) / 2, top + (room - design * sc) / 2);
}

void SquarePicker::Disarm()
{
    for (const QPointer<NumberSquare> &sq : std::as_const(m_squares)) {
        if (!sq)
            continue;
        sq->removeEventListener(MouseEvent::CLICK, this, &SquarePicker::onSquareSelected);
        sq->setMouseEnabled(false);
        sq->setButtonMode(false);
        // Glides from the last deal stop where they are.
        Tween::killTweensOf(sq);
    }
    m_armed = false;
}

void SquarePicker::Deal(bool glide)
{
    currArray = squareArray;
    for (int s = 0; s < squareArray.size(); ++s) {
        NumberSquare *sq = squareArray.at(s);
        // value() gives a default when a list is shorter than the squares, and a colour that
        // cannot be parsed leaves the square's old one.
        sq->SetNumber(numberArray.value(s));
        if (const auto color = NumberColor::Parse(colorsArray.value(s)))
            sq->SetColor(*color);
        const QPointF p = SlotPosition(s);
        if (glide) {
            Tween::to(sq, "x", p.x(), kGlideMs);
            Tween::to(sq, "y", p.y(), kGlideMs);
        } else {
            Tween::killTweensOf(sq);
            sq->setPos(p);
        }
    }
}

void SquarePicker::RandomizeSquares()
{
    const QList<NumberSquare *> before = currArray;
    lastTries = 0;
    do {
        ++lastTries;
        Shuffle(numberArray, m_source);
        Shuffle(squareArray, m_source);
        Shuffle(colorsArray, m_source);
    } while (checkRepeats(squareArray, before));
    Deal(true);
}

void SquarePicker::onSquareSelected(Event &event)
{
    auto *sq = dynamic_cast<NumberSquare *>(event.currentTarget());
    if (!sq || !m_armed || cnt >= kSquares)
        return;
    // The number is taken before the new deal overwrites it. Since numbers move between squares,
    // the same one can be picked twice.
    PickedArray << sq->num;
    ++cnt;
    if (cnt == kSquares) {
        // Disarming comes before the event, so a listener that calls init for a new round does not
        // have its squares disarmed afterwards.
        Disarm();
        dispatchEvent(Event(PICKING_DONE));
        return;
    }
    RandomizeSquares();
}
