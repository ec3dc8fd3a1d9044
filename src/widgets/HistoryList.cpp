/*
 * Lays out a titled column of tappable rows and, when they need more room than MaxH, couples it to
 * a scroller and a mask. The constructor makes only the title and an empty holder, so an owner can
 * attach its listeners before LoadList fills the holder and raises LIST_LOADED. MakeRow stamps
 * each row with its index, and a tap uses that index to read the entry back from reportArray.
 * Scroll reports move the holder as a whole, with HSTART as its resting position. The four
 * subclasses supply just a Style and an object name.
 */
#include "HistoryList.h"

#include "BtnBasic.h"
#include "CV_Event.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PScroller.h"
#include "TextField.h"
#include "TextFit.h"
#include "Tween.h"

namespace {

constexpr qreal kDesignStage = 600; // SC = stage width ÷ this
constexpr qreal kTitleGap = 15;     // title to list, in SC units
constexpr qreal kRowWidth = 0.8;    // of the stage width
constexpr int kScrollMs = 600;
// Room for a name inside Btn_UserSelect, right of its start (design units).
constexpr qreal kNameRightMargin = 50;

// Accepts both entry shapes: ["Ann", 1] and plain "Ann" give "Ann". An empty list gives an empty
// string, because value(0) is then an invalid variant.
QString entryName(const QVariant &entry)
{
    if (entry.typeId() == QMetaType::QVariantList || entry.typeId() == QMetaType::QStringList)
        return entry.toList().value(0).toString();
    return entry.toString();
}

} // namespace

HistoryList::HistoryList(const Style &style, const QVariantList &entries, qreal visibleHeight,
                         DisplayObject *parent)
    : Sprite(parent), m_style(style), reportArray(entries), MaxH(visibleHeight)
{
    setObjectName(QStringLiteral("HistoryList"));
    SC = GlobalVarContainer::ScreenW / kDesignStage;
    Sprite *title = LayoutAsset::create(QStringLiteral("Chart_TextLine"), this);
    if (TextField *text = title->textPart(QStringLiteral("title_txt"))) {
        text->setAutoSize(TextField::AutoSize::Left);
        text->setDefaultTextFormat(TextFormat().withSize(m_style.titleSize));
        text->setText(QStringLiteral("Previous Purchases"));
    }
    title->setScale(SC);
    // Measured after the title has its text and scale, since both change its height. On a stage
    // 900 wide SC is 1.5, so the gap adds 22.5.
    HSTART = title->y() + title->height() + kTitleGap * SC;
    holder = new Sprite(this);
    holder->setObjectName(QStringLiteral("list_holder"));
    holder->setY(HSTART);
}

QList<DisplayObject *> HistoryList::rows() const
{
    QList<DisplayObject *> out;
    // Rows that have been destroyed are skipped, so a position in the result can differ from the
    // entry index; NUM on the row stays reliable.
    for (const auto &row : btnArray)
        if (row)
            out << row.data();
    return out;
}

