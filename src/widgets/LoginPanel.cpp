/*
 * Builds a bar that is laid out once, in the constructor, from right to left: LOGOUT, SWITCH USER,
 * the title with the name under it, then the gender mark and its plate. Each place is computed
 * from the one before, and the height must be settled before anything is centred on it. Either
 * button disarms both and then hands over to AppRoot through GlobalVarContainer::MainBase. USER
 * and the date are read just once, so a change in them needs a new panel.
 */
#include "LoginPanel.h"

#include "AppRoot.h"
#include "BtnBasic.h"
#include "GlobalUtilities.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "TextField.h"
#include "User.h"

namespace {

constexpr qreal kInset = 20;      // LOGOUT and the title keep this far from their right neighbour
constexpr qreal kButtonGap = 45;  // SWITCH USER ends this far left of LOGOUT
constexpr qreal kIconGap = 20;    // the gender mark ends this far left of the title
constexpr qreal kPad = 8;         // above the title and below the name
constexpr quint32 kWhite = 16777215;

} // namespace

// The breaks are markup, so the result has to go to setHtmlText. A date part absent from the list
// shows as 0.
QString LoginPanel::TitleText(const NumerologyClock &clock)
{
    const QList<int> d = GlobalUtilities::GetCurrentDate(clock);
    return QStringLiteral("%1/%2/%3<br/><br/>Currently logged in as:").arg(d.value(0)).arg(d.value(1)).arg(d.value(2));
}

LoginPanel::LoginPanel(qreal freeWidth, DisplayObject *parent, const NumerologyClock &clock) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("Login_Panel"));
    setObjectName(QStringLiteral("Login_Panel"));
    DisplayObject *back = part(QStringLiteral("back"));
    // A stage of 800 with 200 left free gives 600; the clamp keeps the width at 0 when more is
    // left free than the stage has.
    const qreal width = std::max<qreal>(0, GlobalVarContainer::ScreenW - freeWidth);
    if (back)
        back->setWidth(width);

    m_logout = new BtnBasic(QStringLiteral("LOGOUT"), kWhite, 2, 16, false, this);
    m_logout->setObjectName(QStringLiteral("btn_logout"));
    m_switch = new BtnBasic(QStringLiteral("SWITCH USER"), kWhite, 2, 16, false, this);
    m_switch->setObjectName(QStringLiteral("btn_switch"));

    TextField *title = textPart(QStringLiteral("title_txt"));
    TextField *name = textPart(QStringLiteral("name_txt"));
    if (title) {
        title->setAutoSize(TextField::AutoSize::Left);
        title->setHtmlText(TitleText(clock));
        title->setY(kPad);
    }
    const auto &user = GlobalVarContainer::USER;
    if (name) {
        // The person's own name, as text.
        name->setAutoSize(TextField::AutoSize::Left);
        name->setText(user ? user->CURR_FIRST_NAME.Title + QLatin1Char(' ') + user->CURR_LAST_NAME.Title : QString());
    }
    // Grows the bar to its text but never below the drawn back. With a back of 60, a title at 8
    // that is 50 high and a name of 20, the height is 8 + 50 + 20 + 8 = 86.
    const qreal height = std::max(back ? back->height() : 110,
                                  (title ? title->y() + title->height() : 0) + (name ? name->height() : 0) + kPad);
    if (back)
        back->setHeight(height);

    // LOGOUT 20 units inside the right edge, SWITCH USER 45 to its left, both centred across
    // the bar's height; the title block ends 20 units left of SWITCH USER, so they never meet.
    m_logout->setPos(width - kInset - m_logout->width(), (height - m_logout->height()) / 2);
    m_switch->setPos(m_logout->x() - kButtonGap - m_switch->width(), (height - m_switch->height()) / 2);
    // For a bar of 600 with LOGOUT 80 and SWITCH USER 120 wide, the buttons start at 500 and 335,
    // and the title ends at 315.
    const qreal titleRight = m_switch->x() - kInset;
    if (title) {
        title->setX(titleRight - title->width());
        if (name)
            name->setPos(title->x(), title->y() + title->height());
    }
    if (DisplayObject *icon = part(QStringLiteral("uicon"))) {
        // With no user, or any GENDER but 1, the mark shows frame 1. The frame is chosen before
        // the mark's width is used to place it.
        icon->gotoAndStop(user && user->GENDER == 1 ? 2 : 1);
        icon->setPos((title ? title->x() : titleRight) - kIconGap - icon->width(), (height - icon->height()) / 2);
        // Centres the plate on the mark; subtracting the local bounds allows for art that does not
        // start at the plate's own origin.
        if (DisplayObject *plate = part(QStringLiteral("picBack")))
            plate->setPos(icon->x() + icon->width() / 2 - plate->width() / 2 - plate->localBounds().left(),
                          icon->y() + icon->height() / 2 - plate->height() / 2 - plate->localBounds().top());
    }
    m_logout->addEventListener(MouseEvent::CLICK, this, &LoginPanel::onLogout);
    m_switch->addEventListener(MouseEvent::CLICK, this, &LoginPanel::onSwitch);
}

// Called before either action, so a second tap on one of the buttons cannot start another. Nothing
// arms them again.
void LoginPanel::Disarm()
{
    m_logout->removeEventListener(MouseEvent::CLICK, this, &LoginPanel::onLogout);
    m_switch->removeEventListener(MouseEvent::CLICK, this, &LoginPanel::onSwitch);
    m_logout->setButtonMode(false);
    m_switch->setButtonMode(false);
}

void LoginPanel::onSwitch(Event &)
{
    Disarm();
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->OnSwitchUsers();
}

void LoginPanel::onLogout(Event &)
{
    Disarm();
    if (AppRoot *main = GlobalVarContainer::MainBase)
        main->OnLogout();
}
