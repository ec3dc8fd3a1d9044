/*
 * Drives sign-in as a chain of service requests in which each reply handler starts the next step.
 * Login goes from the entry check through the reply and, when the login is to be saved, the
 * store's report, to the request for the account's people; registration joins that chain after its
 * own reply. All requests share one event, PXML_LOADED, and one reply object, PhpUtility::myXML,
 * so a handler is registered just before its request and takes itself off first. Login and
 * Register are disarmed when the check starts and armed again by the branches that report a
 * failure. The password reset runs beside this chain with its own popup, buttons and status line.
 */
#include "WelcomeScreen.h"

#include "CV_Event.h"
#include "DataManager.h"
#include "DebugLog.h"
#include "GlobalUtilities.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ScreenButtons.h"
#include "TextField.h"
#include "TimedMessage.h"

namespace {

// BAD_PASSWORD names this number in its text, so the two have to change together.
constexpr int kMinPassword = 6;
constexpr qreal kPopupWidth = 480;
constexpr qreal kCoverAlpha = 0.6;

// Null when DATA_MANAGER is unset or holds an object of another type, so callers test the result
// before using it.
DataManager *store()
{
    return qobject_cast<DataManager *>(GlobalVarContainer::DATA_MANAGER.data());
}

} // namespace

// clang-format off
const WelcomeScreen::Message WelcomeScreen::BAD_EMAIL            {QStringLiteral("Please enter a valid email"), 3000};
const WelcomeScreen::Message WelcomeScreen::BAD_PASSWORD         {QStringLiteral("Your password must be atleast 6 characters and cannot include special symbols"), 3000};
// With a time of 0 this text stays until the reply handler shows another one, so the user sees
// that a request is still running.
const WelcomeScreen::Message WelcomeScreen::ATTEMPTING_LOGIN     {QStringLiteral("Attempting Login."), 0};
const WelcomeScreen::Message WelcomeScreen::LOGIN_REFUSED        {QStringLiteral("Either the email or password is incorrect."), 6000};
const WelcomeScreen::Message WelcomeScreen::LOGIN_SUCCESS        {QStringLiteral("Login Success"), 0};
const WelcomeScreen::Message WelcomeScreen::ACCESSING_USERS      {QStringLiteral("Accessing Users"), 0};
const WelcomeScreen::Message WelcomeScreen::NO_USER              {QStringLiteral("There is not a user associated with this email."), 3000};
// Worded like LOGIN_REFUSED but raised by a different reply: the people request answering
// "incorrect", after the login or registration itself had been accepted.
const WelcomeScreen::Message WelcomeScreen::USERS_INCORRECT      {QStringLiteral("Either the email or password is incorrect."), 6000};
const WelcomeScreen::Message WelcomeScreen::DUPLICATE            {QStringLiteral("An account with that email has already been registered."), 5000};
const WelcomeScreen::Message WelcomeScreen::REGISTRATION_SUCCESS {QStringLiteral("Registration Success"), 0};
const WelcomeScreen::Message WelcomeScreen::SERVICE_UNREACHABLE  {QStringLiteral("Cannot reach the Corvane service. Please try again in a few moments."), 6000};
const WelcomeScreen::Message WelcomeScreen::SERVICE_UNREADABLE   {QStringLiteral("The Corvane service gave an answer that could not be read. Please try again in a few moments."), 6000};
const WelcomeScreen::Message WelcomeScreen::RESET_BAD_EMAIL      {QStringLiteral("Please enter a valid email"), 3000};
const WelcomeScreen::Message WelcomeScreen::RESET_SENDING        {QStringLiteral("Attempting to contact password reset"), 0};
// The 10 seconds are also how long the popup remains open after a successful reset, because
// closing it waits for this message to fade.
const WelcomeScreen::Message WelcomeScreen::RESET_SENT           {QStringLiteral("A password reset has been sent to your email address.  Please check the spam folder if you do not see it in your inbox."), 10000};
const WelcomeScreen::Message WelcomeScreen::RESET_UNKNOWN        {QStringLiteral("Sorry. We could not find an account associated with this email address."), 8000};
const WelcomeScreen::Message WelcomeScreen::RESET_FAILED         {QStringLiteral("There was a problem retrieving you password.  Please try again in a few moments."), 8000};
// clang-format on

