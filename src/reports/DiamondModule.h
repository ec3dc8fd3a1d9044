// The diamond spirit report screen (reading id 3). It shows the person's cached diamond document
// for this version, person and age at once when there is one; otherwise it builds it under a
// loading cover in one strict chain: the diamond table, the chapters, the diamond readings, the
// two charts saved one after the other as pictures, then the document, written under the cached
// name and shown from it. The opener adds it to the root, calls LoadDiamondData, and on
// CLOSE_MODULE calls CloseWebview and removes it.
#pragma once

#include "Btn_CloseModule.h"
#include "ChapterIntro.h"
#include "DiamondChart.h"
#include "DiamondDocument.h"
#include "DiamondTable.h"
#include "ReadingScreenFrame.h"
#include "Sprite.h"
#include "WebView.h"

#include <QPointer>
#include <array>
#include <memory>


class Event;
class User;

class DiamondModule : public Sprite
{
    Q_OBJECT
public:
    // Creates the web view (off the stage), lays out the background, header, hidden close button
    // and the cover ("Generating Diamonds", 1/2), and reports the page view "Diamond Report".
    explicit DiamondModule(DisplayObject *parent = nullptr);
    ~DiamondModule() override;

    // Shows the cached document, or starts the build.
    void LoadDiamondData();
    // Takes the web view off the stage and disposes of it; a second call does nothing.
    void CloseWebview();

    static inline const QString TABLE_MISSING = QStringLiteral(
        "This report could not be prepared: its diamond table is missing.");
    static inline const QString &SERVICE_UNREACHABLE = ReadingScreenFrame::SERVICE_UNREACHABLE;

    // State of the build.
    QList<DiamondRecord> DataArray;
    QList<ChapterIntroPtr> ChapterArray;
    DiamondDocument::PhaseLists ReadingArrays;
    int saveCnt = 0;
    int loadCnt = 1;
    QString DocumentString;

    // The parts, for the opener and for tests.
    DisplayObject *header() const { return m_header; }
    Btn_CloseModule *btn_close() const { return m_btnClose; }
    Sprite *cover() const { return m_cover; }
    WebView *htmlLoader() const { return m_htmlLoader; }
    DiamondChart *chart(int n) const { return n == 1 ? m_chart1 : m_chart2; }
    // True when the document shown was kept under the cached name (or read from it).
    bool documentKept() const { return m_kept; }

private:
    void Layout();
    void SetCover(const QString &detail, int step);
    void Fail(const QString &message);
    void ReleaseListeners();
    bool ServiceFailed();

    void onTableLoaded(Event &event);
    void onChaptersLoaded(Event &event);
    void onReadingsLoaded(Event &event);
    void onSaveComplete(Event &event);
    void CreateDocument();
    void onHTMLComplete(bool written);
    void onHtmlLoaded(Event &event);
    void onStageResize(Event &event);
    void onCloseTap(Event &event);

    std::shared_ptr<User> m_user;
    QPointer<DisplayObject> m_back;
    QPointer<DisplayObject> m_header;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<Sprite> m_cover;
    QPointer<WebView> m_htmlLoader;
    // The charts' parent, kept out of the stage's scene: building and drawing them then asks
    // the stage for no repaint.
    std::unique_ptr<Sprite> m_chartHolder;
    QPointer<DiamondChart> m_chart1;
    QPointer<DiamondChart> m_chart2;
    QPointer<QObject> m_buildToken;
    QString m_name; // the cached document's name, fixed when the build starts
    bool m_building = false;
    bool m_closed = false;
    bool m_keep = true;
    bool m_kept = false;
};
