/*
 * Lays out the account settings screen from top to bottom, lists one row per record of
 * USERS_ARRAY, and opens the person editor, the delete confirmation or the login panel over a
 * white cover. A tapped row button carries its record's index in NUM, which leads to CurrUser.
 * Requests go out through PhpUtility: the PXML_LOADED listener is added just before a request and
 * taken off first thing in the reply handler, which reads the shared PhpUtility::myXML. Because
 * the rows hold indexes, the list has to be rebuilt with BuildList after a record leaves
 * USERS_ARRAY. Delayed steps run on timers and tweens that check, when they fire, whether their
 * overlay is still open.
 */
#include "AccountInterface.h"

#include "Btn_CloseModule.h"
#include "CV_Event.h"
#include "DataManager.h"
#include "DebugLog.h"
#include "EditUserScreen.h"
#include "FingerScroll.h"
#include "GlobalUtilities.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PScroller.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "ReadingsReset.h"
#include "Stage.h"
#include "TextField.h"
#include "TextFit.h"
#include "Tween.h"

#include <algorithm>

namespace {

// Width of the header in its own units. The header is scaled by W / 700, so a stage 1050 wide
// gives 1.5, and its children are placed in these units rather than in stage units.
constexpr qreal kHeaderDesignW = 700;
constexpr qreal kCloseScale = 1.4;
constexpr qreal kRowGap = 20;
constexpr qreal kRowX = 19;
constexpr qreal kPlateW = 350;      // the clear plate over the rows' names and dates
constexpr qreal kNameRoom = 236;    // the user name's room before the date column, row units
constexpr qreal kConfirmButtonScale = 1.5;
constexpr int kScrollMs = 600;
// After the answer to a delete, the text stands for 4000 ms and the panel then fades for 1000 ms,
// so the list comes back about five seconds after the reply.
constexpr int kPopupHoldMs = 4000;
constexpr int kPopupFadeMs = 1000;
constexpr int kResetHoldMs = 3000;
constexpr int kResetFadeMs = 400;
// Overlays keep this much room from the stage's bottom when their height decides their scale.
constexpr qreal kOverlayMargin = 40;

// Returns the scale that makes the object wantedW wide, lowered if it would then be higher than
// maxH; a maxH of 0 means no height limit. The object is measured at scale 1 and left there, so
// the caller has to apply the result. Example: an object of 500 by 400 with wantedW 1000 and maxH
// 600 gets min(2, 1.5) = 1.5.
qreal fitScale(DisplayObject *object, qreal wantedW, qreal maxH)
{
    object->setScale(1);
    const qreal w = object->width();
    const qreal h = object->height();
    // An object without width keeps scale 1 instead of dividing by zero.
    qreal s = w > 0 ? wantedW / w : 1;
    if (h > 0 && maxH > 0)
        s = std::min(s, maxH / h);
    return s;
}

// With its children closed to the mouse, a button receives a press as a whole, even when it lands
// on the label. Null is accepted, so the result of part() can be passed straight in when a layout
// lacks the button.
void prepareButton(DisplayObject *button)
{
    if (!button)
        return;
    button->setMouseChildren(false);
    button->setButtonMode(true);
}

// Connects or disconnects one click handler and keeps the button mode in step with it.
// Disconnecting needs the same owner and handler that were used to connect. A null button is
// skipped.
template <class T>
void arm(DisplayObject *button, T *owner, void (T::*handler)(Event &), bool on)
{
    if (!button)
        return;
    if (on)
        button->addEventListener(MouseEvent::CLICK, owner, handler);
    else
        button->removeEventListener(MouseEvent::CLICK, owner, handler);
    button->setButtonMode(on);
}

// Takes `record` out of USERS_ARRAY (the very record, wherever it stands now).
void removePerson(const PersonRecordPtr &record)
{
    // Removal goes by record and not by UserNum, so it doesn't depend on the position the record
    // had when its row was tapped.
    GlobalVarContainer::USERS_ARRAY.removeAll(record);
}

} // namespace

