// The "Reports & Charts" tab: one row per reading of the menu's readings group, dragged and
// flicked as one list, and the readings carousel that a row tap puts on the root at that row.
#pragma once

#include "Sprite.h"

#include <QList>
#include <QPointer>

#include "ReadingsSlider.h"
class Stage;

class ReadingsInterface : public Sprite
{
    Q_OBJECT
public:
    explicit ReadingsInterface(DisplayObject *parent = nullptr);
    ~ReadingsInterface() override;

    enum class State { AtRest, Dragging, Coasting };

    // Scroll range: list height less the visible height (never below 0).
    qreal SLIDE_LENGTH = 0;
    qreal startY = 0;
    qreal prevY = 0;
    qreal dvy = 0;
    const qreal friction = 0.9; // ListFlick::kFriction, kept per frame of the flick
    bool IS_DRAGGING = false;

    State state() const { return m_state; }
    DisplayObject *list() const { return m_list; }
    QList<DisplayObject *> rows() const;
    ReadingsSlider *slider() const { return m_slider; }

private:
    void onListPress(Event &event);
    void onDragFrame(Event &event);
    void onDragMove(Event &event);
    void onRelease(Event &event);
    void onFlickFrame(Event &event);
    void CheckTravel(qreal pointerY);
    void StopFlick();
    void ForgetStage();
    void onRowTap(Event &event);
    void onSliderClose(Event &event);
    // The root of the display list: the application's root, else the top of this tab's tree.
    DisplayObject *Root() const;

    QPointer<Sprite> m_list;
    QList<QPointer<DisplayObject>> m_rows;
    QPointer<ReadingsSlider> m_slider;
    QPointer<Stage> m_stage;
    State m_state = State::AtRest;
    qreal m_coastY = 0; // the coast's exact place (the list is shown at it rounded)
};
