#include "Header.h"

#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "Main.h"
#include "MouseEvent.h"
#include "TextField.h"
#include "User.h"

namespace {

constexpr qreal kDesignWidth = 600;
// Within the sub-header's design width: the date ends 20 units from the right edge and the
// name ends 40 units left of the date; the name never starts closer than 20 to the left edge.
constexpr qreal kDateRight = 20;
constexpr qreal kNameGap = 40;
constexpr qreal kNameLeft = 20;

DisplayObject *barButton(Sprite *bar, const char *name)
{
    return bar ? bar->findPart(QLatin1String(name)) : nullptr;
}

} // namespace

Header::Header(DisplayObject *parent)
    : Sprite(parent)
{
    setObjectName(QStringLiteral("Header"));
    m_sub = LayoutAsset::create(QStringLiteral("Sub_Header"), this);
    m_sub->setVisible(false); // shown once a person is current
    m_name = m_sub->textPart(QStringLiteral("name_txt"));
    m_date = m_sub->textPart(QStringLiteral("date_txt"));
    m_bar = LayoutAsset::create(QStringLiteral("Header_Base"), this);
    for (const char *name : {"btn_switch", "btn_logout"}) {
        if (DisplayObject *b = barButton(m_bar, name)) {
            b->setMouseChildren(false);
            b->setVisible(false); // nothing to switch or log out of before a person is current
        }
    }
    Layout();
}

void Header::Layout()
{
    const qreal w = GlobalVarContainer::ScreenW > 0 ? GlobalVarContainer::ScreenW : kDesignWidth;
    SC = w / kDesignWidth;
    m_bar->setScale(SC);
    m_bar->setPos(0, 0);
    BH = m_bar->height();
    m_sub->setScale(SC);
    m_sub->setPos(0, BH);
    GlobalVarContainer::HEADER_HEIGHT = qRound(BH + m_sub->height());
}

void Header::FixHeader()
{
    Layout();
}

void Header::SetupHeader()
{
    const std::shared_ptr<User> user = GlobalVarContainer::USER;
    if (!user)
        return;
    Layout();
    m_sub->setVisible(true);
    // Plain text: a name is shown as typed, never read as markup.
    if (m_name)
        m_name->setText(user->FULL_NAME_STRING.simplified().toUpper());
    if (m_date)
        m_date->setText(user->BIRTHDAY_STRING.simplified().toUpper());
    LayoutPersonLine();
    if (Main *main = GlobalVarContainer::MainBase)
        main->SetupInterface();
    ArmActions(true);
}

void Header::LayoutPersonLine()
{
    if (!m_name || !m_date)
        return;
    m_date->setScale(1);
    m_date->setX(kDesignWidth - kDateRight - m_date->width());
    // A long name shrinks to the room left of the date rather than run off the bar.
    m_name->setScale(1);
    const qreal room = m_date->x() - kNameGap - kNameLeft;
    if (m_name->width() > room && m_name->width() > 0)
        m_name->setScale(room / m_name->width());
    m_name->setX(m_date->x() - kNameGap - m_name->width());
    m_name->setY((m_sub->findPart(QStringLiteral("back"))->height() - m_name->height()) / 2);
}

void Header::ResetHeader(bool IS_USER_SWITCH)
{
    Q_UNUSED(IS_USER_SWITCH);
}

void Header::ArmActions(bool on)
{
    DisplayObject *sw = barButton(m_bar, "btn_switch");
    DisplayObject *out = barButton(m_bar, "btn_logout");
    for (DisplayObject *b : {sw, out}) {
        if (!b)
            continue;
        b->setVisible(on);
        b->setButtonMode(on);
    }
    if (!sw || !out)
        return;
    if (on) {
        sw->addEventListener(MouseEvent::CLICK, this, &Header::onSwitch);
        out->addEventListener(MouseEvent::CLICK, this, &Header::onLogout);
    } else {
        sw->removeEventListener(MouseEvent::CLICK, this, &Header::onSwitch);
        out->removeEventListener(MouseEvent::CLICK, this, &Header::onLogout);
    }
}

void Header::onSwitch(Event &)
{
    if (Main *main = GlobalVarContainer::MainBase)
        main->OnSwitchUsers();
}

void Header::onLogout(Event &)
{
    if (Main *main = GlobalVarContainer::MainBase)
        main->OnLogout();
}
