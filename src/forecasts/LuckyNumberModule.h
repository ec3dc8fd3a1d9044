// The lucky-numbers screen (reading id 17, no web view): after the yearly (65) and lifetime (64)
// reading sets have come in, one after the other, it shows the lifetime, yearly and daily rows
// of the current person, a calendar that recomputes the daily row for a chosen day, the
// reading's introduction and a rounded box where a pressed number's reading appears. The
// opener adds it to the root and removes it on CLOSE_MODULE.
#pragma once

#include "Btn_CloseModule.h"
#include "DatePicker.h"
#include "PScroller.h"
#include "NumerologyClock.h"
#include "ReadingScreenFrame.h"
#include "Sprite.h"
#include "TextField.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <memory>

class Event;
class User;

class LuckyNumberModule : public Sprite
{
    Q_OBJECT
public:
    explicit LuckyNumberModule(DisplayObject *parent = nullptr,
                               NumerologyClock clock = NumerologyClock::Default());
    ~LuckyNumberModule() override;

    // The screen has no web view.
    void CloseWebview() {}

    static inline const QString &SERVICE_UNREACHABLE = ReadingScreenFrame::SERVICE_UNREACHABLE;
    static constexpr qreal kBoxGap = 10;
    static constexpr qreal kMargin = 20;
    static constexpr qreal kPickerScale = 1.25;

    // The reading box's width and height for a stage, by the rule of the screen, never negative.
    static QSizeF ReadingBoxSize(qreal stageW, qreal stageH, qreal descBottom);

    QStringList yearlyReadings;
    QStringList lifetimeReadings;
    QList<double> lifetimeNumbers;
    QList<double> yearlyNumbers;
    QList<double> dailyNumbers;
    double Ys = 0;

    DatePicker *picker() const { return m_picker; }
    bool filled() const { return m_filled; }

private:
    void onYearlyLoaded(Event &event);
    void onLifetimeLoaded(Event &event);
    bool ServiceFailed();
    void FillScreen();
    void MakeRow(const QString &name, const QList<double> &numbers, bool pressable, QList<QPointer<Sprite>> &boxes);
    void MakeDailyRow(int month, int day);
    void onDateSelected(Event &event);
    void Layout();
    void DrawReadingBox();
    void onStageResize(Event &event);
    void onCloseTap(Event &event);
    void Release();

    std::shared_ptr<User> m_user;
    NumerologyClock m_clock;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<Sprite> m_rows;
    QPointer<Sprite> m_descHolder;
    QPointer<TextField> m_desc;
    QPointer<Sprite> m_descMask;
    QPointer<PScroller> m_descScroller;
    QPointer<Sprite> m_readingBox;
    QPointer<DatePicker> m_picker;
    QList<QPointer<Sprite>> m_lifetimeBoxes, m_yearlyBoxes, m_dailyBoxes;
    qreal m_descShown = -1;
    qreal m_descOverflow = -1;
    bool m_filled = false;
    bool m_failed = false;
    bool m_closed = false;
};