Sprite *HistoryList::MakeRow(int i, const QVariant &entry)
{
    const qreal W = GlobalVarContainer::ScreenW;
    Sprite *row = nullptr;
    if (m_style.row == RowText::DateButton) {
        // Escaped so that a character such as < in the stored date cannot act as markup in the
        // label.
        row = new BtnBasic(entry.toMap().value(QStringLiteral("rep_date")).toString().toHtmlEscaped(), 0, 1, 24, false, holder);
    } else {
        row = LayoutAsset::create(QStringLiteral("Btn_UserSelect"), holder);
        TextField *name = row->textPart(QStringLiteral("uname_txt"));
        TextField *dob = row->textPart(QStringLiteral("dob_txt"));
        DisplayObject *back = row->part(QStringLiteral("back"));
        // Names and dates are shown as text, never read as markup.
        if (m_style.row == RowText::Partner) {
            const QVariantMap partner = entry.toMap();
            if (name) {
                name->setText(partner.value(QStringLiteral("cfirst_name")).toString() + QLatin1Char(' ')
                              + partner.value(QStringLiteral("clast_name")).toString());
                // With a back 560 wide and the name at x 100, the name gets 560 - 100 - 50 = 410
                // units; 600 stands in for a layout without a back.
                TextFit::ShrinkToWidth(name, (back ? back->width() : 600) - name->x() - kNameRightMargin);
            }
            if (dob)
                dob->setText(partner.value(QStringLiteral("dob")).toString());
            // Frames count from 1: gender 0, or a record without one, shows frame 1, and gender 1
            // shows frame 2.
            if (DisplayObject *avatar = row->part(QStringLiteral("avatar")))
                avatar->gotoAndStop(partner.value(QStringLiteral("gender")).toInt() + 1);
        } else {
            if (name)
                name->setText(QString());
            if (dob) {
                dob->setText(entryName(entry));
                TextFit::ShrinkToWidth(dob, (back ? back->width() : 600) - dob->x() - kNameRightMargin);
            }
        }
        if (m_style.stretchBack && back)
            back->setWidth(row->width());
        // Comes after the text and the stretched back, because both can change the width measured
        // here. On a stage 1000 wide, a row of 400 gets scale 2 and ends up 800 wide.
        row->setScale(m_style.scaleToWidth ? W * kRowWidth / row->width() : SC);
    }
    if (!m_style.scaleToWidth && m_style.row == RowText::DateButton)
        row->setScale(SC);
    // onRowTap finds the entry through this index, so it must match the position in reportArray.
    row->NUM = i;
    row->setMouseChildren(false);
    row->setButtonMode(true);
    return row;
}

void HistoryList::LoadList()
{
    if (m_loaded)
        return;
    // Set before the work starts, so a repeated call, even from a LIST_LOADED listener, adds no
    // rows and raises no second event.
    m_loaded = true;
    qreal rowH = 0;
    for (int i = 0; i < reportArray.size(); ++i) {
        Sprite *row = MakeRow(i, reportArray.at(i));
        rowH = row->height();
        // The step is this row's own scaled height plus the gap, so even spacing relies on rows of
        // equal height. At height 60 and gap 5, row 2 sits at 130.
        row->setPos(0, (rowH + m_style.rowGap) * i);
        row->addEventListener(MouseEvent::CLICK, this, &HistoryList::onRowTap);
        btnArray << row;
    }
    // There is one gap fewer than rows: three rows of 60 with gap 5 take 65 * 2 + 60 = 190.
    const qreal rowsH = reportArray.isEmpty() ? 0 : (rowH + m_style.rowGap) * (reportArray.size() - 1) + rowH;
    const qreal rowsW = holder->width();
    if (m_style.plate && !reportArray.isEmpty()) {
        // A press between two rows lands on the list.
        Sprite *plate = LayoutAsset::create(QStringLiteral("BtnBlack"), nullptr);
        // Index 0 puts the plate behind the rows, which keep their own taps.
        holder->addChildAt(plate, 0);
        plate->setObjectName(QStringLiteral("list_plate"));
        plate->setAlpha(0);
        plate->setWidth(rowsW);
        plate->setHeight(rowsH);
    }

    pScroller = new PScroller(MaxH, nullptr);
    // Replaces the drag range from the constructor, which includes some slack. It must precede
    // SetScroll, which derives the scroll ratio from the range.
    pScroller->SetSize(MaxH);
    pScroller->setPos(holder->x() + rowsW + m_style.barGap, HSTART);
    pScroller->addEventListener(CV_Event::GET_SCROLL, this, &HistoryList::onGetScroll);
    // Rows exactly as high as MaxH take the scrolling branch, with an overflow of 0.
    if (reportArray.isEmpty() || rowsH < MaxH) {
        // Short lists: no bar on the display, no mask.
        SCROLLING = false;
    } else {
        listMask = new Sprite(this);
        listMask->setObjectName(QStringLiteral("list_mask"));
        listMask->graphics().beginFill(0xFFFFFF);
        listMask->graphics().drawRect(0, 0, rowsW, MaxH);
        listMask->graphics().endFill();
        // The mask is a child of the list, not of the holder, so the window stays in place while
        // the holder slides under it.
        listMask->setY(HSTART);
        holder->setMask(listMask);
        SCROLLING = true;
        addChild(pScroller);
        pScroller->setVisible(true);
        pScroller->SetScroll(rowsH - MaxH);
        // The scroller hears the wheel on the whole stage; ACTIVE limits it to turns made while
        // the pointer is over this list.
        if (m_style.wheel) {
            addEventListener(MouseEvent::ROLL_OVER, this, [this](Event &) { if (pScroller) pScroller->ACTIVE = true; }, "wheel-on");
            addEventListener(MouseEvent::ROLL_OUT, this, [this](Event &) { if (pScroller) pScroller->ACTIVE = false; }, "wheel-off");
        }
    }
    // addChild was not called for a short list, so the bar gets a plain QObject owner that deletes
    // it along with the list.
    if (!pScroller->parentObject())
        pScroller->QObject::setParent(this); // owned, never shown
    // Rows, mask and SCROLLING are settled by now, so a listener can call PlaceButtonBelow.
    CV_Event loaded(CV_Event::LIST_LOADED);
    dispatchEvent(loaded);
}

