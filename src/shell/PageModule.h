// A full-screen information page of the web service (PAGES_ARRAY entry n): the title in capitals
// in the title bar, the text in a scrolling field with its scroll bar, and a close button that
// raises CLOSE_PAGE. The main interface opens it with ShowPage(n) and removes it on close.
#pragma once

#include "Sprite.h"

#include <QPointer>

#include "Btn_CloseModule.h"
#include "PScroller.h"
#include "ScrollBinding.h"
#include "TextField.h"

class PageModule : public Sprite
{
    Q_OBJECT
public:
    explicit PageModule(int n, DisplayObject *parent = nullptr);

    // The text's pixel size for a stage width: 36 × width ÷ 600, halves rounded up.
    static int TextSize(qreal stageWidth);

    int pageNum = 0;

    TextField *textField() const { return m_text; }
    PScroller *scroller() const { return m_scroller; }
    Btn_CloseModule *closeButton() const { return m_close; }
    // The text's visible height (from its top to the stage's bottom).
    qreal visibleHeight() const { return m_visible; }

private:
    void onClose(Event &event);

    QPointer<TextField> m_text;
    QPointer<PScroller> m_scroller;
    QPointer<Btn_CloseModule> m_close;
    QPointer<ScrollBinding> m_binding;
    qreal m_visible = 0;
};
