// Main's screen flow after start-up: the licence agreement, the automatic login, the welcome
// screen, and the way from a login through the person list or the wizard to a current person,
// with logout and person switch.
#include "Main.h"

#include "CV_Event.h"
#include "DebugLog.h"
#include "EULA.h"
#include "Footer.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "Header.h"
#include "MainInterface.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "Stage.h"
#include "Tween.h"
#include "User.h"
#include "WelcomeScreen.h"

#include <algorithm>

namespace {

// The licence agreement is designed 400 × 440 and placed in the band below the top 150 units.
constexpr qreal kEulaWidth = 400;
constexpr qreal kEulaHeight = 440;
constexpr qreal kEulaTop = 150;
constexpr qreal kEulaMargin = 40;
// The welcome screen, designed 600 units wide, sits 40 units below the top of the stage.
constexpr qreal kDesignWidth = 600;
constexpr qreal kWelcomeTop = 40;

} // namespace

// ---- licence agreement ----

void Main::ShowEula()
{
    DebugLog::write(QStringLiteral("Start-up: no saved-login database yet; the licence agreement is shown"));
    if (m_eula)
        RemoveMe(m_eula);
    m_eula = new EULA(this);
    DisplayObject *back = m_eula->findPart(QStringLiteral("back"));
    const qreal w = back ? back->width() : kEulaWidth;
    const qreal h = back ? back->height() : kEulaHeight;
    const qreal s = std::min((m_stageW - kEulaMargin) / w, (m_stageH - kEulaTop) / h);
    m_eula->setScale(s);
    m_eula->setPos((m_stageW - w * s) / 2, kEulaTop + (m_stageH - kEulaTop - h * s) / 2);
    m_eula->addEventListener(CV_Event::EULA_ACCEPTED, this, &Main::onEulaAccepted);
}

void Main::onEulaAccepted(Event &)
{
    if (m_eula) {
        m_eula->removeEventListener(CV_Event::EULA_ACCEPTED, this, &Main::onEulaAccepted);
        RemoveMe(m_eula);
    }
    if (m_dataManager)
        m_dataManager->EULA_Accepted();
    FillFooter();
}

// ---- automatic login ----

void Main::AutoLoginAccount(const SavedLoginRecord &record)
{
    DebugLog::write(QStringLiteral("Start-up: automatic login"));
    SetCoverTitle(QStringLiteral("Loading Users"));
    FillFooter();
    GlobalVarContainer::ACCOUNT_EMAIL = record.email;
    GlobalVarContainer::ACCOUNT_PASSWORD = record.password;
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &Main::onAutoLoginUsers);
    PhpUtility::SaveNewData({{QStringLiteral("email"), record.email},
                             {QStringLiteral("password"), record.password},
                             {QStringLiteral("ui"), QStringLiteral("get_users")}});
}

void Main::onAutoLoginUsers(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &Main::onAutoLoginUsers);
    const ServiceReply &reply = PhpUtility::myXML;
    if (reply.transportFailed() || reply.data().isNull()) {
        // No answer, or not the service's: the login stays saved; the user signs in by hand.
        DebugLog::write(QStringLiteral("Automatic login: the people could not be read; the welcome screen is shown"));
        ShowWelcome();
        return;
    }
    const QString word = reply.dataText().trimmed();
    if (word == QLatin1String("none") && m_dataManager) {
        // The account is gone: so is its saved login.
        m_dataManager->addEventListener(CV_Event::ACCOUNT_UPDATED, this, &Main::onAutoLoginRemoved);
        m_dataManager->RemoveLoginEntry();
        return;
    }
    if (word == QLatin1String("incorrect") && m_dataManager) {
        // The saved password no longer opens the account: no login stays marked, and the user
        // signs in by hand instead of meeting the wizard of an account that could not be read.
        DebugLog::write(QStringLiteral("Automatic login: the saved password was refused"));
        m_dataManager->addEventListener(CV_Event::ACCOUNT_UPDATED, this, &Main::onAutoLoginRemoved);
        m_dataManager->LogoutAccount(true);
        return;
    }
    SetCoverTitle(QStringLiteral("Auto Logging in User"));
    GlobalVarContainerParsers::ParseUsers(reply);
    if (GlobalVarContainer::USERS_ARRAY.isEmpty()) {
        ShowAddUser(true);
        return;
    }
    User::Create(*GlobalVarContainer::USERS_ARRAY.first());
    if (header)
        header->SetupHeader();
}

