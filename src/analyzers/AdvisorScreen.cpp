/*
 * Takes a name analyzer's screen from the history request through the list or the entry panel to
 * the cover and the document. GetHistory() leads to onHistory(), and taps and Enter lead to
 * onRowChosen(), onNewReport(), getReport() and onCancel(), where the derived screen picks the
 * next step with the protected helpers. m_enterArmed gates both Enter and the report button,
 * m_newArmed gates "Get New Report", and m_closed stops the handlers that would start new work.
 * The service client and the stage are shared, so listeners on them are taken off at close and
 * again in the destructor.
 */
#include "AdvisorScreen.h"

#include "AppRoot.h"
#include "GlobalDisplayUtilities.h"
#include "AnalyzerFields.h"
#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "KeyboardEvent.h"
#include "LayoutAsset.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "MouseEvent.h"
#include "ReadingScreenFrame.h"
#include "Stage.h"
#include "TextField.h"
#include "TextFit.h"
#include "Tween.h"
#include "User.h"

#include <QEasingCurve>

namespace {

constexpr qreal kCloseFromRight = 5;
constexpr qreal kPanelDesignWidth = 640;
constexpr qreal kButtonGap = 16;
constexpr qreal kTitleGap = 16; // header units between the title and the close button
constexpr qreal kListShare = 0.8; // the list's rows are 80 % of the stage width

// Starts hidden; ShowEntry() makes it visible. With mouse children off, a click lands on the
// button itself and not on a part of its symbol.
Sprite *actionButton(const QString &name, int frame, DisplayObject *parent)
{
    Sprite *b = LayoutAsset::create(QStringLiteral("AdvisorReportButton"), parent);
    b->setObjectName(name);
    b->gotoAndStop(frame);
    b->setMouseChildren(false);
    b->setButtonMode(true);
    b->setVisible(false);
    return b;
}

} // namespace

AdvisorScreen::AdvisorScreen(const QString &title, int entryFrame, const QString &help, const QString &restriction,
                             qreal buttonBelowList, const QString &pageView, DisplayObject *parent)
    : Sprite(parent), m_user(GlobalVarContainer::USER), m_title(title), m_buttonBelowList(buttonBelowList)
{
    LayoutAsset::build(this, QStringLiteral("Name_Analyzer_Module"));
    setObjectName(QStringLiteral("Name_Analyzer_Module"));

    m_fields = findPart(QStringLiteral("reportFields"));
    if (m_fields) {
        m_fields->gotoAndStop(entryFrame);
        m_fields->setVisible(false);
    }
    if (TextField *name = nameField()) {
        name->setRestrict(restriction);
        name->setMaxChars(AnalyzerFields::kNameMaxChars);
    }
    if (TextField *desc = helpField())
        desc->setHtmlText(help);
    m_message = new TimedMessage(m_fields ? m_fields->textPart(QStringLiteral("mssg_txt")) : nullptr, this);

    m_btnClose = ReadingScreenFrame::AddClose(this);
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &AdvisorScreen::onCloseTap);

    m_btnReport = actionButton(QStringLiteral("btn_report"), 1, this);
    m_btnReport->addEventListener(MouseEvent::CLICK, this, &AdvisorScreen::onReportTap);
    m_btnCancel = actionButton(QStringLiteral("btn_cancelAdd"), 2, this);
    m_btnCancel->addEventListener(MouseEvent::CLICK, this, &AdvisorScreen::onCancelTap);
    m_btnNew = new BtnBasic(QStringLiteral("Get New Report"), 0, 1, 24, false, this);
    m_btnNew->setObjectName(QStringLiteral("btn_newReport"));
    m_btnNew->setVisible(false);
    m_btnNew->addEventListener(MouseEvent::CLICK, this, &AdvisorScreen::onNewTap);

    m_cover = LayoutAsset::create(QStringLiteral("LoadingCover"), this);
    m_cover->setObjectName(QStringLiteral("cover"));
    // The cover is looked up at each call and not captured, because ShowDocument() deletes it
    // after the fade.
    ReadingScreenFrame::NoticeRetries(this, [this] { return m_cover.data(); }, [this](const QString &t) { SetCoverDetail(t); });
    m_cover->setVisible(false);

    // Must come after the buttons are made: the layout uses them without a null check.
    Layout();
    if (Stage *stage = GlobalVarContainer::MainStage) {
        stage->addEventListener(Stage::RESIZE, this, &AdvisorScreen::onStageResize);
        stage->addEventListener(KeyboardEvent::KEY_DOWN, this, &AdvisorScreen::onKeyDown);
    }
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(pageView);
}

