// What the name analyzers' screens share on the Name_Analyzer_Module symbol: the header with its
// close button, the entry panel (one of its frames) with its report and cancel buttons, the
// history list with "Get New Report", the loading cover, Enter while armed, and the document in
// a web view once the cover has faded. The screens add their requests and rules.
#pragma once

#include "BtnBasic.h"
#include "Btn_CloseModule.h"
#include "HistoryList.h"
#include "Sprite.h"
#include "TimedMessage.h"
#include "WebView.h"

#include <QDomElement>
#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class Event;
class TextField;
class User;

class AdvisorScreen : public Sprite
{
    Q_OBJECT
public:
    static constexpr quint32 kHeaderTint = 0x409CA4;
    static constexpr qreal kButtonHeight = 0.03;    // of the stage height
    static constexpr qreal kTextButtonMinHeight = 40; // "Get New Report" on a short window
    // The report and cancel buttons are at least this share of the stage's shorter side: 3 % of
    // a phone's height is below a finger's size.
    static constexpr qreal kActionMinShare = 0.075;
    static constexpr qreal kListRoom = 170;
    static constexpr qreal kButtonAboveFoot = 15;
    static constexpr qreal kMargin = 20;
    static constexpr qreal kPanelSides = 60;       // the panel is the stage width less this
    static constexpr qreal kCoverTextDesign = 700; // the cover's texts scale by width / this
    static constexpr int kFadeMs = 1000;

    ~AdvisorScreen() override;

    // When a web view exists: takes it off the stage and disposes of it; otherwise nothing.
    void CloseWebview();

    // For the owner's tests and pictures.
    DisplayObject *header() const;
    DisplayObject *reportFields() const { return m_fields; }
    TextField *nameField() const;
    TextField *helpField() const;
    TimedMessage *message() const { return m_message; }
    DisplayObject *btn_report() const { return m_btnReport; }
    DisplayObject *btn_cancelAdd() const { return m_btnCancel; }
    BtnBasic *btn_newReport() const { return m_btnNew; }
    HistoryList *pList() const { return m_list; }
    Sprite *cover() const { return m_cover; }
    WebView *htmlLoader() const { return m_htmlLoader; }
    bool enterArmed() const { return m_enterArmed; }
    bool documentShown() const { return m_shown; }
    const QString &document() const { return m_html; }

protected:
    // Builds the screen on the symbol with the entry panel at `entryFrame` (hidden), its help
    // text, the name field's restriction and length, and reports `pageView`.
    AdvisorScreen(const QString &title, int entryFrame, const QString &help, const QString &restriction,
                  qreal buttonBelowList, const QString &pageView, DisplayObject *parent);

    // The screen's flow. The history reply's rows (none: a first use) go to onHistory.
    virtual void onHistory(const QList<QDomElement> &items) = 0;
    virtual void getReport() = 0;
    virtual void onRowChosen(const QVariant &entry) = 0;
    virtual void onNewReport() = 0;
    virtual void onCancel() = 0;
    // Removes every completion listener the screen may still have on the service client (the
    // owner's; the history's is the frame's own).
    virtual void ReleaseService() = 0;

    // Asks for the person's name readings (all report types).
    void GetHistory();
    // The rows of `items` whose report_type is `reportType`, in reply order.
    static QList<QDomElement> RowsOfType(const QList<QDomElement> &items, int reportType);

    // The entry panel with the report button (and the cancel button when `withCancel`); Enter
    // armed, focus in the name field.
    void ShowEntry(bool withCancel);
    void HideEntry();
    void HideEntryButtons();
    // The list built on `list` below the header, "Get New Report" placed once it is loaded.
    void ShowList(HistoryList *list);
    qreal ListHeight() const;
    void DropList();
    void ShowNewReportButton(bool armed);

    // The cover over the screen below the header, opaque, with its layout's texts.
    void ShowCover();
    void RemoveCover();
    void SetCoverDetail(const QString &text);
    void SetCoverProgress(const QString &text);
    // The work ends here: the cover says why and stays; the close button still leaves.
    void Fail(const QString &message);

    // The document in a new web view; the cover fades out, then the web view takes the area below
    // the header.
    void ShowDocument(const QString &html);

    bool closed() const { return m_closed; }
    void setEnterArmed(bool on) { m_enterArmed = on; }
    bool panelHasCancel() const { return m_panelHasCancel; }

    std::shared_ptr<User> m_user;
    QPointer<TimedMessage> m_message;

private:
    void Layout();
    void FitHeader();
    void LayoutPanel();
    void LayoutButtons();
    void FitCover();
    void onNameReportsLoaded(Event &event);
    void onListLoaded(Event &event);
    void onListRow(Event &event);
    void onNewTap(Event &event);
    void onReportTap(Event &event);
    void onCancelTap(Event &event);
    void onKeyDown(Event &event);
    void onStageResize(Event &event);
    void onCloseTap(Event &event);

    QString m_title;
    qreal m_buttonBelowList;
    QPointer<DisplayObject> m_fields;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<Sprite> m_btnReport;
    QPointer<Sprite> m_btnCancel;
    QPointer<BtnBasic> m_btnNew;
    QPointer<HistoryList> m_list;
    QPointer<Sprite> m_cover;
    QPointer<WebView> m_htmlLoader;
    QString m_html;
    bool m_enterArmed = false;
    bool m_newArmed = false;
    bool m_panelHasCancel = false;
    bool m_closed = false;
    bool m_shown = false;
};
