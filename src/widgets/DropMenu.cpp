#include "DropMenu.h"

#include "CV_Event.h"
#include "GlobalDisplayUtilities.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "TextField.h"

namespace {

constexpr qreal kRowPitch = 69;
constexpr qreal kBackWidth = 340;
constexpr quint32 kHighlight = 0xDCDCDC;
constexpr quint32 kPlain = 0xFFFFFF;
// Rows that leave the highlight where it was (outside pages, the person list).
bool keepsHighlight(int index)
{
    return index == 3 || index == 6 || index == 7 || index == 8;
}

} // namespace

DropMenu::DropMenu(const QStringList &titles, DisplayObject *parent)
    : Sprite(parent)
{
    setObjectName(QStringLiteral("DropMenu"));
    m_back = LayoutAsset::create(QStringLiteral("BtnBlack"), this);
    m_back->setWidth(kBackWidth);
    m_back->setHeight(titles.size() * kRowPitch + 2);
    for (int i = 0; i < titles.size(); ++i) {
        Sprite *row = LayoutAsset::create(QStringLiteral("DropMenuButton"), this);
        row->NUM = i;
        row->setPos(1, i * kRowPitch + 1);
        row->setMouseChildren(false);
        row->setButtonMode(true);
        if (TextField *label = row->textPart(QStringLiteral("title_txt")))
            label->setHtmlText(titles.at(i));
        btnArray << row;
    }
    AddEvents();
    SetMenu(0);
}

QList<Sprite *> DropMenu::rows() const
{
    QList<Sprite *> out;
    for (const auto &row : btnArray)
        out << row.data();
    return out;
}

void DropMenu::Highlight(int n)
{
    for (const auto &row : btnArray) {
        if (row)
            GlobalUtilities::ChangeColor(row->findPart(QStringLiteral("back")), row->NUM == n ? kHighlight : kPlain);
    }
}

void DropMenu::SetMenu(int n)
{
    SELECTED = n;
    Highlight(n);
}

void DropMenu::RemoveEvents()
{
    m_armed = false;
    for (const auto &row : btnArray) {
        if (row)
            row->removeEventListener(MouseEvent::CLICK, this, &DropMenu::onRowTap);
    }
}

void DropMenu::AddEvents()
{
    m_armed = true;
    for (const auto &row : btnArray) {
        if (row)
            row->addEventListener(MouseEvent::CLICK, this, &DropMenu::onRowTap);
    }
}

void DropMenu::onRowTap(Event &event)
{
    auto *row = dynamic_cast<DisplayObject *>(event.currentTarget());
    if (!row || row->NUM == SELECTED)
        return;
    SELECTED = row->NUM;
    if (!keepsHighlight(SELECTED))
        Highlight(SELECTED);
    dispatchEvent(CV_Event(CV_Event::ITEM_SELECTED));
}