// Also covers a screen destroyed without a close tap: a listener or tween left behind would call
// into a deleted object.
AdvisorScreen::~AdvisorScreen()
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AdvisorScreen::onNameReportsLoaded);
    if (m_cover)
        Tween::killTweensOf(m_cover);
    if (Stage *stage = GlobalVarContainer::MainStage) {
        stage->removeEventListener(Stage::RESIZE, this, &AdvisorScreen::onStageResize);
        stage->removeEventListener(KeyboardEvent::KEY_DOWN, this, &AdvisorScreen::onKeyDown);
    }
}

DisplayObject *AdvisorScreen::header() const
{
    return ReadingScreenFrame::HeaderOf(this);
}

TextField *AdvisorScreen::nameField() const
{
    return m_fields ? qobject_cast<TextField *>(m_fields->findPart(QStringLiteral("title_txt"))) : nullptr;
}

TextField *AdvisorScreen::helpField() const
{
    return m_fields ? qobject_cast<TextField *>(m_fields->findPart(QStringLiteral("desc_txt"))) : nullptr;
}

// The close button is placed first because the title's room is measured from it: with the button
// at 940 and the title at 20, the title gets 940 - 16 - 20 = 904.
void AdvisorScreen::FitHeader()
{
    ReadingScreenFrame::FitHeader(this, m_title, kHeaderTint);
    ReadingScreenFrame::PlaceClose(m_btnClose, kCloseFromRight);
    // A long title is made smaller rather than run under the close button.
    if (TextField *title = ReadingScreenFrame::Text(header(), QStringLiteral("title_txt")))
        TextFit::ShrinkToWidth(title, m_btnClose->x() - kTitleGap - title->x());
}

// The order matters: the panel's room ends at the report button, so the buttons must be placed
// before the panel.
void AdvisorScreen::Layout()
{
    FitHeader();
    LayoutButtons();
    LayoutPanel();
    FitCover();
}

void AdvisorScreen::LayoutButtons()
{
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal h = GlobalVarContainer::ScreenH;
    // On a 400 x 800 stage 3 % of the height is 24 and 7.5 % of the shorter side is 30, so the
    // buttons are 30 high. The first term wins only when the height is more than 2.5 times the
    // width.
    const qreal bh = qMax(h * kButtonHeight, kActionMinShare * qMin(w, h));
    GlobalUtilities::ScaleToHeight(m_btnReport, bh);
    GlobalUtilities::ScaleToHeight(m_btnCancel, bh);
    GlobalUtilities::ScaleToHeight(m_btnNew, qMax(h * kButtonHeight, kTextButtonMinHeight));
    // Positions use the scaled sizes, so they follow the ScaleToHeight calls; the cancel button
    // hangs on the report button's place.
    m_btnReport->setPos(w - m_btnReport->width() - kMargin, h - m_btnReport->height() - kMargin);
    m_btnCancel->setPos(m_btnReport->x() - kButtonGap - m_btnCancel->width(), m_btnReport->y());
}

void AdvisorScreen::LayoutPanel()
{
    if (!m_fields)
        return;
    // As wide as the stage less 60, unless its help text would then run under the buttons: then
    // smaller, centred, so that every line stays on the screen.
    const qreal w = GlobalVarContainer::ScreenW;
    const qreal top = ReadingScreenFrame::HeaderHeight(header()) + kMargin;
    const qreal room = m_btnReport->y() - kMargin - top;
    // Back to scale 1 so that height() gives the natural height and not one shrunk by an earlier
    // call.
    m_fields->setScale(1);
    const qreal naturalH = m_fields->height();
    // On a 700 wide stage the scale is (700 - 60) / 640 = 1. If the panel is then 900 high with
    // room for 600, it drops to 0.67 and x becomes about 137. The floor of 0.1 also catches room
    // that is zero or negative, and the test of naturalH avoids a division by zero.
    qreal s = (w - kPanelSides) / kPanelDesignWidth;
    if (naturalH > 0 && naturalH * s > room)
        s = qMax<qreal>(0.1, room / naturalH);
    m_fields->setScale(s);
    m_fields->setPos((w - kPanelDesignWidth * s) / 2, top);
}

