// The proportional chart screen (reading id 13): nine coloured bars, one per number 1 to 9,
// that grow one after another to the person's number strengths, each with its number above it
// and its percentage at its foot, under a short description with a learn-more link. No web
// view and no request. Raises CLOSE_MODULE when its close button is tapped.
#pragma once

#include "Sprite.h"
#include "TalentScoring.h"

#include <QList>
#include <QPointer>
#include <memory>

class Btn_CloseModule;
class Event;
class User;

class ProportionalChartModule : public Sprite
{
    Q_OBJECT
public:
    explicit ProportionalChartModule(DisplayObject *parent = nullptr);
    ~ProportionalChartModule() override;

    static inline const QString DESCRIPTION = QStringLiteral(
        "Your Proportional Chart shows which numbers are most dominant in your chart, based on "
        "their location and the strength of their influence.");
    static constexpr quint32 kHeaderTint = 0x6369A8;
    static constexpr qreal kChartBelowDesc = 200;
    static constexpr qreal kGap = 20;
    static constexpr qreal kBaseAboveFoot = 60;
    static constexpr qreal kNumberAboveBar = 100;
    static constexpr int kGrowMs = 1000;
    static constexpr int kStaggerMs = 200;

    // The chart's measures for the current stage: unit (pixels per strength point, at least
    // 1), bar width and base line.
    struct Measures
    {
        qreal chartStart = 0;
        qreal unit = 1;
        qreal barWidth = 0;
        qreal baseLine = 0;
    };
    static Measures Measure(qreal stageW, qreal stageH, qreal descBottom, double highest);

    TalentScoring::Strengths resultsArray{};
    double HIGHEST = 0;
    QList<QPointer<Sprite>> barArray;

    Sprite *barHolder() const { return m_bars; }
    DisplayObject *learnMore() const { return m_learnMore; }

private:
    void SetupScreen();
    void MakeBars();
    void PlaceBar(int n, qreal height);
    qreal DescBottom() const;
    void onStageResize(Event &event);
    void onCloseTap(Event &event);
    void onLearnMore(Event &event);

    std::shared_ptr<User> m_user;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<Sprite> m_descHolder;
    QPointer<Sprite> m_learnMore;
    QPointer<Sprite> m_bars;
    Measures m_measures;
    bool m_closed = false;
};
