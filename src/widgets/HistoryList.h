// The lists of earlier readings titled "Previous Purchases": one design whose four kinds differ
// only by the constants of their Style (title size, row art and text, spacing, scroll bar place,
// wheel scrolling). The list never fetches or reorders: row i shows entry i of the array it was
// made with. LoadList builds the rows, a mask and a PScroller when the rows do not fit, and
// raises LIST_LOADED before it returns; a row tap names its entry in SelectedUser and raises
// GET_REPORT, every time (the rows stay armed).
#pragma once

#include "Sprite.h"

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QVariantList>

#include "PScroller.h"

class HistoryList : public Sprite
{
    Q_OBJECT
public:
    // What a row shows of its entry.
    enum class RowText {
        Partner,   // Btn_UserSelect: current first and last name, birth date, avatar by gender
        NameOnly,  // Btn_UserSelect: the name (text, or first of a [name, gender] pair) in dob_txt
        DateButton // BtnBasic labelled with the entry's rep_date
    };
    struct Style
    {
        qreal titleSize;
        RowText row;
        bool stretchBack;   // the row's back is stretched to the row's full width
        bool plate;         // a clear plate behind the rows, as large as they are
        qreal rowGap;       // units between rows
        bool scaleToWidth;  // rows 80 % of the stage width; else the uniform scale SC
        qreal barGap;       // the bar's distance from the holder's right
        bool wheel;         // the wheel scrolls while the pointer is over the list
    };

    static constexpr qreal kDefaultHeight = 305;

    HistoryList(const Style &style, const QVariantList &entries, qreal visibleHeight,
                DisplayObject *parent = nullptr);

    void LoadList();

    // Where the owner's button goes once the list is loaded: `gap` below the list, or, when the
    // list scrolls, `aboveFoot` above the foot of the stage.
    void PlaceButtonBelow(DisplayObject *button, qreal gap, qreal aboveFoot) const;

    // The entry of the last tapped row (invalid until a tap).
    QVariant SelectedUser;
    bool SCROLLING = false;
    QPointer<Sprite> listMask;

    // For owners placing their buttons and for tests.
    qreal listStart() const { return HSTART; }
    qreal visibleHeight() const { return MaxH; }
    DisplayObject *holderObject() const { return holder; }
    PScroller *scroller() const { return pScroller; }
    QList<DisplayObject *> rows() const;
    const Style &style() const { return m_style; }

private:
    Sprite *MakeRow(int i, const QVariant &entry);
    void onRowTap(Event &event);
    void onGetScroll(Event &event);

    Style m_style;
    QVariantList reportArray;
    qreal MaxH;
    qreal SC;
    qreal HSTART = 0;
    QPointer<Sprite> holder;
    QList<QPointer<DisplayObject>> btnArray;
    QPointer<PScroller> pScroller;
    bool m_loaded = false;
};

// Earlier partners of the relationship readings: entries are partner records (QVariantMap).
class PurchasedList : public HistoryList
{
    Q_OBJECT
public:
    explicit PurchasedList(const QVariantList &entries, qreal visibleHeight = kDefaultHeight,
                           DisplayObject *parent = nullptr);
    static const Style &Kind();
};

// Earlier names of people for the name advisor: entries are pairs [name, gender] (QVariantList).
class PurchasedPeopleNamesList : public HistoryList
{
    Q_OBJECT
public:
    explicit PurchasedPeopleNamesList(const QVariantList &entries, qreal visibleHeight = kDefaultHeight,
                                      DisplayObject *parent = nullptr);
    static const Style &Kind();
};

// Earlier business names and surnames: entries are name texts; it scrolls by its thumb only.
class PurchaseNamesList : public HistoryList
{
    Q_OBJECT
public:
    PurchaseNamesList(const QVariantList &entries, qreal visibleHeight, DisplayObject *parent = nullptr);
    static const Style &Kind();
};

// Earlier inner-reflection readings: entries are maps {rep_date (month/day/year), numbers}.
class SimpleList : public HistoryList
{
    Q_OBJECT
public:
    explicit SimpleList(const QVariantList &entries, qreal visibleHeight = kDefaultHeight,
                        DisplayObject *parent = nullptr);
    static const Style &Kind();
};
