/*
 * Drives the profile build as a chain of callbacks: a step registers its listener and sends its
 * request, and the handler unregisters, takes the answer and starts the next step. The path runs
 * from the core text over the picture list, the saved pictures, the readings and the lesson and
 * passion texts to the finished page. COUNT is the running index of whichever text list is being
 * fetched, so it is reset between lists. m_keep starts true and can only fall: a lost picture or
 * text lets the build go on, but the result is then shown from memory instead of cached. A failed
 * service request or an empty picture list ends the chain in Fail, and closing cuts it off through
 * ReleaseListeners.
 */
#include "ProfileModule.h"

#include "ReadingsReset.h"

#include "AppPaths.h"
#include "AppRoot.h"
#include "Btn_CloseModule.h"
#include "CV_Event.h"
#include "CachedDocument.h"
#include "DebugLog.h"
#include "GlobalDisplayUtilities.h"
#include "GlobalNumUtilities.h"
#include "GlobalVarContainer.h"
#include "ImageSaver.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ProfileDocument.h"
#include "ProfileImageList.h"
#include "ProfilePieces.h"
#include "ReadingScreenFrame.h"
#include "Stage.h"
#include "TextField.h"
#include "Tween.h"
#include "User.h"
#include "WebView.h"
#include "XMLUtil.h"
#include "XMLUtilityEvent.h"

#include <QTimer>

namespace {

constexpr quint32 kHeaderTint = 0xE08021;

// The thirty reading requests in the order they are sent: the number of the current person,
// the reading reference and the reading's name on the cover.
struct ReadingRow
{
    // A QVariant because the values differ in type: the cornerstone row sends a lower-cased text,
    // other rows send numbers.
    QVariant (*num)(const User &);
    int ref;
    const char *name;
};

// A list that is too short yields User::NaN instead of an invalid access, so its row still exists
// and later rows keep their places. With three challenges, place 3 gives NaN.
QVariant at(const QList<double> &list, int i)
{
    return i < list.size() ? list.at(i) : User::NaN;
}

// The order is a contract with ProfileDocument: answers are collected in this order and handed
// over as its `rows`. Moving, adding or removing a row shifts the texts in the report. The
// reference alone does not identify a row, since the four challenges share 8 and the four
// pinnacles share 18.
const ReadingRow kReadings[ProfileDocument::kReadingCount] = {
    {[](const User &u) -> QVariant { return u.LIFEPATH_VALUE; }, 5, "Life Path"},
    {[](const User &u) -> QVariant { return u.BIRTHDATE; }, 6, "Birth Day"},
    {[](const User &u) -> QVariant { return u.EXPRESSION_VALUE; }, 1, "Expression"},
    {[](const User &u) -> QVariant { return u.MINOR_EXPRESSION_VALUE; }, 31, "Minor Expression"},
    {[](const User &u) -> QVariant { return u.HEARTSDESIRE_VALUE; }, 2, "Heart's Desire"},
    {[](const User &u) -> QVariant { return u.MINOR_HEARTSDESIRE_VALUE; }, 32, "Minor Heart's Desire"},
    {[](const User &u) -> QVariant { return u.PERSONALITY_VALUE; }, 3, "Personality"},
    {[](const User &u) -> QVariant { return u.MATURITY_VALUE; }, 14, "Maturity"},
    {[](const User &u) -> QVariant { return u.LPEB_VALUE; }, 12, "Life Path - Expression Bridge"},
    {[](const User &u) -> QVariant { return u.HDPB_VALUE; }, 4, "Heart's Desire - Personality Bridge"},
    {[](const User &u) -> QVariant { return u.PHYSICAL_VALUE; }, 27, "Physical Plane"},
    {[](const User &u) -> QVariant { return u.MENTAL_VALUE; }, 28, "Mental Plane"},
    {[](const User &u) -> QVariant { return u.EMOTIONAL_VALUE; }, 29, "Emotional Plane"},
    {[](const User &u) -> QVariant { return u.INTUITIVE_VALUE; }, 30, "Intuitive Plane"},
    {[](const User &u) -> QVariant {
         return GlobalNumUtilities::CrunchNumbers(GlobalNumUtilities::CrunchNumbers(u.BALANCE_VALUE));
     }, 22, "Balance"},
    {[](const User &u) -> QVariant { return u.RATIONAL_VALUE; }, 13, "Rational"},
    {[](const User &u) -> QVariant { return u.CORNERSTONE_VALUE_STRING.toLower(); }, 25, "Cornerstone"},
    {[](const User &u) -> QVariant { return u.SUBCONSCIOUS_VALUE; }, 26, "Subconsious"},
    {[](const User &u) { return at(u.chalArray, 0); }, 8, "First Challenge"},
    {[](const User &u) { return at(u.chalArray, 1); }, 8, "Second Challange"},
    {[](const User &u) { return at(u.chalArray, 2); }, 8, "Third Challenge"},
    {[](const User &u) { return at(u.chalArray, 3); }, 8, "Fourth Challenge"},
    {[](const User &u) { return at(u.PinCyclesArray, 0); }, 18, "First Pinnacle"},
    {[](const User &u) { return at(u.PinCyclesArray, 1); }, 18, "Second Pinnacle"},
    {[](const User &u) { return at(u.PinCyclesArray, 2); }, 18, "Third Pinnacle"},
    {[](const User &u) { return at(u.PinCyclesArray, 3); }, 18, "Fourth Pinnacle"},
    {[](const User &u) { return at(u.PerCyclesArray, 0); }, 15, "First Period Cycle"},
    {[](const User &u) { return at(u.PerCyclesArray, 1); }, 16, "Second Period Cycle"},
    {[](const User &u) { return at(u.PerCyclesArray, 2); }, 17, "Third Period Cycle"},
    {[](const User &u) -> QVariant { return u.LPBDB_VALUE; }, 7, "Life Path - Birth Day Bridge"},
};

constexpr int kKarmicRef = 24;
constexpr int kPassionRef = 23;

} // namespace

