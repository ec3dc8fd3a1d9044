// The inner reflection reading screen (reading id 10). It lists the person's earlier readings
// (SimpleList) or, without any, opens the number-square picker at once. Nine picks are stored
// with today's date, then the reading is fetched text by text (one request at a time, under
// the reading cover with its progress) from the plan the picks give, and shown as one document
// in a web view. An earlier reading is rebuilt from its stored picks without storing anything.
// The close button first leaves a shown reading for the list; otherwise it raises CLOSE_MODULE.
#pragma once

#include "InnerReflectionPlan.h"
#include "BtnBasic.h"
#include "Btn_CloseModule.h"
#include "HistoryList.h"
#include "Sprite.h"
#include "SquarePicker.h"
#include "WebView.h"

#include <QDomElement>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <memory>

class Event;
class User;

class InnerReflectionModule : public Sprite
{
    Q_OBJECT
public:
    explicit InnerReflectionModule(DisplayObject *parent = nullptr);
    ~InnerReflectionModule() override;

    void CloseWebview();

    static inline const QString FIRST_DESCRIPTION = QStringLiteral(
        "Begin by randomly selecting one of the nine squares. Continue randomly selecting from the squares "
        "until the reading is generated. It is recommended that you do not use this reading more than once per month.");
    static inline const QString NEXT_DESCRIPTION = QStringLiteral(
        "Randomly select 9 numbers. It is recommended you do not use this reading more than once per month. "
        "It's not meant to be a daily snapshot of your state of mind.");
    static constexpr quint32 kHeaderTint = 0x5B9767;

    // The earlier readings of a reply: {rep_date as month/day/year, numbers}, in reply order;
    // an entry whose numbers are not nine digits 1 to 9 is left out and logged.
    static QVariantList Entries(const QList<QDomElement> &items);

    bool REPORT_SHOWING = false;
    InnerReflectionPlan plan;
    QList<int> PickedArray;
    int loadCnt = 0;
    QStringList ReadingTexts;
    QString html;

    SquarePicker *picker() const { return m_picker; }
    SimpleList *list() const { return m_list; }
    WebView *htmlLoader() const { return m_htmlLoader; }
    Sprite *readingCover() const { return m_cover; }
    bool failed() const { return m_failed; }

private:
    void SetupScreen();
    void FitCovers();
    void LayoutDescription();
    qreal DescBottom() const;
    void SetCoverDetail(const QString &text);
    void SetCoverProgress(const QString &text);
    void ShowReadingCover(const QString &detail);
    void Fail(const QString &message);
    void ReleaseService();

    void GetEarlierReadings();
    void onReportsLoaded(Event &event);
    void onListLoaded(Event &event);
    void onGetReport(Event &event);
    void onNewReading(Event &event);
    void OpenPicker();
    void onCancel(Event &event);
    void onPicked(Event &event);
    void onStored(Event &event);
    void BuildReading();
    void GetNextReading();
    void onReadingLoaded(Event &event);
    void onClosingLoaded(Event &event);
    void ShowReading();
    void onStageResize(Event &event);
    void onCloseTap(Event &event);

    std::shared_ptr<User> m_user;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<BtnBasic> m_btnNew;
    QPointer<BtnBasic> m_btnCancel;
    QPointer<Sprite> m_descHolder;
    QPointer<Sprite> m_backdrop;
    QPointer<Sprite> m_cover;
    QPointer<SquarePicker> m_picker;
    QPointer<SimpleList> m_list;
    QPointer<WebView> m_htmlLoader;
    QString m_closing;
    bool m_followResizes = false;
    bool m_closed = false;
    bool m_failed = false;
};
