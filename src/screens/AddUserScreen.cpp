/*
 * Runs a four-page form that collects a new person's names, birth date, gender and user name, and
 * sends them to the service. The constructor binds the layout parts, lays them out and arms the
 * buttons; after that, control moves through event handlers. ShowPage switches pages, and entries
 * are checked at submission, not when a page is left. A submission makes two requests in turn, one
 * that adds the person and one that reloads the people, both answered through the same shared
 * event and reply object. m_sending marks a submission under way, and m_added makes a retry skip
 * the first request once it has succeeded.
 */
#include "AddUserScreen.h"

#include "CV_Event.h"
#include "GlobalUtilities.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PhpRequests.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ScreenFlow.h"
#include "Settings.h"
#include "Stage.h"
#include "SystemBrowser.h"
#include "TextField.h"
#include "TextFit.h"

#include <QtMath>

namespace {

// The fields the wizard restricts, and which of them it clears when it opens.
struct FieldRule
{
    const char *path;
    const char *restrict;
    int maxChars;
    bool clearedOnOpen;
};
// Paths are relative to this screen. The current-name fields are not cleared on opening, so they
// keep whatever text the layout gives them.
const FieldRule kFieldRules[] = {
    {"birth_fields/firstname_txt", "A-Z a-z", 0, true},
    {"birth_fields/middlename_txt", "A-Z a-z", 0, true},
    {"birth_fields/lastname_txt", "A-Z a-z", 0, true},
    {"current_fields/firstname_int_txt", "A-Z a-z", 0, false},
    {"current_fields/middlename_int_txt", "A-Z a-z", 0, false},
    {"current_fields/lastname_int_txt", "A-Z a-z", 0, false},
    {"birth_fields/day_txt", "0-9", 2, true},
    {"birth_fields/year_txt", "0-9", 4, true},
};

// The pages in order, with their titles.
struct PageInfo
{
    const char *state;
    const char *part;
    const char *title;
};
// The order is the navigation order: Prev and Next move to the neighbouring entry, and the last
// entry is treated as the review page, which gets its text on entry and shows the submit button.
const PageInfo kPages[] = {
    {"SETUP", "setup_fields", "NEW USER"},
    {"BIRTH", "birth_fields", "BIRTH NAME"},
    {"CURRENT", "current_fields", "CURRENT NAME"},
    {"REVIEW", "review_fields", "CONFIRM USER DATA"},
};
constexpr int kPageCount = int(sizeof(kPages) / sizeof(kPages[0]));

// An unknown state gives 0, so the result can always be used as an index into kPages and such a
// state shows the first page.
int pageIndex(const QString &state)
{
    for (int i = 0; i < kPageCount; ++i)
        if (state == QLatin1String(kPages[i].state))
            return i;
    return 0;
}

// Room the layout keeps below the pages (message line and gaps) and between the button rows,
// in page units, for fitting the pages into a short window.
constexpr qreal kBelowPages = 16 + 32 + 16;
// These are the 30 between the two button rows and the 20 under the lower one that Layout applies
// again when it places them; the two places have to agree or the fitted scale no longer matches
// the positions.
constexpr qreal kButtonGaps = 20 + 30;
// The review texts are shrunk to this width, measured in the page's own units, before the page
// scale applies.
constexpr qreal kReviewTextRoom = 500;

// Filled: neither empty nor a single blank.
bool filled(const QString &s)
{
    return !s.isEmpty() && s != QLatin1String(" ");
}

// Returns the scale that gives the object the wanted height, but leaves the object itself at scale
// 1, because its natural height has to be measured first. The caller must apply the result. An
// object 50 high that should be 25 high gives 0.5; one without height gives 1, which avoids a
// division by zero.
qreal scaleForHeight(DisplayObject *object, qreal wantedHeight)
{
    object->setScale(1);
    const qreal h = object->height();
    return h > 0 ? wantedHeight / h : 1;
}

} // namespace

