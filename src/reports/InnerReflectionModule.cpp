/*
 * Runs the inner reflection screen through three views: the list of earlier readings, the picker
 * for new numbers, and the finished reading in a web view. A chosen list entry and a finished pick
 * both fill PickedArray and meet in BuildReading, which fetches the texts one request at a time,
 * then the closing text, and shows the assembled page. Service replies arrive as one shared event,
 * so a handler takes itself off before the next request is sent. The close button first leaves a
 * shown reading and goes back to the list; with no reading showing it ends the screen.
 */
#include "InnerReflectionModule.h"

#include "AppRoot.h"
#include "BtnBasic.h"
#include "Btn_CloseModule.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "GlobalDisplayUtilities.h"
#include "GlobalVarContainer.h"
#include "HistoryList.h"
#include "InnerReflectionDocument.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ProfileModule.h"
#include "ReadingScreenFrame.h"
#include "SquarePicker.h"
#include "Stage.h"
#include "TextField.h"
#include "TextFormat.h"
#include "Tween.h"
#include "User.h"
#include "WebView.h"

namespace {

constexpr qreal kCloseFromRight = 5;
// A share of the window height: a height of 1000 gives 30, which kButtonMinHeight raises to 40;
// from about 1334 upwards the share decides.
constexpr qreal kButtonHeight = 0.03;
constexpr qreal kButtonMinHeight = 40; // a 3 % button on a short window is too small to read
constexpr qreal kDescX = 40;
constexpr qreal kDescBelowHeader = 15; // holder units
constexpr qreal kDescWidthShare = 0.8;
// The window width at which the cover text has scale 1; a width of 1400 gives scale 2.
constexpr qreal kCoverTextDesign = 700;
constexpr qreal kListX = 80;
constexpr qreal kListBelowHeader = 20;
constexpr qreal kListRoom = 170;
constexpr qreal kButtonBelowList = 60;
constexpr qreal kButtonAboveFoot = 15;
constexpr qreal kCancelMargin = 20;
constexpr int kFadeMs = 1000;

} // namespace

// Each entry keeps its numbers as text; onGetReport parses them again when the entry is chosen.
QVariantList InnerReflectionModule::Entries(const QList<QDomElement> &items)
{
    QVariantList entries;
    for (const QDomElement &item : items) {
        const QString numbers = item.firstChildElement(QStringLiteral("numbers")).text().trimmed();
        const QString date = item.firstChildElement(QStringLiteral("rep_date")).text().trimmed();
        // A row whose numbers cannot be parsed could not be opened, so it is not offered. If every
        // row is dropped, onReportsLoaded treats the person as having no earlier reading.
        if (InnerReflectionPlan::ParsePicks(numbers).isEmpty()) {
            DebugLog::write(QStringLiteral("Inner reflection: the earlier reading of %1 holds \"%2\", not nine digits 1 to 9; left out")
                                .arg(date, numbers));
            continue;
        }
        // year-month-day as the reply spells it, shown as month/day/year.
        const QStringList parts = date.split(QLatin1Char('-'));
        // For example "a-b-c" becomes "b/c/a"; a date that does not split into three parts is
        // shown unchanged.
        const QString shown = parts.size() == 3 ? parts.at(1) + QLatin1Char('/') + parts.at(2) + QLatin1Char('/') + parts.at(0)
                                                : date;
        entries << QVariantMap{{QStringLiteral("rep_date"), shown}, {QStringLiteral("numbers"), numbers}};
    }
    return entries;
}

