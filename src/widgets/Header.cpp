#include "Header.h"

#include "AppRoot.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "DropMenu.h"
#include "GlobalDisplayUtilities.h"
#include "GlobalVarContainer.h"
#include "HeaderMenu.h"
#include "HeaderMenuTarget.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "Settings.h"
#include "SystemBrowser.h"
#include "TextField.h"
#include "Tween.h"
#include "UpdateNotice.h"
#include "User.h"

#include <QStringList>
#include <cmath>

namespace {

constexpr qreal kDesignWidth = 600;  // the bar and the sub-header
constexpr qreal kLogoLeft = 10;
constexpr qreal kLogoGap = 40;       // the logo ends at least this far left of the menu button
constexpr qreal kDateRight = 20;     // the date ends this far from the sub-header's right edge
constexpr qreal kNameGap = 40;       // the name ends this far left of the date
constexpr qreal kNameLeft = 20;      // a long name is shrunk to start no further left
constexpr int kSlideMs = 600;
constexpr quint32 kRuleColor = 0x000000;

QStringList menuTitles()
{
    QStringList titles;
    for (const HeaderMenu::Row &row : HeaderMenu::kRows)
        titles << QString::fromLatin1(row.title).toHtmlEscaped();
    return titles;
}

Sprite *makeRule(DisplayObject *parent)
{
    auto *rule = new Sprite(parent);
    rule->setMouseEnabled(false);
    return rule;
}

void drawRule(Sprite *rule, qreal width, qreal y)
{
    rule->graphics().clear();
    rule->graphics().beginFill(kRuleColor);
    rule->graphics().drawRect(0, 0, width, 1);
    rule->graphics().endFill();
    rule->setPos(0, y);
}

// The interface under the header that its menu rows open (the main interface).
HeaderMenuTarget *menuTarget()
{
    return dynamic_cast<HeaderMenuTarget *>(GlobalVarContainer::MAIN_INTERFACE.data());
}

} // namespace

Header::Header(DisplayObject *parent)
    : Sprite(parent)
{
    setObjectName(QStringLiteral("Header_Base"));
    LayoutAsset::build(this, QStringLiteral("Header_Base"));

    m_subHeader = LayoutAsset::create(QStringLiteral("Sub_Header"), this);
    m_subHeader->setVisible(false); // shown with the first person
    for (const char *name : {"name_txt", "date_txt"}) {
        if (TextField *field = m_subHeader->textPart(QLatin1String(name))) {
            field->setAutoSize(TextField::AutoSize::Left);
            field->setMouseEnabled(false);
        }
    }

    // The menu lies below the bar and the sub-header in drawing order, so they hide it parked.
    m_menu = new DropMenu(menuTitles());
    addChildAt(m_menu, 0);
    m_menu->addEventListener(CV_Event::ITEM_SELECTED, this, &Header::onItemSelected);

    m_barRule = makeRule(this);
    m_headerRule = makeRule(this);

    if (DisplayObject *button = part(QStringLiteral("btn_menu"))) {
        button->setMouseChildren(false);
        button->setButtonMode(true);
    }
    m_update = new UpdateNotice(this);
    Layout();
}

