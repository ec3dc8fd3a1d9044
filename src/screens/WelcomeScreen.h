// The sign-in screen: logs in to an account of the Corvane web service, registers a new one, or
// asks the service to mail a password reset (through its popup). A login or registration ends
// with the account's people in USERS_ARRAY and LOGIN_ACCEPTED raised on the screen, once.
#pragma once

#include "Sprite.h"
#include "TimerSource.h"

#include <QPointer>
#include <QString>

class Event;
class TextField;
class TimedMessage;

class WelcomeScreen : public Sprite
{
    Q_OBJECT
public:
    // The messages' display times come from `timers` (real time unless a test gives its own).
    explicit WelcomeScreen(TimerSource &timers = TimerSource::real(), DisplayObject *parent = nullptr);

    // The e-mail and password taken from the fields by the last entry check.
    QString email;
    QString password;
    // True while the save-login box is ticked.
    bool SAVE_LOGIN = true;

    // Every message of the screen with its display time in ms (0: it stays), as one table.
    struct Message
    {
        QString text;
        int ms;
    };
    static const Message BAD_EMAIL;
    static const Message BAD_PASSWORD;
    static const Message ATTEMPTING_LOGIN;
    static const Message LOGIN_REFUSED;
    static const Message LOGIN_SUCCESS;
    static const Message ACCESSING_USERS;
    static const Message NO_USER;
    static const Message USERS_INCORRECT;
    static const Message DUPLICATE;
    static const Message REGISTRATION_SUCCESS;
    static const Message SERVICE_UNREACHABLE;
    static const Message SERVICE_UNREADABLE;
    static const Message RESET_BAD_EMAIL;
    static const Message RESET_SENDING;
    static const Message RESET_SENT;
    static const Message RESET_UNKNOWN;
    static const Message RESET_FAILED;

    // The password-reset popup while it is open (null otherwise).
    Sprite *popup() const { return m_popup; }

private:
    // Reads the fields into email and password and checks them; on failure shows why and
    // re-arms Login and Register.
    bool CheckLoginInfo();
    void onLogin(Event &);
    void onRegister(Event &);
    void onLoginReply(Event &);
    void onRegisterReply(Event &);
    void onLoginStored(Event &);
    void onRegistrationStored(Event &);
    // The account's people, with the e-mail and password that were checked and stored.
    void GetUsers();
    void onUsersReply(Event &);
    // The request failed or its reply could not be read: say so and re-arm.
    void ShowFailure(bool transportFailed);
    void ArmEntry(bool on);

    void onSaveBox(Event &);
    void onTogglePassword(Event &);

    void onForgot(Event &);
    void ArmPopup(bool on);
    void onPopupCancel(Event &);
    void onPopupSubmit(Event &);
    void onResetReply(Event &);
    void ClosePopup();
    void BlockScreen(bool blocked);

    void Show(const Message &m);
    void ShowInPopup(const Message &m, std::function<void()> faded = {});

    TimerSource &m_timers;
    QPointer<TextField> m_emailField;
    QPointer<TextField> m_passField;
    QPointer<DisplayObject> m_login;
    QPointer<DisplayObject> m_register;
    QPointer<DisplayObject> m_forgot;
    QPointer<DisplayObject> m_saveBox;
    QPointer<DisplayObject> m_passToggle;
    QPointer<TimedMessage> m_status;

    // The dimming cover and the reset popup: made once, put on top while the popup is open.
    QPointer<Sprite> m_cover;
    QPointer<Sprite> m_popup;
    QPointer<TextField> m_popupEmail;
    QPointer<TimedMessage> m_popupStatus;
    bool m_entryArmed = false;
    bool m_accepted = false;
};
