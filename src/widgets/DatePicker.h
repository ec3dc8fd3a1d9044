// A month calendar, week starting on Monday, drawn in code: two arrows step from month to
// month and a tap on a day inside the allowed window stores the day as month/day/year text in
// selectDate and raises SELECT on the picker. Daily mode allows ten days back to ninety ahead;
// the other mode every day up to 365 days ahead, past days included.
#pragma once

#include "NumerologyClock.h"
#include "Sprite.h"

#include <QDateTime>
#include <QPointer>
#include <QStringList>

class Event;

class DatePicker : public Sprite
{
    Q_OBJECT
public:
    // Raised on the picker after a day was chosen (selectDate holds it).
    static inline const QString SELECT = QStringLiteral("select");

    static constexpr qreal PANEL_WIDTH = 360;
    static constexpr qreal PANEL_HEIGHT = 322;

    // The allowed window of each mode, in days from today.
    static constexpr int DAILY_DAYS_BACK = 10;
    static constexpr int DAILY_DAYS_AHEAD = 90;
    static constexpr int OPEN_DAYS_AHEAD = 365;

    // Nothing is drawn until the picker comes onto a stage. Today and the current date are
    // read from `clock` now; the allowed window is counted from the clock's present day at
    // every drawing.
    explicit DatePicker(bool daily = true, DisplayObject *parent = nullptr,
                        NumerologyClock clock = NumerologyClock::Default());

    // "de" shows German month and weekday names, anything else English.
    QString language = QStringLiteral("en");
    // "white" is the light skin, anything else the dark one.
    QString style = QStringLiteral("white");
    // The text colour of the skin, chosen at each drawing.
    quint32 fontColor = 0x333333;
    // The last chosen day, such as "3/5/2026" (no leading zeros); empty until a choice.
    QString selectDate;
    bool IS_DAILY = true;
    QDateTime todayDate;
    QDateTime xDate;
    // The month (0-11) and year of the grid shown.
    int mCount = 0;
    int yCount = 0;
    // The grid shown: the month's title and its day cells.
    QPointer<Sprite> calendar;

    QString getDatum() const { return selectDate; }
    // Sets the current date (month 1-12); an impossible date is ignored.
    void setDatum(int day, int month, int year);
    void setLang(const QString &lang) { language = lang; }
    QString getLang() const { return language; }
    void setSkin(const QString &skin) { style = skin; }
    QString getSkin() const { return style; }

    // The text form of a day: month, day and full year joined by "/", no leading zeros.
    static QString TextForm(int year, int month, int day);

    // The day cell named by its text form in the grid shown, or null.
    DisplayObject *dayCell(const QString &dateText) const;
    // Whether a day may be chosen, counted from the clock's present day.
    bool isAllowed(const QDate &day) const;

    static const QStringList monthArray_en;
    static const QStringList monthArray_de;
    static const QStringList dayNameArray_en;
    static const QStringList dayNameArray_de;

private:
    bool isLight() const { return style == QLatin1String("white"); }
    void onAddedToStage(Event &e);
    void drawPicker();
    void drawCalendar(int month, int year);
    void stepMonth(int by);

    NumerologyClock m_clock;
};
