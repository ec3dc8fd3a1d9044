/*
 * Edits a person's six names or moves the person to a login of their own, on two tabs that share
 * one Save button. EDITTING_NAME decides which of the two Save performs, and ArmActions blocks
 * Save and Cancel while a request runs. Names are written to the shared record at once and sent
 * through a helper object that can outlive the screen and puts the old names back on failure. The
 * login takes two requests in turn, a check of the email and then the move, handled by the screen
 * itself. CLOSE_PAGE and SAVE_COMPLETE tell the opener how the screen ended.
 */
#include "EditUserScreen.h"

#include "BtnBasic.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "GlobalUtilities.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReadingsReset.h"
#include "TextField.h"
#include "User.h"

#include <QCoreApplication>

namespace {

constexpr qreal kTabGap = 10;    // below the header
constexpr qreal kTabInset = 40;  // "EDIT LOGIN" ends this far inside the header's right edge
constexpr qreal kTabSpacing = 40; // "EDIT NAME" ends this far left of "EDIT LOGIN"
// Used both for the tab that is not selected and for Save and Cancel while they are disarmed.
constexpr qreal kDimmed = 0.6;

// Paired by index with NameKeys(): entry 3, firstname_int_txt, belongs to "cfirst_name". Changing
// the order of one list alone would store names under the wrong keys, and onUserSave also relies
// on the positions 2 to 5.
const QStringList kFieldPaths = {
    QStringLiteral("name_fields/firstname_txt"),     QStringLiteral("name_fields/middlename_txt"),
    QStringLiteral("name_fields/lastname_txt"),      QStringLiteral("name_fields/firstname_int_txt"),
    QStringLiteral("name_fields/middlename_int_txt"), QStringLiteral("name_fields/lastname_int_txt"),
};

// Sets the look only; the button mode and the click listener are left to ArmActions, which
// switches them on and off.
void prepareButton(DisplayObject *button, int frame)
{
    if (!button)
        return;
    button->gotoAndStop(frame);
    button->setMouseChildren(false);
}

} // namespace

// The names request outlives the screen: a reply that comes after the screen was closed is
// still applied to the shared record (and the readings are reset), without the screen.
class EditUserNamesSave : public QObject
{
public:
    // The application object is the parent, so closing the screen does not delete the helper. The
    // screen is held by a QPointer, which turns null when the screen is destroyed, while the
    // shared record pointer keeps the record alive until the reply.
    EditUserNamesSave(EditUserScreen *screen, PersonRecordPtr record, QStringList oldNames)
        : QObject(QCoreApplication::instance()), m_screen(screen), m_record(std::move(record)),
          m_oldNames(std::move(oldNames))
    {
    }

    // Registers for the reply first and then sends. Use each helper for one request, since it
    // schedules its own deletion on the reply.
    void Send(const PhpRequests::Fields &fields)
    {
        PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, [this](Event &) { onReply(); });
        PhpUtility::SaveUserNameData(fields);
    }

private:
    void onReply()
    {
        PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this);
        // Deletion waits for the event loop, so the members can still be used in the rest of this
        // method.
        deleteLater();
        const ServiceReply &reply = PhpUtility::myXML;
        const bool ok = !reply.transportFailed() && reply == QStringLiteral("success");
        const auto &user = GlobalVarContainer::USER;
        // Tells whether the renamed person is the one currently in use, which selects the message
        // in NamesSaved. It is false when either side is missing.
        const bool current = user && m_record && m_record->value(QStringLiteral("id")).toDouble() == user->ID;
        if (ok) {
            // The changed names are registered before the reset is started.
            ReadingsReset::NamesChanged(*m_record);
            ReadingsReset::Start(nullptr);
        } else if (m_record) {
            // The service kept the old names: so does the record.
            const QStringList &keys = EditUserScreen::NameKeys();
            // onUserSave had already written the new names to the record, so each key gets its
            // earlier text back here.
            for (int i = 0; i < keys.size(); ++i)
                m_record->insert(keys.at(i), m_oldNames.value(i));
            DebugLog::write(QStringLiteral("Names not saved: %1").arg(reply.transportFailed() ? QStringLiteral("no reply") : reply.text().left(80)));
        }
        // The record is settled by now whether or not the screen still exists; only the message
        // and the buttons depend on it.
        if (m_screen)
            m_screen->NamesSaved(ok, current);
    }

    QPointer<EditUserScreen> m_screen;
    PersonRecordPtr m_record;
    QStringList m_oldNames;
};