const QStringList &AddUserScreen::MonthNames()
{
    return EasyMonthSelector::MonthNames();
}

// ShowMessage looks entries up by key, so a key used in CheckEntries or in a reply handler must
// exist here. The number is the display time handed to TimedMessage.
const QList<AddUserScreen::Message> &AddUserScreen::Messages()
{
    static const QList<Message> table = {
        {"birth_name", "Please enter your birth name", 3000},
        {"user_name", "Please enter a valid Username of at least 3 characters", 3000},
        {"current_name", "Please enter the name you introduce yourself with", 3000},
        {"year", "Please enter the full year of birth.", 3000},
        {"day", "Please enter the day of birth.", 3000},
        {"refused", "The person could not be added. Please check the entries and try again.", 4000},
        {"unreachable", "Cannot reach the Corvane service. Please try again.", 4000},
    };
    return table;
}

// The month comes in zero-based and goes out one-based: "1980", 0 and "5" give "1980-1-5". Neither
// month nor day is padded.
QString AddUserScreen::SentDob(const QString &year, int month, const QString &day)
{
    return year + QLatin1Char('-') + QString::number(month + 1) + QLatin1Char('-') + day;
}

// An empty middle name leaves two adjacent blanks, which fold into one: "Ann", "" and "Lee" give
// "Ann Lee". A blank at either end is kept, so an empty first name leaves a leading blank.
QString AddUserScreen::JoinNames(const QString &first, const QString &middle, const QString &last)
{
    const QString joined = first + QLatin1Char(' ') + middle + QLatin1Char(' ') + last;
    return GlobalUtilities::strReplace(joined, QStringLiteral("  "), QStringLiteral(" "));
}

AddUserScreen::AddUserScreen(bool toLogin, DisplayObject *parent) : Sprite(parent), m_toLogin(toLogin)
{
    LayoutAsset::build(this, QStringLiteral("AddUser_Screen"));
    setObjectName(QStringLiteral("AddUser_Screen"));
    m_titleBox = part(QStringLiteral("title_box"));
    m_setup = part(QStringLiteral("setup_fields"));
    m_birth = part(QStringLiteral("birth_fields"));
    m_current = part(QStringLiteral("current_fields"));
    m_review = part(QStringLiteral("review_fields"));
    m_prev = part(QStringLiteral("btn_prev"));
    m_next = part(QStringLiteral("btn_next"));
    m_submit = part(QStringLiteral("btn_submit"));
    m_return = part(QStringLiteral("btn_return"));
    m_monthCombo = part(QStringLiteral("birth_fields/month_combo"));
    m_male = part(QStringLiteral("setup_fields/btn_male"));
    m_female = part(QStringLiteral("setup_fields/btn_female"));
    // Made before the first Layout and before any handler can run, since ShowMessage and onSubmit
    // use it without a null check.
    m_message = new TimedMessage(textPart(QStringLiteral("desc_txt")), this);
    m_message->noticeRetries([this] { return m_sending; }, [this] { FitMessage(); });

    SetupFields();
    // Needs the part pointers bound above, and runs after SetupFields so that the sizes it
    // measures include the button labels and frames set there.
    Layout();

    m_picker = new EasyMonthSelector(this);
    m_picker->setVisible(false);
    m_picker->addEventListener(CV_Event::ITEM_SELECTED, this, &AddUserScreen::onMonthSelected);
    if (DisplayObject *close = m_picker->part(QStringLiteral("btn_close")))
        Arm(close, &AddUserScreen::CloseMonthPicker);
    m_cover = LayoutAsset::create(QStringLiteral("BtnWhite"), this);
    m_cover->setObjectName(QStringLiteral("BtnWhite"));
    m_cover->setVisible(false);
    // A press anywhere on the cover dismisses the picker without changing the chosen month.
    m_cover->addEventListener(MouseEvent::MOUSE_DOWN, this, &AddUserScreen::CloseMonthPicker);

    Arm(m_prev, &AddUserScreen::onPrev);
    Arm(m_next, &AddUserScreen::onNext);
    Arm(m_male, &AddUserScreen::onMale);
    Arm(m_female, &AddUserScreen::onFemale);
    // The month box reacts to the press itself, while the other buttons armed here wait for the
    // full click.
    Arm(m_monthCombo, &AddUserScreen::onMonthCombo, true);
    Arm(m_submit, &AddUserScreen::onSubmit);
    Arm(m_return, &AddUserScreen::onReturn);
    for (DisplayObject *page : {m_setup.data(), m_birth.data(), m_current.data()})
        if (DisplayObject *help = page ? page->findPart(QStringLiteral("btn_instructions")) : nullptr)
            Arm(help, &AddUserScreen::onInstructions);
    // Brings the two gender buttons in line with the default value of `gender`; ShowPage then does
    // the same for the pages and the navigation buttons.
    SetGender(0);
    ShowPage(QStringLiteral("SETUP"));
}