void Main::onAutoLoginRemoved(Event &)
{
    if (m_dataManager)
        m_dataManager->removeEventListener(CV_Event::ACCOUNT_UPDATED, this, &Main::onAutoLoginRemoved);
    ShowWelcome();
}

// ---- welcome screen ----

void Main::RaiseCover()
{
    if (!m_cover)
        return;
    Tween::killTweensOf(m_cover, "alpha");
    addChild(m_cover); // on top
    m_cover->setVisible(true);
    m_cover->setAlpha(1);
    FitCover();
}

void Main::ShowWelcome()
{
    DebugLog::write(QStringLiteral("Screen flow: the welcome screen is shown"));
    FillFooter();
    // Nobody of the next account is current yet.
    GlobalVarContainer::USER.reset();
    SetCoverTitle(QString());
    RaiseCover();
    if (m_welcome)
        RemoveMe(m_welcome);
    m_welcome = new WelcomeScreen(TimerSource::real(), this);
    // The screen is designed 600 units wide; its height is where its back ends.
    DisplayObject *back = m_welcome->findPart(QStringLiteral("back"));
    const qreal w = kDesignWidth;
    const qreal h = back ? back->y() + back->height() : m_welcome->height();
    // Scaled to the stage width; on a stage too low for that (a landscape window) it is scaled
    // to the height left between its top margin and as much again at the bottom instead, and
    // centred, so nothing falls off.
    const qreal s = std::min(m_stageW / w, (m_stageH - 2 * kWelcomeTop) / h);
    m_welcome->setScale(s);
    m_welcome->setPos((m_stageW - w * s) / 2, kWelcomeTop);
    m_welcome->addEventListener(CV_Event::LOGIN_ACCEPTED, this, &Main::onLoginAccepted);
}

void Main::onLoginAccepted(Event &)
{
    if (m_welcome) {
        m_welcome->removeEventListener(CV_Event::LOGIN_ACCEPTED, this, &Main::onLoginAccepted);
        RemoveMe(m_welcome);
    }
    RaiseCover();
    SetCoverTitle(QStringLiteral("LOADING CONTENT"));
    if (GlobalVarContainer::USERS_ARRAY.isEmpty()) {
        ShowAddUser(true);
        return;
    }
    ShowUserSelect(true, [this](Sprite *list) { PlaceListBelowTop(list); });
}

// ---- the person's interface, logout and switch ----

void Main::SetupInterface()
{
    SetCoverTitle(QString());
    GlobalVarContainer::INTERFACE_HEIGHT =
        m_stageH - GlobalVarContainer::HEADER_HEIGHT - GlobalVarContainer::FOOTER_HEIGHT;
    // One main interface per current person: one still standing is replaced.
    RemoveMe(m_mainInterface);
    m_mainInterface = new MainInterface(GlobalVarContainer::HEADER_HEIGHT);
    GlobalVarContainer::MAIN_INTERFACE = m_mainInterface.data();
    // The footer's "Privacy Policy" opens its information page in this main interface.
    if (m_footer)
        connect(m_footer, &Footer::showPageRequested, m_mainInterface, &MainInterface::ShowPage);
    addChild(m_mainInterface);
    if (header)
        bringToTop(header);
}

void Main::LeaveInterface()
{
    if (QObject *mi = GlobalVarContainer::MAIN_INTERFACE)
        if (auto *screen = qobject_cast<DisplayObject *>(mi))
            RemoveMe(screen);
    RaiseCover();
    if (header)
        header->ResetHeader(true);
}

void Main::OnSwitchUsers()
{
    LeaveInterface();
    ShowUserSelect(true, [](Sprite *list) { list->setPos(0, 0); });
}

void Main::OnLogout()
{
    if (!m_dataManager)
        return;
    m_dataManager->addEventListener(CV_Event::ACCOUNT_UPDATED, this, &Main::onLoggedOut);
    m_dataManager->LogoutAccount(true);
}

void Main::onLoggedOut(Event &)
{
    if (m_dataManager)
        m_dataManager->removeEventListener(CV_Event::ACCOUNT_UPDATED, this, &Main::onLoggedOut);
    if (QObject *mi = GlobalVarContainer::MAIN_INTERFACE)
        if (auto *screen = qobject_cast<DisplayObject *>(mi))
            RemoveMe(screen);
    if (header)
        header->ResetHeader();
    ShowWelcome();
}

void Main::FillFooter()
{
    // The footer's init fills it on the first call of the run; later calls change nothing.
    if (m_footer)
        m_footer->init();
}