// Built on the first call and shared afterwards. ShowPanelMessage looks the entries up by key, and
// "saved" is the key it treats specially. The confirmation sets its own texts in ShowConfirmation
// and onDeleteReply.
const QList<TimedText> &AccountInterface::Messages()
{
    static const QList<TimedText> table = {
        {"login_missing", "Please be sure both the email and password fields have been filled out", 4000},
        {"login_short", "The new password must be atleast 6 characters", 4000},
        {"saving", "Saving changes", 4000, true},
        {"saved", "The new login information has been saved", 4000, true},
        {"taken", "This email address is already in use. Please select a different one.", 6000},
        {"not_saved", "The new login information could not be saved. Please try again.", 4000},
    };
    return table;
}

Sprite *AccountInterface::CreateBack(qreal w, qreal h, DisplayObject *parent)
{
    auto *back = new Sprite(parent);
    back->graphics().beginFill(0xFFFFFF);
    back->graphics().drawRect(0, 0, w, h);
    back->graphics().endFill();
    return back;
}

// The order matters. Each block is placed below the height of the one above, rowSC has to be known
// before rows are made, and BuildList uses the cover, the login panel, the scroller and the mask,
// so it comes last.
AccountInterface::AccountInterface(DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("Account_Screen"));
    setObjectName(QStringLiteral("Account_Screen"));
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;

    if (DisplayObject *back = part(QStringLiteral("back"))) {
        back->setWidth(W);
        back->setHeight(H);
    }
    m_header = part(QStringLiteral("header"));
    if (m_header) {
        m_header->setScale(W / kHeaderDesignW);
        m_header->setPos(0, 0);
        if (TextField *title = m_header->textPart(QStringLiteral("title_txt"))) {
            title->setAutoSize(TextField::AutoSize::Left);
            title->setText(QStringLiteral("ACCOUNT SETTINGS"));
            title->setX(40);
        }
        btn_close = new Btn_CloseModule(m_header);
        btn_close->setObjectName(QStringLiteral("btn_close"));
        btn_close->setScale(kCloseScale);
        // In header units, and with the button's scale already set, since width() includes it. A
        // button 60 wide lands at 700 - 60 - 5 = 635, its right edge 5 units inside the header.
        btn_close->setPos(kHeaderDesignW - btn_close->width() - 5, 15);
        btn_close->addEventListener(MouseEvent::CLICK, this, &AccountInterface::onClose);
    }

    DisplayObject *settings = part(QStringLiteral("settings_text"));
    // Without a header the blocks below start from the top of the stage.
    const qreal headerBottom = m_header ? m_header->y() + m_header->height() : 0;
    if (settings) {
        settings->setScale(fitScale(settings, W - 30, 0));
        settings->setPos(15, headerBottom + 15);
        m_global = settings->part(QStringLiteral("btn_global"));
        prepareButton(m_global);
        arm(m_global.data(), this, &AccountInterface::onShowLoginPanel, true);
    }
    m_titles = part(QStringLiteral("acct_titles"));
    if (m_titles) {
        m_titles->setScale(fitScale(m_titles, W - 35, 0));
        m_titles->setPos(kRowX, (settings ? settings->y() + settings->height() : headerBottom) + 10);
        // The rows take the scale of the column titles so that both keep the same proportions;
        // without titles it stays 1.
        rowSC = m_titles->scale();
        m_titles->setMouseEnabled(false);
    }

    cover = CreateBack(W, H, this);
    cover->setObjectName(QStringLiteral("cover"));
    cover->setVisible(false);

    PrepareLoginPanel();

    m_listTop = (m_titles ? m_titles->y() + m_titles->height() : headerBottom) + 10;
    // Height of the visible part of the list, leaving 20 free at the bottom and never below zero.
    // With H 1000, y() 0 and the list's top at 300 it is 680. The scroller, the mask and the
    // decision to scroll all use this one value.
    MaxH = std::max<qreal>(0, H - y() - m_listTop - 20);
    pScroller = new PScroller(MaxH, this);
    pScroller->SetSize(MaxH);
    pScroller->setPos(W - 10 - pScroller->width(), m_listTop);
    pScroller->addEventListener(CV_Event::GET_SCROLL, this, &AccountInterface::onGetScroll);
    listMask = CreateBack(W, MaxH, this);
    listMask->setObjectName(QStringLiteral("list_mask"));
    listMask->setY(m_listTop);
    listMask->setVisible(false);
    BuildList();
}