TextField *AddUserScreen::field(const QString &path) const
{
    return textPart(path);
}

// Applies the field rules and sets the starting labels. A part missing from the layout is skipped,
// so the rest is still set up.
void AddUserScreen::SetupFields()
{
    for (const FieldRule &rule : kFieldRules) {
        TextField *f = field(QLatin1String(rule.path));
        if (!f)
            continue;
        f->setRestrict(QLatin1String(rule.restrict));
        f->setMaxChars(rule.maxChars);
        if (rule.clearedOnOpen)
            f->setText(QString());
    }
    if (m_prev)
        if (TextField *label = m_prev->textPart(QStringLiteral("title_txt")))
            label->setText(QStringLiteral("Prev"));
    if (m_next)
        if (TextField *label = m_next->textPart(QStringLiteral("title_txt")))
            label->setText(QStringLiteral("Next"));
    // Index 0 matches the starting value of MONTH_SELECTED, so the label names the month that
    // would be sent if the picker is never opened.
    if (m_monthCombo)
        if (TextField *label = m_monthCombo->textPart(QStringLiteral("title_txt")))
            label->setText(MonthNames().at(0));
    if (m_submit)
        m_submit->gotoAndStop(3);
    if (m_return)
        m_return->gotoAndStop(2);
}

// Places the title from the top and the button rows from the bottom, then fits the pages and the
// message line between them. All pages share one scale and one position, so nothing jumps when the
// page changes.
void AddUserScreen::Layout()
{
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;
    if (DisplayObject *back = part(QStringLiteral("back"))) {
        back->setWidth(W);
        back->setHeight(H);
    }
    // The background is already sized at this point. Without one of these parts the rest keeps its
    // place from the layout, and m_pageScale keeps its default of 1.
    if (!m_titleBox || !m_review || !m_submit || !m_return || !m_prev || !m_next)
        return;

    const qreal ts = scaleForHeight(m_titleBox, H * 0.04);
    m_titleBox->setScale(ts);
    m_titleBox->setPos((W - m_titleBox->width()) / 2, 20 * ts);
    const qreal pagesTop = m_titleBox->y() + m_titleBox->height() + 20 * ts;

    const qreal submitH = H * 0.03;
    const qreal navH = H * 0.05;
    // The width is read at scale 1 because byWidth and the left and right edges below are worked
    // out from the unscaled page.
    m_review->setScale(1);
    const qreal reviewW = m_review->width();
    // The tallest page sets the height for all of them, so the message line has one fixed place
    // below whichever page is shown.
    qreal pageH = 0;
    for (DisplayObject *page : {m_setup.data(), m_birth.data(), m_current.data(), m_review.data()})
        if (page) {
            page->setScale(1);
            pageH = qMax(pageH, page->height());
        }
    // The review page spans the stage width less 60; on a window too short for that, the pages
    // take the largest scale that keeps them, the message line and the buttons on the stage.
    const qreal byWidth = reviewW > 0 ? (W - 60) / reviewW : 1;
    // The title and both button rows have fixed heights and are taken off first; what remains is
    // shared by everything that grows with the page scale. With H 600, pagesTop 48 and pageH 500
    // this is (600 - 48 - 18 - 30) / (500 + 64 + 50), about 0.82, which wins over a byWidth of 1.
    const qreal byHeight = (H - pagesTop - submitH - navH) / (pageH + kBelowPages + kButtonGaps);
    // The lower bound keeps the scale positive even when the fixed heights use up the whole window
    // and byHeight turns zero or negative.
    const qreal ps = qMax<qreal>(0.1, qMin(byWidth, byHeight));
    const qreal pagesLeft = (W - reviewW * ps) / 2;
    for (DisplayObject *page : {m_setup.data(), m_birth.data(), m_current.data(), m_review.data()})
        if (page) {
            page->setScale(ps);
            page->setPos(pagesLeft, pagesTop);
        }
    const qreal reviewLeft = pagesLeft;
    const qreal reviewRight = pagesLeft + reviewW * ps;

    for (DisplayObject *b : {m_submit.data(), m_return.data()})
        b->setScale(scaleForHeight(b, submitH));
    // The lower row is placed first, measured up from the stage's bottom edge; the navigation row
    // then stands on top of it. Heights are read after scaling, so the order of these steps
    // matters.
    const qreal submitTop = H - 20 * ps - m_submit->height();
    m_submit->setPos(reviewRight - 20 - m_submit->width(), submitTop);
    m_return->setPos(reviewLeft + 20, submitTop);

    for (DisplayObject *b : {m_prev.data(), m_next.data()})
        b->setScale(scaleForHeight(b, navH));
    const qreal navTop = submitTop - 30 * ps - m_next->height();
    m_next->setPos(reviewRight - 20 - m_next->width(), navTop);
    m_prev->setPos(reviewLeft + 20, navTop);

    // Kept for FitMessage, which passes it on whenever a new text is fitted.
    m_pageScale = ps;
    if (TextField *desc = textPart(QStringLiteral("desc_txt"))) {
        desc->setScale(ps);
        desc->setPos(W / 2 - desc->width() / 2, pagesTop + pageH * ps + 16 * ps);
    }
}

