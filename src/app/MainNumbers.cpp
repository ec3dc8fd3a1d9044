// Main's numbers summary: shown over the loading cover as a backdrop, centred on the stage.
#include "Main.h"

#include "NumbersScreen.h"

#include <QPointer>

namespace {

// The summary shown now, and how the cover stood before it became the backdrop.
struct NumbersState
{
    QPointer<NumbersScreen> screen;
    bool coverWasVisible = false;
    qreal coverAlpha = 1;
    int coverIndex = -1;
};

NumbersState &numbers()
{
    static NumbersState state;
    return state;
}

} // namespace

void Main::OnShowNumbers()
{
    NumbersState &st = numbers();
    if (st.screen)
        OnCloseNumbers();
    if (Sprite *c = cover()) {
        st.coverWasVisible = c->isVisible();
        st.coverAlpha = c->alpha();
        st.coverIndex = childIndex(c);
        c->setVisible(true);
        c->setAlpha(1);
        bringToTop(c);
    }
    st.screen = new NumbersScreen(this);
    CenterObject(st.screen);
}

void Main::OnCloseNumbers()
{
    NumbersState &st = numbers();
    if (st.screen) {
        NumbersScreen *screen = st.screen;
        st.screen = nullptr;
        RemoveMe(screen);
    }
    // The cover goes back to where and how it was before it served as the backdrop.
    if (Sprite *c = cover()) {
        if (st.coverIndex >= 0 && st.coverIndex < numChildren())
            addChildAt(c, st.coverIndex);
        c->setAlpha(st.coverAlpha);
        c->setVisible(st.coverWasVisible);
        st.coverIndex = -1;
    }
}

Sprite *Main::numbersScreen() const
{
    return numbers().screen;
}
