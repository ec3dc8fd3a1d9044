/*
 * Runs the screen around a relationship reading: it loads the earlier partners, lets the user pick
 * one or enter a new one through a four-panel form, then hands over to the subclass's StartChain
 * and displays the document that comes back. m_state tells the handlers whether they may act,
 * while m_closed and m_failed keep a late document off the screen. Both ways in set oUser before
 * StartChain; a listed partner gets there directly, a typed one after the service has answered the
 * request to store it. Buttons, list and cover move on and off the display, so several steps
 * depend on what is a child at that moment.
 */
#include "RelationshipFrame.h"

#include "AppRoot.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "EasyMonthSelector.h"
#include "GlobalUtilities.h"
#include "GlobalDisplayUtilities.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReadingScreenFrame.h"
#include "Settings.h"
#include "Stage.h"
#include "SystemBrowser.h"
#include "TextField.h"
#include "TextFit.h"
#include "Tween.h"
#include "User.h"

#include <QtMath>

namespace {

constexpr qreal kCloseAtBuild = 5;      // header units from the header's right end
constexpr qreal kButtonShare = 0.03;    // the foot buttons are 3 % of the stage height
constexpr qreal kButtonMinHeight = 48;  // ... but never too small to read or tap
constexpr qreal kTitleGap = 16;         // header units between the title and the close button
constexpr qreal kEdge = 20;             // the report button's distance from the right and foot
constexpr qreal kFormMargin = 60;       // the form is the stage width less 60
constexpr qreal kFormBelowHeader = 16;
constexpr qreal kFormAboveButtons = 16;
constexpr qreal kListX = 80;
constexpr qreal kListBelowHeader = 20;
constexpr qreal kListRoom = 170;
constexpr qreal kNewBelowList = 80;
constexpr qreal kNewAboveFoot = 15;
constexpr qreal kCoverTextDesign = 700;
constexpr int kFadeMs = 1000;
constexpr qreal kReviewNameRoom = 360;
constexpr qreal kReviewDateRoom = 160;

// The panels in the order of PartnerForm::Panel.
const char *const kPanels[] = {"setup_fields", "birth_fields", "current_fields", "review_fields"};

// The fields the form restricts.
struct FieldRule
{
    const char *path;
    const char *restrict;
    int maxChars;
};
const FieldRule kFieldRules[] = {
    {"birth_fields/day_txt", "0-9", 2},
    {"birth_fields/year_txt", "0-9", 4},
};

const QString kBirthTitle = QStringLiteral(
    "<b>BIRTH NAME:</b> exactly as on the birth certificate, even if not used now. "
    "No spaces, hyphens, other characters or suffixes such as Jr. or III.");
const QString kCurrentTitle = QStringLiteral(
    "<b>CURRENT NAME:</b> the first and last name used every day in social settings. "
    "No professional or pen names, and no titles such as Dr. or Jr.");

qreal footButtonHeight()
{
    // The share takes over from a stage height of 1600, where 3 % is exactly 48: a height of 1000
    // gives 30 and is raised to 48, a height of 2000 gives 60.
    return qMax(GlobalVarContainer::ScreenH * kButtonShare, kButtonMinHeight);
}

} // namespace

const QString &RelationshipFrame::GetNewReportLabel()
{
    static const QString s = QStringLiteral("Get New Report");
    return s;
}

