// Account settings ("ACCOUNT SETTINGS"): the account's people with an edit and a delete button
// each (the rows scroll with a PScroller when they do not fit), the login panel that changes the
// whole account's e-mail and password and resets the saved readings, and the close button,
// which raises CLOSE_PAGE. Made on the layout asset Account_Screen; rows are Btn_UserEdit, the
// delete confirmation Message_Screen, the login panel Global_EditField. At most one of the
// login panel, the confirmation and the person editing screen is open, over a white cover.
#pragma once

#include "PersonRecord.h"
#include "Sprite.h"
#include "MessageTable.h"
#include "TimerSource.h"

#include <QList>
#include <QPointer>
#include <memory>

class Btn_CloseModule;
class EditUserScreen;
class FingerScroll;
#include "PScroller.h"
class TextField;

class AccountInterface : public Sprite
{
    Q_OBJECT
public:
    explicit AccountInterface(DisplayObject *parent = nullptr);

    // A white, fully opaque rectangle of w × h (the cover and the list's mask).
    static Sprite *CreateBack(qreal w, qreal h, DisplayObject *parent = nullptr);

    // The messages of the login panel and the confirmation, with their display times.
    static const QList<TimedText> &Messages();

    QPointer<Btn_CloseModule> btn_close;
    QPointer<Sprite> cover;
    QPointer<Sprite> holder;
    QList<QPointer<DisplayObject>> btnArray;
    qreal MaxH = 0;
    QPointer<Sprite> listMask;
    QPointer<PScroller> pScroller;
    bool SCROLLING = false;
    qreal rowSC = 1;
    int UserNum = -1;
    PersonRecordPtr CurrUser;
    QPointer<EditUserScreen> editScreen;
    QPointer<Sprite> confirmPopup;
    QPointer<Sprite> editFields;

    // The top of the list (the holder's resting top), in the screen's units.
    qreal listTop() const { return m_listTop; }
    // Timers of the messages, the popup and the panel (tests run them in virtual time).
    void setTimerSource(TimerSource *source);
    TimedMessage *panelMessage() const { return m_panelMessage; }

private:
    void BuildList();
    void ClearRows();
    void onGetScroll(Event &event);
    bool Dragged() const;
    bool OverlayOpen() const;
    void ShowCover();
    void HideCover();

    void onEditTap(Event &event);
    void onEditClosed(Event &event);
    void onEditSaved(Event &event);
    void CloseEditor();

    void onDeleteTap(Event &event);
    void ShowConfirmation(const PersonRecordPtr &record);
    void onConfirmCancel(Event &event);
    void onConfirmDelete(Event &event);
    void onDeleteReply(Event &event);
    void FadeConfirmation();
    void RemoveConfirmation();

    void PrepareLoginPanel();
    void onShowLoginPanel(Event &event);
    void ArmLoginPanel(bool on);
    void onLoginCancel(Event &event);
    void CloseLoginPanel();
    void onLoginSave(Event &event);
    void onLoginReply(Event &event);
    void onResetReadings(Event &event);
    void ShowPanelMessage(const QString &key);

    void onClose(Event &event);

    QPointer<DisplayObject> m_header;
    QPointer<DisplayObject> m_titles;
    QPointer<DisplayObject> m_global;
    QPointer<TimedMessage> m_panelMessage;
    TimerSource *m_timers = &TimerSource::real();
    std::unique_ptr<TimerSource::Timer> m_popupTimer;
    std::unique_ptr<TimerSource::Timer> m_panelTimer;
    qreal m_listTop = 0;
    qreal m_rowsHeight = 0;
    QPointer<FingerScroll> m_finger;
    bool m_panelOpen = false;
    bool m_deleteSent = false;
    QString m_oldEmail;
    QString m_oldPass;
    QString m_newEmail;
    QString m_newPass;
};
