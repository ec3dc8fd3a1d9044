#include "ColorChartModule.h"

#include "Bitmap.h"
#include "Btn_CloseModule.h"
#include "CV_Event.h"
#include "ColorChartCanvas.h"
#include "DebugLog.h"
#include "DiamondChart.h"
#include "DiamondTable.h"
#include "GestureEvent.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "PersonalCycles.h"
#include "ReadingScreenFrame.h"
#include "Settings.h"
#include "Stage.h"
#include "SystemBrowser.h"
#include "Tween.h"
#include "XMLUtil.h"
#include "XMLUtilityEvent.h"

#include <QEasingCurve>
#include <cmath>

ColorChartModule::ColorChartModule(DisplayObject *parent)
    : Sprite(parent), m_stage(GlobalVarContainer::MainStage), m_user(GlobalVarContainer::USER)
{
    // 1. Background, header, title and close button.
    LayoutAsset::build(this, QStringLiteral("ColorChart_Module"));
    setObjectName(QStringLiteral("ColorChart_Module"));
    m_back = findPart(QStringLiteral("back"));
    m_header = findPart(QStringLiteral("header"));
    m_btnClose = ReadingScreenFrame::AddClose(this);
    m_btnClose->addEventListener(MouseEvent::CLICK, this, &ColorChartModule::onCloseTap);
    ReadingScreenFrame::FitHeader(this, TITLE, kHeaderTint);
    ReadingScreenFrame::PlaceClose(m_btnClose, kCloseFromRight);
    if (!m_user)
        DebugLog::write(QStringLiteral("Colour chart: no current person; the chart stays empty"));

    // 2. The canvas with panels 1-9 and the rational and life path fills.
    auto *canvas = new ColorChartCanvas;
    canvas->PlacePanels();

    // 3. The diamond's table; it completes after the picture is made.
    LoadDiamondData();

    // 4. The wheels, the wave and its label.
    const QList<int> today = PersonalCycles().Today();
    canvas->PlaceWheelsAndWave(today.value(2));

    // 5. The canvas measured, and the diamond's place kept before the canvas goes.
    m_canvasSize = canvas->Measure();
    m_diamondTop = canvas->DiamondTop();
    if (m_stage)
        m_stage->addEventListener(Stage::RESIZE, this, &ColorChartModule::onStageResize);

    // 6. One picture of it all.
    EnableChart(canvas);

    // 7. Fitted and centred, then the information button above everything.
    Fit();
    m_info = LayoutAsset::create(QStringLiteral("BtnChartInfo"), this);
    m_info->setObjectName(QStringLiteral("BtnChartInfo"));
    m_info->setMouseChildren(false);
    m_info->setButtonMode(true);
    m_info->addEventListener(MouseEvent::CLICK, this, &ColorChartModule::onInfoTap);
    LayoutInfoButton();
}

ColorChartModule::~ColorChartModule()
{
    ReleaseListeners();
}

void ColorChartModule::LoadDiamondData()
{
    if (m_waitingForDiamond || m_diamond || m_closed)
        return;
    m_waitingForDiamond = true;
    XMLUtil::addEventListener(XMLUtilityEvent::XML_LOADED, this, &ColorChartModule::onDiamondLoaded);
    XMLUtil::LoadMXL(DiamondTable::FilePath());
}