// m_user shares ownership of the person, so the object stays alive for this screen even if the
// global current person is replaced during a build.
ProfileModule::ProfileModule(DisplayObject *parent)
    : Sprite(parent), m_user(GlobalVarContainer::USER)
{
    LayoutAsset::build(this, QStringLiteral("Profile_Module"));
    setObjectName(QStringLiteral("Profile_Module"));

    // Without a person the arrays stay empty, and LoadProfile returns before it uses them.
    if (m_user) {
        // Three parallel arrays: the same index gives the number, reference and cover name of one
        // request. The numbers are fixed here, not when the request is sent.
        for (const ReadingRow &row : kReadings) {
            NumberArray << row.num(*m_user);
            RefArray << row.ref;
            KeyStringArray << QString::fromUtf8(row.name);
        }
        // Matches the initial IS_KARMIC = true; SwitchToPassions later changes both together.
        KPArray = m_user->KARMICLESSONS_VALUE;
    }

    m_htmlLoader = new WebView(this);

    m_back = findPart(QStringLiteral("back"));
    m_header = findPart(QStringLiteral("header"));
    m_btnClose = new Btn_CloseModule(m_header ? m_header.data() : this);
    m_btnClose->setObjectName(QStringLiteral("btn_close"));
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &ProfileModule::onCloseTap);
    SetupHeader();

    // Created without a parent. AddCover hands it to the display list; until then this class has
    // to delete it.
    m_cover = LayoutAsset::create(QStringLiteral("LoadingCover"));
    m_cover->setObjectName(QStringLiteral("cover"));
    // The cover is looked up when a notice arrives, not captured now, so a cover that is already
    // gone is seen as null. The notice is plain text and is escaped because SetDetail takes HTML.
    ReadingScreenFrame::NoticeRetries(this, [this] { return m_cover.data(); }, [this](const QString &t) { SetDetail(t.toHtmlEscaped()); });

    // The chart pieces are held off the display list; the saver draws each on its own.
    m_pieceHolder = std::make_unique<Sprite>();
    m_pieceHolder->setVisible(false);

    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(QStringLiteral("Personality Profile"));
}

ProfileModule::~ProfileModule()
{
    // The listeners sit on service, loader and saver classes that are used statically and outlive
    // this screen; one left behind would call into a destroyed object.
    ReleaseListeners();
    // A cover that was never shown, as with a cached document, has no parent to delete it.
    if (m_cover && !m_cover->parentObject())
        delete m_cover;
}