const QList<TimedText> &EditUserScreen::Messages()
{
    static const QList<TimedText> table = {
        {"no_last_name", "Please enter a last name", 3000},
        {"no_current_name", "Please enter the name you introduce yourself with", 3000},
        {"saved_current", "Name changed.\nClose and re-open the app for the changes to take effect.", 0, true},
        {"saved_other", "User saved Success.", 0, true},
        {"names_failed", "The names could not be saved. Please try again.", 4000},
        {"login_missing", "Please be sure both the email and password fields have been filled out", 4000},
        {"login_same", "You cannot use the same email", 4000},
        {"login_short", "The new password must be atleast 6 characters", 4000},
        {"verifying", "Verifying Email Address", 0, true},
        {"login_taken", "This email address is already in use. Please select a different one.", 6000},
        {"login_failed", "The login could not be moved. Please try again.", 4000},
        {"unreachable", "The Corvane service could not be reached. Please try again.", 4000},
        {"login_moved", "User Login Info Updated", 2000, true},
    };
    return table;
}

// Three names at birth followed by three current names. These keys serve the record as well as the
// request fields, and EditUserNamesSave uses the same order to restore the old names.
const QStringList &EditUserScreen::NameKeys()
{
    static const QStringList keys = {"first_name", "middle_name", "last_name", "cfirst_name", "cmiddle_name", "clast_name"};
    return keys;
}

EditUserScreen::EditUserScreen(PersonRecordPtr record, DisplayObject *parent)
    : Sprite(parent), m_record(std::move(record))
{
    LayoutAsset::build(this, QStringLiteral("EditUser_Screen"));
    setObjectName(QStringLiteral("EditUser_Screen"));
    // Without a record an empty one stands in, so the name, date and input fields simply start out
    // blank.
    const PersonRecord r = m_record ? *m_record : PersonRecord();

    if (TextField *title = textPart(QStringLiteral("header/title_txt")))
        title->setText(QStringLiteral("EDIT USER"));
    // Names and dates are the person's own text: shown as typed, never read as markup.
    if (TextField *name = textPart(QStringLiteral("name_txt")))
        name->setText(r.value("first_name").toString() + QLatin1Char(' ') + r.value("last_name").toString());
    if (TextField *dob = textPart(QStringLiteral("dob_txt")))
        dob->setText(r.value("dob").toString());
    for (int i = 0; i < kFieldPaths.size(); ++i)
        SetField(kFieldPaths.at(i), r.value(NameKeys().at(i)).toString());
    // Both start empty because they take a new login, not the one the account has now.
    SetField(QStringLiteral("login_fields/email_txt"), QString());
    SetField(QStringLiteral("login_fields/pass_txt"), QString());

    m_nameFields = part(QStringLiteral("name_fields"));
    m_loginFields = part(QStringLiteral("login_fields"));
    m_save = part(QStringLiteral("btn_save"));
    m_cancel = part(QStringLiteral("btn_cancel"));
    m_close = part(QStringLiteral("btn_close"));
    prepareButton(m_save, 3);
    prepareButton(m_cancel, 2);
    if (m_close) {
        m_close->setMouseChildren(false);
        m_close->setButtonMode(true);
        // Armed here and not in ArmActions, so the screen can still be closed while a request is
        // running.
        m_close->addEventListener(MouseEvent::CLICK, this, &EditUserScreen::onClose);
    }
    m_message = new TimedMessage(textPart(QStringLiteral("mssg_txt")), this);
    // Creates the tab buttons that ShowTab uses without a null check, so it has to come before
    // that call.
    ArmTabs();
    ArmActions(true);
    ShowTab(true);
}

void EditUserScreen::setTimerSource(TimerSource *source)
{
    m_message->setTimerSource(source);
}