RelationshipFrame::RelationshipFrame(const RelationshipReading &reading, NumerologyClock clock, DisplayObject *parent)
    : Sprite(parent), user(GlobalVarContainer::USER), m_reading(reading), m_clock(std::move(clock))
{
    LayoutAsset::build(this, QStringLiteral("Relationship_Report_Module"));
    setObjectName(QStringLiteral("Relationship_Report_Module"));

    m_webView = new WebView(this);
    if (GlobalVarContainer::MainStage)
        m_webView->attach(GlobalVarContainer::MainStage.data());

    m_btnClose = ReadingScreenFrame::AddClose(this);
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &RelationshipFrame::closeReport);

    // The chain gets 0 or 1: a report type of 0 stays 0 and every other type becomes 1.
    m_chain = new RelationshipChain(reading.reportType == 0 ? 0 : 1, this);
    connect(m_chain, &RelationshipChain::failed, this, [this] { Fail(SERVICE_UNREACHABLE); });

    m_btnReport = LayoutAsset::create(QStringLiteral("RelationshipReportButton"));
    m_btnReport->setObjectName(QStringLiteral("btn_report"));
    // This sets the QObject parent, which gives ownership, and not the display parent. The button
    // stays off the display until addChild puts it there; btn_new and the cover are handled the
    // same way.
    m_btnReport->QObject::setParent(this);
    m_btnReport->gotoAndStop(1);
    Arm(m_btnReport, &RelationshipFrame::getReport);

    // Left without a click handler here. onRelationshipsLoaded arms it when there is a list to
    // show, and the handlers take the listener off and put it back as the state changes.
    m_btnNew = new BtnBasic(GetNewReportLabel(), 0, 1, 24);
    m_btnNew->setObjectName(QStringLiteral("btn_new"));
    m_btnNew->QObject::setParent(this);

    m_cover = LayoutAsset::create(QStringLiteral("LoadingCover"));
    m_cover->setObjectName(QStringLiteral("cover"));
    // The cover is passed as a function and looked up at each use, because DestroyCover sets
    // m_cover to null and a pointer captured now would go stale.
    ReadingScreenFrame::NoticeRetries(this, [this] { return m_cover.data(); }, [this](const QString &t) { SetCoverDetail(t); });
    m_cover->QObject::setParent(this);

    m_form = findPart(QStringLiteral("reportFields"));
    SetupForm();

    m_picker = new EasyMonthSelector(this);
    m_picker->setVisible(false);
    m_picker->addEventListener(CV_Event::ITEM_SELECTED, this, &RelationshipFrame::onMonthSelected);
    if (DisplayObject *close = m_picker->findPart(QStringLiteral("btn_close")))
        Arm(close, &RelationshipFrame::CloseMonthPicker);
    m_white = LayoutAsset::create(QStringLiteral("BtnWhite"), this);
    m_white->setObjectName(QStringLiteral("BtnWhite"));
    m_white->setVisible(false);
    m_white->addEventListener(MouseEvent::MOUSE_DOWN, this, &RelationshipFrame::CloseMonthPicker);

    // Comes after the buttons, the cover and the form have been created, since it scales and
    // places all of them.
    SetupScreen();

    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->addEventListener(Stage::RESIZE, this, &RelationshipFrame::onStageResize);
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->TrackPage(reading.page);
    // Comes last, because the reply handler uses the form, both foot buttons and the state set up
    // above.
    getPurchases();
}

RelationshipFrame::~RelationshipFrame()
{
    // The service listeners are registered with PhpUtility and not with a part of this screen, so
    // they have to be taken off before the object goes.
    ReleaseService();
    if (Stage *stage = GlobalVarContainer::MainStage)
        stage->removeEventListener(Stage::RESIZE, this, &RelationshipFrame::onStageResize);
    // The parts off the display at this moment belong to nobody else on it.
    for (DisplayObject *o : {m_btnReport.data(), m_btnCancel.data(), static_cast<DisplayObject *>(m_btnNew.data()),
                             static_cast<DisplayObject *>(m_cover.data()), static_cast<DisplayObject *>(m_list.data())})
        if (o && !o->parentObject())
            delete o;
}

void RelationshipFrame::setTimerSource(TimerSource *source)
{
    if (m_message)
        m_message->setTimerSource(source);
}

// A null button is accepted, so the result of findPart can be passed straight in and an absent
// part is skipped. Each call adds a listener; code that arms a button again has removed the
// earlier one first. With press set, the handler runs on mouse down instead of on the full click.
void RelationshipFrame::Arm(DisplayObject *button, void (RelationshipFrame::*handler)(Event &), bool press)
{
    if (!button)
        return;
    button->setMouseChildren(false);
    button->setButtonMode(true);
    button->addEventListener(press ? MouseEvent::MOUSE_DOWN : MouseEvent::CLICK, this, handler);
}

TextField *RelationshipFrame::field(const QString &path) const
{
    return m_form ? m_form->textPart(path) : nullptr;
}

// The header, the close button, the foot buttons, the cover and the form.
void RelationshipFrame::SetupScreen()
{
    FitHeader(kCloseAtBuild);
    const qreal bh = footButtonHeight();
    // Both buttons are scaled before PlaceFootButtons, which works out the report button's
    // position from its width and height.
    GlobalUtilities::ScaleToHeight(m_btnReport, bh);
    GlobalUtilities::ScaleToHeight(m_btnNew, bh);
    PlaceFootButtons();
    FitCover();
    LayoutForm();
}