// Has to run after each change of the message text, because both the shrinking and the centring
// depend on the text's current width.
void AddUserScreen::FitMessage()
{
    const qreal W = GlobalVarContainer::ScreenW;
    TextField *desc = textPart(QStringLiteral("desc_txt"));
    if (!desc)
        return;
    // A long message shrinks to the stage's width, centred like the pages.
    TextFit::ShrinkToWidth(desc, W - 40, m_pageScale);
    desc->setX(W / 2 - desc->width() / 2);
}

// Makes a part behave as a button and connects its handler. `press` selects MOUSE_DOWN in place of
// CLICK; Disarm must get the same handler and the same `press` to undo it. A missing part is
// ignored.
void AddUserScreen::Arm(DisplayObject *button, void (AddUserScreen::*handler)(Event &), bool press)
{
    if (!button)
        return;
    button->setMouseChildren(false);
    button->setButtonMode(true);
    button->addEventListener(press ? MouseEvent::MOUSE_DOWN : MouseEvent::CLICK, this, handler);
}

void AddUserScreen::Disarm(DisplayObject *button, void (AddUserScreen::*handler)(Event &), bool press)
{
    if (button)
        button->removeEventListener(press ? MouseEvent::MOUSE_DOWN : MouseEvent::CLICK, this, handler);
}

