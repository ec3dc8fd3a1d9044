/*
 * Shows the diamond report from its cached document when there is one, and otherwise builds it
 * through a chain of event handlers: table, chapters, readings, two saved charts, document. The
 * loaders announce replies through shared static events and leave the result in a shared myXML, so
 * a handler takes itself off before the next request goes out. m_building stops a second start and
 * m_closed stops work after the close tap. m_keep turns false when the chapters or a picture fall
 * short; the last step then shows the document from memory instead of writing it to the cache.
 * Fail and the close tap both end the chain through ReleaseListeners.
 */
#include "DiamondModule.h"

#include "AppRoot.h"
#include "CV_Event.h"
#include "CachedDocument.h"
#include "DebugLog.h"
#include "DiamondChart.h"
#include "GlobalVarContainer.h"
#include "ImageSaver.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "NumerologyClock.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReadingScreenFrame.h"
#include "Stage.h"
#include "Tween.h"
#include "User.h"
#include "XMLUtil.h"
#include "XMLUtilityEvent.h"

#include <QUrl>

namespace {
constexpr quint32 kHeaderTint = 0xE08021;
// Index 0 belongs to m_chart1 and index 1 to m_chart2, the order also used for the values and
// pictures given to the document.
const QString kPictures[2] = {QStringLiteral("diamond_1.jpg"), QStringLiteral("diamond_2.jpg")};
} // namespace

// Only sets up the screen; no request is sent before LoadDiamondData. The layout is built first
// because the parts are then looked up in it by name.
DiamondModule::DiamondModule(DisplayObject *parent)
    : Sprite(parent), m_user(GlobalVarContainer::USER)
{
    LayoutAsset::build(this, QStringLiteral("Diamond_Module"));
    setObjectName(QStringLiteral("Diamond_Module"));
    m_htmlLoader = new WebView(this);
    m_back = findPart(QStringLiteral("back"));
    m_header = findPart(QStringLiteral("header"));
    // Without a header part the button hangs on the module itself, so there is still a way out.
    m_btnClose = new Btn_CloseModule(m_header ? m_header.data() : this);
    m_btnClose->setObjectName(QStringLiteral("btn_close"));
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &DiamondModule::onCloseTap);
    // Stays hidden during the build; the cached path, Fail and CreateDocument show it.
    m_btnClose->setVisible(false);

    m_cover = LayoutAsset::create(QStringLiteral("LoadingCover"), this);
    m_cover->setObjectName(QStringLiteral("cover"));
    // The cover is looked up at each notice because LoadDiamondData may have deleted it; the
    // QPointer then gives null, not a stale pointer.
    ReadingScreenFrame::NoticeRetries(this, [this] { return m_cover.data(); },
                                      [this](const QString &t) { ReadingScreenFrame::SetCoverDetail(m_cover, m_header, t); });
    // Below the header, so the close button stays usable above it.
    if (m_header)
        addChildAt(m_cover, childIndex(m_header));
    Layout();
    SetCover(QStringLiteral("Generating Diamonds"), 1);

    // The charts are held off the display list; the saver draws each on its own.
    m_chartHolder = std::make_unique<Sprite>();
    // The holder has no parent, so the unique_ptr is its owner and deletes it with the module.
    m_chartHolder->setVisible(false);

    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->addEventListener(Stage::RESIZE, this, &DiamondModule::onStageResize);
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(QStringLiteral("Diamond Report"));
}

// The resize listener is dropped only here, so the screen still follows the stage between the
// close tap and its removal.
DiamondModule::~DiamondModule()
{
    ReleaseListeners();
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeEventListener(Stage::RESIZE, this, &DiamondModule::onStageResize);
}

// Runs at construction and on each resize. The header is laid out first because the cover is
// fitted to it.
void DiamondModule::Layout()
{
    ReadingScreenFrame::LayoutHeader(m_back, m_header, m_btnClose, QStringLiteral("DIAMOND CHART"), kHeaderTint);
    ReadingScreenFrame::FitCover(m_cover, m_header);
}

void DiamondModule::SetCover(const QString &detail, int step)
{
    loadCnt = step;
    ReadingScreenFrame::SetCoverDetail(m_cover, m_header, detail);
    ReadingScreenFrame::SetCoverProgress(m_cover, m_header, QString::number(step) + QStringLiteral("/2"));
}