// The header with its title and tint, the close button `closeMargin` header units from its right
// end; a long title shrinks so that it ends before the close button.
void RelationshipFrame::FitHeader(qreal closeMargin)
{
    ReadingScreenFrame::FitHeader(this, m_reading.title, m_reading.tint);
    ReadingScreenFrame::PlaceClose(m_btnClose, closeMargin);
    // Follows PlaceClose because the room is measured up to the close button: with the button at x
    // 600 and the title at x 100, the title gets 600 - 16 - 100 = 484 units.
    if (TextField *title = ReadingScreenFrame::Text(ReadingScreenFrame::HeaderOf(this), QStringLiteral("title_txt")))
        if (m_btnClose)
            TextFit::ShrinkToWidth(title, m_btnClose->x() - kTitleGap - title->x());
}

void RelationshipFrame::PlaceFootButtons()
{
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;
    if (m_btnReport)
        m_btnReport->setPos(W - kEdge - m_btnReport->width(), H - kEdge - m_btnReport->height());
}

void RelationshipFrame::SetupForm()
{
    if (!m_form)
        return;
    m_message = new TimedMessage(field(QStringLiteral("error_txt")), this);
    for (const FieldRule &rule : kFieldRules)
        if (TextField *f = field(QLatin1String(rule.path))) {
            f->setRestrict(QLatin1String(rule.restrict));
            f->setMaxChars(rule.maxChars);
            f->setText(QString());
        }
    if (TextField *u = field(QStringLiteral("user_txt")))
        u->setText(user ? user->FULL_NAME_STRING.simplified() : QString()); // one blank between names
    for (const char *button : {"btn_next", "btn_prev"})
        if (TextField *label = field(QLatin1String(button) + QStringLiteral("/title_txt")))
            label->setText(QLatin1String(button) == QLatin1String("btn_next") ? QStringLiteral("Next") : QStringLiteral("Prev"));
    // Dimmed but still armed: a click on the first panel reaches onPrev, which stops there when
    // form.Prev() answers false.
    if (DisplayObject *prev = m_form->findPart(QStringLiteral("btn_prev")))
        prev->setAlpha(0.5);
    // Entry 0 of the month names; form.month uses the same count from 0.
    if (TextField *month = field(QStringLiteral("birth_fields/month_combo/title_txt")))
        month->setText(EasyMonthSelector::MonthNames().at(0));
    if (TextField *t = field(QStringLiteral("birth_fields/title_txt")))
        t->setHtmlText(kBirthTitle);
    if (TextField *t = field(QStringLiteral("birth_fields/sir_txt")))
        t->setText(QStringLiteral("Their Name At Birth"));
    if (TextField *t = field(QStringLiteral("current_fields/title_txt")))
        t->setHtmlText(kCurrentTitle);
    if (TextField *t = field(QStringLiteral("current_fields/sir_txt")))
        t->setText(QStringLiteral("The Name They Use Now"));
    if (TextField *t = field(QStringLiteral("current_fields/mssg_txt")))
        t->setText(QStringLiteral("* Always add current last name."));
    // No current middle name is taken: its parts are hidden.
    for (const char *p : {"mast", "middlename_int_txt", "mfield", "mname_title"})
        if (DisplayObject *o = m_form->findPart(QStringLiteral("current_fields/") + QLatin1String(p)))
            o->setVisible(false);

    Arm(m_form->findPart(QStringLiteral("btn_next")), &RelationshipFrame::onNext);
    Arm(m_form->findPart(QStringLiteral("btn_prev")), &RelationshipFrame::onPrev);
    Arm(m_form->findPart(QStringLiteral("setup_fields/btn_male")), &RelationshipFrame::onMale);
    Arm(m_form->findPart(QStringLiteral("setup_fields/btn_female")), &RelationshipFrame::onFemale);
    Arm(m_form->findPart(QStringLiteral("birth_fields/month_combo")), &RelationshipFrame::onMonthSelect, true);
    for (const char *panel : {"setup_fields", "birth_fields", "current_fields"})
        Arm(m_form->findPart(QLatin1String(panel) + QStringLiteral("/btn_instructions")), &RelationshipFrame::onGoInstructions);
    SetGender(0);
    ShowPanel();
    // Hidden until the partner list has arrived. onRelationshipsLoaded shows the form at once when
    // nothing is stored, otherwise addReport shows it on request.
    m_form->setVisible(false);
}

