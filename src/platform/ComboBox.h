// A drop-down choice on a face drawn in a layout asset (a part with a `title_txt`): a tap on
// the face opens the list of items above everything else on the stage, in as many columns as
// the stage needs, the chosen item marked; a tap on an item chooses it, shows its label in the
// face and raises "change"; a tap beside the list closes it unchanged. The list takes the
// face's width, row height, scale and label format, so it looks like the face it opens from.
#pragma once

#include "EventDispatcher.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class DisplayObject;
class Sprite;

class ComboBox : public QObject, public EventDispatcher
{
    Q_OBJECT
public:
    static inline const QString CHANGE = QStringLiteral("change");

    struct Item
    {
        QString label;
        QVariant data;
    };

    // Arms `face` (which owns the combo box from now on). The list, while open, is named after
    // the face with "_list" and its rows item_0, item_1, ...
    explicit ComboBox(DisplayObject *face);
    ~ComboBox() override;

    void addItem(const QString &label, const QVariant &data = QVariant());
    void removeAll();
    int length() const { return int(m_items.size()); }
    Item itemAt(int index) const { return m_items.value(index); }

    // -1 while there are no items; the first item is chosen when the first is added.
    int selectedIndex() const { return m_selected; }
    // Chooses an item without raising "change"; an index outside the items is ignored.
    void setSelectedIndex(int index);
    Item selectedItem() const { return itemAt(m_selected); }
    QVariant value() const { return selectedItem().data; }
    QString selectedLabel() const { return selectedItem().label; }

    void open();
    void close();
    bool isOpen() const { return m_list != nullptr; }

    DisplayObject *face() const { return m_face; }
    Sprite *list() const { return m_list; }

    static constexpr qreal kStageMargin = 8; // stage units kept free around an open list

private:
    void onFaceTap();
    void onItemTap(int index);
    void ShowLabel();
    void BuildList();

    QPointer<DisplayObject> m_face;
    QPointer<Sprite> m_list;
    QList<Item> m_items;
    int m_selected = -1;
};