// May be called at any stage of the build, so it takes off the handlers of every stage without
// asking which one is active.
void DiamondModule::ReleaseListeners()
{
    XMLUtil::removeEventListener(XMLUtilityEvent::XML_LOADED, this, &DiamondModule::onTableLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &DiamondModule::onChaptersLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &DiamondModule::onReadingsLoaded);
    ImageSaver::removeEventListener(CV_Event::SAVE_COMPLETE, this, &DiamondModule::onSaveComplete);
    ImageSaver::cancel(this);
    if (m_htmlLoader)
        m_htmlLoader->removeEventListener(WebView::COMPLETE, this, &DiamondModule::onHtmlLoaded);
    // The token accompanies the callback given to CachedDocument::Write. The QPointer turns null
    // after the delete, so a second call deletes null, which does nothing.
    delete m_buildToken;
}

void DiamondModule::Fail(const QString &message)
{
    // The build ends here: the cover says why and stays, the close button is the way out,
    // nothing more is sent or written, and the next opening builds again.
    DebugLog::write(QStringLiteral("Diamond report: ") + message);
    m_building = false;
    ReleaseListeners();
    ReadingScreenFrame::SetCoverDetail(m_cover, m_header, message);
    if (m_btnClose)
        m_btnClose->setVisible(true);
}

// Looks at the transport only; a reply with too few chapters is not a failure here. When it
// returns true, Fail has already run and the caller must return at once.
bool DiamondModule::ServiceFailed()
{
    if (!PhpUtility::myXML.transportFailed())
        return false;
    Fail(SERVICE_UNREACHABLE);
    return true;
}

void DiamondModule::LoadDiamondData()
{
    // The later steps use m_user without checking it again, so this guard has to hold for the
    // whole chain.
    if (m_building || m_closed || !m_user)
        return;
    // Taken once, so that the lookup, the write and the final show agree on one name.
    m_name = CachedDocument::DiamondName();
    if (CachedDocument::Exists(m_name)) {
        // The cached document at once: no request, no chart, no picture.
        m_kept = true;
        if (m_cover) {
            removeChild(m_cover);
            m_cover->deleteLater();
        }
        ReadingScreenFrame::PlaceWebView(m_htmlLoader, m_header);
        CachedDocument::Show(m_htmlLoader, m_name);
        m_btnClose->setVisible(true);
        return;
    }
    m_building = true;
    m_buildToken = new QObject(this);
    // Registered before the load starts, so that an immediate answer is not missed.
    XMLUtil::addEventListener(XMLUtilityEvent::XML_LOADED, this, &DiamondModule::onTableLoaded);
    XMLUtil::LoadMXL(DiamondTable::FilePath());
}

void DiamondModule::onTableLoaded(Event &)
{
    XMLUtil::removeEventListener(XMLUtilityEvent::XML_LOADED, this, &DiamondModule::onTableLoaded);
    DataArray = DiamondTable::Read(XMLUtil::myXML);
    // Both charts are computed from these records, so an empty table ends the build.
    if (DataArray.isEmpty()) {
        Fail(TABLE_MISSING);
        return;
    }
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &DiamondModule::onChaptersLoaded);
    PhpUtility::GetChapters();
}

void DiamondModule::onChaptersLoaded(Event &)
{
    // Chapters and readings arrive as the same event; left registered, this handler would take the
    // readings for chapters.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &DiamondModule::onChaptersLoaded);
    if (ServiceFailed())
        return;
    ChapterArray = DiamondDocument::ReadChapters(PhpUtility::myXML.items(), m_user->GetProfileName(), m_user->REAL_AGE);
    // Positions count from 0 and the last one used is 57, so 58 chapters are needed. With 57 the
    // build goes on, but m_keep keeps the incomplete document out of the cache, where later
    // openings would find it again.
    if (!DiamondDocument::ChaptersComplete(ChapterArray)) {
        DebugLog::write(QStringLiteral("Diamond report: %1 chapters came; the document is shown but not kept")
                            .arg(ChapterArray.size()));
        m_keep = false;
    }
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &DiamondModule::onReadingsLoaded);
    PhpUtility::GetChallenges();
    // This is the last step shown; drawing, saving and writing also run under "2/2".
    SetCover(QStringLiteral("Getting Challenges"), 2);
}

void DiamondModule::onReadingsLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &DiamondModule::onReadingsLoaded);
    if (ServiceFailed())
        return;
    ReadingArrays = DiamondDocument::ReadReadings(PhpUtility::myXML.items(), m_user->GetProfileName());
    // Both charts are drawn now and handed over together: the workers encode and write them
    // side by side (a build that failed before here leaves no picture).
    m_chart1 = new DiamondChart(m_chartHolder.get());
    m_chart1->LoadDiamond(*m_user, DataArray);
    m_chart2 = new DiamondChart(m_chartHolder.get());
    m_chart2->LoadDiamond(*m_user, DataArray, 2);
    // The counter and the listener are ready before the first picture is handed over, so no
    // completion is lost.
    saveCnt = 0;
    ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, this, &DiamondModule::onSaveComplete);
    for (int d = 0; d < 2; ++d)
        ImageSaver::SaveImage(d == 0 ? m_chart1.data() : m_chart2.data(), kPictures[d], m_user->ID, this);
}