// Positions run from right to left because each tab's place depends on its own width. With the
// header's right edge at 600 and tabs 100 and 90 wide, "EDIT LOGIN" starts at 600 - 40 - 100 = 460
// and "EDIT NAME" at 460 - 40 - 90 = 330. Without a header, 600 is taken as the edge and the tabs
// sit 10 from the top.
void EditUserScreen::ArmTabs()
{
    DisplayObject *header = part(QStringLiteral("header"));
    const qreal headerRight = header ? header->x() + header->width() : 600;
    const qreal top = (header ? header->y() + header->height() : 0) + kTabGap;
    m_loginTab = new BtnBasic(QStringLiteral("EDIT LOGIN"), 0, 1, 26, true, this);
    m_loginTab->setObjectName(QStringLiteral("tab_login"));
    m_loginTab->setPos(headerRight - kTabInset - m_loginTab->width(), top);
    m_nameTab = new BtnBasic(QStringLiteral("EDIT NAME"), 0, 1, 26, true, this);
    m_nameTab->setObjectName(QStringLiteral("tab_name"));
    m_nameTab->setPos(m_loginTab->x() - kTabSpacing - m_nameTab->width(), top);
    m_nameTab->addEventListener(MouseEvent::MOUSE_DOWN, this, &EditUserScreen::onNameTab);
    m_loginTab->addEventListener(MouseEvent::MOUSE_DOWN, this, &EditUserScreen::onLoginTab);
}

void EditUserScreen::onNameTab(Event &) { ShowTab(true); }
void EditUserScreen::onLoginTab(Event &) { ShowTab(false); }

// Switching only hides and shows the two groups; texts typed on the other tab are kept.
void EditUserScreen::ShowTab(bool names)
{
    EDITTING_NAME = names;
    if (m_nameFields)
        m_nameFields->setVisible(names);
    if (m_loginFields)
        m_loginFields->setVisible(!names);
    m_nameTab->setAlpha(names ? 1 : kDimmed);
    m_loginTab->setAlpha(names ? kDimmed : 1);
}

// Called with false before a request and with true after a failure or a finished name change.
// Calls should alternate, as each one adds or removes the click listeners.
void EditUserScreen::ArmActions(bool on)
{
    m_armed = on;
    for (DisplayObject *button : {m_save.data(), m_cancel.data()}) {
        if (!button)
            continue;
        button->setAlpha(on ? 1 : kDimmed);
        button->setButtonMode(on);
    }
    if (m_save) {
        if (on)
            m_save->addEventListener(MouseEvent::CLICK, this, &EditUserScreen::onSave);
        else
            m_save->removeEventListener(MouseEvent::CLICK, this, &EditUserScreen::onSave);
    }
    if (m_cancel) {
        if (on)
            m_cancel->addEventListener(MouseEvent::CLICK, this, &EditUserScreen::onCancel);
        else
            m_cancel->removeEventListener(MouseEvent::CLICK, this, &EditUserScreen::onCancel);
    }
}

// A missing field reads as empty text, just as SetField silently skips one.
QString EditUserScreen::FieldText(const QString &path) const
{
    const TextField *field = textPart(path);
    return field ? field->text() : QString();
}

void EditUserScreen::SetField(const QString &path, const QString &text)
{
    if (TextField *field = textPart(path))
        field->setText(text);
}

void EditUserScreen::ShowMessage(const QString &key)
{
    const TimedText &m = MessageTable::find(Messages(), key);
    // The successful login move is the one message with a follow-up: SAVE_COMPLETE is raised from
    // its completion callback, not at the moment it is shown.
    if (key != QLatin1String("login_moved")) {
        MessageTable::show(m_message, m);
        return;
    }
    // The person has left the account: the opener takes over once the message has faded.
    MessageTable::show(m_message, m, [this] {
        CV_Event done(CV_Event::SAVE_COMPLETE);
        dispatchEvent(done);
    });
}

void EditUserScreen::onCancel(Event &) { Close(); }
void EditUserScreen::onClose(Event &) { Close(); }

void EditUserScreen::Close()
{
    // Cancel and the close button both end here, and the flag lets CLOSE_PAGE out once. It is set
    // before the event is raised, and the reply handlers read it to leave the buttons disarmed.
    if (m_closed)
        return;
    m_closed = true;
    ArmActions(false);
    CV_Event close(CV_Event::CLOSE_PAGE);
    dispatchEvent(close);
}

void EditUserScreen::onSave(Event &)
{
    if (!m_armed)
        return;
    if (EDITTING_NAME)
        onUserSave();
    else
        onLoginSave();
}