WelcomeScreen::WelcomeScreen(TimerSource &timers, DisplayObject *parent)
    : Sprite(parent)
    , m_timers(timers)
{
    LayoutAsset::build(this, QStringLiteral("Welcome_Screen"));
    setObjectName(QStringLiteral("Welcome_Screen"));

    m_emailField = textPart(QStringLiteral("email_txt"));
    m_passField = textPart(QStringLiteral("pass_txt"));
    m_login = part(QStringLiteral("btn_login"));
    m_register = part(QStringLiteral("btn_reigster"));
    m_forgot = part(QStringLiteral("btn_forgot"));
    m_saveBox = part(QStringLiteral("savebox"));
    m_passToggle = part(QStringLiteral("btn_pass"));
    if (TextField *desc = textPart(QStringLiteral("desc_txt"))) {
        // The status text is for reading only; with the mouse off it cannot take presses meant for
        // what lies around it.
        desc->setMouseEnabled(false);
        m_status = new TimedMessage(desc, this);
        m_status->setTimerSource(&m_timers);
        m_status->noticeRetries();
    }

    ScreenButtons::setLabel(m_login, QStringLiteral("Login"));
    ScreenButtons::setLabel(m_register, QStringLiteral("Register"));
    for (DisplayObject *b : {m_login.data(), m_register.data(), m_forgot.data(), m_saveBox.data(), m_passToggle.data()})
        ScreenButtons::prepare(b);
    // Goes through ArmEntry rather than arming the two buttons directly, so that m_entryArmed
    // matches them from the start.
    ArmEntry(true);
    ScreenButtons::arm(m_forgot, this, &WelcomeScreen::onForgot, true);
    ScreenButtons::arm(m_saveBox, this, &WelcomeScreen::onSaveBox, true);
    // The toggle flips on the press itself, without waiting for the release.
    ScreenButtons::arm(m_passToggle, this, &WelcomeScreen::onTogglePassword, true, MouseEvent::MOUSE_DOWN);
    if (m_passField)
        m_passField->setDisplayAsPassword(true);

    // The dimming cover (sized to `back`) and the popup are prepared now, shown on request.
    DisplayObject *back = part(QStringLiteral("back"));
    // Both stay owned by the screen while they are off its display list.
    m_cover = LayoutAsset::create(QStringLiteral("LoadingCover"), this);
    m_cover->setObjectName(QStringLiteral("ResetCover"));
    removeChild(m_cover);
    if (DisplayObject *coverBack = m_cover->findPart(QStringLiteral("back")); coverBack && back) {
        // The cover's own art has some other size; taking position and size from the screen's
        // background makes it lie over the whole screen, whatever the layout's dimensions are.
        coverBack->setPos(back->x(), back->y());
        coverBack->setWidth(back->width());
        coverBack->setHeight(back->height());
    }
    m_cover->setAlpha(kCoverAlpha);

    m_popup = LayoutAsset::create(QStringLiteral("RetrievePassword_Popup"), this);
    removeChild(m_popup);
    ScreenButtons::setLabel(m_popup->findPart(QStringLiteral("btn_cancel")), QStringLiteral("CANCEL"));
    ScreenButtons::setLabel(m_popup->findPart(QStringLiteral("btn_submit")), QStringLiteral("SUBMIT"));
    ScreenButtons::prepare(m_popup->findPart(QStringLiteral("btn_cancel")));
    ScreenButtons::prepare(m_popup->findPart(QStringLiteral("btn_submit")));
    m_popupEmail = m_popup->textPart(QStringLiteral("email_txt"));
    if (TextField *mssg = m_popup->textPart(QStringLiteral("mssg_txt"))) {
        mssg->setMouseEnabled(false);
        m_popupStatus = new TimedMessage(mssg, this);
        m_popupStatus->setTimerSource(&m_timers);
        m_popupStatus->noticeRetries();
    }
    if (DisplayObject *popupBack = m_popup->findPart(QStringLiteral("back")); popupBack && back) {
        // The scale is set before the position because centring reads the popup's width and
        // height. A popup background 320 wide gets the scale 480 / 320 = 1.5; if the popup then
        // measures 480 on a screen background 800 wide, it sits (800 - 480) / 2 = 160 from the
        // background's left edge.
        m_popup->setScale(kPopupWidth / popupBack->width());
        m_popup->setPos(back->x() + (back->width() - m_popup->width()) / 2,
                        back->y() + (back->height() - m_popup->height()) / 2);
    }
}

// ---- entry check, login and registration ----