void Header::Layout()
{
    const qreal stageW = GlobalVarContainer::ScreenW;
    const qreal stageH = GlobalVarContainer::ScreenH;
    if (stageW <= 0)
        return;
    DisplayObject *back = part(QStringLiteral("back"));
    DisplayObject *logo = part(QStringLiteral("logo"));
    DisplayObject *button = part(QStringLiteral("btn_menu"));
    if (!back || !logo || !button)
        return;

    // 1. The bar across the stage, scaled uniformly: SC and BH.
    back->setScale(1);
    const qreal designW = back->width();
    m_sc = designW > 0 ? stageW / designW : 1;
    back->setScale(m_sc);
    back->setPos(0, 0);
    m_bh = back->height();

    // 2. Logo and menu button at the bar's scale; the button against the right edge, centred.
    logo->setScale(m_sc);
    button->setScale(m_sc);
    button->setPos(stageW - button->width(), (m_bh - button->height()) / 2);

    // 3. A logo that would reach the button shrinks to end 40 units left of it.
    if (logo->width() + kLogoGap > button->x()) {
        const qreal room = button->x() - kLogoGap - kLogoLeft;
        const qreal unit = logo->width() / logo->scale();
        if (unit > 0 && room > 0)
            logo->setScale(room / unit);
    }
    logo->setPos(kLogoLeft, (m_bh - logo->height()) / 2);

    // 4. The sub-header across the stage, directly below the bar.
    if (m_subHeader) {
        m_subHeader->setScale(1);
        const qreal subW = m_subHeader->width();
        m_subHeader->setScale(subW > 0 ? stageW / subW : 1);
        m_subHeader->setPos(0, m_bh);
    }

    // 5. The menu's open position is the header height.
    const qreal subH = m_subHeader ? m_subHeader->height() : 0;
    m_dropY = std::round(m_bh + subH);
    GlobalVarContainer::HEADER_HEIGHT = m_dropY;

    // 6. The menu: half the stage width, against the right edge, parked behind the header.
    // A stage too low for the whole menu between the header and the footer gets a smaller
    // menu, so that every row (Log Out among them) stays within reach and clear of the footer.
    if (m_menu) {
        Tween::killTweensOf(m_menu, "y");
        m_menu->setScale(1);
        const qreal menuW = m_menu->width();
        const qreal menuH = m_menu->height();
        const qreal room = stageH - m_dropY - GlobalVarContainer::FOOTER_HEIGHT;
        qreal scale = menuW > 0 ? stageW / 2 / menuW : 1;
        if (room > 0 && menuH * scale > room)
            scale = room / menuH;
        m_menu->setScale(scale);
        m_menu->setPos(stageW - m_menu->width(), parkedY());
        m_menu->setVisible(false); // parked: out of sight and out of reach
    }

    // 7. The rule lines at the bottom of the bar and of the header.
    drawRule(m_barRule, stageW, m_bh);
    drawRule(m_headerRule, stageW, m_dropY - 1);

    PlaceSubHeaderTexts();
    bringToTop(button);
}

qreal Header::parkedY() const
{
    return m_menu ? m_dropY - m_menu->height() : 0;
}

bool Header::menuOpen() const
{
    // At the open position, to well within a unit (positions pass through the scene's
    // floating-point transforms).
    return m_menu && m_menu->isVisible() && std::abs(m_menu->y() - m_dropY) < 0.01;
}

DropMenu *Header::dropMenu() const
{
    return m_menu;
}

UpdateNotice *Header::updateNotice() const
{
    return m_update;
}

void Header::PlaceSubHeaderTexts()
{
    if (!m_subHeader)
        return;
    TextField *name = m_subHeader->textPart(QStringLiteral("name_txt"));
    TextField *date = m_subHeader->textPart(QStringLiteral("date_txt"));
    if (!name || !date)
        return;
    // In the sub-header's own 600 units: the date ends 20 from the right, the name 40 left of
    // the date; a name too long for the room left is shrunk rather than cut.
    date->setX(kDesignWidth - kDateRight - date->width());
    name->setScale(1);
    const qreal room = date->x() - kNameGap - kNameLeft;
    if (name->width() > room && room > 0)
        name->setScale(room / name->width());
    name->setX(date->x() - kNameGap - name->width());
}

void Header::FixHeader()
{
    Layout();
}

void Header::SetupHeader()
{
    // 1. The stage size, the sub-header below the bar.
    Layout();
    if (m_subHeader)
        m_subHeader->setVisible(true);

    // 2. Birth name and birth date in capitals.
    if (m_subHeader) {
        const auto &user = GlobalVarContainer::USER;
        if (TextField *name = m_subHeader->textPart(QStringLiteral("name_txt")))
            name->setText(user ? user->FULL_NAME_STRING.simplified().toUpper() : QString());
        if (TextField *date = m_subHeader->textPart(QStringLiteral("date_txt")))
            date->setText(user ? user->BIRTHDAY_STRING.toUpper() : QString());
        PlaceSubHeaderTexts();
    }

    // 3. Row 0, "Daily Forecast".
    resetMenu(HeaderMenu::kDailyForecast);

    // 4. The update check, once per run; nothing waits for it.
    if (m_update)
        m_update->StartCheck();

    // 5. A new main interface under the header.
    if (AppRoot *root = GlobalVarContainer::MainBase)
        root->SetupInterface();

    // 6. The menu button toggles the menu from now on.
    if (!m_menuArmed) {
        if (DisplayObject *button = part(QStringLiteral("btn_menu"))) {
            button->addEventListener(MouseEvent::MOUSE_DOWN, this, &Header::onMenuPress);
            m_menuArmed = true;
        }
    }
}