void ColorChartModule::EnableChart(ColorChartCanvas *canvas)
{
    m_holder = new Sprite;
    m_holder->setObjectName(QStringLiteral("chart_holder"));
    // Between the background and the header, so the header and its close button stay above a
    // chart panned up.
    addChildAt(m_holder, m_header ? childIndex(m_header) : numChildren());

    // Drawn once at one pixel per canvas unit on white; the panels go with the canvas.
    // Opaque, since it is drawn on white: an opaque picture is drawn without blending.
    const QImage picture = canvas->renderToImage(1, Qt::white).convertToFormat(QImage::Format_RGB32);
    delete canvas;
    m_bitmap = new Bitmap(picture);
    m_bitmap->setObjectName(QStringLiteral("chart_bitmap"));
    m_bitmap->setSmoothing(true);
    m_holder->addChildAt(m_bitmap, 0);

    // The holder takes the pointer for everything on it.
    m_holder->setMouseChildren(false);
    m_holder->addEventListener(MouseEvent::DOUBLE_CLICK, this, &ColorChartModule::onDoubleClick);
    m_holder->addEventListener(MouseEvent::MOUSE_DOWN, this, &ColorChartModule::onPointerDown);
    m_holder->addEventListener(GestureEvent::GESTURE_PINCH, this, &ColorChartModule::onPinch);
}

void ColorChartModule::onDiamondLoaded(Event &)
{
    XMLUtil::removeEventListener(XMLUtilityEvent::XML_LOADED, this, &ColorChartModule::onDiamondLoaded);
    m_waitingForDiamond = false;
    if (m_closed || !m_holder)
        return;
    const QList<DiamondRecord> records = DiamondTable::Read(XMLUtil::myXML);
    if (records.isEmpty()) {
        DebugLog::write(QStringLiteral("Colour chart: the diamond table could not be read; no diamond shown"));
        return;
    }
    auto *d = new DiamondChart;
    d->setObjectName(QStringLiteral("diamond"));
    // The person the chart was made for, whoever is current now.
    if (m_user)
        d->LoadDiamond(*m_user, records, 1);
    // On the chart it needs no sheet of its own: the panels around it stay in view.
    if (DisplayObject *paper = d->findPart(QStringLiteral("paper")))
        paper->setVisible(false);
    // Its hundreds of tinted marks and numbers are drawn once into a picture of its own, shown
    // in their place, so a pan frame moves two pictures and draws no mark again.
    const QRectF drawn = d->localBounds();
    const QImage face = d->renderToImage(1);
    for (DisplayObject *child : d->children())
        child->setVisible(false);
    auto *faceBitmap = new Bitmap(face, d);
    faceBitmap->setObjectName(QStringLiteral("face"));
    faceBitmap->setSmoothing(true);
    faceBitmap->setPos(drawn.topLeft());
    d->setScale(ColorChartCanvas::kDiamondScale);
    const QRectF b = d->localBounds();
    d->setPos(ColorChartCanvas::kDiamondCentreX - b.center().x() * d->scale(),
              m_diamondTop - b.top() * d->scale());
    // On top of the picture, whenever it arrives.
    m_holder->addChild(d);
    m_diamond = d;
}

qreal ColorChartModule::headerHeight() const
{
    return ReadingScreenFrame::HeaderHeight(m_header);
}

qreal ColorChartModule::ShownWidth() const
{
    return m_canvasSize.width() * (m_holder ? m_holder->scale() : 1);
}

qreal ColorChartModule::ShownHeight() const
{
    return m_canvasSize.height() * (m_holder ? m_holder->scale() : 1);
}

qreal ColorChartModule::Space() const
{
    return m_stageSize.height() - headerHeight();
}

qreal ColorChartModule::CentredTop() const
{
    return headerHeight() + (Space() - ShownHeight()) / 2;
}

void ColorChartModule::Fit()
{
    // 1. The stage size, background, header and close button.
    m_stageSize = QSizeF(GlobalVarContainer::ScreenW, GlobalVarContainer::ScreenH);
    ReadingScreenFrame::FitHeader(this, TITLE, kHeaderTint);
    ReadingScreenFrame::PlaceClose(m_btnClose, kCloseFromRight);
    if (!m_holder || m_canvasSize.isEmpty())
        return;
    // 2. Whichever of width and height runs out first sets the scale. On a stage big enough
    // for more than the maximum, the fit itself is the most the chart zooms.
    const qreal available = m_stageSize.height() - headerHeight() - kFitMargin;
    const qreal byWidth = m_stageSize.width() / m_canvasSize.width();
    const qreal byHeight = available / m_canvasSize.height();
    m_fitScale = qMax<qreal>(0.01, byWidth < byHeight ? byWidth : byHeight);
    m_maxScale = qMax(kMaxScale, m_fitScale);
    m_holder->setScale(m_fitScale);
    // 3. Centred across, and down in the space below the header.
    m_holder->setPos((m_stageSize.width() - ShownWidth()) / 2, CentredTop());
}

