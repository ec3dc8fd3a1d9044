/*
 * Builds a column of rows from a list of titles, highlights one and reports taps on the others.
 * SELECTED holds the row last chosen, which is not necessarily the highlighted one, since some
 * rows leave the colours alone. A tap updates SELECTED first and then raises ITEM_SELECTED, so a
 * listener can read the choice from the menu.
 */
#include "DropMenu.h"

#include "CV_Event.h"
#include "GlobalDisplayUtilities.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "TextField.h"

namespace {

constexpr qreal kMenuWidth = 340;
constexpr qreal kRowPitch = 69; // rows stand this far apart, 1 unit below the back's top
constexpr quint32 kRowColor = 0xFFFFFF;
constexpr quint32 kHighlightColor = 0xDCDCDC;

// Rows that open something beside the tabs: a tap on them keeps the highlight.
bool keepsHighlight(int index)
{
    // These are positions in the titles list, so reordering the titles means changing them here
    // too.
    return index == 3 || index == 6 || index == 7 || index == 8;
}

} // namespace

DropMenu::DropMenu(const QStringList &titles, DisplayObject *parent)
    : Sprite(parent)
{
    setObjectName(QStringLiteral("DropMenu"));
    back = LayoutAsset::create(QStringLiteral("BtnBlack"), this);
    back->setObjectName(QStringLiteral("back"));
    back->setWidth(kMenuWidth);
    // Leaves one unit of back visible above the first row and below the last: five rows give 5 *
    // 69 + 2 = 347, with rows at 1, 70, 139, 208 and 277.
    back->setHeight(titles.size() * kRowPitch + 2);

    for (int i = 0; i < titles.size(); ++i) {
        Sprite *btn = LayoutAsset::create(QStringLiteral("DropMenuButton"), this);
        // The tag ties a row to its title's index; colouring and tap handling both go by it.
        btn->NUM = i;
        btn->setPos(1, i * kRowPitch + 1);
        btn->setMouseChildren(false);
        btn->setButtonMode(true);
        if (TextField *title = btn->textPart(QStringLiteral("title_txt")))
            title->setHtmlText(titles.at(i));
        btnArray << btn;
    }
    AddEvents();
    SetMenu(0);
}

void DropMenu::SetMenu(int n)
{
    // Selecting from code raises no event, and it colours any row, including those whose tap keeps
    // the highlight. A number that matches no row leaves all of them plain.
    SELECTED = n;
    ColorRows(n);
}

void DropMenu::ColorRows(int highlighted)
{
    for (const QPointer<Sprite> &btn : btnArray) {
        if (btn)
            GlobalUtilities::ChangeColor(btn->part(QStringLiteral("back")),
                                         btn->NUM == highlighted ? kHighlightColor : kRowColor);
    }
}

void DropMenu::RemoveEvents()
{
    for (const QPointer<Sprite> &btn : btnArray) {
        if (btn) {
            // Only taps and the hand cursor go; the selection and its colour stay, and AddEvents
            // makes the rows live again.
            btn->removeEventListener(MouseEvent::CLICK, this, &DropMenu::onRowTap);
            btn->setButtonMode(false);
        }
    }
}

void DropMenu::AddEvents()
{
    for (const QPointer<Sprite> &btn : btnArray) {
        if (btn) {
            btn->addEventListener(MouseEvent::CLICK, this, &DropMenu::onRowTap);
            btn->setButtonMode(true);
        }
    }
}

void DropMenu::onRowTap(Event &event)
{
    auto *btn = dynamic_cast<DisplayObject *>(event.currentTarget());
    // A tap on the row already selected is ignored.
    if (!btn || btn->NUM == SELECTED)
        return;
    SELECTED = btn->NUM;
    // With row 2 highlighted, a tap on row 6 sets SELECTED to 6 but leaves row 2 coloured. Row 2
    // then differs from SELECTED, so tapping it is reported again and leads back to its tab.
    if (!keepsHighlight(SELECTED))
        ColorRows(SELECTED);
    dispatchEvent(CV_Event(CV_Event::ITEM_SELECTED));
}