// The form is the stage width less 60 wide; on a window too short for that it takes the largest
// scale that keeps it between the header and the foot buttons.
void RelationshipFrame::LayoutForm()
{
    if (!m_form)
        return;
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;
    const qreal hh = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
    // The scale goes back to 1 first so that width and height are the unscaled size; measured at
    // an earlier scale, the new factor would be wrong.
    m_form->setScale(1);
    const qreal fw = m_form->width();
    const qreal fh = m_form->height();
    const qreal byWidth = fw > 0 ? (W - kFormMargin) / fw : 1;
    // With a stage height of 1000, a header of 100 and buttons of 48, the room is 1000 - 100 - 16
    // - 20 - 48 - 16 = 800. A form of 600 by 500 on a width of 960 then gets the smaller of 900 /
    // 600 = 1.5 and 800 / 500 = 1.6, so 1.5, and sits at x 30.
    const qreal room = H - hh - kFormBelowHeader - kEdge - footButtonHeight() - kFormAboveButtons;
    const qreal byHeight = fh > 0 ? room / fh : byWidth;
    // The floor of 0.1 keeps the scale positive when the header and the buttons leave no room and
    // byHeight falls to zero or below.
    m_formScale = qMax<qreal>(0.1, qMin(byWidth, byHeight));
    m_form->setScale(m_formScale);
    m_form->setPos((W - fw * m_formScale) / 2, hh + kFormBelowHeader);
}

// Copies the typed texts into form, and has to run before form.Next, form.Prev or form.Validate so
// that they work on what is on screen. Month and gender are not read here, because onMonthSelected
// and SetGender write them to form directly. A field that is not found reads as empty.
void RelationshipFrame::ReadFields()
{
    auto text = [this](const char *path) {
        TextField *f = field(QLatin1String(path));
        return f ? f->text() : QString();
    };
    form.firstName = text("birth_fields/firstname_txt");
    form.middleName = text("birth_fields/middlename_txt");
    form.lastName = text("birth_fields/lastname_txt");
    form.day = text("birth_fields/day_txt");
    form.year = text("birth_fields/year_txt");
    form.currentFirstName = text("current_fields/firstname_int_txt");
    form.currentLastName = text("current_fields/lastname_int_txt");
}

void RelationshipFrame::ShowPanel()
{
    if (!m_form)
        return;
    // The enum value doubles as the index into kPanels, so the two orders must stay the same.
    const int shown = static_cast<int>(form.panel);
    for (int i = 0; i < 4; ++i)
        if (DisplayObject *panel = m_form->findPart(QLatin1String(kPanels[i])))
            panel->setVisible(i == shown);
    // The year also travels back from form to its field, so the field shows the value that form
    // holds; an equal text is left untouched.
    if (TextField *year = field(QStringLiteral("birth_fields/year_txt")))
        if (year->text() != form.year)
            year->setText(form.year);
    // A field on a panel no longer shown gives up the keyboard.
    if (Stage *s = stage())
        if (DisplayObject *focused = s->focusObject())
            if (m_form->contains(focused) && !focused->isVisible())
                s->clearKeyboardFocus();
}

void RelationshipFrame::ReleaseService()
{
    // Both requests of this screen are answered by the same event type, so a handler left
    // registered would also run for a reply that is not its own. Both are removed here, whichever
    // is pending.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &RelationshipFrame::onRelationshipsLoaded);
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &RelationshipFrame::onRelationshipsAdded);
    if (m_chain)
        m_chain->Stop();
}

void RelationshipFrame::Fail(const QString &message)
{
    // The cover says why and stays; nothing more is sent; the close button leaves the screen.
    DebugLog::write(QStringLiteral("Relationship reading: ") + message);
    m_failed = true;
    ReleaseService();
    // While loading, the cover is already up and just its texts change. In another state, such as
    // a failed load of the partner list, the form, the buttons and the list are cleared away first
    // and the cover is added.
    if (m_state != State::Loading) {
        if (m_form)
            m_form->setVisible(false);
        for (DisplayObject *o : {m_btnReport.data(), m_btnCancel.data(), static_cast<DisplayObject *>(m_btnNew.data()),
                                 static_cast<DisplayObject *>(m_list.data())})
            if (o && o->parentObject() == this)
                removeChild(o);
        AddCover();
    }
    // The texts are set after AddCover, which blanks both of them and would wipe the message.
    SetCoverProgress(QString());
    SetCoverDetail(message);
}