qreal ProfileModule::HeaderHeight() const
{
    return ReadingScreenFrame::HeaderHeight(m_header);
}

void ProfileModule::SetupHeader()
{
    ReadingScreenFrame::LayoutHeader(m_back, m_header, m_btnClose, QStringLiteral("PERSONALITY PROFILE"), kHeaderTint);
}

void ProfileModule::AddCover()
{
    if (!m_cover || m_cover->parentObject())
        return;
    // Below the header, so the close button stays usable throughout.
    addChildAt(m_cover, m_header ? childIndex(m_header) : numChildren());
    FitCover();
}

void ProfileModule::FitCover()
{
    ReadingScreenFrame::FitCover(m_cover, m_header);
}

void ProfileModule::SetDetail(const QString &html)
{
    ReadingScreenFrame::SetCoverDetail(m_cover, m_header, html);
}

void ProfileModule::SetProgress(const QString &html)
{
    ReadingScreenFrame::SetCoverProgress(m_cover, m_header, html);
}

// The count runs from the first step but is painted only after ShowProgress. With 15 pictures it
// starts at 4, reaches 18 with the pictures, 19 at the document and 49 after the thirty readings,
// then gains one per lesson or passion.
void ProfileModule::SetCount(int count)
{
    loadCnt = count;
    if (m_progressShown)
        SetProgress(QString::number(loadCnt) + QLatin1Char('/') + TotalSteps);
}

void ProfileModule::ShowProgress()
{
    // The note stays alone on the progress line until the first picture.
    m_progressShown = true;
    // Shows the note above "4/55" for the first picture; the next SetCount replaces the line with
    // the bare count.
    SetProgress(NOTE + QStringLiteral("<br/>") + QString::number(loadCnt) + QLatin1Char('/') + TotalSteps);
}

// Removes the listeners of all steps, because a failure, a close or the destructor can come at any
// point of the chain. It can run more than once, for example on close and again on destruction.
void ProfileModule::ReleaseListeners()
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &ProfileModule::onCoreLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &ProfileModule::onReadingLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &ProfileModule::onKarmicPassionReadingLoaded);
    XMLUtil::removeEventListener(XMLUtilityEvent::XML_LOADED, this, &ProfileModule::onImageListLoaded);
    ImageSaver::removeEventListener(CV_Event::SAVE_COMPLETE, this, &ProfileModule::onSaveComplete);
    // `this` is the owner passed to SaveImage, so only this screen's pictures are meant.
    ImageSaver::cancel(this);
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeEventListener(Stage::RESIZE, this, &ProfileModule::onStageResize);
    if (m_htmlLoader)
        m_htmlLoader->removeEventListener(WebView::COMPLETE, this, &ProfileModule::onHtmlLoaded);
    // The QPointer clears itself on deletion, so a later call deletes null, which does nothing.
    delete m_buildToken;
}

void ProfileModule::Fail(const QString &message)
{
    // The build ends here: the cover says why and stays, nothing more is sent or written, and
    // the next opening builds again (no document was kept).
    DebugLog::write(QStringLiteral("Personality profile: ") + message);
    m_failed = true;
    m_building = false;
    ReleaseListeners();
    SetDetail(message);
}

// Call this in a PXML_LOADED handler before reading the answer. On true, Fail has already ended
// the build and the handler must simply return.
bool ProfileModule::ServiceFailed()
{
    if (!PhpUtility::myXML.transportFailed())
        return false;
    Fail(SERVICE_UNREACHABLE);
    return true;
}

void ProfileModule::LoadProfile()
{
    if (m_building || m_closed || !m_user)
        return;
    const QString name = CachedDocument::ProfileName();
    // An existing document is passed over when the person's names were changed in this run, as it
    // may still carry the old ones; the report is then built anew.
    if (CachedDocument::Exists(name) && ReadingsReset::MayCacheCurrentPerson()) {
        recallReport();
        return;
    }
    // Stays set until the page has loaded, so a repeated LoadProfile cannot start a second chain.
    m_building = true;
    m_buildToken = new QObject(this);
    AddCover();
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &ProfileModule::onCoreLoaded);
    PhpUtility::GetCore();
    SetDetail(QStringLiteral("Core Numbers"));
    SetProgress(NOTE);
}