void AdvisorScreen::FitCover()
{
    if (!m_cover)
        return;
    const qreal hh = ReadingScreenFrame::HeaderHeight(header());
    ReadingScreenFrame::FitCover(m_cover, hh, GlobalVarContainer::ScreenH - hh - ReadingScreenFrame::kCoverGap,
                                 GlobalVarContainer::ScreenW / kCoverTextDesign);
}

void AdvisorScreen::GetHistory()
{
    if (!m_user)
        return;
    // Listens before asking, so that even an immediate reply is heard.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &AdvisorScreen::onNameReportsLoaded);
    PhpUtility::GetNameReports(m_user->ID);
}

void AdvisorScreen::onNameReportsLoaded(Event &)
{
    // One reply only: the event comes from the shared client, and a listener left on would take a
    // later request's reply for the history.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AdvisorScreen::onNameReportsLoaded);
    if (m_closed)
        return;
    // A failed transport must not look like an empty history, which onHistory() takes as a first
    // use.
    if (PhpUtility::myXML.transportFailed()) {
        Fail(ReadingScreenFrame::SERVICE_UNREACHABLE);
        return;
    }
    onHistory(PhpUtility::myXML.items());
}

// A missing or non-numeric report_type reads as 0, so such a row matches only when 0 is asked for.
QList<QDomElement> AdvisorScreen::RowsOfType(const QList<QDomElement> &items, int reportType)
{
    QList<QDomElement> rows;
    for (const QDomElement &item : items)
        if (item.firstChildElement(QStringLiteral("report_type")).text().trimmed().toInt() == reportType)
            rows << item;
    return rows;
}

void AdvisorScreen::ShowEntry(bool withCancel)
{
    m_panelHasCancel = withCancel;
    if (m_fields) {
        // Laid out anew at each showing, since a resize while the panel was hidden did not move
        // it.
        LayoutPanel();
        m_fields->setVisible(true);
    }
    m_btnReport->setVisible(true);
    m_btnCancel->setVisible(withCancel);
    m_enterArmed = true;
    if (TextField *name = nameField())
        name->takeFocus();
}

void AdvisorScreen::HideEntry()
{
    HideEntryButtons();
    if (m_fields)
        m_fields->setVisible(false);
    // Disarmed along with the panel; otherwise Enter would still ask for a report from a name
    // field nobody can see.
    m_enterArmed = false;
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->clearKeyboardFocus();
}

void AdvisorScreen::HideEntryButtons()
{
    m_btnReport->setVisible(false);
    m_btnCancel->setVisible(false);
}

// The room left for the rows: with a stage 800 high, a header of 60 and a button of 40, 800 - 60 -
// 170 - 40 = 530.
qreal AdvisorScreen::ListHeight() const
{
    return GlobalVarContainer::ScreenH - ReadingScreenFrame::HeaderHeight(header()) - kListRoom - m_btnNew->height();
}

// Replaces any list shown before and holds the new one until DropList() deletes it.
void AdvisorScreen::ShowList(HistoryList *list)
{
    DropList();
    m_list = list;
    m_list->setObjectName(QStringLiteral("pList"));
    // Taking the cover's index puts the list just beneath it, so a visible cover still hides the
    // list.
    addChildAt(m_list, childIndex(m_cover));
    const qreal w = GlobalVarContainer::ScreenW;
    // The 20 % left over is split between both sides: on a stage 1000 wide the list starts at 100.
    m_list->setPos(w * (1 - kListShare) / 2, ReadingScreenFrame::HeaderHeight(header()) + kMargin);
    m_btnNew->setX(m_list->x());
    // Unarmed until onListLoaded(), when the list's height is known and the button gets its place.
    ShowNewReportButton(false);
    m_list->addEventListener(CV_Event::LIST_LOADED, this, &AdvisorScreen::onListLoaded);
    m_list->addEventListener(CV_Event::GET_REPORT, this, &AdvisorScreen::onListRow);
    m_list->LoadList();
}

