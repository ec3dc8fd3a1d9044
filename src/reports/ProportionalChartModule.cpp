/*
 * Builds the chart screen, grows its bars and lays it out again when the stage changes size. The
 * constructor keeps a fixed order: SetupScreen places the header and description, the strengths
 * are read, and then MakeBars measures the room left under the description. Measure turns the
 * stage size and the highest strength into a common scale kept in m_measures, and PlaceBar draws
 * one bar from it at a given height, for the growing tween and for a resize alike. Once the close
 * button is tapped, m_closed makes later taps and resizes do nothing.
 */
#include "ProportionalChartModule.h"

#include "AppRoot.h"
#include "Btn_CloseModule.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "NumberColor.h"
#include "ReadingScreenFrame.h"
#include "Settings.h"
#include "Stage.h"
#include "SystemBrowser.h"
#include "TextField.h"
#include "Tween.h"
#include "User.h"

#include <cmath>

namespace {

// The description's width as a share of the stage width.
constexpr qreal kDescWidthShare = 0.6;
constexpr qreal kDescBelowHeader = 15; // header units
constexpr qreal kLearnMoreHeight = 0.03;
// On a short window 3 % of the height would make the label unreadable and the target too small.
constexpr qreal kLearnMoreMinHeight = 48;
constexpr qreal kLearnMoreGap = 10;    // header units
constexpr qreal kCloseFromRight = 5;
constexpr qreal kPercBelowBase = 8;
// The stage width at which the numbers above the bars have scale 1; a stage 1200 wide doubles
// them.
constexpr qreal kPercDesignWidth = 600;

} // namespace

ProportionalChartModule::ProportionalChartModule(DisplayObject *parent)
    : Sprite(parent), m_user(GlobalVarContainer::USER)
{
    LayoutAsset::build(this, QStringLiteral("Message_Module"));
    setObjectName(QStringLiteral("Message_Module"));

    m_btnClose = ReadingScreenFrame::AddClose(this);
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &ProportionalChartModule::onCloseTap);

    m_descHolder = ReadingScreenFrame::HoldDescription(this, DESCRIPTION);

    m_learnMore = LayoutAsset::create(QStringLiteral("Btn_LearnMore"), this);
    m_learnMore->setObjectName(QStringLiteral("Btn_LearnMore"));
    m_learnMore->setMouseChildren(false);
    m_learnMore->setButtonMode(true);
    m_learnMore->addEventListener(MouseEvent::CLICK, this, &ProportionalChartModule::onLearnMore);

    m_bars = new Sprite(this);
    m_bars->setObjectName(QStringLiteral("bars"));

    // Must come before MakeBars, which takes the top of the chart from the description's placed
    // and scaled bounds.
    SetupScreen();
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(QStringLiteral("Proportional Chart"));

    // Without a person the strengths and HIGHEST keep their zeros: Measure then answers a unit of
    // 1 and every bar stays hidden at height 0, with its number and label still shown.
    if (m_user) {
        resultsArray = TalentScoring::GetNumberStrengths(*m_user);
        HIGHEST = TalentScoring::HighestStrength(resultsArray);
    } else {
        DebugLog::write(QStringLiteral("Proportional chart: no current person"));
    }
    MakeBars();
    // Added after MakeBars, so that a resize finds the nine bars and their measures in place.
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->addEventListener(Stage::RESIZE, this, &ProportionalChartModule::onStageResize);
}

// Covers a screen that is destroyed without a tap on its close button; onCloseTap takes the
// listener off in the other case.
ProportionalChartModule::~ProportionalChartModule()
{
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeEventListener(Stage::RESIZE, this, &ProportionalChartModule::onStageResize);
}

// For a stage of 1100 by 1500, a description ending at 200 and a highest strength of 20, the chart
// starts at 400 and has 1100 left, so the unit is 55, the bars are 100 wide and the base line is
// at 1440. The unit is rounded down so that, above the minimum of 1, the highest bar is no taller
// than the height left. A highest strength of 0 skips the division.
ProportionalChartModule::Measures ProportionalChartModule::Measure(qreal stageW, qreal stageH, qreal descBottom,
                                                                   double highest)
{
    Measures m;
    m.chartStart = descBottom + kChartBelowDesc;
    const qreal chartHeight = stageH - m.chartStart;
    // Never below 1: a short window shrinks the bars to a point per strength, never turns
    // them downward.
    m.unit = highest > 0 ? qMax<qreal>(1, std::floor(chartHeight / highest)) : 1;
    // Nine bars share the width with ten gaps: one at each side and eight between the bars.
    m.barWidth = qMax<qreal>(1, (stageW - 10 * kGap) / 9);
    m.baseLine = stageH - kBaseAboveFoot;
    return m;
}