// Null goes back to the real clock. The source is held by plain pointer, so it has to outlive its
// use here. It applies to popup and panel timers started from now on and to editors opened from
// now on.
void AccountInterface::setTimerSource(TimerSource *source)
{
    m_timers = source ? source : &TimerSource::real();
    if (m_panelMessage)
        m_panelMessage->setTimerSource(source);
}

// ---- the list ----

void AccountInterface::ClearRows()
{
    // The finger scroll works on the holder, so it is stopped before the holder goes.
    if (m_finger)
        m_finger->stop();
    btnArray.clear();
    if (holder) {
        // A scroll tween may still be moving the holder, and the mask outlives it to serve the
        // next list, so both are detached first. The delete is immediate, unlike that of the
        // editor and the popup, so this must not be reached from a row button's own click handler.
        Tween::killTweensOf(holder);
        holder->setMask(nullptr);
        delete holder.data();
    }
}

// Throws the old rows away and makes new ones from USERS_ARRAY as it stands, then decides whether
// the list scrolls. Call it after a change to the array, since the NUM values of the old rows no
// longer fit.
void AccountInterface::BuildList()
{
    ClearRows();
    holder = new Sprite(this);
    holder->setObjectName(QStringLiteral("user_holder"));
    holder->setY(m_listTop);
    // Overlays stay above the rows.
    for (DisplayObject *over : {static_cast<DisplayObject *>(cover.data()), static_cast<DisplayObject *>(editFields.data())})
        if (over)
            bringToTop(over);

    const auto &people = GlobalVarContainer::USERS_ARRAY;
    qreal rowH = 0;
    for (int i = 0; i < people.size(); ++i) {
        const PersonRecordPtr &record = people.at(i);
        Sprite *row = LayoutAsset::create(QStringLiteral("Btn_UserEdit"), holder);
        row->NUM = i;
        // The person's own texts, shown as typed, never read as markup.
        if (TextField *name = row->textPart(QStringLiteral("uname_txt"))) {
            name->setText(record ? record->value(QStringLiteral("user_name")).toString() : QString());
            name->setMouseEnabled(false);
            // Fitted after the text is set and in the row's own units, so the scale given to the
            // row below doesn't enter into it.
            TextFit::ShrinkToWidth(name, kNameRoom);
        }
        if (TextField *dob = row->textPart(QStringLiteral("dob_txt"))) {
            dob->setText(record ? record->value(QStringLiteral("dob")).toString() : QString());
            dob->setMouseEnabled(false);
        }
        for (const char *name : {"btnEdit", "btnDelete"}) {
            DisplayObject *button = row->part(QLatin1String(name));
            if (!button)
                continue;
            prepareButton(button);
            // The tap handlers read this index from the button and check it against the array's
            // current size before using it.
            button->NUM = i;
        }
        arm(row->part(QStringLiteral("btnEdit")), this, &AccountInterface::onEditTap, true);
        arm(row->part(QStringLiteral("btnDelete")), this, &AccountInterface::onDeleteTap, true);
        row->setScale(rowSC);
        // Read after scaling, so the spacing is in screen units. With a height of 60 the rows
        // stand at 0, 80 and 160.
        rowH = row->height();
        row->setPos(kRowX, (rowH + kRowGap) * i);
        btnArray << row;
    }
    // The last row has no gap after it: three rows of 60 give 80 * 2 + 60 = 220.
    m_rowsHeight = people.isEmpty() ? 0 : (rowH + kRowGap) * (people.size() - 1) + rowH;

    // The clear plate over the names and dates: a press there lands on the list.
    Sprite *plate = LayoutAsset::create(QStringLiteral("BtnBlack"), holder);
    plate->setObjectName(QStringLiteral("scrollBack"));
    plate->setAlpha(0);
    plate->setPos(kRowX, 0);
    // The width is given in row units and scaled here because the plate is a child of the holder
    // and not of a scaled row.
    plate->setWidth(kPlateW * rowSC);
    plate->setHeight(std::max<qreal>(1, m_rowsHeight));
    plate->setVisible(!people.isEmpty());

    // A list exactly as high as the visible part counts as scrolling, with a range of 0.
    SCROLLING = !people.isEmpty() && m_rowsHeight >= MaxH;
    if (!SCROLLING) {
        // Set explicitly because an earlier, longer list may have left the scroller and the mask
        // switched on.
        pScroller->setVisible(false);
        pScroller->ACTIVE = false;
        listMask->setVisible(false);
        return;
    }
    listMask->setVisible(true);
    holder->setMask(listMask);
    pScroller->setVisible(true);
    // The range is what doesn't fit: rows of 900 in a view of 680 scroll by 220, which brings the
    // end of the last row to the bottom of the mask.
    pScroller->SetScroll(m_rowsHeight - MaxH);
    m_finger = new FingerScroll(holder, pScroller, holder);
}

