#include "ColorChartCanvas.h"

#include "ChartMinorNameNumbersModule.h"
#include "ChartNameNumbersModule.h"
#include "ChartPlanes_Module.h"
#include "ChartStarModule.h"
#include "ChartSubconModule.h"
#include "ChartText.h"
#include "ChartWaveModule.h"
#include "Chart_Name_Module.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "NumberColor.h"
#include "PersonalCycles.h"
#include "PieChart.h"
#include "TextField.h"
#include "User.h"

#include <QtMath>
#include <cmath>

namespace {

// How a panel's left edge is found: at a canvas x, with its right edge a distance left of the
// canvas's right edge, or with its right edge a distance left of another panel's left edge.
enum class Across { Left, RightEdge, LeftOfPanel };
// How its top is found: at a canvas y, or a distance below another panel's bottom.
enum class Down { Top, BelowPanel };

struct Placement
{
    int number;
    const char *name;
    DisplayObject *(*make)();
    qreal scale;
    qreal maxWidth; // 0: no cap
    Across across;
    qreal x;
    int xPanel;
    Down down;
    qreal y;
    int yPanel;
};

// Panels 1-9 in the order they are placed (a later one lies above an earlier one).
const Placement kPanels[] = {
    {1, "birth_name", [] () -> DisplayObject * { return new Chart_Name_Module(true, true); },
     1.4, 620, Across::Left, 40, 0, Down::Top, 20, 0},
    {2, "name_numbers", [] () -> DisplayObject * { return new ChartNameNumbersModule; },
     1.4, 0, Across::Left, 850, 0, Down::Top, 20, 0},
    {3, "minor_numbers", [] () -> DisplayObject * { return new ChartMinorNameNumbersModule; },
     1.4, 0, Across::RightEdge, 30, 0, Down::Top, 20, 0},
    {4, "current_name", [] () -> DisplayObject * { return new Chart_Name_Module(false, true); },
     1.4, 460, Across::LeftOfPanel, 50, 3, Down::Top, 20, 0},
    {5, "star", [] () -> DisplayObject * { return new ChartStarModule; },
     0.6, 0, Across::Left, 85, 0, Down::Top, 350, 0},
    {6, "planes", [] () -> DisplayObject * { return new ChartPlanes_Module(true); },
     1.4, 590, Across::RightEdge, 30, 0, Down::BelowPanel, 40, 3},
    {7, "subcon", [] () -> DisplayObject * { return new ChartSubconModule; },
     1.6, 0, Across::RightEdge, 30, 0, Down::BelowPanel, 60, 6},
    {8, "rational", [] () -> DisplayObject * { return LayoutAsset::create(QStringLiteral("Chart_Rational_Module")); },
     1.6, 0, Across::Left, 100, 0, Down::Top, 720, 0},
    {9, "life_path", [] () -> DisplayObject * { return LayoutAsset::create(QStringLiteral("Chart_LifePath_Module")); },
     1.4, 0, Across::Left, 100, 0, Down::Top, 360, 0},
};

// The wheels: this year's and the next two, their boxes' left edges on one row.
constexpr qreal kWheelLefts[3] = {450, 1000, 1280};
constexpr qreal kWheelTop = 630;
constexpr qreal kWheelScale = 0.4;
constexpr qreal kWaveLeft = 400;
constexpr qreal kWaveScale = 1.4;
constexpr qreal kWaveAboveWheelFoot = 100;
constexpr double kWaveStart = -5; // the wave starts five years before today's age
constexpr qreal kLabelLeft = 50;
constexpr qreal kDiamondOverlap = 15;

} // namespace

ColorChartCanvas::ColorChartCanvas(DisplayObject *parent) : Sprite(parent)
{
    setObjectName(QStringLiteral("canvas"));
    // CreateBack: the white sheet, origin top-left, under everything.
    auto *back = new Sprite(this);
    back->setObjectName(QStringLiteral("back"));
    back->graphics().beginFill(0xffffff);
    back->graphics().drawRect(0, 0, kWidth, kHeight);
    back->graphics().endFill();
}

DisplayObject *ColorChartCanvas::panel(int n) const
{
    return n >= 1 && n <= 14 ? m_panels[n].data() : nullptr;
}

void ColorChartCanvas::Place(int n, DisplayObject *piece)
{
    addChild(piece);
    m_panels[n] = piece;
}