void WelcomeScreen::ArmEntry(bool on)
{
    // Kept for BlockScreen, which must know on closing the popup whether these two buttons may
    // show the hand cursor again.
    m_entryArmed = on;
    ScreenButtons::arm(m_login, this, &WelcomeScreen::onLogin, on);
    ScreenButtons::arm(m_register, this, &WelcomeScreen::onRegister, on);
    ScreenButtons::showArmed(m_login, on);
    ScreenButtons::showArmed(m_register, on);
}

bool WelcomeScreen::CheckLoginInfo()
{
    // Disarming comes before the check, so a second tap cannot start another request. On success
    // the buttons stay off, and the caller's reply path has to arm them again if the request
    // fails.
    ArmEntry(false);
    // The text is copied into members because the later steps, storing the login and asking for
    // the people, must use exactly what was checked here, even if the fields are edited meanwhile.
    email = m_emailField ? m_emailField->text() : QString();
    password = m_passField ? m_passField->text() : QString();
    // The e-mail is tested first and the password only when it passes, so one message at a time is
    // shown.
    if (!GlobalUtilities::isValidEmail(email)) {
        Show(BAD_EMAIL);
    } else if (!GlobalUtilities::Validate(password, QStringLiteral("password"), kMinPassword)) {
        Show(BAD_PASSWORD);
    } else {
        return true;
    }
    ArmEntry(true);
    return false;
}

void WelcomeScreen::onLogin(Event &)
{
    if (!CheckLoginInfo())
        return;
    Show(ATTEMPTING_LOGIN);
    // Registered before the request is sent, so the reply cannot arrive with no handler waiting.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &WelcomeScreen::onLoginReply);
    PhpUtility::SaveNewData({{QStringLiteral("email"), email},
                             {QStringLiteral("password"), password},
                             {QStringLiteral("ui"), QStringLiteral("get_account")}});
}

void WelcomeScreen::onLoginReply(Event &)
{
    // Must go before the next request: left registered, this handler would also run on the reply
    // to get_users and read it as a login.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &WelcomeScreen::onLoginReply);
    const ServiceReply &reply = PhpUtility::myXML;
    // An accepted login carries the account's id in an item directly under the root; a refusal
    // has an empty `data`. Anything else (no answer, a page that is not the service's) is a
    // failure, never a login.
    bool idOk = false;
    // A missing id element gives an empty text, which fails the conversion and leaves idOk false,
    // so an absent id and a malformed one take the same branch. An id of "0" converts but is
    // turned away by the id <= 0 test.
    const double id = reply.rootItem().firstChildElement(QStringLiteral("id")).text().trimmed().toDouble(&idOk);
    if (reply.transportFailed() || !idOk || id <= 0) {
        // Separates a refusal from a fault: an answer with a blank data element means wrong
        // credentials, while an answer with no data element at all, or with text in it but no
        // usable id, is reported as unreadable.
        if (!reply.transportFailed() && !reply.data().isNull() && reply.dataText().trimmed().isEmpty()) {
            Show(LOGIN_REFUSED);
            ArmEntry(true);
        } else {
            ShowFailure(reply.transportFailed());
        }
        return;
    }
    // The global account values are written only once the service has accepted the login, so a
    // refused attempt leaves the earlier ones in place.
    GlobalVarContainer::ACCOUNT_PASSWORD = password;
    GlobalVarContainer::ACCOUNT_EMAIL = email;
    GlobalVarContainer::ACCOUNT_ID = id;
    Show(LOGIN_SUCCESS);
    DataManager *dm = store();
    // The box is read now, when the reply is in, not when Login was tapped. Without the tick, or
    // without a store, the people are requested at once.
    if (SAVE_LOGIN && dm) {
        // The store marks this login (adding it when new); the people follow its first report.
        dm->addEventListener(CV_Event::ACCOUNT_UPDATED, this, &WelcomeScreen::onLoginStored);
        // The store reports either an update or an addition, depending on whether it knew the
        // login, so both events are awaited; they are registered before the call in case the
        // report comes from within it.
        dm->addEventListener(CV_Event::ACCOUNT_ADDED, this, &WelcomeScreen::onLoginStored);
        dm->onCheckForNewAccount(email, password);
        return;
    }
    GetUsers();
}

void WelcomeScreen::onLoginStored(Event &)
{
    DataManager *dm = store();
    if (!dm)
        return;
    // Both listeners go, whichever event arrived, so a later report from the store cannot request
    // the people a second time.
    dm->removeEventListener(CV_Event::ACCOUNT_UPDATED, this, &WelcomeScreen::onLoginStored);
    dm->removeEventListener(CV_Event::ACCOUNT_ADDED, this, &WelcomeScreen::onLoginStored);
    // The box may have been unticked meanwhile: then no login stays marked.
    dm->LogoutAccount(!SAVE_LOGIN);
    GetUsers();
}