// The holder moves up from its resting top by the scroll amount: with the top at 300 and an amount
// of 100 it glides to y 200. The holder is absent between ClearRows and the next BuildList, hence
// the check.
void AccountInterface::onGetScroll(Event &)
{
    if (holder)
        Tween::to(holder, "y", m_listTop - pScroller->ScrollAmnt, kScrollMs);
}

// Lets the row buttons ignore a click that belongs to a drag of the list.
bool AccountInterface::Dragged() const
{
    return m_finger && m_finger->dragged();
}

// The editor and the popup count as open while their pointers are set, and closing clears those
// before the deferred delete. The login panel is kept for reuse, so it needs a flag of its own.
bool AccountInterface::OverlayOpen() const
{
    return editScreen || confirmPopup || m_panelOpen;
}

// Raises the cover above everything, so an overlay has to be created or brought to the top after
// this call, or it would lie underneath.
void AccountInterface::ShowCover()
{
    cover->setVisible(true);
    cover->setAlpha(1);
    bringToTop(cover);
}

void AccountInterface::HideCover()
{
    cover->setVisible(false);
}

// ---- editing a person ----

void AccountInterface::onEditTap(Event &event)
{
    auto *button = static_cast<DisplayObject *>(event.currentTarget());
    const auto &people = GlobalVarContainer::USERS_ARRAY;
    if (OverlayOpen() || Dragged() || !button || button->NUM < 0 || button->NUM >= people.size())
        return;
    UserNum = button->NUM;
    // The record is remembered along with the index, because onEditSaved removes it by record.
    CurrUser = people.at(UserNum);
    ShowCover();
    editScreen = new EditUserScreen(CurrUser, this);
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;
    editScreen->setScale(fitScale(editScreen, W, H));
    // Scaled to the stage's width; a stage too low for that width gets the editor whole,
    // centred across.
    editScreen->setPos((W - editScreen->width()) / 2, 0);
    editScreen->setTimerSource(m_timers);
    editScreen->addEventListener(CV_Event::SAVE_COMPLETE, this, &AccountInterface::onEditSaved);
    editScreen->addEventListener(CV_Event::CLOSE_PAGE, this, &AccountInterface::onEditClosed);
}

// Runs while the editor is still dispatching its own event, so the editor is hidden and deleted
// later instead of at once. Clearing editScreen first makes OverlayOpen stop counting it right
// away. With no editor open, nothing happens.
void AccountInterface::CloseEditor()
{
    if (!editScreen)
        return;
    editScreen->removeEventListener(CV_Event::SAVE_COMPLETE, this, &AccountInterface::onEditSaved);
    editScreen->removeEventListener(CV_Event::CLOSE_PAGE, this, &AccountInterface::onEditClosed);
    EditUserScreen *screen = editScreen;
    editScreen = nullptr;
    screen->setVisible(false);
    screen->deleteLater();
    HideCover();
}

void AccountInterface::onEditClosed(Event &) { CloseEditor(); }

void AccountInterface::onEditSaved(Event &)
{
    // The person has a login of its own now and has left this account.
    removePerson(CurrUser);
    CloseEditor();
    BuildList();
}

// ---- deleting a person ----