void AdvisorScreen::onListLoaded(Event &)
{
    if (!m_list)
        return;
    m_list->removeEventListener(CV_Event::LIST_LOADED, this, &AdvisorScreen::onListLoaded);
    const qreal h = GlobalVarContainer::ScreenH;
    // A list that scrolls fills its room, so the button sits at the foot of the stage; a shorter
    // one has it right below its last row.
    if (m_list->SCROLLING)
        m_btnNew->setY(h - m_btnNew->height() - kButtonAboveFoot);
    else
        m_btnNew->setY(m_list->y() + m_list->height() + m_buttonBelowList);
    ShowNewReportButton(true);
}

void AdvisorScreen::ShowNewReportButton(bool armed)
{
    m_btnNew->setVisible(true);
    m_btnNew->setButtonMode(armed);
    m_newArmed = armed;
}

void AdvisorScreen::DropList()
{
    if (!m_list)
        return;
    m_list->removeEventListener(CV_Event::LIST_LOADED, this, &AdvisorScreen::onListLoaded);
    m_list->removeEventListener(CV_Event::GET_REPORT, this, &AdvisorScreen::onListRow);
    if (m_list->parentObject() == this)
        removeChild(m_list);
    // Deleted later because onListRow() gets here from inside the list's own event. The pointer is
    // cleared at once, as the QPointer would stay set until the deletion.
    m_list->deleteLater();
    m_list = nullptr;
}

void AdvisorScreen::onListRow(Event &)
{
    if (m_closed || !m_list)
        return;
    // Copied out first, since DropList() below gives up the list that holds it.
    const QVariant entry = m_list->SelectedUser;
    m_list->removeEventListener(CV_Event::GET_REPORT, this, &AdvisorScreen::onListRow);
    m_newArmed = false;
    m_btnNew->setButtonMode(false);
    m_btnNew->setVisible(false);
    HideEntry();
    // The cover is up before onRowChosen(), so that the derived screen can set its texts or fail
    // on it.
    ShowCover();
    DropList();
    onRowChosen(entry);
}

void AdvisorScreen::onNewTap(Event &)
{
    if (m_closed || !m_newArmed)
        return;
    // Disarmed before the call, so a second tap does nothing until ShowNewReportButton(true).
    m_newArmed = false;
    m_btnNew->setButtonMode(false);
    m_btnNew->setVisible(false);
    onNewReport();
}

// Neither this nor onKeyDown() disarms; a getReport() that must not run twice has to call
// setEnterArmed(false) or HideEntry() itself.
void AdvisorScreen::onReportTap(Event &)
{
    if (!m_closed && m_btnReport->isVisible() && m_enterArmed)
        getReport();
}

void AdvisorScreen::onCancelTap(Event &)
{
    if (m_closed || !m_btnCancel->isVisible())
        return;
    HideEntry();
    // The button comes back unarmed; taps on it are ignored until onCancel() or a later step arms
    // it.
    ShowNewReportButton(false);
    onCancel();
}

// The listener is on the stage, so Enter counts wherever the focus is, as long as the entry is
// armed.
void AdvisorScreen::onKeyDown(Event &event)
{
    auto *key = dynamic_cast<KeyboardEvent *>(&event);
    if (m_closed || !m_enterArmed || !key || key->keyCode != KeyboardEvent::ENTER)
        return;
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->clearKeyboardFocus();
    getReport();
}

void AdvisorScreen::ShowCover()
{
    if (!m_cover)
        return;
    // A fade still running would go on lowering the alpha set here.
    Tween::killTweensOf(m_cover);
    m_cover->setDrawingCached(false); // its texts change with every answer
    m_cover->setAlpha(1);
    m_cover->setVisible(true);
    // Over the panel, the list and the buttons; it starts below the header, so the close
    // button stays in reach.
    bringToTop(m_cover);
    FitCover();
}