void RelationshipFrame::AddCover()
{
    if (!m_cover)
        return;
    m_state = State::Loading;
    // A fade still running would go on lowering the alpha and then call DestroyCover on the cover
    // being shown again.
    Tween::killTweensOf(m_cover);
    m_cover->setAlpha(1);
    // Inserting at the header's own index puts the cover just beneath the header, so the header
    // and its close button stay visible above it.
    if (m_cover->parentObject() != this)
        addChildAt(m_cover, childIndex(ReadingScreenFrame::HeaderOf(this)));
    SetCoverDetail(QString());
    SetCoverProgress(QString());
}

void RelationshipFrame::SetCoverDetail(const QString &text)
{
    ReadingScreenFrame::SetCoverText(m_cover, QStringLiteral("detail_txt"), text);
    // Fitted again after each change of text, since a new text can have a different size and has
    // to be centred anew.
    FitCover();
}

void RelationshipFrame::SetCoverProgress(const QString &text)
{
    ReadingScreenFrame::SetCoverText(m_cover, QStringLiteral("prog_txt"), text);
    FitCover();
}

// The cover spans the stage below the header, its texts scaled by the stage width / 700 and
// centred.
void RelationshipFrame::FitCover()
{
    if (!m_cover)
        return;
    const qreal hh = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
    // On a stage 1400 wide the texts are drawn at 1400 / 700 = 2 times their design size.
    ReadingScreenFrame::FitCover(m_cover, hh, GlobalVarContainer::ScreenH - (hh + ReadingScreenFrame::kCoverGap),
                                 GlobalVarContainer::ScreenW / kCoverTextDesign);
}

// The earlier partners.
void RelationshipFrame::getPurchases()
{
    if (!user)
        return;
    // The listener is in place before the request goes out, so the reply cannot arrive unheard.
    // Without a user nothing is requested.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &RelationshipFrame::onRelationshipsLoaded);
    PhpUtility::GetRelationships(user->ID);
}

void RelationshipFrame::onRelationshipsLoaded(Event &)
{
    // Handles one reply and then steps aside; left on, it would also answer the later reply to
    // AddRelationship and build the list again.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &RelationshipFrame::onRelationshipsLoaded);
    if (m_closed)
        return;
    if (PhpUtility::myXML.transportFailed())
        return Fail(SERVICE_UNREACHABLE);
    bool anyItem = false;
    const QList<PersonRecordPtr> partners = PartnerForm::PartnersOf(PhpUtility::myXML, m_reading.reportType, &anyItem);
    // The flag decides, not the length of partners: when it is set, the list opens even if no
    // partner came back for this report type.
    if (!anyItem) {
        // Nothing stored yet: the form at once, with no list to go back to.
        m_state = State::Form;
        if (m_form)
            m_form->setVisible(true);
        addChild(m_btnReport);
        // Already on the display but hidden; SetupReviewPage reveals it when the review panel is
        // reached.
        m_btnReport->setVisible(false);
        return;
    }
    QVariantList entries;
    for (const PersonRecordPtr &p : partners)
        entries << QVariant(*p);
    addChild(m_btnNew);
    m_btnNew->setX(kListX);
    Arm(m_btnNew, &RelationshipFrame::addReport);
    const qreal hh = ReadingScreenFrame::HeaderHeight(ReadingScreenFrame::HeaderOf(this));
    // The height leaves room for the header, for the button and for 170 units of spacing: a stage
    // of 1000 with a header of 100 and a button of 60 gives 670.
    m_list = new PurchasedList(entries, GlobalVarContainer::ScreenH - hh - kListRoom - m_btnNew->height(), this);
    m_list->setPos(kListX, hh + kListBelowHeader);
    m_list->addEventListener(CV_Event::LIST_LOADED, this, &RelationshipFrame::onListLoaded);
    m_list->addEventListener(CV_Event::GET_REPORT, this, &RelationshipFrame::RecallReport);
    m_state = State::List;
    // Called after the listeners and the state are set, so that LIST_LOADED finds its handler
    // however early it comes.
    m_list->LoadList();
}

