// The screen the three relationship readings share, on the layout symbol
// Relationship_Report_Module: it lists the current person's earlier partners of the reading (or
// shows the partner form at once when there are none), reopens the reading for a listed partner
// or takes a new one through the four-panel form, stores a new partner, builds the partner as a
// User and hands over to the reading at two points: Prepare (the partner exists) and StartChain
// (the requests may begin). The reading then reports its progress on the cover and ends by
// showing its document. The close button raises CLOSE_MODULE in every state.
#pragma once

#include "BtnBasic.h"
#include "Btn_CloseModule.h"
#include "EasyMonthSelector.h"
#include "HistoryList.h"
#include "NumerologyClock.h"
#include "PartnerForm.h"
#include "RelationshipChain.h"
#include "ReadingScreenFrame.h"
#include "RelationshipReading.h"
#include "Sprite.h"
#include "TimedMessage.h"
#include "WebView.h"

#include <QPointer>
#include <QString>
#include <memory>

class Event;
class TextField;
class TimerSource;
class User;

class RelationshipFrame : public Sprite
{
    Q_OBJECT
public:
    // `clock` gives today's date for the birth-year check and for the reading's numbers.
    RelationshipFrame(const RelationshipReading &reading, NumerologyClock clock, DisplayObject *parent = nullptr);
    ~RelationshipFrame() override;

    // Detaches the web view from the stage and disposes of it; a second call does nothing.
    void CloseWebview();

    static inline const QString &SERVICE_UNREACHABLE = ReadingScreenFrame::SERVICE_UNREACHABLE;
    static const QString &GetNewReportLabel();

    // The screen's state.
    enum class State { WaitingForList, List, Form, Loading, Document };
    State state() const { return m_state; }
    QString PAGE_STATE() const { return form.PageState(); }
    int MONTH_SELECTED() const { return form.month; }
    int gender() const { return form.gender; }
    bool EASY_ACTIVE = false;

    const RelationshipReading &reading() const { return m_reading; }
    std::shared_ptr<User> user;  // the current person, taken when the screen is built
    std::shared_ptr<User> oUser; // the partner, once chosen or entered

    PurchasedList *pList() const { return m_list; }
    Sprite *cover() const { return m_cover; }
    WebView *webView() const { return m_webView; }
    DisplayObject *reportFields() const { return m_form; }
    DisplayObject *reportButton() const { return m_btnReport; }
    DisplayObject *cancelButton() const { return m_btnCancel; }
    BtnBasic *newReportButton() const { return m_btnNew; }
    EasyMonthSelector *monthPicker() const { return m_picker; }
    TimedMessage *message() const { return m_message; }
    // The document as shown, once built.
    const QString &document() const { return m_document; }
    bool failed() const { return m_failed; }
    bool documentShown() const { return m_state == State::Document && !m_cover; }

    // Message timers (tests run them in virtual time).
    void setTimerSource(TimerSource *source);

protected:
    // The reading's two points. Prepare runs as soon as the partner User exists; StartChain
    // when the chain may start (at once for a recalled partner, after the add-request's reply
    // for a new one).
    virtual void Prepare() {}
    virtual void StartChain() = 0;

    // For the reading's chain: its runner (one request at a time, stopped on close), the
    // cover's texts, the end with a document, and today's clock.
    RelationshipChain *chain() const { return m_chain; }
    void SetCoverDetail(const QString &text);
    void SetCoverProgress(const QString &text);
    void ShowDocument(const QString &html);
    const NumerologyClock &clock() const { return m_clock; }

    PartnerForm form;

private:
    void SetupScreen();
    void FitHeader(qreal closeMargin);
    void SetupForm();
    void LayoutForm();
    void PlaceFootButtons();
    void Arm(DisplayObject *button, void (RelationshipFrame::*handler)(Event &), bool press = false);
    TextField *field(const QString &path) const;
    void ReadFields();
    void ShowPanel();
    void Fail(const QString &message);
    void ReleaseService();
    void AddCover();
    void FitCover();

    void getPurchases();
    void onRelationshipsLoaded(Event &event);
    void onListLoaded(Event &event);
    void RecallReport(Event &event);
    void addReport(Event &event);
    void addCancel(Event &event);
    void onNext(Event &event);
    void onPrev(Event &event);
    void SetupReviewPage();
    void onMale(Event &event);
    void onFemale(Event &event);
    void SetGender(int g);
    void onMonthSelect(Event &event);
    void onMonthSelected(Event &event);
    void CloseMonthPicker(Event &event);
    void HideMonthPicker();
    void onGoInstructions(Event &event);
    void getReport(Event &event);
    void onRelationshipsAdded(Event &event);
    void closeReport(Event &event);
    void DestroyCover();
    void onStageResize(Event &event);

    const RelationshipReading &m_reading;
    NumerologyClock m_clock;
    State m_state = State::WaitingForList;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<DisplayObject> m_form;
    QPointer<DisplayObject> m_btnReport;
    QPointer<DisplayObject> m_btnCancel;
    QPointer<BtnBasic> m_btnNew;
    QPointer<PurchasedList> m_list;
    QPointer<EasyMonthSelector> m_picker;
    QPointer<Sprite> m_white;
    QPointer<Sprite> m_cover;
    QPointer<WebView> m_webView;
    QPointer<TimedMessage> m_message;
    QPointer<RelationshipChain> m_chain;
    QString m_document;
    qreal m_formScale = 1;
    bool m_closed = false;
    bool m_failed = false;
};