void ProportionalChartModule::SetupScreen()
{
    // The header is fitted first because its scale and height are read below to place the
    // description.
    ReadingScreenFrame::FitHeader(this, QStringLiteral("PROPORTIONAL CHART"), kHeaderTint);
    ReadingScreenFrame::PlaceClose(m_btnClose, kCloseFromRight);
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal h = GlobalVarContainer::ScreenH;
    const DisplayObject *header = findPart(QStringLiteral("header"));
    const qreal hs = header ? header->scale() : 1;
    const qreal top = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this)) + kDescBelowHeader * hs;
    if (m_descHolder) {
        // The local width does not include the holder's own scale, so repeated calls do not build
        // on each other. A holder 400 wide on a stage of 1000 gets the scale 1.5. An empty holder
        // of width 0 keeps its scale, which avoids a division by zero.
        const qreal design = m_descHolder->localBounds().width();
        if (design > 0)
            m_descHolder->setScale(w * kDescWidthShare / design);
        m_descHolder->setPos(0, top);
    }
    if (m_learnMore && m_descHolder) {
        const qreal design = m_learnMore->localBounds().height();
        // A stage 1000 high would give 30, so the minimum of 48 applies; one 2000 high gives 60.
        if (design > 0)
            m_learnMore->setScale(qMax(h * kLearnMoreHeight, kLearnMoreMinHeight) / design);
        // Read after the holder has been scaled and moved, so the button sits beside the
        // description as it is now shown, centred on its height.
        const QRectF d = m_descHolder->boundsIn(this);
        m_learnMore->setPos(d.right() + kLearnMoreGap * hs, d.center().y() - m_learnMore->height() / 2);
    }
}

qreal ProportionalChartModule::DescBottom() const
{
    return m_descHolder ? m_descHolder->boundsIn(this).bottom() : 0;
}

// Meant to run once per screen: it appends to barArray, where the bar for number n must sit at
// index n - 1.
void ProportionalChartModule::MakeBars()
{
    m_measures = Measure(GlobalVarContainer::ScreenW, GlobalVarContainer::ScreenH, DescBottom(), HIGHEST);
    // The holder's origin lies on the base line, so a bar of height h reaches up to y = -h inside
    // it.
    m_bars->setPos(kGap, m_measures.baseLine);
    for (int n = 1; n <= 9; ++n) {
        Sprite *bar = LayoutAsset::create(QStringLiteral("BarGraphBase"), m_bars);
        bar->setObjectName(QStringLiteral("bar_%1").arg(n));
        barArray << bar;
        const auto color = NumberColor::At(n);
        // The colour is written as six hex digits padded with zeros, so 0x00ff00 becomes "00ff00"
        // and not "ff00". A number without a colour takes the dark ink.
        if (TextField *t = ReadingScreenFrame::Text(bar, QStringLiteral("title_txt"))) {
            t->setAutoSize(TextField::AutoSize::Center);
            t->setHtmlText(QStringLiteral("<font color='#%1'>%2</font>")
                               .arg(color.value_or(0x1f1a3a), 6, 16, QLatin1Char('0'))
                               .arg(n));
        }
        NumberColor::Apply(bar->findPart(QStringLiteral("back")), n);
        if (TextField *p = ReadingScreenFrame::Text(bar, QStringLiteral("perc_txt"))) {
            p->setAutoSize(TextField::AutoSize::Center);
            const QString label = TalentScoring::StrengthLabel(resultsArray[n - 1]);
            p->setHtmlText(GlobalVarContainer::LARGE_SCREEN ? QStringLiteral("<font size='42px'>") + label + QStringLiteral("</font>")
                                                            : label);
        }
        // Lays the bar out at height 0 at once, so its number and label are visible while its
        // tween still waits for its delay.
        PlaceBar(n, 0);
        const qreal target = resultsArray[n - 1] * m_measures.unit;
        QPointer<ProportionalChartModule> self(this);
        DisplayObject *back = bar->findPart(QStringLiteral("back"));
        if (!back)
            continue;
        // The getter counts a hidden back as 0, because PlaceBar hides it at height 0 without
        // changing its real height. The delays start bar 1 after 200 ms and bar 9 after 1800 ms,
        // so the last one is full after 2800 ms. The setter checks `self` because the screen may
        // be gone by then.
        Tween::to(back, "grow", [back] { return back->height() * (back->isVisible() ? 1 : 0); },
                  [self, n](qreal v) {
                      if (self)
                          self->PlaceBar(n, v);
                  },
                  target, kGrowMs)
            ->setFrom(0)
            ->setDelay(n * kStaggerMs);
    }
}