void ProfileModule::recallReport()
{
    // The cached document at once: no cover, no request, no resizes followed.
    m_kept = true;
    PlaceWebView();
    // No COMPLETE listener is needed here: there is no cover to fade and m_building was never set.
    CachedDocument::Show(m_htmlLoader, CachedDocument::ProfileName());
}

void ProfileModule::PlaceWebView()
{
    ReadingScreenFrame::PlaceWebView(m_htmlLoader, m_header);
}

void ProfileModule::onCoreLoaded(Event &)
{
    // Removed first because core text, readings and lesson texts are all announced by the same
    // event; a handler left registered would also take the next answer as its own.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &ProfileModule::onCoreLoaded);
    if (ServiceFailed())
        return;
    CoreString = PhpUtility::myXML.firstItemText(QStringLiteral("desc"));
    // The name is escaped because the text goes into the page as HTML.
    CoreString.replace(QStringLiteral("~first~"), m_user->GetProfileName().toHtmlEscaped());
    CoreString.replace(QStringLiteral("\r"), QStringLiteral("<br/>"));
    IntroArray = GlobalVarContainer::CHAPTERS;
    AllIntrosArray = GlobalVarContainer::ALL_CHAPTERS;
    SetDetail(QStringLiteral("Chapters"));
    SetCount(1);
    // The pieces must exist before the picture list arrives, since CreateImages looks them up by
    // name.
    FillPieces();
    XMLUtil::addEventListener(XMLUtilityEvent::XML_LOADED, this, &ProfileModule::onImageListLoaded);
    XMLUtil::LoadMXL(ProfileImageList::FilePath());
    SetDetail(QStringLiteral("Profile Readings"));
    SetCount(2);
    if (Stage *stage = GlobalVarContainer::MainStage) {
        m_followResizes = true;
        stage->addEventListener(Stage::RESIZE, this, &ProfileModule::onStageResize);
    }
}

void ProfileModule::FillPieces()
{
    for (const QString &name : ProfilePieces::Names()) {
        // A name that occurs twice keeps its first piece; creating another would leave the earlier
        // one in the holder, out of reach of the map.
        if (m_pieces.contains(name))
            continue;
        m_pieces.insert(name, ProfilePieces::Create(name, *m_user, m_pieceHolder.get()));
    }
}

void ProfileModule::onImageListLoaded(Event &)
{
    XMLUtil::removeEventListener(XMLUtilityEvent::XML_LOADED, this, &ProfileModule::onImageListLoaded);
    SaveImageArray.clear();
    for (const ProfileImageEntry &entry : ProfileImageList::Read(XMLUtil::myXML))
        SaveImageArray.append({entry.iclass, entry.path});
    SetCount(3);
    // An empty list has to stop here: CreateImages reads the first entry, and with nothing to save
    // no completion would ever move the chain on.
    if (SaveImageArray.isEmpty()) {
        Fail(LIST_MISSING);
        return;
    }
    CreateImages();
}

void ProfileModule::CreateImages()
{
    saveCnt = 0;
    SetCount(4);
    SetDetail(QStringLiteral("Creating Image ") + SaveImageArray.first().second);
    ShowProgress();
    // One listener serves all the pictures; AfterSave removes it after the last completion.
    ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, this, &ProfileModule::onSaveComplete);
    // Every piece is drawn now and handed over at once: the workers encode and write them
    // side by side, and their completions come one by one, in the list's order.
    for (const QPair<QString, QString> &entry : std::as_const(SaveImageArray)) {
        DisplayObject *piece = m_pieces.value(entry.first);
        if (!piece) {
            // A name that is no piece: the picture is missing, so the document is not kept.
            DebugLog::write(QStringLiteral("Personality profile: the picture list names no piece \"%1\"").arg(entry.first));
        }
        // Called for a null piece too. AfterSave waits for as many completions as the list has
        // entries, so skipping an entry here would leave the chain waiting.
        ImageSaver::SaveImage(piece, entry.second, m_user->ID, this);
    }
}

void ProfileModule::onSaveComplete(Event &)
{
    if (!ImageSaver::lastSaveSucceeded()) {
        // saveCnt still points at the picture just finished, because AfterSave advances it
        // afterwards. The completion itself carries no picture name, so this relies on completions
        // coming in list order.
        DebugLog::write(QStringLiteral("Personality profile: picture %1 not saved").arg(SaveImageArray.at(saveCnt).second));
        m_keep = false;
    }
    AfterSave();
}