void AdvisorScreen::RemoveCover()
{
    if (!m_cover)
        return;
    Tween::killTweensOf(m_cover);
    m_cover->setVisible(false);
}

void AdvisorScreen::SetCoverDetail(const QString &text)
{
    // The field takes HTML, so the text is escaped: "a < b" goes in as "a &lt; b" and shows as
    // typed.
    if (TextField *t = ReadingScreenFrame::Text(m_cover, QStringLiteral("detail_txt")))
        t->setHtmlText(text.toHtmlEscaped());
    // Fitted again because the new text can change the size of the cover's contents.
    FitCover();
}

void AdvisorScreen::SetCoverProgress(const QString &text)
{
    if (TextField *t = ReadingScreenFrame::Text(m_cover, QStringLiteral("prog_txt")))
        t->setHtmlText(text.toHtmlEscaped());
    FitCover();
}

void AdvisorScreen::Fail(const QString &message)
{
    // Listeners go first, so that a late reply cannot carry on the flow or write over the message.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AdvisorScreen::onNameReportsLoaded);
    ReleaseService();
    m_enterArmed = false;
    ShowCover();
    SetCoverDetail(message);
    SetCoverProgress(QString());
}

void AdvisorScreen::ShowDocument(const QString &html)
{
    m_html = html;
    HideEntry();
    m_htmlLoader = new WebView(this);
    m_htmlLoader->setObjectName(QStringLiteral("htmlLoader"));
    if (GlobalVarContainer::MainStage)
        m_htmlLoader->attach(GlobalVarContainer::MainStage.data());
    m_htmlLoader->loadString(m_html, QStringLiteral("text/html"));
    // A guarded copy: if the cover is deleted before the callbacks run, they see null and not a
    // dangling pointer.
    QPointer<Sprite> cover = m_cover;
    ReadingScreenFrame::CacheCoverOnLoad(this, m_htmlLoader, [cover] { return cover.data(); });
    Tween::to(cover, "alpha", 0, kFadeMs)->setEasing(QEasingCurve::OutQuint)->onComplete(this, [this, cover] {
        // A close stops the fade (it kills this tween), so this never reaches a disposed view.
        if (m_closed)
            return;
        if (cover) {
            // Off the screen at once, deleted on a later turn; from then on m_cover is null, which
            // is why the cover's methods test it.
            removeChild(cover);
            cover->deleteLater();
        }
        // Set only after the fade of 1000 ms, so documentShown() is still false while the document
        // loads behind the cover.
        m_shown = true;
        if (m_htmlLoader && !m_htmlLoader->isDisposed())
            ReadingScreenFrame::PlaceWebView(m_htmlLoader, header());
    });
}

void AdvisorScreen::onStageResize(Event &)
{
    if (m_closed)
        return;
    // The frame and the cover follow; the list, the panel, the buttons and the document keep
    // the layout they were given.
    FitHeader();
    FitCover();
}

void AdvisorScreen::onCloseTap(Event &)
{
    if (m_closed)
        return;
    // Set before anything else, so that a handler still reached during the teardown returns early.
    m_closed = true;
    m_enterArmed = false;
    m_btnClose->removeEventListener(MouseEvent::CLICK, this, &AdvisorScreen::onCloseTap);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AdvisorScreen::onNameReportsLoaded);
    ReleaseService();
    if (m_cover)
        Tween::killTweensOf(m_cover);
    if (m_list)
        m_list->removeEventListener(CV_Event::GET_REPORT, this, &AdvisorScreen::onListRow);
    if (Stage *stage = GlobalVarContainer::MainStage) {
        stage->removeEventListener(Stage::RESIZE, this, &AdvisorScreen::onStageResize);
        stage->removeEventListener(KeyboardEvent::KEY_DOWN, this, &AdvisorScreen::onKeyDown);
    }
    // Sent last: a listener may let go of the screen, so nothing here may touch it afterwards.
    dispatchEvent(CV_Event(CV_Event::CLOSE_MODULE));
}

// Not part of onCloseTap(): a close tap leaves the web view in place until this is called.
void AdvisorScreen::CloseWebview()
{
    ReadingScreenFrame::DisposeWebView(m_htmlLoader);
}