void RelationshipFrame::onListLoaded(Event &)
{
    if (!m_list)
        return;
    // The button is placed once, when the loaded list can tell where it ends.
    m_list->removeEventListener(CV_Event::LIST_LOADED, this, &RelationshipFrame::onListLoaded);
    m_list->PlaceButtonBelow(m_btnNew, kNewBelowList, kNewAboveFoot);
}

// A listed partner; nothing is stored again.
void RelationshipFrame::RecallReport(Event &)
{
    if (!m_list || m_state != State::List || !m_list->SelectedUser.isValid())
        return;
    // Both ways out of the list are closed before the build begins, so a second choice cannot
    // start another chain beside it.
    m_list->removeEventListener(CV_Event::GET_REPORT, this, &RelationshipFrame::RecallReport);
    m_btnNew->removeEventListener(MouseEvent::CLICK, this, &RelationshipFrame::addReport);
    m_btnNew->setVisible(false);
    // toMap() returns a copy, so the new id and user name go into this record and leave the list's
    // selected entry as it was.
    PersonRecord record = m_list->SelectedUser.toMap();
    record.insert(QStringLiteral("id"), QStringLiteral("-1"));
    record.insert(QStringLiteral("user_name"), QStringLiteral("other"));
    oUser = User::Create(record, true, m_clock);
    if (m_form)
        m_form->setVisible(false);
    Prepare();
    AddCover();
    // Taken off the display but not deleted; the destructor deletes a list that has no display
    // parent.
    removeChild(m_list);
    StartChain();
}

// A new partner through the form.
void RelationshipFrame::addReport(Event &)
{
    if (m_state != State::List)
        return;
    m_btnNew->removeEventListener(MouseEvent::CLICK, this, &RelationshipFrame::addReport);
    if (m_list && m_list->parentObject() == this)
        removeChild(m_list);
    m_state = State::Form;
    if (m_form)
        m_form->setVisible(true);
    m_btnNew->setVisible(false);
    addChild(m_btnReport);
    // A cancel leaves the entries and the panel in form as they were, so the form can reopen on
    // the review panel, where this button has to be visible straight away.
    m_btnReport->setVisible(form.panel == PartnerForm::Panel::Review);
    if (!m_btnCancel) {
        m_btnCancel = LayoutAsset::create(QStringLiteral("RelationshipReportButton"));
        m_btnCancel->setObjectName(QStringLiteral("btn_cancel"));
        m_btnCancel->QObject::setParent(this);
        // The cancel button is the same asset as the report button, stopped on frame 2 instead of
        // frame 1.
        m_btnCancel->gotoAndStop(2);
        GlobalUtilities::ScaleToHeight(m_btnCancel, m_btnReport->height());
        Arm(m_btnCancel, &RelationshipFrame::addCancel);
    }
    qreal x = m_form ? m_form->x() : 0;
    // The panel's x is in the form's own units and is multiplied by the form's scale: a form at x
    // 30 with scale 1.5 and a panel at x 20 puts the button at 30 + 20 * 1.5 = 60.
    if (m_reading.cancelAtBirthPanel && m_form)
        if (DisplayObject *birth = m_form->findPart(QStringLiteral("birth_fields")))
            x += birth->x() * m_form->scale();
    m_btnCancel->setPos(x, m_btnReport->y());
    addChild(m_btnCancel);
}

void RelationshipFrame::addCancel(Event &)
{
    if (m_state != State::Form || !m_btnCancel)
        return;
    // The picker lies over the form and would otherwise stay open above the list.
    HideMonthPicker();
    m_btnCancel->removeEventListener(MouseEvent::CLICK, this, &RelationshipFrame::addCancel);
    removeChild(m_btnCancel);
    // Deletion is deferred because this code runs inside the button's own click event. The null
    // pointer makes addReport create a new button next time.
    m_btnCancel->deleteLater();
    m_btnCancel = nullptr;
    if (m_list)
        addChild(m_list);
    // addReport removed this listener when it opened the form, so it is added again here.
    Arm(m_btnNew, &RelationshipFrame::addReport);
    m_btnNew->setVisible(true);
    bringToTop(m_btnNew);
    m_btnReport->setVisible(false);
    if (m_form)
        m_form->setVisible(false);
    m_state = State::List;
}