void ProfileModule::AfterSave()
{
    ++saveCnt;
    // With 15 entries the fifteenth completion makes saveCnt 15 and starts the document; before
    // that saveCnt is a valid index of the next picture.
    if (saveCnt >= SaveImageArray.size()) {
        ImageSaver::removeEventListener(CV_Event::SAVE_COMPLETE, this, &ProfileModule::onSaveComplete);
        CreateDocument();
        return;
    }
    SetCount(loadCnt + 1);
    SetDetail(QStringLiteral("Creating Image: ") + SaveImageArray.at(saveCnt).second);
}

void ProfileModule::CreateDocument()
{
    QStringList pictures;
    for (const auto &entry : std::as_const(SaveImageArray))
        pictures << entry.second;
    ProfileDocument::Frame frame;
    frame.stageWidth = GlobalVarContainer::ScreenW;
    frame.largeScreen = GlobalVarContainer::LARGE_SCREEN;
    frame.droid = GlobalVarContainer::IS_DROID;
    // Kept as a member because ReportComplete continues on the same object, whose completeness
    // flag covers both halves. It refers to the person by reference, which m_user keeps alive. The
    // frame's sizes are read now, so later resizes do not change the document.
    m_document = std::make_unique<ProfileDocument>(*m_user, IntroArray, AllIntrosArray, pictures,
                                                   ImageSaver::pictureFolder(m_user->ID), frame);
    IntroString = m_document->CreateDocument();
    // From here COUNT indexes the reading arrays, and must be 0 before the first request.
    COUNT = 0;
    ProfilesArray.clear();
    GetProfileReading();
    SetDetail(QStringLiteral("Profile Readings"));
    SetCount(loadCnt + 1);
}

void ProfileModule::GetProfileReading()
{
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &ProfileModule::onReadingLoaded);
    PhpUtility::GetReadings(RefArray.value(COUNT), NumberArray.value(COUNT));
}

void ProfileModule::onReadingLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &ProfileModule::onReadingLoaded);
    if (ServiceFailed())
        return;
    // Copied out before the next request goes off, as myXML is shared by all answers.
    const QString reading = PhpUtility::myXML.firstItemText(QStringLiteral("desc"));
    // `answered` keeps this answer's index while COUNT moves to the next request: the first answer
    // gives 0 and 1, the thirtieth 29 and 30, which ends the readings.
    const int answered = COUNT++;
    // The next reading is asked for first: it travels while this answer goes onto the cover and
    // into the document (what the cover shows between turns of the event loop is the same).
    const bool more = COUNT < RefArray.size();
    if (more)
        GetProfileReading();
    SetDetail(KeyStringArray.value(answered) + QStringLiteral(" Reading"));
    SetCount(loadCnt + 1);
    // Appending after the next request is sent keeps the order, since only one reading is under
    // way and its answer is handled in a later turn.
    ProfilesArray << ProfileDocument::PrepareReading(reading, m_user->GetProfileName(), true);
    if (more)
        return;
    // COUNT now becomes the index into KPArray.
    COUNT = 0;
    if (KPArray.isEmpty()) {
        KarmicString = ProfileDocument::NoKarmicLessons();
        SwitchToPassions();
        return;
    }
    GetKarmicPassionReading();
}

// Serves both lists: IS_KARMIC selects the reference, and KPArray holds the numbers of the list in
// turn.
void ProfileModule::GetKarmicPassionReading()
{
    SetDetail(QStringLiteral("Karmic Passions"));
    SetCount(loadCnt + 1);
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &ProfileModule::onKarmicPassionReadingLoaded);
    PhpUtility::GetReadings(IS_KARMIC ? kKarmicRef : kPassionRef, KPArray.value(COUNT));
}

