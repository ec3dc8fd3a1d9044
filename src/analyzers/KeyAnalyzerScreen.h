// The frame shared by the phone-number and address analyzers: a header with its close button,
// an entry panel of two fields, a status line, a report button and a scrolling help text, and a
// reading cover that shows the service's reading for the key of the two fields. What differs
// between the two screens comes from their KeyAnalyzerVariant and from the checks, keys and
// resizes their own classes add. The opener adds a screen to the root and removes it on
// CLOSE_MODULE.
#pragma once

#include "Btn_CloseModule.h"
#include "KeyAnalyzerVariant.h"
#include "ScrollingText.h"
#include "Sprite.h"
#include "TextField.h"
#include "TimerSource.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class Event;

class KeyAnalyzerScreen : public Sprite
{
    Q_OBJECT
public:
    ~KeyAnalyzerScreen() override;

    // These screens have no web view.
    void CloseWebview() {}

    static constexpr quint32 kHeaderTint = 0xB2C534;
    static constexpr int kMessageMs = 4000;
    static constexpr int kFadeMs = 1000;

    // The font size in pixels of the reading on a stage `stageW` wide: stageW × 30 / 600,
    // rounded half up.
    static int ReadingFontSize(qreal stageW);

    const KeyAnalyzerVariant &variant() const { return m_variant; }
    TextField *firstField() const { return m_first; }
    TextField *secondField() const { return m_second; }
    TextField *messageField() const { return m_mssg; }
    Sprite *cover() const { return m_cover; }
    bool readingShown() const { return m_cover && m_cover->parentObject() == this; }
    bool requestOut() const { return m_requestOut; }
    ScrollingText *helpText() const { return m_help; }
    ScrollingText *readingText() const { return m_reading; }
    // Message timers come from here (tests run them in virtual time).
    void setTimerSource(TimerSource *source) { m_timers = source ? source : &TimerSource::real(); }

protected:
    KeyAnalyzerScreen(const KeyAnalyzerVariant &variant, DisplayObject *parent);

    // Why the two fields cannot be sent (the message to show), or an empty text when they can.
    virtual QString Refusal(const QString &cleanedFirst, const QString &second) const = 0;
    // Stage resizes: the phone re-lays less than the address.
    virtual void onStageResize(Event &event) = 0;

    // Starts the request for the two fields (ignored while one is out or after the close).
    void getReport();
    // The first field's cleaning.
    static QString ConvertName(const QString &text);
    // The status line at full opacity; 4 seconds later it fades out over one second. A fade
    // that an earlier message started still runs and takes a later message with it.
    void ShowMessage(const QString &text);
    // The header bar, title and close button for the stage now; `scaleHeader`: the header
    // takes the stage width by its scale (else only its bar is stretched).
    void LayoutHeader(bool scaleHeader);
    // The background takes the stage.
    void LayoutBack();
    // The panel below the header, scaled to the stage width less 40 (less on a low stage),
    // with its help text.
    void FitPanel();
    // The help text and its bar from their place in the panel to the bottom of the stage.
    void FitHelp();
    bool closed() const { return m_closed; }

    QString m_firstString;
    QString m_secondString;
    double m_firstValue = 0;
    double m_secondValue = 0;

private:
    void BuildPanel();
    void ArmTabOrder();
    void BuildCover();
    void FitCover();
    void onReportTap(Event &event);
    void onReadingLoaded(Event &event);
    void ShowReading(const QString &reading);
    void closeReading();
    void closeReport();
    void onCloseTap(Event &event);
    void Release();

    const KeyAnalyzerVariant &m_variant;
    TimerSource *m_timers = &TimerSource::real();
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<Sprite> m_fields;
    QPointer<DisplayObject> m_btnReport;
    QPointer<TextField> m_first;
    QPointer<TextField> m_second;
    QPointer<TextField> m_mssg;
    QPointer<TextField> m_desc;
    QPointer<ScrollingText> m_help;
    qreal m_helpTop = 0; // the help text's top in the panel, as drawn
    QPointer<Sprite> m_cover;
    QPointer<TextField> m_report;
    QPointer<ScrollingText> m_reading;
    // Each message's own wait before its fade; none is cancelled by a later message.
    std::vector<std::unique_ptr<TimerSource::Timer>> m_messageHolds;
    bool m_requestOut = false;
    bool m_closed = false;
};
