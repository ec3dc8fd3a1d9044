// The talent compatibility screen (reading id 7): the current person and up to four people
// typed in on the spot. The form adds a person to the list of compared people; "Get Report"
// scores everyone's talents against the service's talent list, draws and saves one chart per
// talent item, one at a time, and shows a document of all the pictures. Nothing is stored on
// the service and every visit starts with the current person alone; the screen keeps the
// layout it was built with. The opener adds it to the root and on CLOSE_MODULE calls
// CloseWebview and removes it.
#pragma once

#include "ComboBox.h"
#include "ReadingScreenFrame.h"
#include "Sprite.h"
#include "TalentCompatibility.h"
#include "TalentCompatibilityChart.h"
#include "TalentScoring.h"
#include "WebView.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <memory>

class BtnBasic;
class Btn_CloseModule;
class Event;
class TextField;
class User;

class TalentCompatibilityModule : public Sprite
{
    Q_OBJECT
public:
    explicit TalentCompatibilityModule(DisplayObject *parent = nullptr);
    ~TalentCompatibilityModule() override;

    // Takes the web view off the stage and disposes of it; a second call does nothing.
    void CloseWebview();

    static inline const QString TITLE = QStringLiteral("Traits and Talents Compatibility Report");
    static inline const QString NO_ITEMS = QStringLiteral(
        "No talent items are available at the moment. Please close this report and try again later.");
    static inline const QString &SERVICE_UNREACHABLE = ReadingScreenFrame::SERVICE_UNREACHABLE;
    static constexpr quint32 kHeaderTint = 0x5B9767;
    static constexpr int MAX_USERS = TalentCompatibility::MAX_USERS;

    QList<std::shared_ptr<User>> USER_ARRAY;
    QList<TalentScoring::Strengths> resultsArray;
    QList<TalentCompatibility::Codex> codexArray;
    double HIGHEST_VALUE = 0;
    int CUT_OFF = 0;
    int loadCnt = 0;
    // Pictures whose SAVE_COMPLETE has come.
    int m_savedCnt = 0;
    static constexpr int kDrawSliceMs = 8;
    // The size of each picture drawn, for the document.
    QList<QSize> m_pictureSizes;
    const QString TotalSteps = QString::number(TalentCompatibility::kTotalSteps);

    Sprite *form() const { return m_form; }
    Sprite *userList() const { return m_list; }
    ComboBox *monthCombo() const { return m_combo; }
    Sprite *cover() const { return m_cover; }
    WebView *htmlLoader() const { return m_htmlLoader; }
    TalentCompatibilityChart *chart() const { return m_chart; }
    const QString &document() const { return m_html; }
    bool failed() const { return m_failed; }
    qreal HeaderHeight() const;

private:
    void SetupScreen();
    void PlaceButtons();
    BtnBasic *MakeButton(const QString &name, const QString &label, quint32 color,
                         void (TalentCompatibilityModule::*handler)(Event &));
    void ShowButtons(bool addUser, bool cancel, bool getReport, bool addOther);
    QString FormText(const QString &part) const;
    void ClearForm();
    void AddRow(const PersonRecord &record);

    void onCopyName(Event &event);
    void addUser(Event &event);
    void addOtherUser(Event &event);
    void cancelAdd(Event &event);
    void getReport(Event &event);
    void onCodexLoaded(Event &event);
    void DrawChart();
    void ShowChart(int index);
    void onChartSaved(Event &event);
    void CreateDocument();
    void onHtmlLoaded(Event &event);
    void closeReport(Event &event);

    void SetDetail(const QString &text);
    void SetProgress(const QString &text);
    void FitCover();
    void Fail(const QString &message);
    void Release();

    std::shared_ptr<User> m_user;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<Sprite> m_form;
    QPointer<ComboBox> m_combo;
    QPointer<Sprite> m_list;
    QPointer<Sprite> m_listRows;
    QPointer<BtnBasic> m_btnAddUser;
    QPointer<BtnBasic> m_btnAddOther;
    QPointer<BtnBasic> m_btnGetReport;
    QPointer<BtnBasic> m_btnCancel;
    QPointer<Sprite> m_cover;
    QPointer<Sprite> m_offscreen;
    QPointer<TalentCompatibilityChart> m_chart;
    QPointer<WebView> m_htmlLoader;
    QString m_html;
    qreal m_listScale = 1;
    bool m_closed = false;
    bool m_failed = false;
};