void ProfileModule::onKarmicPassionReadingLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &ProfileModule::onKarmicPassionReadingLoaded);
    if (ServiceFailed())
        return;
    // These texts keep their "\r": only "~first~" is replaced.
    const QString text = ProfileDocument::PrepareReading(PhpUtility::myXML.firstItemText(QStringLiteral("desc")),
                                                         m_user->GetProfileName(), false);
    const double number = KPArray.value(COUNT);
    if (IS_KARMIC)
        KarmicString += ProfileDocument::KarmicPassionEntry(QStringLiteral("Your Karmic Lesson is "), number, text);
    else
        PassionString += ProfileDocument::KarmicPassionEntry(QStringLiteral("Your Hidden Passion is "), number, text);
    ++COUNT;
    // For lessons 3 and 7, the first answer makes COUNT 1 and asks for 7; the second makes it 2
    // and leaves the list.
    if (COUNT < KPArray.size()) {
        GetKarmicPassionReading();
        return;
    }
    if (IS_KARMIC)
        SwitchToPassions();
    else
        ReportComplete();
}

void ProfileModule::SwitchToPassions()
{
    // Index, flag and list must all change before the next request, because
    // GetKarmicPassionReading and its handler read all three.
    COUNT = 0;
    IS_KARMIC = false;
    KPArray = m_user->HIDDENPASSION_VALUE;
    if (KPArray.isEmpty()) {
        PassionString = ProfileDocument::NoHiddenPassions();
        ReportComplete();
        return;
    }
    GetKarmicPassionReading();
}

void ProfileModule::ReportComplete()
{
    IntroString += m_document->ReportComplete(CoreString, ProfilesArray, KarmicString, PassionString);
    // Asked only now, because either half of the document can meet a missing chapter, picture or
    // text.
    if (!m_document->IsComplete()) {
        DebugLog::write(QStringLiteral("Personality profile: the chapter lists or texts were short; the document is shown but not kept"));
        m_keep = false;
    }
    if (!ReadingsReset::MayCacheCurrentPerson()) {
        // The person's names were changed in this run: a document with the old names is
        // shown, never kept (the next build of the person caches again).
        DebugLog::write(QStringLiteral("Personality profile: the names were changed in this run; the document is shown but not kept"));
        m_keep = false;
    }
    PlaceWebView();
    // Registered before either way of showing the page, as this event is what takes the cover
    // away.
    if (m_htmlLoader)
        m_htmlLoader->addEventListener(WebView::COMPLETE, this, &ProfileModule::onHtmlLoaded);
    if (!m_keep) {
        onHTMLComplete(false);
        return;
    }
    // The write is tied to the build token, so closing the screen deletes the token and the
    // callback does not run on it.
    CachedDocument::Write(CachedDocument::ProfileName(), IntroString, m_buildToken,
                          [this](bool written) { onHTMLComplete(written); });
}

void ProfileModule::onHTMLComplete(bool written)
{
    if (m_closed || !m_htmlLoader)
        return;
    if (!written && m_keep)
        DebugLog::write(QStringLiteral("Personality profile: the document could not be written; shown from memory"));
    m_kept = written;
    if (written) {
        CachedDocument::Show(m_htmlLoader, CachedDocument::ProfileName());
    } else {
        // Shown from memory; the next opening builds it again.
        m_htmlLoader->loadString(IntroString);
    }
}

void ProfileModule::onHtmlLoaded(Event &)
{
    if (m_htmlLoader)
        m_htmlLoader->removeEventListener(WebView::COMPLETE, this, &ProfileModule::onHtmlLoaded);
    m_building = false;
    // The cover goes only once the web view reports the page loaded, so the reader does not see an
    // empty view in between.
    ReadingScreenFrame::FadeOutCover(this, m_cover);
}

void ProfileModule::onStageResize(Event &)
{
    if (!m_followResizes)
        return;
    // The header is laid out first because the cover is fitted against it.
    SetupHeader();
    FitCover();
}

void ProfileModule::onCloseTap(Event &)
{
    if (m_closed)
        return;
    // Set before anything else, so a second tap, a late write result or another LoadProfile finds
    // the screen closed and returns.
    m_closed = true;
    m_building = false;
    if (m_btnClose) {
        m_btnClose->removeEventListener(MouseEvent::CLICK, this, &ProfileModule::onCloseTap);
        m_btnClose->setMouseEnabled(false);
    }
    ReleaseListeners();
    // Sent last: the opener answers by disposing of the web view and removing this screen, so the
    // listeners must be released by then and no member is used afterwards.
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}

void ProfileModule::CloseWebview()
{
    ReadingScreenFrame::DisposeWebView(m_htmlLoader);
}