// Checks the names, writes them to the record and sends them, without waiting for the reply before
// the record changes.
void EditUserScreen::onUserSave()
{
    using GlobalUtilities::Validate;
    QStringList names;
    for (const QString &path : kFieldPaths)
        names << FieldText(path);
    // Index 2 is the last name at birth, the one name at birth that is required.
    if (!Validate(names.at(2))) {
        ShowMessage(QStringLiteral("no_last_name"));
        return;
    }
    // Indices 3 to 5 are the current names; any one of them is enough.
    if (!Validate(names.at(3)) && !Validate(names.at(4)) && !Validate(names.at(5))) {
        ShowMessage(QStringLiteral("no_current_name"));
        return;
    }
    QStringList oldNames;
    PhpRequests::Fields fields;
    for (int i = 0; i < NameKeys().size(); ++i) {
        // The old value has to be read before the next line overwrites it, because it is the copy
        // used for the restore if the service does not confirm.
        oldNames << m_record->value(NameKeys().at(i)).toString();
        m_record->insert(NameKeys().at(i), names.at(i));
        fields.insert(NameKeys().at(i), names.at(i));
    }
    fields.insert(QStringLiteral("ui"), QStringLiteral("edit_usernames"));
    fields.insert(QStringLiteral("id"), PhpRequests::fieldText(m_record->value(QStringLiteral("id"))));
    ArmActions(false);
    (new EditUserNamesSave(this, m_record, oldNames))->Send(fields);
}

// Called by EditUserNamesSave once the record is settled. A screen that is closed but not yet
// destroyed keeps its buttons disarmed.
void EditUserScreen::NamesSaved(bool ok, bool currentPerson)
{
    if (ok)
        ShowMessage(currentPerson ? QStringLiteral("saved_current") : QStringLiteral("saved_other"));
    else
        ShowMessage(QStringLiteral("names_failed"));
    if (!m_closed)
        ArmActions(true);
}

void EditUserScreen::onLoginSave()
{
    using GlobalUtilities::Validate;
    const QString email = FieldText(QStringLiteral("login_fields/email_txt"));
    const QString pass = FieldText(QStringLiteral("login_fields/pass_txt"));
    if (!Validate(email) || !Validate(pass)) {
        ShowMessage(QStringLiteral("login_missing"));
        return;
    }
    // Compared without regard to case, so retyping the account's own email in capitals is still
    // turned down, before any request is made.
    if (email.compare(GlobalVarContainer::ACCOUNT_EMAIL, Qt::CaseInsensitive) == 0) {
        ShowMessage(QStringLiteral("login_same"));
        return;
    }
    if (pass.size() < 6) {
        ShowMessage(QStringLiteral("login_short"));
        return;
    }
    ArmActions(false);
    // Kept in members so that the move sends exactly the email that was checked, even if the
    // fields are edited while the check runs.
    NEW_EMAIL = email;
    NEW_PASS = pass;
    ShowMessage(QStringLiteral("verifying"));
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &EditUserScreen::onCheckReply);
    PhpUtility::CheckForExisiting(NEW_EMAIL);
}

void EditUserScreen::onCheckReply(Event &)
{
    // The move request answers with the same event, so this handler must be gone before
    // onMoveReply is registered, or it would take the second reply as another check result.
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &EditUserScreen::onCheckReply);
    const ServiceReply &reply = PhpUtility::myXML;
    if (m_closed)
        return; // closed while the check ran: the person is not moved
    // Tested before the reply text, so that a lost connection is not reported as an email already
    // in use. Any other reply than "success" is reported that way.
    if (reply.transportFailed()) {
        ShowMessage(QStringLiteral("unreachable"));
        ArmActions(true);
        return;
    }
    if (reply != QStringLiteral("success")) {
        ShowMessage(QStringLiteral("login_taken"));
        ArmActions(true);
        return;
    }
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &EditUserScreen::onMoveReply);
    PhpUtility::EditUser({{"id", PhpRequests::fieldText(m_record->value(QStringLiteral("id")))},
                          {"email", NEW_EMAIL},
                          {"pass", NEW_PASS},
                          {"ui", "edituserlogin"}});
}

// Ends the login change. A failure re-arms the buttons for another try, which starts again with
// the email check.
void EditUserScreen::onMoveReply(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &EditUserScreen::onMoveReply);
    const ServiceReply &reply = PhpUtility::myXML;
    if (!reply.transportFailed() && reply == QStringLiteral("success")) {
        ShowMessage(QStringLiteral("login_moved"));
        return; // Save and Cancel stay disarmed; SAVE_COMPLETE follows the fade
    }
    // The email can still be found in use at this second step, which gets the same message as in
    // the check; every other failure, a lost connection included, gets the general one.
    ShowMessage(reply == QStringLiteral("duplicate") ? QStringLiteral("login_taken") : QStringLiteral("login_failed"));
    if (!m_closed)
        ArmActions(true);
}