InnerReflectionModule::InnerReflectionModule(DisplayObject *parent)
    : Sprite(parent), m_user(GlobalVarContainer::USER)
{
    LayoutAsset::build(this, QStringLiteral("Message_Module"));
    setObjectName(QStringLiteral("InnerReflection_Module"));

    DisplayObject *header = findPart(QStringLiteral("header"));
    m_btnClose = new Btn_CloseModule(header ? header : this);
    m_btnClose->setObjectName(QStringLiteral("btn_close"));
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &InnerReflectionModule::onCloseTap);

    // Both buttons, the backdrop, the cover and the picker are made without a parent and join the
    // display when needed; the destructor deletes those that are off it.
    m_btnNew = new BtnBasic(QStringLiteral("Get New Reading"), 0, 1, 26);
    m_btnCancel = new BtnBasic(QStringLiteral("Cancel"), 0, 1, 26);
    // "Cancel" stands on the night backdrop too.
    m_btnCancel->ChangeStyle(0xece6ff, 1);

    m_descHolder = new Sprite(this);
    m_descHolder->setObjectName(QStringLiteral("desc_holder"));
    // The text field moves from the module into the holder, so that scaling the holder scales the
    // text. Later lookups therefore search m_descHolder.
    if (TextField *desc = ReadingScreenFrame::Text(this, QStringLiteral("desc_txt"))) {
        m_descHolder->addChild(desc);
        desc->setPos(0, 0);
        // The description is shown on the picker's night backdrop: light ink.
        TextFormat format = desc->defaultTextFormat();
        format.color = QColor(0xece6ff);
        desc->setDefaultTextFormat(format);
    }
    m_descHolder->setVisible(false);

    // A second copy of the loading cover, with its title hidden, serves as the picker's
    // background.
    m_backdrop = LayoutAsset::create(QStringLiteral("LoadingCover"));
    m_backdrop->setObjectName(QStringLiteral("backdrop"));
    if (TextField *t = ReadingScreenFrame::Text(m_backdrop, QStringLiteral("title_txt")))
        t->setVisible(false);
    m_cover = LayoutAsset::create(QStringLiteral("LoadingCover"));
    m_cover->setObjectName(QStringLiteral("cover"));
    ReadingScreenFrame::NoticeRetries(this, [this] { return m_cover.data(); }, [this](const QString &t) { SetCoverDetail(t); });

    m_picker = new SquarePicker;
    m_picker->addEventListener(SquarePicker::PICKING_DONE, this, &InnerReflectionModule::onPicked);

    // Needs the buttons, the holder and both covers, so it runs after they are made.
    SetupScreen();
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(QStringLiteral("Inner Reflection Reading"));
    // Comes last because the reply's handler works with the parts created above.
    GetEarlierReadings();
}

// Parts that still have a parent are left to it; deleting only the others avoids a double
// deletion.
InnerReflectionModule::~InnerReflectionModule()
{
    ReleaseService();
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeEventListener(Stage::RESIZE, this, &InnerReflectionModule::onStageResize);
    // The parts that are off the display at this moment belong to nobody else.
    for (DisplayObject *o : {static_cast<DisplayObject *>(m_btnNew.data()), static_cast<DisplayObject *>(m_btnCancel.data()),
                             static_cast<DisplayObject *>(m_backdrop.data()), static_cast<DisplayObject *>(m_cover.data()),
                             static_cast<DisplayObject *>(m_picker.data())})
        if (o && !o->parentObject())
            delete o;
}

// Runs at construction and again on resizes. The header is fitted first, because the description
// and the covers are placed from its height.
void InnerReflectionModule::SetupScreen()
{
    ReadingScreenFrame::FitHeader(this, QStringLiteral("INNER REFLECTION READING"), kHeaderTint);
    ReadingScreenFrame::PlaceClose(m_btnClose, kCloseFromRight);
    const qreal h = GlobalVarContainer::ScreenH;
    const qreal bh = qMax(h * kButtonHeight, kButtonMinHeight);
    GlobalUtilities::ScaleToHeight(m_btnNew, bh);
    GlobalUtilities::ScaleToHeight(m_btnCancel, bh);
    LayoutDescription();
    FitCovers();
}

// Scales the description to 80 % of the window width: a holder 500 wide in a window of 1000 gets
// 1000 * 0.8 / 500 = 1.6, and its gap below the header becomes 15 * 1.6 = 24. A holder without
// width keeps scale 1, which avoids a division by zero.
void InnerReflectionModule::LayoutDescription()
{
    if (!m_descHolder)
        return;
    m_descHolder->setScale(1);
    const qreal design = m_descHolder->localBounds().width();
    const qreal sc = design > 0 ? GlobalVarContainer::ScreenW * kDescWidthShare / design : 1;
    m_descHolder->setScale(sc);
    m_descHolder->setPos(kDescX, ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this)) + kDescBelowHeader * sc);
}

