// The new-person wizard: four pages (user name and gender, name at birth with the birth date,
// current name, review), a month picker over a white cover, checks at submission with their
// messages, then "add_user" and a reload of the account's people, and USER_ADDED. Made on the
// layout asset AddUser_Screen. Its return button hands over to the screen flow: back to the
// welcome screen (welcome form) or to a new person list (list form).
#pragma once

#include "EasyMonthSelector.h"
#include "Sprite.h"
#include "TimedMessage.h"

#include <QPointer>
#include <QString>

class TextField;

class AddUserScreen : public Sprite
{
    Q_OBJECT
public:
    // `toLogin` true: the welcome form (return leads to the welcome screen); false: the list
    // form (return leads to a new person list).
    explicit AddUserScreen(bool toLogin = true, DisplayObject *parent = nullptr);

    // The page shown: "SETUP", "BIRTH", "CURRENT" or "REVIEW".
    QString PAGE_STATE = QStringLiteral("SETUP");
    // 0 male, 1 female.
    int gender = 0;
    // The birth month, 0 (January) to 11.
    int MONTH_SELECTED = 0;
    // True while the month picker is open.
    bool EASY_ACTIVE = false;

    // The month names, January first (EasyMonthSelector::MonthNames).
    static const QStringList &MonthNames();
    // The birth date as sent: year, "-", month number without a leading zero, "-", day as typed.
    static QString SentDob(const QString &year, int month, const QString &day);
    // Names joined with one blank each, pairs of adjacent blanks then folded once, left to right.
    static QString JoinNames(const QString &first, const QString &middle, const QString &last);

    // The messages of the submission checks and of a failed request, each with its own time.
    struct Message
    {
        const char *key;
        const char *text;
        int ms;
    };
    static const QList<Message> &Messages();

    void setTimerSource(TimerSource *source) { m_message->setTimerSource(source); }
    TimedMessage *message() const { return m_message; }
    EasyMonthSelector *picker() const { return m_picker; }

private:
    void SetupFields();
    void Layout();
    void ShowPage(const QString &state);
    void FillReview();
    void onPrev(Event &event);
    void onNext(Event &event);
    void onMale(Event &event);
    void onFemale(Event &event);
    void SetGender(int g);
    void onMonthCombo(Event &event);
    void onMonthSelected(Event &event);
    void CloseMonthPicker(Event &event);
    void HideMonthPicker();
    void onInstructions(Event &event);
    void onSubmit(Event &event);
    bool CheckEntries();
    void ShowMessage(const QString &key);
    void FitMessage();
    void SendPerson();
    void onUserAdded(Event &event);
    void GetUsers();
    void onUsersLoaded(Event &event);
    void Rearm();
    void onReturn(Event &event);
    void Arm(DisplayObject *button, void (AddUserScreen::*handler)(Event &), bool press = false);
    void Disarm(DisplayObject *button, void (AddUserScreen::*handler)(Event &), bool press = false);

    TextField *field(const QString &path) const;

    bool m_toLogin = true;
    // The person went in with "add_user": a later submission only reloads the people.
    bool m_added = false;
    bool m_sending = false;
    qreal m_pageScale = 1;
    QPointer<DisplayObject> m_titleBox;
    QPointer<DisplayObject> m_setup, m_birth, m_current, m_review;
    QPointer<DisplayObject> m_prev, m_next, m_submit, m_return, m_monthCombo;
    QPointer<DisplayObject> m_male, m_female;
    QPointer<EasyMonthSelector> m_picker;
    QPointer<Sprite> m_cover;
    QPointer<TimedMessage> m_message;
};