// Uses m_measures, which must be up to date before the call. An index outside the list or a bar
// already destroyed is skipped.
void ProportionalChartModule::PlaceBar(int n, qreal height)
{
    Sprite *bar = barArray.value(n - 1);
    if (!bar)
        return;
    const Measures &m = m_measures;
    // With bars 100 wide and gaps of 20, bar 3 has its centre at 290 and its left edge at 240,
    // which is 260 on the stage once the holder's own offset of 20 is added.
    const qreal centre = (n - 1) * (m.barWidth + kGap) + m.barWidth / 2;
    bar->setPos(0, 0);
    if (DisplayObject *back = bar->findPart(QStringLiteral("back"))) {
        // A bar of no height is hidden rather than squashed to nothing.
        back->setVisible(height > 0);
        if (height > 0) {
            back->setWidth(m.barWidth);
            back->setHeight(height);
        }
        back->setPos(centre - m.barWidth / 2, -height);
    }
    if (TextField *t = ReadingScreenFrame::Text(bar, QStringLiteral("title_txt"))) {
        const qreal sc = GlobalVarContainer::ScreenW / kPercDesignWidth;
        // Scaled before its width is read, since the centring below needs the width as shown.
        t->setScale(sc);
        t->setPos(centre - t->width() / 2, -height - kNumberAboveBar);
    }
    if (TextField *p = ReadingScreenFrame::Text(bar, QStringLiteral("perc_txt"))) {
        // The label keeps to its bar's pitch, so neighbouring labels never touch.
        p->setScale(1);
        const qreal pitch = m.barWidth + kGap - 4;
        const qreal wanted = GlobalVarContainer::ScreenW / kPercDesignWidth;
        // Width and height are read at scale 1; at the scale left by an earlier call, the ratios
        // below would come out wrong.
        const qreal natural = p->width();
        const qreal room = kBaseAboveFoot - kPercBelowBase - 6;
        const qreal tall = p->height();
        // The smallest of three scales wins: the stage's, the one that fits the pitch and the one
        // that fits the room under the base line. On a stage 1100 wide with bars of 100, a label
        // 80 by 40 could have 1.83, 1.45 or 1.15, and gets 1.15.
        qreal sc = natural > 0 ? qMin(wanted, pitch / natural) : wanted;
        if (tall > 0)
            sc = qMin(sc, room / tall);
        p->setScale(sc);
        p->setPos(centre - p->width() / 2, kPercBelowBase);
    }
}

// Puts the bars straight at their full height for the new stage, including those still growing or
// waiting to start.
void ProportionalChartModule::onStageResize(Event &)
{
    if (m_closed)
        return;
    SetupScreen();
    m_measures = Measure(GlobalVarContainer::ScreenW, GlobalVarContainer::ScreenH, DescBottom(), HIGHEST);
    m_bars->setPos(kGap, m_measures.baseLine);
    for (int n = 1; n <= 9; ++n) {
        // The tween's target was worked out with the old unit, so it has to stop before the bar is
        // placed, or it would overwrite the new height.
        if (Sprite *bar = barArray.value(n - 1))
            if (DisplayObject *back = bar->findPart(QStringLiteral("back")))
                Tween::killTweensOf(back);
        PlaceBar(n, resultsArray[n - 1] * m_measures.unit);
    }
}

void ProportionalChartModule::onLearnMore(Event &)
{
    SystemBrowser::open(Settings::value(Settings::PAGE_PROPORTIONAL_CHART_EXPLANATION));
}

void ProportionalChartModule::onCloseTap(Event &)
{
    if (m_closed)
        return;
    // Set before the event goes out, so a second tap cannot raise it again.
    m_closed = true;
    if (m_btnClose)
        m_btnClose->removeEventListener(MouseEvent::CLICK, this, &ProportionalChartModule::onCloseTap);
    for (const QPointer<Sprite> &bar : std::as_const(barArray))
        if (bar)
            if (DisplayObject *back = bar->findPart(QStringLiteral("back")))
                Tween::killTweensOf(back);
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeEventListener(Stage::RESIZE, this, &ProportionalChartModule::onStageResize);
    // Sent last, so nothing in this method touches the screen after the listeners have run.
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}