void HistoryList::PlaceButtonBelow(DisplayObject *button, qreal gap, qreal aboveFoot) const
{
    if (!button)
        return;
    // Needs LoadList first: until then SCROLLING is false and the height covers little more than
    // the title. On a stage 800 high, a button of 50 with aboveFoot 20 goes to y 730.
    if (SCROLLING)
        button->setY(GlobalVarContainer::ScreenH - button->height() - aboveFoot);
    else
        button->setY(y() + height() + gap);
}

void HistoryList::onRowTap(Event &event)
{
    auto *row = static_cast<DisplayObject *>(event.currentTarget());
    if (!row || row->NUM < 0 || row->NUM >= reportArray.size())
        return;
    // Stored before the event goes out, because GET_REPORT carries no entry and listeners read it
    // from here.
    SelectedUser = reportArray.at(row->NUM);
    CV_Event report(CV_Event::GET_REPORT);
    dispatchEvent(report);
}

void HistoryList::onGetScroll(Event &)
{
    // The target is absolute, so repeated reports of one amount do not add up. With HSTART 60 and
    // ScrollAmnt 195 the holder heads for y -135.
    if (holder && pScroller)
        Tween::to(holder, "y", HSTART - pScroller->ScrollAmnt, kScrollMs);
}

// ---- the four kinds ----

const HistoryList::Style &PurchasedList::Kind()
{
    // The values are positional and follow the field order of Style; reordering the fields there
    // would change all four kinds.
    static const Style s{26, RowText::Partner, false, false, 5, true, 10, true};
    return s;
}
const HistoryList::Style &PurchasedPeopleNamesList::Kind()
{
    static const Style s{22, RowText::NameOnly, false, false, 5, true, 10, true};
    return s;
}
const HistoryList::Style &PurchaseNamesList::Kind()
{
    static const Style s{22, RowText::NameOnly, true, true, 5, true, 10, false};
    return s;
}
const HistoryList::Style &SimpleList::Kind()
{
    static const Style s{26, RowText::DateButton, false, false, 10, false, 40, true};
    return s;
}

// The body runs after the base constructor, so this name replaces "HistoryList".
PurchasedList::PurchasedList(const QVariantList &entries, qreal visibleHeight, DisplayObject *parent)
    : HistoryList(Kind(), entries, visibleHeight, parent) { setObjectName(QStringLiteral("PurchasedList")); }
PurchasedPeopleNamesList::PurchasedPeopleNamesList(const QVariantList &entries, qreal visibleHeight, DisplayObject *parent)
    : HistoryList(Kind(), entries, visibleHeight, parent) { setObjectName(QStringLiteral("PurchasedPeopleNamesList")); }
PurchaseNamesList::PurchaseNamesList(const QVariantList &entries, qreal visibleHeight, DisplayObject *parent)
    : HistoryList(Kind(), entries, visibleHeight, parent) { setObjectName(QStringLiteral("PurchaseNamesList")); }
SimpleList::SimpleList(const QVariantList &entries, qreal visibleHeight, DisplayObject *parent)
    : HistoryList(Kind(), entries, visibleHeight, parent) { setObjectName(QStringLiteral("SimpleList")); }