void ColorChartCanvas::PlacePanels()
{
    for (const Placement &p : kPanels) {
        DisplayObject *piece = p.make();
        Place(p.number, piece);
        piece->setObjectName(QString::fromLatin1(p.name));
        piece->setScale(p.scale);
        if (p.maxWidth > 0 && piece->width() > p.maxWidth)
            piece->setScale(p.scale * p.maxWidth / piece->width());
        // A left edge or top given in canvas units is the panel's own origin (its art may
        // leave room inside its frame); edges found from other panels are those of its box.
        const QRectF b = piece->localBounds();
        const qreal s = piece->scale();
        qreal x = p.x;
        if (p.across == Across::RightEdge) {
            x = kWidth - p.x - b.right() * s;
        } else if (p.across == Across::LeftOfPanel) {
            const DisplayObject *ref = panel(p.xPanel);
            x = (ref ? ref->boundsIn(this).left() : kWidth) - p.x - b.right() * s;
        }
        qreal y = p.y;
        if (p.down == Down::BelowPanel) {
            const DisplayObject *ref = panel(p.yPanel);
            y = (ref ? ref->boundsIn(this).bottom() : 0) + p.y - b.top() * s;
        }
        piece->setPos(x, y);
    }
    FillRational(panel(8));
    FillLifePath(panel(9));
}

void ColorChartCanvas::FillRational(DisplayObject *box)
{
    const User *user = GlobalVarContainer::USER.get();
    if (!box || !user)
        return;
    for (const char *field : {"num_text1", "num_text2"}) {
        if (TextField *t = box->textPart(QString::fromLatin1(field)))
            t->setText(user->RATIONAL_VALUE_STRING);
    }
    NumberColor::Apply(box->part(QStringLiteral("back")), user->RATIONAL_VALUE);
}

void ColorChartCanvas::FillLifePath(DisplayObject *box)
{
    const User *user = GlobalVarContainer::USER.get();
    if (!box || !user)
        return;
    // The whole reduction chain here, unlike the profile's box, which cuts it.
    if (TextField *t = box->textPart(QStringLiteral("lpdub_txt")))
        t->setText(user->LIFEPATH_VALUE_STRING);
    if (TextField *t = box->textPart(QStringLiteral("lp_txt")))
        t->setText(ChartText::Number(user->LIFEPATH_VALUE));
    const double colour = ChartText::DigitSum(user->LIFEPATH_VALUE, 2);
    for (const char *back : {"back", "back2"})
        NumberColor::Apply(box->part(QString::fromLatin1(back)), colour);
}

void ColorChartCanvas::PlaceWheelsAndWave(int year)
{
    const User *user = GlobalVarContainer::USER.get();
    PieChart *third = nullptr;
    for (int i = 0; i < 3; ++i) {
        auto *wheel = new PieChart;
        Place(10 + i, wheel);
        wheel->setObjectName(QStringLiteral("wheel_%1").arg(i + 1));
        // Each wheel's personal year is that of its own calendar year, so a chart opened
        // after New Year, or before today's cycles were stored, shows no other year's digit.
        const double py = user ? PersonalCycles::PersonalYearOf(*user, year + i) : std::nan("");
        wheel->LoadWheel(year + i, py);
        wheel->setScale(kWheelScale);
        // Its centre half its size right of and below the given left edge and top.
        wheel->setPos(kWheelLefts[i] + wheel->width() / 2, kWheelTop + wheel->height() / 2);
        third = wheel;
    }
    const qreal wheelFoot = third->y() + third->height();

    auto *wave = new ChartWaveModule;
    Place(13, wave);
    wave->setObjectName(QStringLiteral("wave"));
    wave->init(kWaveStart);
    wave->setScale(kWaveScale);
    wave->setPos(kWaveLeft, wheelFoot - kWaveAboveWheelFoot);

    Sprite *label = LayoutAsset::create(QStringLiteral("ChartWaveSlider"));
    Place(14, label);
    label->setObjectName(QStringLiteral("wave_label"));
    if (TextField *t = label->textPart(QStringLiteral("title_txt")))
        t->setText(user ? FirstAgeText(user->REAL_AGE) : QString());
    // The wave's window stays fixed: no arrows.
    for (const char *arrow : {"btn_up", "btn_down"}) {
        if (DisplayObject *b = label->part(QString::fromLatin1(arrow)))
            b->setVisible(false);
    }
    label->setPos(kLabelLeft, wheelFoot);
}

QString ColorChartCanvas::FirstAgeText(double realAge)
{
    const double first = realAge + kWaveStart;
    return std::isnan(first) || first < 0 ? QString() : ChartText::Number(first);
}

QSizeF ColorChartCanvas::Measure() const
{
    const QRectF b = localBounds();
    // Whole units: the picture is made one pixel per unit.
    return QSizeF(qMax(kWidth, qreal(qCeil(b.right()))), qMax(kHeight, qreal(qCeil(b.bottom()))));
}

qreal ColorChartCanvas::DiamondTop() const
{
    const DisplayObject *numbers = panel(2);
    return (numbers ? numbers->boundsIn(this).bottom() : 0) - kDiamondOverlap;
}