// The panels.
void RelationshipFrame::onNext(Event &)
{
    if (m_state != State::Form)
        return;
    // The fields are read first, so that form.Next() judges the current texts; when it answers
    // false, the panel stays as it is.
    ReadFields();
    if (!form.Next())
        return;
    if (DisplayObject *prev = m_form->findPart(QStringLiteral("btn_prev")))
        prev->setAlpha(1);
    if (form.panel == PartnerForm::Panel::Review) {
        if (DisplayObject *next = m_form->findPart(QStringLiteral("btn_next")))
            next->setAlpha(0.5);
        // The review texts are filled in before ShowPanel makes their panel visible.
        SetupReviewPage();
    }
    ShowPanel();
}

void RelationshipFrame::onPrev(Event &)
{
    if (m_state != State::Form)
        return;
    ReadFields();
    // Remembered because form.Prev() changes form.panel, and leaving the review panel needs its
    // own steps below.
    const PartnerForm::Panel from = form.panel;
    if (!form.Prev())
        return;
    if (form.panel == PartnerForm::Panel::Setup)
        if (DisplayObject *prev = m_form->findPart(QStringLiteral("btn_prev")))
            prev->setAlpha(0.5);
    if (from == PartnerForm::Panel::Review) {
        if (DisplayObject *next = m_form->findPart(QStringLiteral("btn_next")))
            next->setAlpha(1);
        m_btnReport->setVisible(false);
    }
    ShowPanel();
}

// The review panel.
void RelationshipFrame::SetupReviewPage()
{
    const QList<std::tuple<const char *, QString, qreal>> review = {
        {"review_fields/name_txt", form.ReviewName(), kReviewNameRoom},
        {"review_fields/name_int_txt", form.ReviewCurrentName(), kReviewNameRoom},
        {"review_fields/dob_txt", form.ReviewDob(), kReviewDateRoom},
        {"review_fields/gender_txt", form.ReviewGender(), kReviewDateRoom},
    };
    // Everything here is typed text, shown as typed; a long name shrinks to its column.
    for (const auto &[path, value, room] : review)
        if (TextField *f = field(QLatin1String(path))) {
            f->setText(value);
            TextFit::ShrinkToWidth(f, room);
        }
    m_btnReport->setVisible(true);
    bringToTop(m_btnReport);
}

void RelationshipFrame::SetGender(int g)
{
    form.gender = g;
    if (!m_form)
        return;
    // Frame 1 marks the chosen gender and frame 2 the other one, so with 0 the male button is on 1
    // and the female button on 2.
    if (DisplayObject *male = m_form->findPart(QStringLiteral("setup_fields/btn_male")))
        male->gotoAndStop(g == 0 ? 1 : 2);
    if (DisplayObject *female = m_form->findPart(QStringLiteral("setup_fields/btn_female")))
        female->gotoAndStop(g == 0 ? 2 : 1);
}

void RelationshipFrame::onMale(Event &)
{
    SetGender(0);
}

void RelationshipFrame::onFemale(Event &)
{
    SetGender(1);
}

// The month picker over a white cover.
void RelationshipFrame::onMonthSelect(Event &)
{
    if (m_state != State::Form || !m_picker || !m_white)
        return;
    // A second press on the month box closes the open picker, so the box works as a toggle.
    if (EASY_ACTIVE)
        return HideMonthPicker();
    if (Stage *s = stage())
        s->clearKeyboardFocus();
    m_picker->OpenOver(m_white);
    EASY_ACTIVE = true;
}

void RelationshipFrame::HideMonthPicker()
{
    if (m_picker)
        m_picker->CloseWith(m_white);
    EASY_ACTIVE = false;
}

void RelationshipFrame::CloseMonthPicker(Event &)
{
    HideMonthPicker();
}

void RelationshipFrame::onMonthSelected(Event &)
{
    // NaN stands for no month and must be caught before the conversion to int, which is undefined
    // for it.
    if (!m_picker || qIsNaN(m_picker->SELECTED))
        return;
    // Kept within 0 to 11 so that the lookup in the month names stays in range; a value of 12
    // would become 11.
    form.month = qBound(0, int(m_picker->SELECTED), 11);
    if (TextField *label = field(QStringLiteral("birth_fields/month_combo/title_txt")))
        label->setText(EasyMonthSelector::MonthNames().at(form.month));
    HideMonthPicker();
}

// The help page in the system browser.
void RelationshipFrame::onGoInstructions(Event &)
{
    SystemBrowser::open(Settings::value(Settings::PAGE_RELATIONSHIP_HELP));
}

