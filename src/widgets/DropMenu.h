// The header's drop-down menu: one DropMenuButton row per title on a black background, rows
// 69 units apart. It keeps one row highlighted (the tab shown) and raises ITEM_SELECTED of
// CV_Event after a tap on a row other than the SELECTED one.
#pragma once

#include "Sprite.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class DropMenu : public Sprite
{
    Q_OBJECT
public:
    // One row per title (shown as HTML); the rows are armed at once and row 0 is highlighted.
    explicit DropMenu(const QStringList &titles, DisplayObject *parent = nullptr);

    // The index of the row last chosen.
    int SELECTED = 0;

    // Highlights row n alone and makes it the SELECTED row.
    void SetMenu(int n);
    // Disarms every row (taps do nothing) / arms every row again.
    void RemoveEvents();
    void AddEvents();

    QList<Sprite *> rows() const;
    bool armed() const { return m_armed; }

private:
    void onRowTap(Event &event);
    void Highlight(int n);

    QPointer<Sprite> m_back;
    QList<QPointer<Sprite>> btnArray;
    bool m_armed = false;
};
