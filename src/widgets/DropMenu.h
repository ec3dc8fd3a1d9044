// The list of text rows that slides down from under the header bar. One row is highlighted (the
// tab shown); a tap on another row makes it SELECTED and raises CV_Event::ITEM_SELECTED on the
// menu. Rows 3, 6, 7 and 8 open something beside the tabs, so a tap on them leaves the
// highlight where it was.
#pragma once

#include "Sprite.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class DropMenu : public Sprite
{
    Q_OBJECT
public:
    // One DropMenuButton row per title (HTML), armed at once, row 0 highlighted.
    explicit DropMenu(const QStringList &titles, DisplayObject *parent = nullptr);

    // The index of the row last chosen.
    int SELECTED = 0;

    // Highlights row n alone and makes it SELECTED.
    void SetMenu(int n);
    // Disarms every row (taps do nothing) and arms them again.
    void RemoveEvents();
    void AddEvents();

    int rowCount() const { return btnArray.size(); }
    Sprite *row(int index) const { return btnArray.value(index); }

private:
    void onRowTap(Event &event);
    void ColorRows(int highlighted);

    QPointer<Sprite> back;
    QList<QPointer<Sprite>> btnArray;
};