// Get report.
void RelationshipFrame::getReport(Event &)
{
    if (m_state != State::Form || form.panel != PartnerForm::Panel::Review)
        return;
    ReadFields();
    // The check gets the current year, the third entry of the date. On a failed check the form
    // stays open with its entries and the message appears in its error field.
    const PartnerForm::Check check = form.Validate(GlobalUtilities::GetCurrentDate(m_clock).value(2));
    if (!check.ok()) {
        if (m_message)
            m_message->show(check.message, check.fadeAfterMs);
        return;
    }
    if (m_message)
        m_message->clear();
    const PersonRecord record = form.Record();
    // The partner is built from the typed record and not from the service's reply, which is why
    // the reading can go on whatever that reply says.
    oUser = User::Create(record, true, m_clock);
    if (m_form)
        m_form->setVisible(false);
    if (m_btnCancel)
        m_btnCancel->setVisible(false);
    m_btnReport->setVisible(false);
    Prepare();
    AddCover();
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &RelationshipFrame::onRelationshipsAdded);
    // Without a user an invalid QVariant is passed in place of the id.
    PhpUtility::AddRelationship(record, user ? QVariant(user->ID) : QVariant(), m_reading.reportType);
}

void RelationshipFrame::onRelationshipsAdded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &RelationshipFrame::onRelationshipsAdded);
    if (m_closed)
        return;
    // The reply is not read: the reading is built whether or not the partner was stored; only
    // a service that could not be reached at all ends the build here.
    if (PhpUtility::myXML.transportFailed())
        return Fail(SERVICE_UNREACHABLE);
    StartChain();
}

// Close, in every state.
void RelationshipFrame::closeReport(Event &)
{
    // Removed first, so a second click cannot send CLOSE_MODULE again.
    m_btnClose->removeEventListener(MouseEvent::CLICK, this, &RelationshipFrame::closeReport);
    // Set before the event goes out: reply handlers, ShowDocument and DestroyCover return early
    // once it is true.
    m_closed = true;
    ReleaseService();
    CV_Event close(CV_Event::CLOSE_MODULE);
    // Comes last, after the service has been released, so no step of this method is left to run
    // once a listener has reacted to the close.
    dispatchEvent(close);
}

void RelationshipFrame::CloseWebview()
{
    ReadingScreenFrame::DisposeWebView(m_webView);
    m_webView = nullptr;
}

// The document in the web view, the cover faded out.
void RelationshipFrame::ShowDocument(const QString &html)
{
    // A document that arrives after a close or a failure is dropped, so the failure message stays
    // on the cover.
    if (m_closed || m_failed)
        return;
    m_document = html;
    m_state = State::Document;
    if (m_webView)
        m_webView->loadString(html, QStringLiteral("text/html"));
    // With no cover there is nothing to fade, yet DestroyCover is still called because it also
    // places the web view.
    if (!m_cover)
        return DestroyCover();
    // Turns null when the screen is deleted, so a fade that ends later does not call into it.
    QPointer<RelationshipFrame> self = this;
    // The view outlives one document (a recalled partner loads another): the cover is the one
    // that fades at the time.
    ReadingScreenFrame::CacheCoverOnLoad(this, m_webView, [this] { return m_cover.data(); });
    Tween::to(m_cover, "alpha", 0, kFadeMs)->onComplete(this, [self] {
        if (self)
            self->DestroyCover();
    });
}

void RelationshipFrame::DestroyCover()
{
    if (m_closed)
        return;
    if (m_cover) {
        if (m_cover->parentObject() == this)
            removeChild(m_cover);
        // Deferred, because this can run from the completion of the cover's own fade.
        m_cover->deleteLater();
        m_cover = nullptr;
    }
    // The web view is placed at this point, once the cover is gone; during the fade it has just
    // been loading.
    ReadingScreenFrame::PlaceWebView(m_webView, ReadingScreenFrame::HeaderOf(this));
}

// A stage resize re-lays the background, the header, the close button and the cover.
void RelationshipFrame::onStageResize(Event &)
{
    // A resize takes the close button's margin from the reading, not the 5 units used when the
    // screen is built.
    FitHeader(m_reading.resizeMargin);
    // A cover off the display is skipped; AddCover fits it through its text setters when it is
    // shown.
    if (m_cover && m_cover->parentObject())
        FitCover();
}
