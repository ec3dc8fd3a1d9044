// Main's part of the people flow: the person list and the new-person wizard over the loading
// cover, up to the person who becomes current.
#include "Main.h"

#include "AddUserScreen.h"
#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "Header.h"
#include "Tween.h"
#include "User.h"
#include "UserSelectScreen.h"

namespace {

constexpr int kFadeMs = 1000;
// After a login the list stands 50 units below the top of the stage.
constexpr qreal kListTop = 50;

QSizeF backSize(DisplayObject *screen)
{
    if (DisplayObject *back = screen->findPart(QStringLiteral("back")))
        return {back->width() * screen->scale(), back->height() * screen->scale()};
    return {screen->width(), screen->height()};
}

} // namespace

void Main::ShowAddUser(bool welcomeForm)
{
    if (m_addUser)
        RemoveMe(m_addUser);
    m_addUser = new AddUserScreen(welcomeForm);
    m_addUser->setPos(0, 0);
    m_addUser->addEventListener(CV_Event::USER_ADDED, this, &Main::onUserAdded);
    FadeInScreen(m_addUser);
}

void Main::onUserAdded(Event &)
{
    if (m_addUser) {
        m_addUser->removeEventListener(CV_Event::USER_ADDED, this, &Main::onUserAdded);
        RemoveMe(m_addUser);
    }
    ShowUserSelect(false, [this](Sprite *list) { PlaceListCentred(list); });
}


void Main::ShowUserSelect(bool offerCancel, const std::function<void(Sprite *)> &place)
{
    if (m_userSelect)
        RemoveMe(m_userSelect);
    // The constructor's argument is true for the list without Cancel; the list itself offers
    // Cancel only while a person of the signed-in account is current.
    auto *list = new UserSelectScreen(!offerCancel);
    m_userSelect = list;
    place(list);
    m_userSelect->addEventListener(CV_Event::USER_SELECTED, this, &Main::onUserSelected);
    FadeInScreen(m_userSelect);
}

void Main::PlaceListBelowTop(Sprite *list)
{
    list->setPos((m_stageW - backSize(list).width()) / 2, kListTop);
}

void Main::PlaceListCentred(Sprite *list)
{
    const QSizeF size = backSize(list);
    list->setPos((m_stageW - size.width()) / 2, (m_stageH - size.height()) / 2);
}

void Main::onAddUser()
{
    ShowAddUser(false);
    if (m_userSelect)
        RemoveMe(m_userSelect);
}

void Main::onCancelUserAdded()
{
    if (m_addUser)
        RemoveMe(m_addUser);
    ShowUserSelect(true, [this](Sprite *list) { PlaceListCentred(list); });
}

void Main::onReturnToLogin()
{
    if (m_addUser)
        RemoveMe(m_addUser);
    ShowWelcome();
}


void Main::onUserSelected(Event &)
{
    // The chosen person is USER already. The list and the cover fade out; the list goes when
    // its fade ends, the cover stays for the next time it is needed, hidden.
    if (Sprite *list = m_userSelect) {
        list->removeEventListener(CV_Event::USER_SELECTED, this, &Main::onUserSelected);
        m_userSelect = nullptr;
        QPointer<Sprite> gone(list);
        Tween::to(list, "alpha", 0, kFadeMs)->onComplete(this, [this, gone] { RemoveMe(gone); });
    }
    if (m_cover)
        Tween::to(m_cover, "autoAlpha", 0, kFadeMs);
    if (header)
        header->SetupHeader();
}

void Main::onCancelUserSelect()
{
    // Cancel goes back to the current person of this account; without one there is nothing to
    // go back to (the list then offers no Cancel).
    if (!UserSelectScreen::CurrentPersonOfAccount())
        return;
    if (m_cover)
        Tween::to(m_cover, "autoAlpha", 0, kFadeMs);
    if (m_userSelect) {
        m_userSelect->removeEventListener(CV_Event::USER_SELECTED, this, &Main::onUserSelected);
        RemoveMe(m_userSelect);
    }
    if (header)
        header->SetupHeader();
}