// Stores the state and brings pages, title and buttons in line with it. The keyboard check comes
// last because it reads the visibility that the loop has just set.
void AddUserScreen::ShowPage(const QString &state)
{
    PAGE_STATE = state;
    const int shown = pageIndex(state);
    for (int i = 0; i < kPageCount; ++i)
        if (DisplayObject *page = part(QLatin1String(kPages[i].part)))
            page->setVisible(i == shown);
    if (TextField *title = textPart(QStringLiteral("title_box/pagetitle_txt")))
        title->setText(QLatin1String(kPages[shown].title));
    // At either end the button is only dimmed and stays armed; onPrev and onNext do the actual
    // stopping.
    if (m_prev)
        m_prev->setAlpha(shown == 0 ? 0.5 : 1);
    if (m_next)
        m_next->setAlpha(shown == kPageCount - 1 ? 0.5 : 1);
    // The sending test matters because Prev and Next still work during a request: returning to the
    // review page must not bring the button back early.
    if (m_submit)
        m_submit->setVisible(shown == kPageCount - 1 && !m_sending);
    // A field on a page that is no longer shown gives up the keyboard.
    if (Stage *s = stage())
        if (DisplayObject *focused = s->focusObject())
            if (!focused->isVisible() || !focused->parentObject() || !focused->parentObject()->isVisible())
                s->clearKeyboardFocus();
}

void AddUserScreen::onPrev(Event &)
{
    const int at = pageIndex(PAGE_STATE);
    if (at > 0)
        ShowPage(QLatin1String(kPages[at - 1].state));
}

void AddUserScreen::onNext(Event &)
{
    const int at = pageIndex(PAGE_STATE);
    if (at >= kPageCount - 1)
        return;
    // Filled on every step from CURRENT to REVIEW, so corrections made after going back show up
    // the next time the review is opened.
    if (at + 1 == kPageCount - 1)
        FillReview();
    ShowPage(QLatin1String(kPages[at + 1].state));
}

// Copies the entries into the review page. The date reads month-day-year here, unlike the form
// that is sent: month index 4, day "7" and year "1990" show as "5-7-1990" and are sent as
// "1990-5-7".
void AddUserScreen::FillReview()
{
    auto text = [this](const char *path) {
        TextField *f = field(QLatin1String(path));
        return f ? f->text() : QString();
    };
    // Everything here is the person's own text, shown as typed.
    const QList<std::pair<const char *, QString>> review = {
        {"review_fields/name_txt",
         JoinNames(text("birth_fields/firstname_txt"), text("birth_fields/middlename_txt"), text("birth_fields/lastname_txt"))},
        {"review_fields/name_int_txt",
         JoinNames(text("current_fields/firstname_int_txt"), text("current_fields/middlename_int_txt"),
                   text("current_fields/lastname_int_txt"))},
        {"review_fields/dob_txt",
         QString::number(MONTH_SELECTED + 1) + QLatin1Char('-') + text("birth_fields/day_txt") + QLatin1Char('-')
             + text("birth_fields/year_txt")},
        {"review_fields/gender_txt", gender == 0 ? QStringLiteral("Male") : QStringLiteral("Female")},
        {"review_fields/username_txt", text("setup_fields/username_txt")},
    };
    for (const auto &[path, value] : review)
        if (TextField *f = field(QLatin1String(path))) {
            // The text goes in before the shrinking, which has to measure the new text.
            f->setText(value);
            TextFit::ShrinkToWidth(f, kReviewTextRoom);
        }
}

// Frame 1 marks the chosen button and frame 2 the other one, so 0 puts the male button on frame 1
// and the female button on frame 2.
void AddUserScreen::SetGender(int g)
{
    gender = g;
    if (m_male)
        m_male->gotoAndStop(g == 0 ? 1 : 2);
    if (m_female)
        m_female->gotoAndStop(g == 1 ? 1 : 2);
}

void AddUserScreen::onMale(Event &)
{
    SetGender(0);
}

void AddUserScreen::onFemale(Event &)
{
    SetGender(1);
}

// While the picker is open further presses are ignored; HideMonthPicker clears the flag and so
// allows the next opening.
void AddUserScreen::onMonthCombo(Event &)
{
    if (EASY_ACTIVE || !m_picker || !m_cover)
        return;
    if (Stage *s = stage())
        s->clearKeyboardFocus();
    m_picker->OpenOver(m_cover);
    EASY_ACTIVE = true;
}