void AccountInterface::onDeleteTap(Event &event)
{
    auto *button = static_cast<DisplayObject *>(event.currentTarget());
    const auto &people = GlobalVarContainer::USERS_ARRAY;
    if (OverlayOpen() || Dragged() || !button || button->NUM < 0 || button->NUM >= people.size())
        return;
    UserNum = button->NUM;
    ShowConfirmation(people.at(UserNum));
}

// Makes a new popup for each question and resets m_deleteSent, so both buttons work again after an
// earlier delete.
void AccountInterface::ShowConfirmation(const PersonRecordPtr &record)
{
    CurrUser = record;
    m_deleteSent = false;
    ShowCover();
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;
    confirmPopup = LayoutAsset::create(QStringLiteral("Message_Screen"), this);
    confirmPopup->setScale(fitScale(confirmPopup, W, H - kOverlayMargin));
    confirmPopup->setPos((W - confirmPopup->width()) / 2, (H - confirmPopup->height()) / 2);
    confirmPopup->setAlpha(1);

    const QString name = record ? record->value(QStringLiteral("user_name")).toString() : QString();
    if (TextField *desc = confirmPopup->textPart(QStringLiteral("desc_txt"))) {
        desc->setText(QStringLiteral("Are you sure you would like to delete the user:\n%1\n\nWARNING: THIS CANNOT BE UNDONE.").arg(name));
        DisplayObject *back = confirmPopup->part(QStringLiteral("back"));
        DisplayObject *button = confirmPopup->part(QStringLiteral("btn_1"));
        // Centred on the panel above the buttons, so a long name never runs under them.
        const qreal top = back ? back->y() : 0;
        // The text's space ends at the Cancel button, or at the panel's lower edge when the layout
        // has no such button, or after the text's own height when there is no panel either.
        const qreal bottom = button ? button->y() : (back ? back->y() + back->height() : desc->height());
        // Example with the space running from 0 to 300: a text 200 high is centred at 50, while
        // one 290 high would start at 5 and is held at 12.
        desc->setY(std::max(top + 12, top + (bottom - top - desc->height()) / 2));
        desc->setMouseEnabled(false);
    }
    const QStringList labels = {QStringLiteral("Cancel"), QStringLiteral("Delete")};
    for (int i = 0; i < 2; ++i) {
        DisplayObject *button = confirmPopup->part(i == 0 ? QStringLiteral("btn_1") : QStringLiteral("btn_2"));
        if (!button)
            continue;
        button->setScale(kConfirmButtonScale);
        prepareButton(button);
        if (TextField *label = button->textPart(QStringLiteral("title_txt"))) {
            // The label grows with its text, so its width is known only after setText and the
            // centring has to follow.
            label->setAutoSize(TextField::AutoSize::Left);
            label->setText(labels.at(i));
            if (DisplayObject *back = button->part(QStringLiteral("back")))
                label->setX(back->x() + (back->width() - label->width()) / 2);
        }
    }
    arm(confirmPopup->part(QStringLiteral("btn_1")), this, &AccountInterface::onConfirmCancel, true);
    arm(confirmPopup->part(QStringLiteral("btn_2")), this, &AccountInterface::onConfirmDelete, true);
}

// Drops the pending fade first, then the popup. Cancel reaches this from a click on the popup's
// own button, so the popup is hidden and deleted later. It can be called with no popup open.
void AccountInterface::RemoveConfirmation()
{
    m_popupTimer.reset();
    if (!confirmPopup)
        return;
    Sprite *popup = confirmPopup;
    confirmPopup = nullptr;
    Tween::killTweensOf(popup);
    popup->setVisible(false);
    popup->deleteLater();
    HideCover();
}

// Once the delete request is out, Cancel no longer has any effect, and the popup waits for the
// answer.
void AccountInterface::onConfirmCancel(Event &)
{
    if (!confirmPopup || m_deleteSent)
        return;
    arm(confirmPopup->part(QStringLiteral("btn_1")), this, &AccountInterface::onConfirmCancel, false);
    arm(confirmPopup->part(QStringLiteral("btn_2")), this, &AccountInterface::onConfirmDelete, false);
    RemoveConfirmation();
}

