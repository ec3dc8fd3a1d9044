// The resources page over the whole stage: the information page at position 7 with its title in
// the title bar, its text centred and scrolling, and a close button that raises CLOSE_MODULE.
// The main interface opens it with ShowResourcePage.
#pragma once

#include "Btn_CloseModule.h"
#include "PScroller.h"
#include "ScrollBinding.h"
#include "Sprite.h"
#include "TextField.h"

#include <QPointer>

class ResourceModule : public Sprite
{
    Q_OBJECT
public:
    static constexpr int kPage = 7;

    explicit ResourceModule(DisplayObject *parent = nullptr);

    TextField *textField() const { return m_text; }
    PScroller *scroller() const { return m_scroller; }
    Btn_CloseModule *closeButton() const { return m_close; }
    qreal textTop() const { return m_top; }
    qreal visibleHeight() const { return m_visible; }

private:
    void onClose(Event &event);

    QPointer<TextField> m_text;
    QPointer<PScroller> m_scroller;
    QPointer<Btn_CloseModule> m_close;
    QPointer<ScrollBinding> m_binding;
    qreal m_top = 0;
    qreal m_visible = 0;
};