// The common way out for the close button, the cover and a finished choice. It leaves
// MONTH_SELECTED alone.
void AddUserScreen::HideMonthPicker()
{
    if (m_picker)
        m_picker->CloseWith(m_cover);
    EASY_ACTIVE = false;
}

void AddUserScreen::CloseMonthPicker(Event &)
{
    HideMonthPicker();
}

void AddUserScreen::onMonthSelected(Event &)
{
    // NaN means there is no usable choice, and it must be caught before the conversion to int
    // below, which is undefined for NaN. The picker then stays open.
    if (!m_picker || qIsNaN(m_picker->SELECTED))
        return;
    // The bound keeps the value usable as an index into the month names: 12 becomes 11 and -1
    // becomes 0.
    MONTH_SELECTED = qBound(0, int(m_picker->SELECTED), 11);
    if (m_monthCombo)
        if (TextField *label = m_monthCombo->textPart(QStringLiteral("title_txt")))
            label->setText(MonthNames().at(MONTH_SELECTED));
    HideMonthPicker();
}

void AddUserScreen::onInstructions(Event &)
{
    SystemBrowser::open(Settings::value(Settings::PAGE_NAME_REGISTRATION_HELP));
}

// The message is fitted after it is shown, since its width is not known before. A key that is not
// in the table shows nothing.
void AddUserScreen::ShowMessage(const QString &key)
{
    for (const Message &m : Messages())
        if (key == QLatin1String(m.key)) {
            m_message->show(QLatin1String(m.text), m.ms);
            FitMessage();
            return;
        }
}

// All checks are evaluated before the first message appears. With both the last name and the day
// missing, the day message is the one left on screen. The middle birth name is optional, and any
// one of the three current names is enough.
bool AddUserScreen::CheckEntries()
{
    auto text = [this](const char *path) {
        TextField *f = field(QLatin1String(path));
        return f ? f->text() : QString();
    };
    const QString userName = text("setup_fields/username_txt");
    // Each failing check shows its message over the one before: the last failing one stays.
    const QList<std::pair<bool, const char *>> checks = {
        {filled(text("birth_fields/firstname_txt")) && filled(text("birth_fields/lastname_txt")), "birth_name"},
        {filled(userName) && userName.size() >= 3, "user_name"},
        {filled(text("current_fields/firstname_int_txt")) || filled(text("current_fields/middlename_int_txt"))
             || filled(text("current_fields/lastname_int_txt")),
         "current_name"},
        {GlobalUtilities::CheckYear(text("birth_fields/year_txt")), "year"},
        {filled(text("birth_fields/day_txt")), "day"},
    };
    bool ok = true;
    for (const auto &[passed, key] : checks)
        if (!passed) {
            ok = false;
            ShowMessage(QLatin1String(key));
        }
    return ok;
}

void AddUserScreen::onSubmit(Event &)
{
    if (m_sending || !CheckEntries())
        return;
    // Set before the request starts; together with the test above it keeps a second submission out
    // until Rearm. The return button is hidden as well, so the screen is not left that way while a
    // reply is due.
    m_sending = true;
    m_message->clear();
    m_submit->setVisible(false);
    m_return->setVisible(false);
    Disarm(m_submit, &AddUserScreen::onSubmit);
    // True when an earlier submission added the person but the reload failed. Sending the person
    // again would repeat the add request.
    if (m_added)
        GetUsers();
    else
        SendPerson();
}

