/*
 * Builds the About tab: a column of buttons made from one group of the global menu, and beside it
 * a heading over a masked, scrollable text. The constructor lays everything out once from the
 * global screen sizes and ends by showing page 0. A button tap is turned into a page number by
 * PageFor, and ShowPage fills the one text field and tells the scroll binding how far the new text
 * overflows. The text field and binding must therefore exist before the first page is shown.
 */
#include "AboutInterface.h"

#include "AppDescriptor.h"
#include "GlobalVarContainer.h"
#include "InfoPages.h"
#include "LayoutAsset.h"
#include "LinkOpener.h"
#include "MouseEvent.h"

namespace {

// Index of this tab's group in MENU_ARRAY, counted from 0; its submenu supplies the buttons.
constexpr int kAboutGroup = 3;
// Buttons and title are laid out for a side column 180 units wide (room for the longest word of
// a label), scaled to the column.
constexpr qreal kSideDesign = 180;
constexpr quint32 kRule = 0xE4DEF5;

Sprite *rule(DisplayObject *parent, qreal x, qreal y, qreal w)
{
    auto *line = new Sprite(parent);
    line->setObjectName(QStringLiteral("rule"));
    line->graphics().beginFill(kRule);
    line->graphics().drawRect(0, 0, w, 2);
    line->graphics().endFill();
    line->setPos(x, y);
    // A rule is decoration, so presses pass it by.
    line->setMouseEnabled(false);
    return line;
}

} // namespace

// Gives -1 for an index outside the table, which onButton takes as "no page" and ignores.
int AboutInterface::PageFor(int index)
{
    return index >= 0 && index < int(kPageOfButton.size()) ? kPageOfButton[index] : -1;
}

QString AboutInterface::VersionHeading(const QString &descriptor)
{
    // The descriptor's own text ("2.10"), not the number it converts to (2.1).
    QString version = AppDescriptor::versionText(descriptor);
    if (version.isEmpty())
        version = QString::number(GlobalVarContainer::VERSION_NUMBER);
    return QStringLiteral("Corvane v") + version;
}

// The sprite has no parent yet; the caller has to add it to the display list.
Sprite *AboutInterface::CreateBack(qreal w, qreal h)
{
    auto *back = new Sprite;
    back->graphics().beginFill(0xFFFFFF);
    back->graphics().drawRect(0, 0, w, h);
    back->graphics().endFill();
    return back;
}

