// The talent profile screen (reading id 6). It shows the person's cached talent document at
// once when there is one; otherwise it builds it under a loading cover in one strict chain:
// the talent list, the proportional picture, then the eighteen group charts, each saved as a
// picture and followed by the reading text of its group where the group has 1 to 7 items;
// then it writes the cached document and shows it. The close button shows once the document
// is on its way (or the build has failed). The opener adds it to the root and on CLOSE_MODULE
// calls CloseWebview and removes it.
#pragma once

#include "Sprite.h"
#include "TalentChart.h"
#include "TalentDocument.h"
#include "TalentItem.h"
#include "TalentScoring.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <memory>

class Btn_CloseModule;
class ServiceRetryNotice;
class Event;
class TextField;
class User;
class WebView;

class TalentsModule : public Sprite
{
    Q_OBJECT
public:
    explicit TalentsModule(DisplayObject *parent = nullptr);
    ~TalentsModule() override;

    // Takes the web view off the stage and disposes of it; a second call does nothing.
    void CloseWebview();

    static inline const QString NOTE = QStringLiteral(
        "Note: The first time this report is run it may take a minute or two depending on your device.");
    static inline const QString EMPTY_LIST = QStringLiteral(
        "This report could not be prepared: the talent list is empty.");
    static constexpr quint32 kHeaderTint = 0x5B9767;
    static constexpr int kFirstReading = 53;
    static constexpr int kMostItemsForText = 7;

    // The names the cover shows while a group's chart is made, group 1 first.
    static const QStringList &GroupNames();

    TalentScoring::Strengths resultsArray{};
    double HIGHEST = 0;
    QList<QList<TalentItem>> codexArray;
    double HIGHEST_VALUE = 0;
    QStringList SaveImageArray;
    QMap<int, TalentDocument::Reading> ProfilesArray; // by group
    int saveCnt = 0;
    int loadCnt = 0;
    int ReadCnt = kFirstReading;
    const QString TotalSteps = QStringLiteral("18");

    Btn_CloseModule *btn_close() const { return m_btnClose; }
    Sprite *cover() const { return m_cover; }
    WebView *htmlLoader() const { return m_htmlLoader; }
    Sprite *proportionalPicture() const { return m_proportional; }
    TalentChart *chart() const { return m_chart; }
    qreal HeaderHeight() const;
    // True when the document shown was kept under the cached name (or read from it).
    bool documentKept() const { return m_kept; }
    bool failed() const { return m_failed; }
    // The document as built (empty for a cached opening).
    const QString &document() const { return m_html; }

    // The level each group's text carries: the level of that group (0 without items).
    static int TextLevel(const QList<TalentItem> &group);
    // Whether a group's chart is followed by a text: 1 to 7 items.
    static bool HasText(const QList<TalentItem> &group);

private:
    void SetupHeader();
    void FitCover();
    void SetDetail(const QString &text);
    void SetProgress(const QString &html);
    void Fail(const QString &message);
    void ReleaseListeners();
    bool ServiceFailed();

    void ShowCached();
    void StartBuild();
    void onCodexLoaded(Event &event);
    void MakeProportionalPicture();
    void DrawGroup();
    void ShowGroup(int g);
    void onPictureSaved(Event &event);
    void AskNextText();
    void onReadingLoaded(Event &event);
    void AfterStep();
    void WriteDocument();
    void onWritten(bool written);
    void onHtmlLoaded(Event &event);
    void PlaceWebView();
    void ShowClose();
    void onStageResize(Event &event);
    void onCloseTap(Event &event);

    std::shared_ptr<User> m_user;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<Sprite> m_cover;
    // Says on the cover that the service is being retried; a child of the screen.
    ServiceRetryNotice *m_retryNotice = nullptr;
    QPointer<WebView> m_htmlLoader;
    QPointer<Sprite> m_offscreen;
    QPointer<Sprite> m_proportional;
    QPointer<TalentChart> m_chart;
    QPointer<QObject> m_buildToken;
    QString m_html;
    bool m_closed = false;
    // The group whose text is asked for next, and whether every text is in.
    int m_readGroup = 0;
    bool m_textsDone = false;
    bool m_failed = false;
    bool m_keep = true;
    bool m_kept = false;
    bool m_followResizes = false;
};