// The picker starts at this height, so the value is right only after LayoutDescription has run for
// the current text and window.
qreal InnerReflectionModule::DescBottom() const
{
    return m_descHolder ? m_descHolder->y() + m_descHolder->height() : ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
}

void InnerReflectionModule::FitCovers()
{
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal h = GlobalVarContainer::ScreenH;
    const qreal hh = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
    ReadingScreenFrame::FitCover(m_backdrop, hh, h - hh - ReadingScreenFrame::kCoverGap, w / kCoverTextDesign);
    ReadingScreenFrame::FitCover(m_cover, hh, h, w / kCoverTextDesign);
}

void InnerReflectionModule::SetCoverDetail(const QString &text)
{
    ReadingScreenFrame::SetCoverText(m_cover, QStringLiteral("detail_txt"), text);
    // Refitted after the text is set, so that the fit works with the new text.
    FitCovers();
}

void InnerReflectionModule::SetCoverProgress(const QString &text)
{
    ReadingScreenFrame::SetCoverText(m_cover, QStringLiteral("prog_txt"), text);
    FitCovers();
}

// Brings the cover back to a known state for a new reading or a failure message, whether it is off
// the display, faded or already showing.
void InnerReflectionModule::ShowReadingCover(const QString &detail)
{
    if (!m_cover)
        return;
    // A fade still running from the last reading would go on lowering the alpha set below.
    Tween::killTweensOf(m_cover);
    m_cover->setAlpha(1);
    m_cover->setVisible(true);
    // Inserted at the header's index, so it lies just below the header and the close button stays
    // usable. A cover already on this screen keeps its place.
    if (m_cover->parentObject() != this)
        addChildAt(m_cover, childIndex(findPart(QStringLiteral("header"))));
    SetCoverProgress(QString());
    SetCoverDetail(detail);
}

// The screen can end while any of the four replies is awaited, so all four handlers are taken off.
void InnerReflectionModule::ReleaseService()
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &InnerReflectionModule::onReportsLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &InnerReflectionModule::onStored);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &InnerReflectionModule::onReadingLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &InnerReflectionModule::onClosingLoaded);
}

void InnerReflectionModule::Fail(const QString &message)
{
    // The cover says why and stays; nothing more is sent; the close button leaves the screen.
    DebugLog::write(QStringLiteral("Inner reflection: ") + message);
    // onGetReport checks this flag and starts no reading after a failure.
    m_failed = true;
    ReleaseService();
    ShowReadingCover(message);
}

// Called at the start, after a cancel, and after closing a reading that has no list behind it.
// Asking again each time makes the list follow what the service holds now.
void InnerReflectionModule::GetEarlierReadings()
{
    if (!m_user)
        return;
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &InnerReflectionModule::onReportsLoaded);
    PhpUtility::GetReflectionReports(m_user->ID);
}

void InnerReflectionModule::onReportsLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &InnerReflectionModule::onReportsLoaded);
    if (PhpUtility::myXML.transportFailed()) {
        Fail(ProfileModule::SERVICE_UNREACHABLE);
        return;
    }
    const QVariantList entries = Entries(PhpUtility::myXML.items());
    TextField *desc = ReadingScreenFrame::Text(m_descHolder, QStringLiteral("desc_txt"));
    // With nothing to list, the picker opens directly with the first-time description.
    if (entries.isEmpty()) {
        if (desc)
            desc->setText(FIRST_DESCRIPTION);
        // Laid out after the text is set, because the scale depends on the holder's width.
        LayoutDescription();
        OpenPicker();
        return;
    }
    // The description stays hidden behind the list; its text is prepared here for the moment
    // OpenPicker shows it.
    m_descHolder->setVisible(false);
    if (desc)
        desc->setText(NEXT_DESCRIPTION);
    LayoutDescription();
    addChild(m_btnNew);
    // Added but hidden: its height is needed for the list's room below, while its place is known
    // only once the list has loaded.
    m_btnNew->setVisible(false);
    m_btnNew->setX(kListX);
    const qreal hh = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
    delete m_list;
    // The list gets what is left of the window: with a height of 1000, a header of 100 and a
    // button of 40, that is 1000 - 100 - 170 - 40 = 690.
    m_list = new SimpleList(entries, GlobalVarContainer::ScreenH - hh - kListRoom - m_btnNew->height(), this);
    m_list->setObjectName(QStringLiteral("SimpleList"));
    m_list->setPos(kListX, hh + kListBelowHeader);
    // Both listeners are attached before LoadList, so that a list that loads at once is still
    // noticed.
    m_list->addEventListener(CV_Event::LIST_LOADED, this, &InnerReflectionModule::onListLoaded);
    m_list->addEventListener(CV_Event::GET_REPORT, this, &InnerReflectionModule::onGetReport);
    m_list->LoadList();
}

