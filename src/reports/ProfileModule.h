// The personality profile screen (reading id 1). It shows the person's cached profile document
// at once when there is one; otherwise it builds the document under a loading cover in one
// strict chain, one request or picture at a time: the core text, the fifteen chart pictures,
// thirty reading texts, one text per karmic lesson and per hidden passion; then it writes the
// cached document and shows it. The opener adds it to the root, calls LoadProfile, and on
// CLOSE_MODULE calls CloseWebview and removes it.
#pragma once

#include "Btn_CloseModule.h"
#include "ChapterIntro.h"
#include "ReadingScreenFrame.h"
#include "Sprite.h"
#include "WebView.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

class Event;
class ProfileDocument;
class TextField;
class User;

class ProfileModule : public Sprite
{
    Q_OBJECT
public:
    // Takes the numbers and karmic lessons of the current person, creates the web view, lays
    // out the background, header, close button and cover, and reports the page view
    // "Personality Profile". Starts no request and adds no cover.
    explicit ProfileModule(DisplayObject *parent = nullptr);
    ~ProfileModule() override;

    // Shows the cached document, or starts the build.
    void LoadProfile();
    // Takes the web view off the stage and disposes of it; a second call does nothing.
    void CloseWebview();

    // The cover's texts while building.
    static inline const QString NOTE = QStringLiteral(
        "Note: The first time this report is run it may take a minute or two depending on your device.");
    static inline const QString &SERVICE_UNREACHABLE = ReadingScreenFrame::SERVICE_UNREACHABLE;
    static inline const QString LIST_MISSING = QStringLiteral(
        "This report could not be prepared: its picture list is missing.");

    // State of the screen (what the cover counts and the document is made of).
    QVariantList NumberArray;
    QList<int> RefArray;
    QStringList KeyStringArray;
    QStringList ProfilesArray;
    QList<double> KPArray;
    bool IS_KARMIC = true;
    int COUNT = 0;
    QString CoreString;
    QString KarmicString;
    QString PassionString;
    QList<ChapterIntroPtr> IntroArray;
    QList<ChapterIntroPtr> AllIntrosArray;
    QList<QPair<QString, QString>> SaveImageArray;
    int saveCnt = 0;
    int loadCnt = 0;
    const QString TotalSteps = QStringLiteral("55");
    QString IntroString;

    // The parts, for the opener and for tests.
    DisplayObject *header() const { return m_header; }
    Btn_CloseModule *btn_close() const { return m_btnClose; }
    Sprite *cover() const { return m_cover; }
    WebView *htmlLoader() const { return m_htmlLoader; }
    // The document rectangle's top: the header's height on the stage.
    qreal HeaderHeight() const;
    // True when the document shown was kept under the cached name (or read from it).
    bool documentKept() const { return m_kept; }

private:
    void SetupHeader();
    void AddCover();
    void FitCover();
    void SetDetail(const QString &html);
    void SetProgress(const QString &html);
    // The count and, from the first picture on, the progress line (count/55).
    void SetCount(int count);
    void ShowProgress();
    void Fail(const QString &message);
    // Releases every listener of the build (service client, data-file loader, picture saver,
    // stage resizes): nothing of this screen runs any more.
    void ReleaseListeners();
    bool ServiceFailed();

    void recallReport();
    void onCoreLoaded(Event &event);
    void FillPieces();
    void onImageListLoaded(Event &event);
    void CreateImages();
    void onSaveComplete(Event &event);
    void AfterSave();
    void CreateDocument();
    void GetProfileReading();
    void onReadingLoaded(Event &event);
    void GetKarmicPassionReading();
    void onKarmicPassionReadingLoaded(Event &event);
    void SwitchToPassions();
    void ReportComplete();
    void onHTMLComplete(bool written);
    void onHtmlLoaded(Event &event);
    void PlaceWebView();
    void onStageResize(Event &event);
    void onCloseTap(Event &event);

    std::shared_ptr<User> m_user;
    QPointer<DisplayObject> m_back;
    QPointer<DisplayObject> m_header;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<Sprite> m_cover;
    QPointer<WebView> m_htmlLoader;
    // The chart pieces' parent, kept out of the stage's scene: building the pieces and drawing
    // them one by one then asks the stage for no repaint (the scene would report each of
    // their moves as a change, some as a change of the whole stage).
    std::unique_ptr<Sprite> m_pieceHolder;
    QHash<QString, QPointer<DisplayObject>> m_pieces;
    std::unique_ptr<ProfileDocument> m_document;
    // Lives while the build runs; deferred steps (the document write) are tied to it, so a
    // close or a failure cancels them.
    QPointer<QObject> m_buildToken;
    bool m_building = false;
    bool m_closed = false;
    bool m_failed = false;
    bool m_followResizes = false;
    bool m_keep = true;
    bool m_kept = false;
    bool m_progressShown = false;
};
