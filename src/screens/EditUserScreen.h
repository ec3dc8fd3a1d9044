// Person editing: the EDIT NAME tab saves a person's six names on the service and in the shared
// record, then resets the saved readings; the EDIT LOGIN tab moves the person to a login of its
// own once the service says the e-mail is free. Made on the layout asset EditUser_Screen.
// Raises CLOSE_PAGE (Cancel, close) and SAVE_COMPLETE (the person has left the account, after
// the last fade of "User Login Info Updated").
#pragma once

#include "PersonRecord.h"
#include "Sprite.h"
#include "MessageTable.h"

#include <QList>
#include <QPointer>
#include <QString>

class BtnBasic;
class TextField;

class EditUserScreen : public Sprite
{
    Q_OBJECT
public:
    explicit EditUserScreen(PersonRecordPtr record, DisplayObject *parent = nullptr);

    // Every message with its display time.
    static const QList<TimedText> &Messages();

    // The six name fields of the record, in the order the service takes them.
    static const QStringList &NameKeys();

    bool EDITTING_NAME = true;
    QString NEW_EMAIL;
    QString NEW_PASS;

    PersonRecordPtr record() const { return m_record; }
    TimedMessage *message() const { return m_message; }
    void setTimerSource(TimerSource *source);

private:
    friend class EditUserNamesSave;

    void ArmTabs();
    void onNameTab(Event &event);
    void onLoginTab(Event &event);
    void ShowTab(bool names);
    void onSave(Event &event);
    void onCancel(Event &event);
    void onClose(Event &event);
    void Close();
    void onUserSave();
    void onLoginSave();
    void onCheckReply(Event &event);
    void onMoveReply(Event &event);
    void NamesSaved(bool ok, bool currentPerson);
    void ShowMessage(const QString &key);
    void ArmActions(bool on);
    QString FieldText(const QString &path) const;
    void SetField(const QString &path, const QString &text);

    PersonRecordPtr m_record;
    QPointer<DisplayObject> m_save;
    QPointer<DisplayObject> m_cancel;
    QPointer<DisplayObject> m_close;
    QPointer<DisplayObject> m_nameFields;
    QPointer<DisplayObject> m_loginFields;
    QPointer<BtnBasic> m_nameTab;
    QPointer<BtnBasic> m_loginTab;
    QPointer<TimedMessage> m_message;
    bool m_armed = false;
    bool m_closed = false;
};
