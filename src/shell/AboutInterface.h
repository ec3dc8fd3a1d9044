// The about tab: a column of buttons from the menu's about group at the left and, at the right,
// a heading over a scrolling text that shows one information page at a time, starting with the
// product's name and version. The main interface makes a new one on every visit.
#pragma once

#include "AppDescriptor.h"
#include "BtnBasicWrap.h"
#include "PScroller.h"
#include "ScrollBinding.h"
#include "Sfx_btn.h"
#include "Sprite.h"
#include "TextField.h"

#include <QList>
#include <QPointer>
#include <array>

class AboutInterface : public Sprite
{
    Q_OBJECT
public:
    // The page each of the first four buttons shows.
    static constexpr std::array<int, 4> kPageOfButton{{0, 1, 2, 8}};
    static constexpr qreal kLargeText = 46;
    // The page for button `index`, or -1 for a button beyond the fourth.
    static int PageFor(int index);
    // "Corvane v" and the descriptor's version text, as page 0 is headed.
    static QString VersionHeading(const QString &descriptor = AppDescriptor::defaultPath());

    AboutInterface(DisplayObject *parent = nullptr);

    // A new opaque white rectangle of w by h.
    static Sprite *CreateBack(qreal w, qreal h);

    int shownPage() const { return m_page; }
    QList<BtnBasicWrap *> buttons() const;
    TextField *textField() const { return m_text; }
    PScroller *scroller() const { return m_scroller; }
    ScrollBinding *binding() const { return m_binding; }
    qreal visibleHeight() const { return m_visible; }
    Sfx_btn *sound() const { return m_sfx; }

private:
    void ShowPage(int page);
    void onButton(Event &event);

    QList<QPointer<BtnBasicWrap>> m_buttons;
    QPointer<TextField> m_text;
    QPointer<PScroller> m_scroller;
    QPointer<ScrollBinding> m_binding;
    QPointer<Sfx_btn> m_sfx;
    qreal m_visible = 0;
    int m_page = -1;
};