// The flag is set before anything is sent, so a second tap can't send a second request. The popup
// stays open without its buttons, since onDeleteReply writes the result into it.
void AccountInterface::onConfirmDelete(Event &)
{
    if (!confirmPopup || m_deleteSent || !CurrUser)
        return;
    m_deleteSent = true;
    for (const char *name : {"btn_1", "btn_2"}) {
        DisplayObject *button = confirmPopup->part(QLatin1String(name));
        if (!button)
            continue;
        if (TextField *label = button->textPart(QStringLiteral("title_txt")))
            label->setText(QString());
        button->setVisible(false);
    }
    arm(confirmPopup->part(QStringLiteral("btn_1")), this, &AccountInterface::onConfirmCancel, false);
    arm(confirmPopup->part(QStringLiteral("btn_2")), this, &AccountInterface::onConfirmDelete, false);
    // The listener is in place before the request starts, so the reply can't be missed. It stays
    // on just until that reply, because PXML_LOADED is an event of the shared PhpUtility.
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &AccountInterface::onDeleteReply);
    PhpUtility::DeleteUser({{"id", PhpRequests::fieldText(CurrUser->value(QStringLiteral("id")))},
                            {"ui", "deleteuser"}});
}

// On success the record leaves the array and the rows are cleared at once; the new list is built
// after the popup has faded. Any other answer, or none, leaves the array alone and shows the
// failure text.
void AccountInterface::onDeleteReply(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AccountInterface::onDeleteReply);
    const ServiceReply &reply = PhpUtility::myXML;
    const QString name = CurrUser ? CurrUser->value(QStringLiteral("user_name")).toString() : QString();
    QString text;
    if (!reply.transportFailed() && reply == QStringLiteral("success")) {
        text = QStringLiteral("User: %1 has been deleted.").arg(name);
        removePerson(CurrUser);
        // The rows' indexes no longer match the shortened array, so they go now instead of waiting
        // for the rebuild.
        ClearRows();
    } else {
        text = QStringLiteral("There was a problem deleting the user.  Please try again at a later time.");
        DebugLog::write(QStringLiteral("Delete Error: ") + (reply.transportFailed() ? QStringLiteral("no reply") : reply.raw().left(200)));
    }
    // The record's removal above doesn't depend on the popup; only the text and the fade do.
    if (!confirmPopup)
        return;
    if (TextField *desc = confirmPopup->textPart(QStringLiteral("desc_txt"))) {
        desc->setText(text);
        if (DisplayObject *back = confirmPopup->part(QStringLiteral("back")))
            desc->setY(back->y() + (back->height() - desc->height()) / 2);
    }
    // Keeping the handle in a member lets RemoveConfirmation cancel the fade before it starts.
    m_popupTimer = m_timers->startOneShot(kPopupHoldMs, [this] { FadeConfirmation(); });
}

void AccountInterface::FadeConfirmation()
{
    if (!confirmPopup)
        return;
    if (TextField *desc = confirmPopup->textPart(QStringLiteral("desc_txt")))
        desc->setText(QString());
    // The fade remembers which popup it began with. If that one has gone or another has taken its
    // place by the end, the completion leaves the current popup and the list untouched.
    QPointer<Sprite> popup = confirmPopup;
    Tween::to(popup, "alpha", 0, kPopupFadeMs)->onComplete(this, [this, popup] {
        if (!popup || popup != confirmPopup)
            return;
        RemoveConfirmation();
        BuildList();
    });
}

// ---- the login panel ----

void AccountInterface::PrepareLoginPanel()
{
    // The panel is made once, hidden, and then shown and hidden again rather than rebuilt as the
    // popup is.
    editFields = LayoutAsset::create(QStringLiteral("Global_EditField"), this);
    editFields->setVisible(false);
    for (const char *name : {"btn_save", "btn_cancel", "btn_reset"})
        prepareButton(editFields->part(QLatin1String(name)));
    if (DisplayObject *cancel = editFields->part(QStringLiteral("btn_cancel")))
        cancel->gotoAndStop(2);
    if (DisplayObject *save = editFields->part(QStringLiteral("btn_save")))
        save->gotoAndStop(3);
    if (TextField *email = editFields->textPart(QStringLiteral("email_txt")))
        email->setText(GlobalVarContainer::ACCOUNT_EMAIL);
    if (TextField *pass = editFields->textPart(QStringLiteral("pass_txt"))) {
        pass->setDisplayAsPassword(true);
        pass->setText(GlobalVarContainer::ACCOUNT_PASSWORD);
    }
    // Invisible until onResetReadings has something to report.
    if (TextField *reset = editFields->textPart(QStringLiteral("reset_txt")))
        reset->setAlpha(0);
    m_panelMessage = new TimedMessage(editFields->textPart(QStringLiteral("mssg_txt")), this);
}