void AddUserScreen::SendPerson()
{
    auto text = [this](const char *path) {
        TextField *f = field(QLatin1String(path));
        return f ? f->text() : QString();
    };
    const PhpRequests::Fields fields = {
        {"first_name", text("birth_fields/firstname_txt")},
        {"middle_name", text("birth_fields/middlename_txt")},
        {"last_name", text("birth_fields/lastname_txt")},
        {"cfirst_name", text("current_fields/firstname_int_txt")},
        {"cmiddle_name", text("current_fields/middlename_int_txt")},
        {"clast_name", text("current_fields/lastname_int_txt")},
        {"dob", SentDob(text("birth_fields/year_txt"), MONTH_SELECTED, text("birth_fields/day_txt"))},
        {"ui", "add_user"},
        {"gender", QString::number(gender)},
        {"aid", PhpRequests::fieldText(GlobalVarContainer::ACCOUNT_ID)},
        {"email", GlobalVarContainer::ACCOUNT_EMAIL},
        {"password", GlobalVarContainer::ACCOUNT_PASSWORD},
        {"user_name", text("setup_fields/username_txt")},
        {"vendor", PhpRequests::fieldText(GlobalVarContainer::AFFILIATE_ID)},
    };
    // The listener is in place before the request starts, so the reply cannot be missed.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &AddUserScreen::onUserAdded);
    PhpUtility::SaveNewData(fields);
}

void AddUserScreen::onUserAdded(Event &)
{
    // Both requests answer with the same event. If this handler stayed registered, the reply to
    // the people request would reach it too and be read as the answer to the add request.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AddUserScreen::onUserAdded);
    const ServiceReply &reply = PhpUtility::myXML;
    // Only "success" means the person is on the account; anything else leaves the wizard
    // open with the entries as they are, so the user can try again.
    if (reply.transportFailed() || reply != QLatin1String("success")) {
        Rearm();
        // A blank reply counts as no connection, while any other text than "success" is treated as
        // a refusal by the service.
        const bool unreachable = reply.transportFailed() || reply.raw().trimmed().isEmpty();
        ShowMessage(unreachable ? QStringLiteral("unreachable") : QStringLiteral("refused"));
        return;
    }
    // Set before the people are requested, so it holds even if that request fails.
    m_added = true;
    GetUsers();
}

// Reached straight after a successful add, or from onSubmit on a retry. m_sending stays true
// throughout.
void AddUserScreen::GetUsers()
{
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &AddUserScreen::onUsersLoaded);
    PhpUtility::SaveNewData({{"email", GlobalVarContainer::ACCOUNT_EMAIL},
                             {"password", GlobalVarContainer::ACCOUNT_PASSWORD},
                             {"ui", "get_users"}});
}

void AddUserScreen::onUsersLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AddUserScreen::onUsersLoaded);
    const ServiceReply &reply = PhpUtility::myXML;
    // A people reply counts only with its `data` element; without it the list is kept and a
    // new submission asks for the people again (the person is already added).
    if (reply.data().isNull()) {
        Rearm();
        ShowMessage(QStringLiteral("unreachable"));
        return;
    }
    // The people are parsed before USER_ADDED goes out, so a listener finds the global data
    // already updated. The buttons stay hidden and m_sending stays set on this path.
    GlobalVarContainerParsers::ParseUsers(reply);
    CV_Event added(CV_Event::USER_ADDED);
    dispatchEvent(added);
}

// Undoes what onSubmit did, after a failed request. Submit returns only if the review page is
// showing, because the user may have paged away meanwhile; otherwise ShowPage brings it back
// later, which needs m_sending to be false.
void AddUserScreen::Rearm()
{
    m_sending = false;
    m_return->setVisible(true);
    m_submit->setVisible(PAGE_STATE == QLatin1String("REVIEW"));
    Arm(m_submit, &AddUserScreen::onSubmit);
}

// Both buttons are disarmed first, so a second click cannot hand over twice and no submission can
// start from a screen that is being left.
void AddUserScreen::onReturn(Event &)
{
    Disarm(m_return, &AddUserScreen::onReturn);
    Disarm(m_submit, &AddUserScreen::onSubmit);
    ScreenFlow *flow = ScreenFlow::current();
    if (!flow)
        return;
    if (m_toLogin)
        flow->onReturnToLogin();
    else
        flow->onCancelUserAdded();
}