void InnerReflectionModule::onListLoaded(Event &)
{
    if (!m_list)
        return;
    m_list->removeEventListener(CV_Event::LIST_LOADED, this, &InnerReflectionModule::onListLoaded);
    m_list->PlaceButtonBelow(m_btnNew, kButtonBelowList, kButtonAboveFoot);
    m_btnNew->setVisible(true);
    m_btnNew->setButtonMode(true);
    // Attached once per loaded list and taken off in onNewReading, so one tap does not open the
    // picker twice.
    m_btnNew->addEventListener(MouseEvent::CLICK, this, &InnerReflectionModule::onNewReading);
}

void InnerReflectionModule::onGetReport(Event &)
{
    // Ignores a choice while a reading is showing or after a failure.
    if (!m_list || REPORT_SHOWING || m_failed)
        return;
    const QList<int> picks = InnerReflectionPlan::ParsePicks(m_list->SelectedUser.toMap().value(QStringLiteral("numbers")).toString());
    if (picks.isEmpty())
        return;
    // The list and its button leave the display until this reading is closed.
    m_list->setVisible(false);
    // The list is hidden, not deleted, so onCloseTap can bring it back without a new request.
    m_btnNew->setVisible(false);
    ShowReadingCover(QStringLiteral("Loading Readings"));
    PickedArray = picks;
    // This reading came from the service's list, so it is built directly, without the storing
    // request that onPicked sends.
    BuildReading();
}

void InnerReflectionModule::onNewReading(Event &)
{
    m_btnNew->removeEventListener(MouseEvent::CLICK, this, &InnerReflectionModule::onNewReading);
    // Only leaves the display here; OpenPicker deletes it.
    if (m_list)
        removeChild(m_list);
    m_btnNew->setVisible(false);
    OpenPicker();
}

// The order of the addChild calls is the stacking order: backdrop, description, picker, and the
// cancel button on top.
void InnerReflectionModule::OpenPicker()
{
    FitCovers();
    addChild(m_backdrop);
    addChild(m_descHolder);
    m_descHolder->setVisible(true);
    addChild(m_picker);
    // The picker is placed below the description, which must already have its text and scale.
    m_picker->init(DescBottom());
    // The picker can be opened again after a cancel; the flag keeps the resize listener from being
    // added a second time.
    if (!m_followResizes) {
        m_followResizes = true;
        if (Stage *stage = GlobalVarContainer::MainStage)
            stage->addEventListener(Stage::RESIZE, this, &InnerReflectionModule::onStageResize);
    }
    // A later return to the list asks for it anew.
    if (m_list) {
        // The object lives until control returns to the event loop, but m_list is cleared at once.
        // onCloseTap reads the null as "no list to go back to".
        m_list->deleteLater();
        m_list = nullptr;
    }
    PickedArray.clear();
    addChild(m_btnCancel);
    m_btnCancel->setVisible(true);
    m_btnCancel->setButtonMode(true);
    m_btnCancel->setPos(GlobalVarContainer::ScreenW - m_btnCancel->width() - kCancelMargin,
                        GlobalVarContainer::ScreenH - m_btnCancel->height() - kCancelMargin);
    m_btnCancel->addEventListener(MouseEvent::CLICK, this, &InnerReflectionModule::onCancel);
}