// Of the panel's messages only "saved" brings a follow-up step; the others leave the panel open
// for another try.
void AccountInterface::ShowPanelMessage(const QString &key)
{
    const TimedText &m = MessageTable::find(Messages(), key);
    if (key != QLatin1String("saved")) {
        MessageTable::show(m_panelMessage, m);
        return;
    }
    // Once the saved message has faded the panel closes as with Cancel (when still open).
    MessageTable::show(m_panelMessage, m, [this] { CloseLoginPanel(); });
}

void AccountInterface::onShowLoginPanel(Event &)
{
    if (OverlayOpen() || !editFields)
        return;
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal H = GlobalVarContainer::ScreenH;
    ShowCover();
    m_panelOpen = true;
    editFields->setVisible(true);
    editFields->setAlpha(1);
    // The panel starts 40 below the top and keeps kOverlayMargin free at the bottom, so a stage
    // 800 high allows it 720. Otherwise it takes four fifths of the stage's width.
    editFields->setScale(fitScale(editFields, W * 0.8, H - 40 - kOverlayMargin));
    editFields->setPos((W - editFields->width()) / 2, 40);
    // The panel was made before ShowCover raised the cover, so it has to be lifted over it again.
    bringToTop(editFields);
    ArmLoginPanel(true);
}

// Called on opening and on closing. Opening also revives the reset button that an earlier use
// switched off, and closing may disarm a button whose own handler has already done so.
void AccountInterface::ArmLoginPanel(bool on)
{
    arm(editFields->part(QStringLiteral("btn_save")), this, &AccountInterface::onLoginSave, on);
    arm(editFields->part(QStringLiteral("btn_cancel")), this, &AccountInterface::onLoginCancel, on);
    arm(editFields->part(QStringLiteral("btn_reset")), this, &AccountInterface::onResetReadings, on);
}

void AccountInterface::onLoginCancel(Event &) { CloseLoginPanel(); }

void AccountInterface::CloseLoginPanel()
{
    // A panel already closed stays closed: later scheduled closes find nothing to do.
    if (!m_panelOpen)
        return;
    // Cleared first, so that callbacks checking the flag see a closed panel. The timer, the
    // message and the text's tween are then stopped so that none of them acts on the panel the
    // next time it opens.
    m_panelOpen = false;
    m_panelTimer.reset();
    m_panelMessage->clear(); // and its pending close after the fade
    ArmLoginPanel(false);
    editFields->setVisible(false);
    if (TextField *reset = editFields->textPart(QStringLiteral("reset_txt"))) {
        Tween::killTweensOf(reset);
        reset->setAlpha(0);
    }
    HideCover();
}

void AccountInterface::onLoginSave(Event &)
{
    using GlobalUtilities::Validate;
    if (!m_panelOpen)
        return;
    const TextField *emailField = editFields->textPart(QStringLiteral("email_txt"));
    const TextField *passField = editFields->textPart(QStringLiteral("pass_txt"));
    const QString email = emailField ? emailField->text() : QString();
    const QString pass = passField ? passField->text() : QString();
    if (!Validate(email) || !Validate(pass)) {
        ShowPanelMessage(QStringLiteral("login_missing"));
        return;
    }
    // Applies to the new password: five characters are refused, six are accepted.
    if (pass.size() < 6) {
        ShowPanelMessage(QStringLiteral("login_short"));
        return;
    }
    ShowPanelMessage(QStringLiteral("saving"));
    // Stays off until the reply, so repeated taps don't send the change again; onLoginReply
    // switches it back on if the panel is still open.
    arm(editFields->part(QStringLiteral("btn_save")), this, &AccountInterface::onLoginSave, false);
    // Kept as sent, because the fields can be edited while the reply is awaited and the reply has
    // to store what the service was given.
    m_newEmail = email;
    m_newPass = pass;
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &AccountInterface::onLoginReply);
    // The old pair comes from the globals, which change only after the service has reported
    // success.
    PhpUtility::EditUser({{"email", m_newEmail},
                          {"pass", m_newPass},
                          {"oldemail", GlobalVarContainer::ACCOUNT_EMAIL},
                          {"oldpass", GlobalVarContainer::ACCOUNT_PASSWORD},
                          {"ui", "editalluserslogin"}});
}