void ColorChartModule::LayoutInfoButton()
{
    if (!m_info)
        return;
    const qreal design = m_info->localBounds().width();
    if (design > 0)
        m_info->setScale(m_stageSize.width() * kInfoWidthShare / design);
    m_info->setPos((m_stageSize.width() - m_info->width()) / 2,
                   m_stageSize.height() - kInfoAboveFoot - m_info->height());
}

void ColorChartModule::onStageResize(Event &)
{
    if (m_closed)
        return;
    // A resize undoes any zoom and stops any drag: fitted and centred again.
    if (m_zoom)
        m_zoom->kill();
    EndDrag();
    StopStep();
    Fit();
    LayoutInfoButton();
}

void ColorChartModule::Clamp()
{
    if (!m_holder)
        return;
    const qreal w = ShownWidth();
    const qreal h = ShownHeight();
    const qreal hh = headerHeight();
    qreal x = m_holder->x();
    qreal y = m_holder->y();
    if (x < -(w - m_stageSize.width()))
        x = -(w - m_stageSize.width());
    if (x > 0)
        x = 0;
    if (y > hh)
        y = hh;
    const qreal lowest = h > Space() ? hh - (h - Space()) : CentredTop();
    if (y < lowest)
        y = lowest;
    m_holder->setPos(x, y);
}

void ColorChartModule::StartStep()
{
    if (m_stepping || !m_stage)
        return;
    m_stepping = true;
    m_stage->addEventListener(Stage::ENTER_FRAME, this, &ColorChartModule::onFrame);
}

void ColorChartModule::StopStep()
{
    m_stepping = false;
    if (m_stage)
        m_stage->removeEventListener(Stage::ENTER_FRAME, this, &ColorChartModule::onFrame);
}

void ColorChartModule::onPointerDown(Event &event)
{
    auto *e = dynamic_cast<MouseEvent *>(&event);
    if (!e || !m_holder || !m_stage || m_closed)
        return;
    m_holder->removeEventListener(MouseEvent::MOUSE_DOWN, this, &ColorChartModule::onPointerDown);
    m_stage->addEventListener(MouseEvent::MOUSE_UP, this, &ColorChartModule::onPointerUp);
    m_stage->addEventListener(Stage::MOUSE_LEAVE, this, &ColorChartModule::onPointerUp);
    m_dragging = true;
    m_grab = m_holder->pos() - e->stagePoint();
    StartStep();
}

void ColorChartModule::EndDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    if (m_holder)
        m_holder->addEventListener(MouseEvent::MOUSE_DOWN, this, &ColorChartModule::onPointerDown);
    if (m_stage) {
        m_stage->removeEventListener(MouseEvent::MOUSE_UP, this, &ColorChartModule::onPointerUp);
        m_stage->removeEventListener(Stage::MOUSE_LEAVE, this, &ColorChartModule::onPointerUp);
    }
}

void ColorChartModule::onPointerUp(Event &)
{
    if (!m_dragging)
        return;
    EndDrag();
    m_release = m_stage ? m_stage->pointer() : m_release;
}