AboutInterface::AboutInterface(DisplayObject *parent) : Sprite(parent)
{
    setObjectName(QStringLiteral("AboutInterface"));
    const qreal W = GlobalVarContainer::ScreenW;
    const qreal tabH = GlobalVarContainer::INTERFACE_HEIGHT;
    const qreal sideW = W * 0.22;
    qreal s = sideW / kSideDesign;
    m_sfx = new Sfx_btn(this);

    // The backdrop the size of the tab takes the presses that miss everything else. It is left
    // opaque: the tab's black labels and text would not read on the night background below.
    Sprite *backdrop = CreateBack(W, tabH);
    backdrop->setObjectName(QStringLiteral("backdrop"));
    addChild(backdrop);

    Sprite *title = LayoutAsset::create(QStringLiteral("TitleText"), this);
    if (TextField *t = title->textPart(QStringLiteral("title_txt"))) {
        t->setText(QStringLiteral("ABOUT"));
        t->setX(0);
    }
    title->setMouseEnabled(false);
    Sprite *titleRule = rule(this, 20, 0, sideW);

    const auto &menu = GlobalVarContainer::MENU_ARRAY;
    // A menu too short to hold the group gives an empty list, and so a tab without buttons rather
    // than an index out of range.
    const QList<MenuEntry> entries = menu.size() > kAboutGroup ? menu.at(kAboutGroup).subMenu : QList<MenuEntry>();
    QList<Sprite *> rules;
    for (int i = 0; i < entries.size(); ++i) {
        // Rules stand only between buttons, so there is one fewer: rules.at(i - 1) is the line
        // above button i.
        if (i > 0)
            rules << rule(this, 20, 0, W * 0.2);
        auto *button = new BtnBasicWrap(InfoPages::plain(entries.at(i).title.toUpper()), 0, 1, 22, false, this);
        button->setObjectName(QStringLiteral("about_btn_%1").arg(i));
        if (TextField *label = button->titleField()) {
            label->setWidth(kSideDesign);
            // The title is set again because the label has just been given a new width.
            button->ChangeTitle(InfoPages::plain(entries.at(i).title.toUpper()));
        }
        button->setButtonMode(true);
        button->setMouseChildren(false);
        button->NUM = i;
        button->addEventListener(MouseEvent::CLICK, this, &AboutInterface::onButton);
        m_buttons << button;
    }
    // The column is laid out at the side width's scale, made smaller where it would run past
    // the tab's bottom (a short desktop window).
    auto layoutColumn = [&](qreal scale) {
        title->setScale(scale);
        title->setPos(20, 30);
        const qreal titleBottom = title->y() + title->height();
        titleRule->setY(titleBottom + 4);
        qreal y = titleBottom + 30;
        for (int i = 0; i < m_buttons.size(); ++i) {
            if (i > 0) {
                rules.at(i - 1)->setY(y);
                // The rule's 2 units are fixed while the gap of 15 shrinks with the scale.
                y += 2 + 15 * scale;
            }
            m_buttons.at(i)->setScale(scale);
            m_buttons.at(i)->setPos(20, y);
            y += m_buttons.at(i)->height() + (i + 1 < m_buttons.size() ? 15 * scale : 0);
        }
        return y;
    };
    const qreal bottomRoom = tabH - 20;
    // Shrinks by the ratio of room to need, both measured from the top margin of 30. With
    // bottomRoom 500 and a bottom of 970 the scale is multiplied by 470 / 940 = 0.5. Some gaps do
    // not scale, so one pass can still end too low; hence up to three.
    for (int pass = 0; pass < 3; ++pass) {
        const qreal bottom = layoutColumn(s);
        if (bottom <= bottomRoom)
            break;
        s *= (bottomRoom - 30) / (bottom - 30);
    }
    // The shrinking concerned the button column only; the text side is laid out with the full side
    // scale again.
    s = sideW / kSideDesign;

    const qreal right = sideW + 20 * s + 20;
    const qreal rightW = W - right - 20;
    Sprite *heading = LayoutAsset::create(QStringLiteral("About_Header"), this);
    heading->setMouseEnabled(false);
    // Back to scale 1 first, so that the width read next is the natural one; a width of 0 would
    // otherwise be divided by.
    heading->setScale(1);
    if (heading->width() > 0)
        heading->setScale(rightW / heading->width());
    heading->setPos(right, 30);
    const qreal headingBottom = heading->y() + heading->height();

    m_visible = tabH - headingBottom - 22;
    const qreal textTop = headingBottom + 15;
    auto *holder = new Sprite(this);
    holder->setObjectName(QStringLiteral("text_holder"));
    holder->setPos(right, textTop);
    // The plate takes the presses for finger scrolling over the whole visible area.
    auto *plate = new Sprite(holder);
    // Fully transparent: it is there to be pressed, not seen.
    plate->graphics().beginFill(0xFFFFFF, 0);
    plate->graphics().drawRect(0, 0, rightW - 30 * s, m_visible);
    plate->graphics().endFill();

    m_scroller = new PScroller(m_visible, this);
    m_scroller->setObjectName(QStringLiteral("pScroller"));
    // The first value works out as W - 10 - 30 * s. With s = 1.2 that leaves 46 units, so a
    // scroller wider than 42 is moved left to keep 4 units clear of the edge.
    const qreal barX = qMin(right + rightW - 30 * s + 10, W - m_scroller->width() - 4);
    m_scroller->setPos(barX, textTop);
    // Follows the bar if it had to move, keeping 10 units between text and bar.
    const qreal textW = qMin(rightW - 30 * s, barX - 10 - right);

    Sprite *textArt = LayoutAsset::create(QStringLiteral("About_Text"), holder);
    m_text = textArt->textPart(QStringLiteral("title_txt"));
    if (m_text) {
        m_text->setWidth(textW);
        if (GlobalVarContainer::LARGE_SCREEN)
            m_text->setDefaultTextFormat(m_text->defaultTextFormat().withSize(kLargeText));
        m_text->setPos(0, 0);
        LinkOpener::arm(m_text);
    }
    auto *mask = new Sprite(this);
    mask->setObjectName(QStringLiteral("text_mask"));
    mask->graphics().beginFill(0x000000);
    mask->graphics().drawRect(0, 0, textW + 4, m_visible);
    mask->graphics().endFill();
    mask->setPos(right, textTop);
    holder->setMask(mask);
    m_binding = new ScrollBinding(m_scroller, textArt, 0, 1, holder);

    ShowPage(0);
}

QList<BtnBasicWrap *> AboutInterface::buttons() const
{
    QList<BtnBasicWrap *> out;
    // Buttons that have been destroyed are left out, so callers get no null entries.
    for (const auto &b : m_buttons)
        if (b)
            out << b.data();
    return out;
}

void AboutInterface::ShowPage(int page)
{
    m_page = page;
    if (!m_text)
        return;
    QString body = InfoPages::body(page);
    // Only page 0 carries the version, and only when its record exists.
    if (page == 0 && InfoPages::record(0))
        body = VersionHeading() + QStringLiteral("<br/><br/>") + body;
    m_text->setHtmlText(body);
    m_text->setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    // A new page starts at its top, a running slide stopped; a short one does not scroll.
    if (m_binding)
        m_binding->setOverflow(m_text->boxHeight() - m_visible);
}

void AboutInterface::onButton(Event &event)
{
    if (m_sfx)
        m_sfx->play();
    auto *button = dynamic_cast<DisplayObject *>(event.currentTarget());
    // NUM is the button's position in the menu, not a page number, so it goes through the table.
    const int page = button ? PageFor(button->NUM) : -1;
    if (page >= 0)
        ShowPage(page);
}