void InnerReflectionModule::onCancel(Event &)
{
    m_btnCancel->removeEventListener(MouseEvent::CLICK, this, &InnerReflectionModule::onCancel);
    m_picker->Disarm();
    // Takes off only the parts that are on this screen now; they are kept for the next opening of
    // the picker.
    for (DisplayObject *o : {static_cast<DisplayObject *>(m_btnCancel.data()), static_cast<DisplayObject *>(m_backdrop.data()),
                             static_cast<DisplayObject *>(m_picker.data())})
        if (o && o->parentObject() == this)
            removeChild(o);
    m_descHolder->setVisible(false);
    GetEarlierReadings();
}

void InnerReflectionModule::onPicked(Event &)
{
    // Copied into the module because the build and the storing request both work from this list.
    PickedArray = m_picker->PickedArray;
    m_btnCancel->removeEventListener(MouseEvent::CLICK, this, &InnerReflectionModule::onCancel);
    for (DisplayObject *o : {static_cast<DisplayObject *>(m_btnCancel.data()), static_cast<DisplayObject *>(m_picker.data())})
        if (o && o->parentObject() == this)
            removeChild(o);
    ShowReadingCover(QStringLiteral("Loading Readings"));
    if (m_backdrop && m_backdrop->parentObject() == this)
        removeChild(m_backdrop);
    QVariantList picks;
    for (const int p : std::as_const(PickedArray))
        picks << p;
    // The pick is stored first and the reading starts after the reply. Both requests answer with
    // the same event, so running them together would mix up their replies.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &InnerReflectionModule::onStored);
    PhpUtility::AddReflectionReport(picks, m_user->ID);
}

void InnerReflectionModule::onStored(Event &)
{
    // The store's reply is not read: the reading is built whatever it says.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &InnerReflectionModule::onStored);
    BuildReading();
}

// The common start for a stored and a new reading. The count and texts are reset, otherwise a
// second reading on this screen would be appended to the first.
void InnerReflectionModule::BuildReading()
{
    plan = InnerReflectionPlan::Make(PickedArray);
    loadCnt = 0;
    ReadingTexts.clear();
    m_closing.clear();
    // Checked before the first request, because GetNextReading indexes the plan's arrays without a
    // check of its own.
    if (!plan.isValid()) {
        Fail(QStringLiteral("This reading could not be prepared: its numbers are not nine digits 1 to 9."));
        return;
    }
    GetNextReading();
}

void InnerReflectionModule::GetNextReading()
{
    m_descHolder->setVisible(false);
    // loadCnt counts the texts already received, so the request now starting is one higher: with 3
    // received the cover shows 4 as the current step.
    SetCoverProgress(QStringLiteral("%1/%2").arg(loadCnt + 1).arg(plan.TotalSteps));
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &InnerReflectionModule::onReadingLoaded);
    // RefArray and ResultsArray run in parallel; the same index in both describes one request.
    PhpUtility::GetReadings(plan.RefArray.at(loadCnt), plan.ResultsArray.at(loadCnt));
}

void InnerReflectionModule::onReadingLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &InnerReflectionModule::onReadingLoaded);
    if (PhpUtility::myXML.transportFailed()) {
        Fail(ProfileModule::SERVICE_UNREACHABLE);
        return;
    }
    ++loadCnt;
    SetCoverProgress(QStringLiteral("%1/%2").arg(loadCnt).arg(plan.TotalSteps));
    // Whatever text comes back is appended, even an empty one, so that entry k still belongs to
    // request k. Blocks relies on this to put the plan's headings after the right texts.
    ReadingTexts << PhpUtility::myXML.firstItemText(QStringLiteral("desc"));
    // More texts are requested until the plan's count is reached; the closing text then follows
    // with a handler of its own.
    if (loadCnt < plan.requestCount()) {
        GetNextReading();
        return;
    }
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &InnerReflectionModule::onClosingLoaded);
    PhpUtility::GetMasterIR(plan.MasterSum);
}