void WelcomeScreen::onRegister(Event &)
{
    if (!CheckLoginInfo())
        return;
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &WelcomeScreen::onRegisterReply);
    PhpUtility::SaveNewData({{QStringLiteral("email"), email},
                             {QStringLiteral("password"), password},
                             {QStringLiteral("affiliate"), QStringLiteral("0")},
                             {QStringLiteral("ui"), QStringLiteral("add_account")}});
}

void WelcomeScreen::onRegisterReply(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &WelcomeScreen::onRegisterReply);
    const ServiceReply &reply = PhpUtility::myXML;
    // The one answer that is neither success nor a fault: the address is taken, and the user can
    // correct the entry and try again.
    if (reply == QStringLiteral("duplicate")) {
        Show(DUPLICATE);
        ArmEntry(true);
        return;
    }
    // Only "success" registers; "invalid", no answer or an unreadable page are failures.
    if (reply.transportFailed() || reply != QStringLiteral("success")) {
        ShowFailure(reply.transportFailed());
        return;
    }
    GlobalVarContainer::ACCOUNT_PASSWORD = password;
    GlobalVarContainer::ACCOUNT_EMAIL = email;
    Show(REGISTRATION_SUCCESS);
    DataManager *dm = store();
    // With no store there would be no ACCOUNT_ADDED to wait for, so the chain continues directly.
    if (!dm) {
        GetUsers();
        return;
    }
    dm->addEventListener(CV_Event::ACCOUNT_ADDED, this, &WelcomeScreen::onRegistrationStored);
    // The state of the box is passed along with the new account, so no separate marking step
    // follows as it does after a login.
    dm->onSaveNewAccountToDB(email, password, QString(), SAVE_LOGIN);
}

void WelcomeScreen::onRegistrationStored(Event &)
{
    // Removed so that accounts added later do not start this step again.
    if (DataManager *dm = store())
        dm->removeEventListener(CV_Event::ACCOUNT_ADDED, this, &WelcomeScreen::onRegistrationStored);
    GetUsers();
}

// The point where login and registration meet, with or without a store. It sends the checked
// members, not the fields' current text.
void WelcomeScreen::GetUsers()
{
    Show(ACCESSING_USERS);
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &WelcomeScreen::onUsersReply);
    PhpUtility::SaveNewData({{QStringLiteral("email"), email},
                             {QStringLiteral("password"), password},
                             {QStringLiteral("ui"), QStringLiteral("get_users")}});
}

void WelcomeScreen::onUsersReply(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &WelcomeScreen::onUsersReply);
    const ServiceReply &reply = PhpUtility::myXML;
    // Tested before the words below, since "none" and "incorrect" mean something only when a data
    // element was really received.
    if (reply.transportFailed() || reply.data().isNull()) {
        ShowFailure(reply.transportFailed());
        return;
    }
    const QString word = reply.dataText().trimmed();
    if (word == QLatin1String("none")) {
        Show(NO_USER);
        ArmEntry(true);
        return;
    }
    if (word == QLatin1String("incorrect")) {
        Show(USERS_INCORRECT);
        ArmEntry(true);
        return;
    }
    // Never reset, so a screen raises LOGIN_ACCEPTED at most once in its lifetime, even if another
    // people reply were to get this far.
    if (m_accepted)
        return;
    m_accepted = true;
    // Parsing comes before the event, so that listeners find the people already in place. The
    // entry buttons are left disarmed, as the screen's work is finished.
    GlobalVarContainerParsers::ParseUsers(reply);
    dispatchEvent(CV_Event(CV_Event::LOGIN_ACCEPTED));
}

// The flag picks both the log line and the message: true for no connection, false for an answer
// that made no sense. Neither the e-mail nor the password is written to the log.
void WelcomeScreen::ShowFailure(bool transportFailed)
{
    DebugLog::write(transportFailed ? QStringLiteral("Sign-in: the service could not be reached")
                                    : QStringLiteral("Sign-in: the service's reply could not be read"));
    Show(transportFailed ? SERVICE_UNREACHABLE : SERVICE_UNREADABLE);
    ArmEntry(true);
}

// ---- save-login box and show-password toggle ----

void WelcomeScreen::onSaveBox(Event &)
{
    SAVE_LOGIN = !SAVE_LOGIN;
    // Frame 1 is the ticked box and frame 2 the empty one.
    m_saveBox->gotoAndStop(SAVE_LOGIN ? 1 : 2);
}

