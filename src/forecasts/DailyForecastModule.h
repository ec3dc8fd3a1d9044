// The home tab's daily forecast of the current person: the day's picture, title and text for
// today or a date chosen in its calendar, fetched by the person's personal month and day.
// It stores today's personal cycles on the current person and unlocks the header menu
// (INIT_LOADED) when it has shown a forecast; every shown forecast raises MODULE_LOADED.
#pragma once

#include "DatePicker.h"
#include "LoadedImage.h"
#include "PScroller.h"
#include "Sprite.h"

#include <QList>
#include <QPointer>
#include <optional>

class Event;
class TextField;
class TimerSource;

class DailyForecastModule : public Sprite
{
    Q_OBJECT
public:
    // Lays the module out for the stage width and the given height; shows no forecast yet.
    explicit DailyForecastModule(qreal height, DisplayObject *parent = nullptr);
    ~DailyForecastModule() override;

    // Stores today's personal cycles on the current person and starts loading today's
    // picture; the text is requested when the picture is in (or when the loader gives up).
    void GetDailyForecast();
    // Requests the forecast of [month, day, year] and shows the date in the date line. While
    // another forecast request is out, the date waits for it and that reply is dropped, so the
    // text shown is always the one of the date asked for last.
    void ChangeDate(const QList<int> &date);

    // The forecast picture of a personal month and a day of the month, relative to the
    // application folder: "images/forecast_img/7-5.jpg" ("bin/" in front on desktop builds).
    static QString PicturePath(double personalMonth, int dayOfMonth);

    bool calendarOpen() const { return m_calendarOpen; }
    LoadedImage *loader() const { return m_loader; }
    DatePicker *datePicker() const { return m_picker; }
    PScroller *scroller() const { return m_scroller; }
    // The content holder (picture, title and text) that scrolls under its mask.
    DisplayObject *content() const { return m_content; }
    qreal contentTop() const { return m_contentTop; }
    qreal space() const { return m_space; }

    // The clock of the picture loader's attempts (tests run it in virtual time). Set before
    // GetDailyForecast; the source must outlive the module.
    void setTimerSource(TimerSource *source) { m_timers = source; }

private:
    void onImageLoaded(Event &event);
    void onImageTimeout(Event &event);
    void onForecastLoaded(Event &event);
    void onCalendarTap(Event &event);
    void onDateSelected(Event &event);
    void onContentDown(Event &event);
    void onContentMove(Event &event);
    void onContentUp(Event &event);
    void onContentOver(Event &event);
    void onContentOut(Event &event);
    void onGetScroll(Event &event);

    void sendRequest(const QList<int> &date);
    void showForecast(const QString &title, const QString &text);
    void loadPicture(const QString &path);
    void placePicture();
    void layoutContent();
    void openCalendar();
    void closeCalendar();
    void stopTouchScroll();

    qreal m_width = 0;
    qreal m_height = 0;
    qreal m_contentTop = 0;
    qreal m_space = 0;
    qreal m_pictureSide = 0;
    qreal m_textWidth = 0;
    qreal m_iconSide = 1; // the holder's own square, in its units
    qreal m_touchStartY = 0;
    bool m_touching = false;
    bool m_calendarOpen = false;
    bool m_pictureShown = false;
    // Today's text waits for today's picture; once the user chose a date, it is never sent.
    bool m_todayPending = false;
    bool m_requestOut = false;
    std::optional<QList<int>> m_waitingDate;

    DisplayObject *m_header = nullptr;
    DisplayObject *m_calendarButton = nullptr;
    DisplayObject *m_icon = nullptr;
    TextField *m_dateLine = nullptr;
    TextField *m_title = nullptr;
    TextField *m_desc = nullptr;
    Sprite *m_content = nullptr;
    Sprite *m_backplate = nullptr;
    Sprite *m_mask = nullptr;
    Sprite *m_pickerHolder = nullptr;
    QPointer<LoadedImage> m_loader;
    QPointer<DatePicker> m_picker;
    QPointer<PScroller> m_scroller;
    TimerSource *m_timers = nullptr;
};