void InnerReflectionModule::onClosingLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &InnerReflectionModule::onClosingLoaded);
    if (PhpUtility::myXML.transportFailed()) {
        Fail(ProfileModule::SERVICE_UNREACHABLE);
        return;
    }
    m_closing = PhpUtility::myXML.firstItemText(QStringLiteral("desc"));
    const QList<ChapterIntroPtr> &chapters = GlobalVarContainer::ALL_CHAPTERS;
    // Missing chapters are only logged, unlike a transport failure: the texts are still worth
    // showing without their headings.
    if (!InnerReflectionDocument::HasChapters(chapters))
        DebugLog::write(QStringLiteral("Inner reflection: chapters missing; their headings stay empty"));
    const QStringList blocks = InnerReflectionDocument::Blocks(plan, chapters, ReadingTexts, m_closing,
                                                               m_user->GetProfileName());
    html = InnerReflectionDocument::Document(chapters, blocks, GlobalVarContainer::IS_DROID);
    ShowReading();
}

void InnerReflectionModule::ShowReading()
{
    // From here on the close button closes the reading instead of the screen.
    REPORT_SHOWING = true;
    // A view left from an earlier reading is deleted first; CloseWebview only disposes of it.
    delete m_htmlLoader;
    m_htmlLoader = new WebView(this);
    if (GlobalVarContainer::MainStage)
        m_htmlLoader->attach(GlobalVarContainer::MainStage.data());
    m_htmlLoader->loadString(html);
    // The callback runs a second later, when the reading may already be closed. The QPointer
    // covers a deleted cover, and REPORT_SHOWING keeps a closed reading's view from being placed.
    QPointer<Sprite> cover = m_cover;
    Tween::to(cover, "alpha", 0, kFadeMs)->onComplete(this, [this, cover] {
        if (cover && cover->parentObject() == this)
            removeChild(cover);
        if (m_htmlLoader && REPORT_SHOWING) {
            const qreal hh = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
            m_htmlLoader->setRect(QRectF(0, hh, GlobalVarContainer::ScreenW, GlobalVarContainer::ScreenH - hh));
        }
    });
}

void InnerReflectionModule::onStageResize(Event &)
{
    if (m_closed)
        return;
    // Must come before the picker is placed, because DescBottom depends on the new header height
    // and description scale.
    SetupScreen();
    if (m_picker && m_picker->parentObject() == this)
        m_picker->Place(DescBottom());
    if (m_btnCancel && m_btnCancel->parentObject() == this)
        m_btnCancel->setPos(GlobalVarContainer::ScreenW - m_btnCancel->width() - kCancelMargin,
                            GlobalVarContainer::ScreenH - m_btnCancel->height() - kCancelMargin);
}

void InnerReflectionModule::onCloseTap(Event &)
{
    if (m_closed)
        return;
    // With a reading showing, the tap only goes back one step; the screen itself stays open.
    if (REPORT_SHOWING) {
        REPORT_SHOWING = false;
        CloseWebview();
        // The tap came during the fade: the tween is stopped and the cover removed here, so it
        // does not stay over the list.
        if (m_cover && m_cover->parentObject() == this) {
            Tween::killTweensOf(m_cover);
            removeChild(m_cover);
        }
        // A list still present means the reading was opened from it, so it is shown again. After a
        // new pick OpenPicker has deleted it, and the earlier readings are requested afresh.
        if (m_list) {
            m_list->setVisible(true);
            bringToTop(m_list);
            m_btnNew->setVisible(true);
            bringToTop(m_btnNew);
        } else {
            GetEarlierReadings();
        }
        return;
    }
    // Set before the clean-up, so that a further tap or a resize does nothing.
    m_closed = true;
    m_btnClose->removeEventListener(MouseEvent::CLICK, this, &InnerReflectionModule::onCloseTap);
    ReleaseService();
    if (m_picker)
        m_picker->Disarm();
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeEventListener(Stage::RESIZE, this, &InnerReflectionModule::onStageResize);
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}

// A disposed view is left alone, so a second call does nothing; the object itself is deleted by
// the next ShowReading or with the module.
void InnerReflectionModule::CloseWebview()
{
    if (m_htmlLoader && !m_htmlLoader->isDisposed())
        m_htmlLoader->dispose();
}