void WelcomeScreen::onTogglePassword(Event &)
{
    if (!m_passField)
        return;
    // The toggle's frame is the only record of the state: frame 2 means the password is readable.
    // Being shown therefore leads to frame 1 and a masked field, and the reverse.
    const bool shown = m_passToggle->currentFrame() == 2;
    m_passToggle->gotoAndStop(shown ? 1 : 2);
    m_passField->setDisplayAsPassword(shown);
}

// ---- password reset ----

void WelcomeScreen::onForgot(Event &)
{
    // The popup has this screen as parent only while it is open, so this ignores a second request
    // to open it.
    if (m_popup->parentObject() == this)
        return;
    // The cover is added first, so that the popup ends up above it and stays undimmed.
    addChild(m_cover);
    addChild(m_popup);
    BlockScreen(true);
    if (m_popupStatus)
        m_popupStatus->clear();
    // Needed at each opening, because both Cancel and a successful reset leave the popup's buttons
    // disarmed.
    ArmPopup(true);
}

void WelcomeScreen::ArmPopup(bool on)
{
    DisplayObject *cancel = m_popup->findPart(QStringLiteral("btn_cancel"));
    DisplayObject *submit = m_popup->findPart(QStringLiteral("btn_submit"));
    ScreenButtons::arm(cancel, this, &WelcomeScreen::onPopupCancel, on);
    ScreenButtons::arm(submit, this, &WelcomeScreen::onPopupSubmit, on);
    ScreenButtons::showArmed(cancel, on);
    ScreenButtons::showArmed(submit, on);
}

void WelcomeScreen::onPopupCancel(Event &)
{
    ArmPopup(false);
    ClosePopup();
}

// Reached from Cancel and from the faded success message. The parent tests make it harmless when
// the cover or popup is already off the screen.
void WelcomeScreen::ClosePopup()
{
    if (m_popup->parentObject() == this)
        removeChild(m_popup);
    // The typed address is dropped, so the next opening starts with a blank field.
    if (m_popupEmail)
        m_popupEmail->setText(QString());
    if (m_cover->parentObject() == this)
        removeChild(m_cover);
    BlockScreen(false);
}

void WelcomeScreen::BlockScreen(bool blocked)
{
    // Under the cover the screen's controls take no taps, so they show no hand cursor either.
    for (DisplayObject *b : {m_forgot.data(), m_saveBox.data(), m_passToggle.data()})
        if (b)
            b->setButtonMode(!blocked);
    // Closing the popup must not make these look usable while a login is still running: with
    // m_entryArmed false they stay without the hand cursor, though the three controls above get
    // theirs back.
    for (DisplayObject *b : {m_login.data(), m_register.data()})
        if (b)
            b->setButtonMode(!blocked && m_entryArmed);
}

void WelcomeScreen::onPopupSubmit(Event &)
{
    const QString address = m_popupEmail ? m_popupEmail->text() : QString();
    if (!GlobalUtilities::isValidEmail(address)) {
        // The popup's buttons have not been disarmed yet, so the user can correct the address and
        // submit again.
        ShowInPopup(RESET_BAD_EMAIL);
        return;
    }
    ShowInPopup(RESET_SENDING);
    // Cancel is disarmed along with Submit, so the popup cannot be closed while the reply is
    // awaited.
    ArmPopup(false);
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &WelcomeScreen::onResetReply);
    PhpUtility::EmailPassword(address);
}

void WelcomeScreen::onResetReply(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &WelcomeScreen::onResetReply);
    const ServiceReply &reply = PhpUtility::myXML;
    if (!reply.transportFailed() && reply == QStringLiteral("success")) {
        // The popup closes by itself once the message has faded; its buttons stay disarmed
        // until it is opened again.
        ShowInPopup(RESET_SENT, [this] { ClosePopup(); });
        return;
    }
    // Only a received "invalid" says that the address is unknown; a failed transport or any other
    // answer gives the general failure text. Either way the buttons return for another try.
    ShowInPopup(!reply.transportFailed() && reply == QStringLiteral("invalid") ? RESET_UNKNOWN : RESET_FAILED);
    ArmPopup(true);
}

void WelcomeScreen::Show(const Message &m)
{
    if (m_status)
        m_status->show(m.text, m.ms);
}

void WelcomeScreen::ShowInPopup(const Message &m, std::function<void()> faded)
{
    if (m_popupStatus)
        m_popupStatus->show(m.text, m.ms, std::move(faded));
}