// Runs once per picture: the first call leaves saveCnt at 1 and returns, the second makes it 2 and
// goes on to the document. A failed save counts too, otherwise the build would wait forever.
void DiamondModule::onSaveComplete(Event &)
{
    if (!ImageSaver::lastSaveSucceeded()) {
        DebugLog::write(QStringLiteral("Diamond report: picture %1 not saved").arg(kPictures[saveCnt]));
        m_keep = false;
    }
    ++saveCnt;
    if (saveCnt < 2)
        return;
    ImageSaver::removeEventListener(CV_Event::SAVE_COMPLETE, this, &DiamondModule::onSaveComplete);
    CreateDocument();
}

void DiamondModule::CreateDocument()
{
    std::array<QString, 2> pictures;
    if (m_keep) {
        const QString folder = ImageSaver::pictureFolder(m_user->ID);
        for (int d = 0; d < 2; ++d)
            pictures[d] = QUrl::fromLocalFile(folder + QLatin1Char('/') + kPictures[d]).toString();
    } else {
        // Shown from memory: the pictures go into the document as data, so nothing on disk
        // that may be missing or stale is pointed at.
        for (int d = 0; d < 2; ++d) {
            // m_keep speaks for the whole document, so both pictures are embedded even when one
            // save failed or just the chapters were short.
            DiamondChart *chart = d == 0 ? m_chart1 : m_chart2;
            pictures[d] = QStringLiteral("data:image/jpeg;base64,")
                          + QString::fromLatin1(ImageSaver::encodeJpeg(ImageSaver::drawPicture(chart)).toBase64());
        }
    }
    DiamondDocument::Frame frame;
    frame.stageWidth = GlobalVarContainer::ScreenW;
    frame.largeScreen = GlobalVarContainer::LARGE_SCREEN;
    frame.droid = GlobalVarContainer::IS_DROID;
    frame.year = NumerologyClock::Default().Today().year();
    DocumentString = DiamondDocument::Build(*m_user, m_user->REAL_AGE, ChapterArray, ReadingArrays,
                                            {m_chart1->DiamondValuesArray, m_chart2->DiamondValuesArray},
                                            pictures, frame);
    ReadingScreenFrame::PlaceWebView(m_htmlLoader, m_header);
    // Attached before either way of showing the page, because this event ends the build and fades
    // the cover.
    m_htmlLoader->addEventListener(WebView::COMPLETE, this, &DiamondModule::onHtmlLoaded);
    m_btnClose->setVisible(true);
    if (!m_keep) {
        onHTMLComplete(false);
        return;
    }
    // The page is shown from the callback, since the view then opens the document just written.
    // The screen may have been closed by then, which onHTMLComplete checks.
    CachedDocument::Write(m_name, DocumentString, m_buildToken, [this](bool written) { onHTMLComplete(written); });
}

void DiamondModule::onHTMLComplete(bool written)
{
    if (m_closed || !m_htmlLoader)
        return;
    // With m_keep false no write was tried, so there is no failure to log.
    if (!written && m_keep)
        DebugLog::write(QStringLiteral("Diamond report: the document could not be written; shown from memory"));
    m_kept = written;
    if (written)
        CachedDocument::Show(m_htmlLoader, m_name);
    else
        m_htmlLoader->loadString(DocumentString);
}

void DiamondModule::onHtmlLoaded(Event &)
{
    if (m_htmlLoader)
        m_htmlLoader->removeEventListener(WebView::COMPLETE, this, &DiamondModule::onHtmlLoaded);
    m_building = false;
    ReadingScreenFrame::FadeOutCover(this, m_cover);
}

void DiamondModule::onStageResize(Event &)
{
    Layout();
}

void DiamondModule::onCloseTap(Event &)
{
    if (m_closed)
        return;
    // Set before anything else, so that a second tap or a late write callback finds the screen
    // closed.
    m_closed = true;
    m_building = false;
    if (m_btnClose) {
        m_btnClose->removeEventListener(MouseEvent::CLICK, this, &DiamondModule::onCloseTap);
        m_btnClose->setMouseEnabled(false);
    }
    ReleaseListeners();
    // Comes last because the opener answers it by disposing of the web view and removing this
    // screen.
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}

void DiamondModule::CloseWebview()
{
    ReadingScreenFrame::DisposeWebView(m_htmlLoader);
}