// A successful change is stored even if the panel was closed in the meantime; just the message and
// the re-arming of Save depend on it being open.
void AccountInterface::onLoginReply(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &AccountInterface::onLoginReply);
    const ServiceReply &reply = PhpUtility::myXML;
    const bool saved = !reply.transportFailed() && reply == QStringLiteral("success");
    if (saved) {
        // Copied before the globals are overwritten, because the data manager is handed the old
        // pair below.
        m_oldEmail = GlobalVarContainer::ACCOUNT_EMAIL;
        m_oldPass = GlobalVarContainer::ACCOUNT_PASSWORD;
        GlobalVarContainer::ACCOUNT_EMAIL = m_newEmail;
        GlobalVarContainer::ACCOUNT_PASSWORD = m_newPass;
    }
    if (m_panelOpen) {
        ShowPanelMessage(saved ? QStringLiteral("saved")
                               : reply == QStringLiteral("duplicate") ? QStringLiteral("taken") : QStringLiteral("not_saved"));
        arm(editFields->part(QStringLiteral("btn_save")), this, &AccountInterface::onLoginSave, true);
    }
    // Comes after the globals have taken their copy, and clears the pending password on failure as
    // well as on success.
    m_newPass.clear();
    if (!saved)
        return;
    // The saved login of this account takes the new e-mail and password.
    if (auto *store = qobject_cast<DataManager *>(GlobalVarContainer::DATA_MANAGER.data()))
        store->onUpdateAccountInfo(m_oldEmail, m_oldPass);
    // Has to follow the call above, which still needs the old password.
    m_oldPass.clear();
}

void AccountInterface::onResetReadings(Event &)
{
    if (!m_panelOpen)
        return;
    // Off for the rest of this visit to the panel; ArmLoginPanel(true) switches it on at the next
    // opening.
    arm(editFields->part(QStringLiteral("btn_reset")), this, &AccountInterface::onResetReadings, false);
    // The panel may have been closed by the time this callback runs, and then it shows nothing.
    ReadingsReset::Start(this, [this] {
        if (!m_panelOpen)
            return;
        TextField *reset = editFields->textPart(QStringLiteral("reset_txt"));
        if (!reset)
            return;
        Tween::killTweensOf(reset);
        reset->setText(QStringLiteral("Readings Reset"));
        reset->setAlpha(1);
        // The words stand for 3000 ms and fade for 400 ms, after which the panel closes itself,
        // 3.4 seconds in all. CloseLoginPanel resets this timer, so cancelling during the wait
        // leaves no later close behind.
        m_panelTimer = m_timers->startOneShot(kResetHoldMs, [this, reset] {
            QPointer<TextField> field(reset);
            Tween::to(reset, "alpha", 0, kResetFadeMs)->onComplete(this, [this, field] {
                if (field && m_panelOpen)
                    CloseLoginPanel();
            });
        });
    });
}

// ---- closing ----

void AccountInterface::onClose(Event &)
{
    if (!btn_close)
        return;
    // The listener goes before the event is raised, so a second tap can't raise CLOSE_PAGE twice.
    btn_close->removeEventListener(MouseEvent::CLICK, this, &AccountInterface::onClose);
    btn_close->setButtonMode(false);
    CV_Event close(CV_Event::CLOSE_PAGE);
    // The screen doesn't remove itself; that is left to whoever listens. Keep this as the last
    // step, since a listener may take the screen down in response.
    dispatchEvent(close);
}
