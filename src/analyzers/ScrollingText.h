// A text field that shows a window of its text: the field keeps its whole text, a mask beside
// it shows `visible` units of it, and a scroll bar at its right edge, shown only when the text
// is taller than the window, scrolls it (thumb, wheel and finger drag through ScrollBinding).
#pragma once

#include "PScroller.h"
#include "ScrollBinding.h"
#include "Sprite.h"
#include "TextField.h"

#include <QObject>
#include <QPointer>

class ScrollingText : public QObject
{
    Q_OBJECT
public:
    // The mask and the bar (named `barName`) are added to the text's parent.
    ScrollingText(TextField *text, const QString &barName);

    // The window: the text at (x, y), `width` wide including the bar, `visible` high. The text
    // is re-flowed, the bar set and shown only when needed, the text back at its top.
    void Fit(qreal x, qreal y, qreal width, qreal visible);
    // After the text changed: the same window again.
    void Refresh();

    bool scrolls() const { return m_binding && m_binding->scrolls(); }
    PScroller *bar() const { return m_bar; }
    qreal visible() const { return m_visible; }

private:
    QPointer<TextField> m_text;
    QPointer<Sprite> m_mask;
    QPointer<PScroller> m_bar;
    QPointer<ScrollBinding> m_binding;
    qreal m_x = 0, m_y = 0, m_width = 0, m_visible = 0;
};