void Header::ResetHeader(bool IS_USER_SWITCH)
{
    Q_UNUSED(IS_USER_SWITCH); // the person line and the menu stay until the next SetupHeader
}

void Header::resetMenu(int n)
{
    m_tabRow = n;
    if (m_menu)
        m_menu->SetMenu(n);
}

Sprite *Header::CreateBack(qreal w, qreal h)
{
    return GlobalUtilities::CreateRoundBack(w, h, 0xFFFFFF, 0, 1);
}

void Header::onMenuPress(Event &)
{
    if (!m_menu)
        return;
    Tween::killTweensOf(m_menu, "y");
    if (menuOpen())
        SlideMenuUp();
    else
        SlideMenuDown();
}

void Header::SlideMenuUp()
{
    m_menu->RemoveEvents();
    QPointer<DropMenu> menu = m_menu;
    Tween::to(m_menu, "y", parkedY(), kSlideMs)->onComplete(this, [menu] {
        if (menu)
            menu->setVisible(false);
    });
}

void Header::SlideMenuDown()
{
    m_menu->setVisible(true);
    QPointer<DropMenu> menu = m_menu;
    Tween::to(m_menu, "y", m_dropY, kSlideMs)->onComplete(this, [this, menu] {
        if (!menu)
            return;
        menu->setY(m_dropY); // exactly open, which the next press tests
        menu->AddEvents();
    });
}

void Header::onItemSelected(Event &)
{
    if (!m_menu)
        return;
    // 1. The menu goes up; 2. at once, the row acts (once the first forecast has been shown).
    SlideMenuUp();
    const int row = m_menu->SELECTED;
    if (!GlobalVarContainer::INIT_LOADED) {
        DebugLog::write(QStringLiteral("Header: menu choices wait for the first forecast"));
        m_menu->SetMenu(m_tabRow); // the highlight and the selection stay with the tab shown
        return;
    }
    RunRow(row);
}

void Header::RunRow(int row)
{
    if (row < 0 || row >= int(HeaderMenu::kRows.size()))
        return;
    const HeaderMenu::Row &entry = HeaderMenu::kRows[size_t(row)];
    HeaderMenuTarget *mi = menuTarget();
    AppRoot *root = GlobalVarContainer::MainBase;

    const int shownRow = m_tabRow;
    if (!entry.showsTab && m_menu)
        m_menu->SetMenu(m_tabRow); // so the row can be chosen again

    switch (entry.action) {
    case HeaderMenu::Action::ShowDaily:
        if (mi) mi->ShowDaily();
        break;
    case HeaderMenu::Action::ShowBlog:
        if (mi) mi->ShowBlog();
        break;
    case HeaderMenu::Action::ShowReadings:
        if (mi) mi->ShowReadings();
        break;
    case HeaderMenu::Action::ShowAboutPage:
        if (mi) mi->ShowAboutPage();
        break;
    case HeaderMenu::Action::ShowAccounts:
        if (mi) mi->ShowAccounts();
        break;
    case HeaderMenu::Action::OpenResources:
        OpenOutsidePage(Settings::PAGE_RESOURCES);
        break;
    case HeaderMenu::Action::OpenHelp:
        OpenOutsidePage(Settings::PAGE_HELP);
        break;
    case HeaderMenu::Action::OpenSampleReports:
        OpenOutsidePage(GlobalVarContainer::IS_DROID ? Settings::PAGE_SAMPLE_REPORTS_ANDROID
                                                     : Settings::PAGE_SAMPLE_REPORTS);
        break;
    case HeaderMenu::Action::SwitchUsers:
        if (root) root->OnSwitchUsers();
        break;
    case HeaderMenu::Action::Logout:
        if (root) root->OnLogout();
        break;
    }

    if (!entry.showsTab)
        return;
    // A tab or page whose screen is not there (not built yet) opened nothing: the highlight
    // and the selection go back to the tab still shown, as for the rows that open no tab.
    if (mi && mi->Shows(entry.action))
        m_tabRow = row;
    else if (m_menu)
        m_menu->SetMenu(shownRow);
}

void Header::OpenOutsidePage(const QString &settingKey)
{
    const QString address = Settings::value(settingKey);
    if (address.isEmpty()) {
        DebugLog::write(QStringLiteral("Header: no address is set for %1").arg(settingKey));
        return;
    }
    SystemBrowser::open(address);
}
