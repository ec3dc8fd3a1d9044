// The colour chart screen (reading 12): the current person's whole chart drawn once into one
// smoothed picture, with the diamond of the person's age laid on top when its table has loaded,
// panned with a finger or the mouse, zoomed by double-click or pinch, fitted to the stage at
// open and on every resize. Sends no request and records no page view; raises CLOSE_MODULE
// when its close button is tapped.
#pragma once

#include "Bitmap.h"
#include "Btn_CloseModule.h"
#include "DiamondChart.h"
#include "Sprite.h"
#include "Stage.h"
#include "Tween.h"

#include <QPointF>
#include <QPointer>
#include <QSizeF>
#include <memory>

class ColorChartCanvas;
class Event;
class User;

class ColorChartModule : public Sprite
{
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("ORVIK CHART");
    static constexpr quint32 kHeaderTint = 0x6369A8;
    static constexpr qreal kMaxScale = 1.2;
    static constexpr qreal kEasing = 12;    // a pan frame moves 1/12 of what is left
    static constexpr qreal kStopBelow = 0.2; // after release the pan stops below this move
    static constexpr int kZoomMs = 500;
    static constexpr qreal kFitMargin = 20;  // left free below the fitted chart
    static constexpr qreal kInfoWidthShare = 0.6;
    static constexpr qreal kInfoAboveFoot = 50;
    static constexpr qreal kCloseFromRight = 5;

    explicit ColorChartModule(DisplayObject *parent = nullptr);
    ~ColorChartModule() override;

    // Registers for the diamond table and starts loading it (once, from the constructor).
    void LoadDiamondData();

    // The view state, for the opener and for tests.
    Sprite *chartHolder() const { return m_holder; }
    Bitmap *chartBitmap() const { return m_bitmap; }
    DiamondChart *diamond() const { return m_diamond; }
    QSizeF canvasSize() const { return m_canvasSize; }
    qreal fitScale() const { return m_fitScale; }
    qreal maxScale() const { return m_maxScale; }
    bool dragging() const { return m_dragging; }
    bool panning() const { return m_stepping; }
    qreal headerHeight() const;

private:
    void EnableChart(ColorChartCanvas *canvas);
    void Fit();
    void LayoutInfoButton();
    qreal ShownWidth() const;
    qreal ShownHeight() const;
    qreal CentredTop() const;
    qreal Space() const;
    void Clamp();
    void StartStep();
    void StopStep();
    void EndDrag();
    void ReleaseListeners();
    void ZoomTo(qreal target, const QPointF &anchor);

    void onDiamondLoaded(Event &event);
    void onStageResize(Event &event);
    void onPointerDown(Event &event);
    void onPointerUp(Event &event);
    void onFrame(Event &event);
    void onDoubleClick(Event &event);
    void onPinch(Event &event);
    void onInfoTap(Event &event);
    void onCloseTap(Event &event);

    QPointer<Stage> m_stage;
    std::shared_ptr<const User> m_user;
    QPointer<DisplayObject> m_back;
    QPointer<DisplayObject> m_header;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<Sprite> m_holder;
    QPointer<Bitmap> m_bitmap;
    QPointer<DiamondChart> m_diamond;
    QPointer<Sprite> m_info;
    QPointer<Tween> m_zoom;

    QSizeF m_canvasSize;
    QSizeF m_stageSize;
    qreal m_diamondTop = 0;
    qreal m_fitScale = 1;
    qreal m_maxScale = kMaxScale;
    QPointF m_grab;    // holder's top-left corner minus the pointer, taken at pointer-down
    QPointF m_release; // the pointer where the drag ended
    bool m_dragging = false;
    bool m_stepping = false;
    bool m_waitingForDiamond = false;
    bool m_closed = false;
};