void ColorChartModule::onFrame(Event &)
{
    if (!m_holder || !m_stage) {
        StopStep();
        return;
    }
    const QPointF target = (m_dragging ? m_stage->pointer() : m_release) + m_grab;
    const QPointF at = m_holder->pos();
    const bool vertical = ShownHeight() > Space();
    if (!m_dragging) {
        // What is left is measured to where the bounds let the chart go, so a release beyond
        // an edge still comes to rest.
        const qreal x = m_holder->x(), y = m_holder->y();
        m_holder->setPos(target);
        Clamp();
        const QPointF reach = m_holder->pos();
        m_holder->setPos(x, y);
        const qreal leftX = (reach.x() - at.x()) / kEasing;
        const qreal leftY = vertical ? (reach.y() - at.y()) / kEasing : 0;
        if (std::abs(leftX) < kStopBelow && std::abs(leftY) < kStopBelow) {
            StopStep();
            return;
        }
    }
    const QPointF move = (target - at) / kEasing;
    m_holder->setPos(at.x() + move.x(), vertical ? at.y() + move.y() : CentredTop());
    Clamp();
}

void ColorChartModule::ZoomTo(qreal target, const QPointF &anchor)
{
    if (!m_holder)
        return;
    // The chart point under the pointer stays under it while the scale changes.
    const qreal from = m_holder->scale();
    const QPointF local = (anchor - m_holder->pos()) / from;
    QPointer<Sprite> holder = m_holder;
    auto apply = [holder, local, anchor](qreal s) {
        if (!holder)
            return;
        holder->setScale(s);
        holder->setPos(anchor - local * s);
    };
    m_zoom = Tween::to(m_holder, "zoom", [holder] { return holder ? holder->scale() : 1.0; }, apply,
                       target, kZoomMs);
    m_zoom->setEasing(QEasingCurve::OutQuint)->onComplete(this, [this, apply, target] {
        apply(target);
        Clamp();
    });
}

void ColorChartModule::onDoubleClick(Event &event)
{
    auto *e = dynamic_cast<MouseEvent *>(&event);
    if (!e || !m_holder || m_closed)
        return;
    // The press of the double click started a drag whose easing would pull the chart back to
    // where it was before the zoom: the zoom takes over the position.
    StopStep();
    const qreal target = m_holder->scale() == m_fitScale ? m_maxScale : m_fitScale;
    ZoomTo(target, e->stagePoint());
}

void ColorChartModule::onPinch(Event &event)
{
    auto *e = dynamic_cast<GestureEvent *>(&event);
    if (!e || !m_holder || m_closed)
        return;
    if (m_zoom)
        m_zoom->kill();
    // The top-left corner stays where it is.
    m_holder->setScale(qBound(m_fitScale, m_holder->scale() * e->scale, m_maxScale));
}

void ColorChartModule::onInfoTap(Event &)
{
    SystemBrowser::open(Settings::value(Settings::PAGE_CHART_EXPLANATION));
}

void ColorChartModule::ReleaseListeners()
{
    StopStep();
    if (m_zoom)
        m_zoom->kill();
    if (m_holder) {
        m_holder->removeEventListener(MouseEvent::MOUSE_DOWN, this, &ColorChartModule::onPointerDown);
        m_holder->removeEventListener(MouseEvent::DOUBLE_CLICK, this, &ColorChartModule::onDoubleClick);
        m_holder->removeEventListener(GestureEvent::GESTURE_PINCH, this, &ColorChartModule::onPinch);
    }
    if (m_stage) {
        m_stage->removeEventListener(MouseEvent::MOUSE_UP, this, &ColorChartModule::onPointerUp);
        m_stage->removeEventListener(Stage::MOUSE_LEAVE, this, &ColorChartModule::onPointerUp);
        m_stage->removeEventListener(Stage::RESIZE, this, &ColorChartModule::onStageResize);
    }
    XMLUtil::removeEventListener(XMLUtilityEvent::XML_LOADED, this, &ColorChartModule::onDiamondLoaded);
    m_waitingForDiamond = false;
    m_dragging = false;
}

void ColorChartModule::onCloseTap(Event &)
{
    if (m_closed)
        return;
    m_closed = true;
    ReleaseListeners();
    dispatchEvent(Event(CV_Event::CLOSE_MODULE));
}
