/*
 * Construction only builds the layout; init() later adds the links, the rights line and the resize
 * listener, because these read settings and stage values. A tap on any link reaches one handler,
 * which uses the button's NUM to choose between the system browser and a signal carrying the page
 * number. The recorded stage size is only stored here; the resize handler moves nothing.
 */
#include "Footer.h"

#include "BtnBasic.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "NumerologyClock.h"
#include "Settings.h"
#include "Stage.h"
#include "SystemBrowser.h"
#include "TextField.h"

namespace {

constexpr qreal kLinkGap = 25;     // between two links
constexpr qreal kRightMargin = 20; // from the links to the bar's right edge
constexpr qreal kLinkFontSize = 18;
constexpr int kSiteLink = 1; // the maker's web site; any higher tag is an information page

// With SiteName the text is null and the label is read from Settings, so text may be used only for
// Fixed.
struct FooterLink
{
    enum class Label { Fixed, SiteName } label;
    const char *text;
    int num;
};

// The links, left to right.
constexpr FooterLink kLinks[] = {
    {FooterLink::Label::Fixed, "Privacy Policy", 3},
    {FooterLink::Label::SiteName, nullptr, kSiteLink},
};

} // namespace

Footer::Footer(DisplayObject *parent)
    : Sprite(parent)
{
    setObjectName(QStringLiteral("Footer_Base"));
    LayoutAsset::build(this, QStringLiteral("Footer_Base"));
    // Nothing in the footer takes the keyboard focus: it has no input fields.
}

void Footer::init()
{
    // A second run would add another row of links and another resize listener.
    if (m_filled)
        return;
    m_filled = true;

    m_linkRow = new Sprite(this);
    m_linkRow->setObjectName(QStringLiteral("links"));
    qreal x = 0;
    for (const FooterLink &link : kLinks) {
        const QString label = link.label == FooterLink::Label::SiteName
                                  ? Settings::value(Settings::PAGE_HOME_NAME).toHtmlEscaped()
                                  : QString::fromLatin1(link.text);
        auto *btn = new BtnBasic(label, 0, 1, kLinkFontSize, false, m_linkRow);
        btn->NUM = link.num;
        btn->setX(x);
        btn->addEventListener(MouseEvent::CLICK, this, &Footer::onLinkTap);
        // Each link starts where the previous one really ends, so labels of any width keep the
        // same gap.
        x = btn->x() + btn->width() + kLinkGap;
    }
    if (DisplayObject *back = part(QStringLiteral("back"))) {
        const QRectF bar = back->boundsIn(this);
        const QRectF row = m_linkRow->boundsIn(this);
        // Subtracting the row's inner offset aligns its drawn edge rather than its origin. With
        // the bar's right edge at 600, a row 250 wide and an offset of 5, x is 600 - 20 - 250 - 5
        // = 325, so the links span 330 to 580.
        m_linkRow->setPos(bar.right() - kRightMargin - row.width() - (row.left() - m_linkRow->x()),
                          bar.center().y() - row.height() / 2 - (row.top() - m_linkRow->y()));
    }

    if (TextField *copy = textPart(QStringLiteral("copy_txt")))
        copy->setText(QStringLiteral("© %1 All rights reserved.").arg(NumerologyClock::Default().Today().year()));

    if (Stage *s = GlobalVarContainer::MainStage)
        s->addEventListener(Stage::RESIZE, this, &Footer::onStageResize);
    m_stageW = GlobalVarContainer::ScreenW;
    m_stageH = GlobalVarContainer::ScreenH;
}

void Footer::onStageResize(Event &)
{
    m_stageW = GlobalVarContainer::ScreenW;
    m_stageH = GlobalVarContainer::ScreenH;
}

QList<BtnBasic *> Footer::links() const
{
    QList<BtnBasic *> out;
    if (m_linkRow) {
        for (DisplayObject *c : m_linkRow->children())
            if (auto *btn = qobject_cast<BtnBasic *>(c))
                out << btn;
    }
    return out;
}

void Footer::onLinkTap(Event &event)
{
    auto *btn = dynamic_cast<DisplayObject *>(event.currentTarget());
    // Tags below 1 do nothing; 1 opens the site, and 3 is emitted as page 3.
    if (!btn || btn->NUM < kSiteLink)
        return;
    if (btn->NUM == kSiteLink) {
        SystemBrowser::open(Settings::value(Settings::PAGE_HOME));
        return;
    }
    if (GlobalVarContainer::MAIN_INTERFACE)
        emit showPageRequested(btn->NUM);
}
