// The full-screen carousel of the readings: one slide per reading of the menu's readings group
// (its icon letters, long title and description on a panel in its colour, and "GET REPORT"),
// swiped left and right, with "tap to close". The readings list builds one with itself and puts
// it on the root at the tapped row; "GET REPORT" opens the reading through the main interface.
#pragma once

#include "StartupRecords.h"
#include "Sprite.h"

#include <QList>
#include <QPointer>

#include "BtnBasic.h"
class Stage;

class ReadingsSlider : public Sprite
{
    Q_OBJECT
public:
    // Swipe distances in pixels: beyond kFollow the strip follows the finger, beyond THRESH the
    // slide changes at once.
    static constexpr qreal kFollow = 10;
    static constexpr qreal THRESH = 50;
    static constexpr int kSlideMs = 500;
    // The reading whose slide shows a message instead of "GET REPORT".
    static constexpr int kTabletOnlyId = 17;
    static inline const QString kTabletOnly =
        QStringLiteral("This reading is only available on tablet and desktop versions.");

    explicit ReadingsSlider(DisplayObject *parent = nullptr);
    ~ReadingsSlider() override;

    // Shows slide n at once (no animation) and arms the close button and the swipe again.
    void ShowSlide(int n);

    // Index of the slide shown; id of the reading whose "GET REPORT" was tapped last.
    int CURR_SLIDE = 0;
    int SELECTED = 0;
    // Pointer x at the last press.
    qreal StartX = 0;

    int slideCount() const { return m_slides.size(); }
    DisplayObject *strip() const { return m_strip; }
    DisplayObject *slide(int i) const;
    // The scale the slide's asset got (lower than the width allows where its text needs it).
    qreal slideScale(int i) const;
    bool moving() const;
    BtnBasic *closeButton() const { return m_close; }

private:
    void BuildSlide(int i, const MenuEntry &entry);
    void ArmSwipe();
    void onPress(Event &event);
    void onFrame(Event &event);
    void onMove(Event &event);
    void onRelease(Event &event);
    // Applies the swipe rules to the pointer at x; true when the drag ended.
    bool Evaluate(qreal x);
    void EndDrag();
    void GoTo(int n);
    void onGetReport(Event &event);
    void onClose(Event &event);
    // The main interface's entry for reading `id`.
    static void OpenReading(int id);

    QList<MenuEntry> m_entries;
    QPointer<Sprite> m_strip;
    QList<QPointer<Sprite>> m_slides;
    QList<qreal> m_scales;
    QPointer<BtnBasic> m_close;
    QPointer<Stage> m_dragStage;
    qreal m_W = 0;
    qreal m_H = 0;
};
