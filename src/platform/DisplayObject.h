// A node of the display list: a graphics item that is also an event source. It has a position,
// separate and uniform scale, rotation, opacity and visibility, holds child display objects in
// stacking order, can be tinted, masked and shadowed, and is found by name inside a layout
// asset (part(), frames). Pointer events are raised on it by the stage and bubble to its parent.
#pragma once

#include "EventDispatcher.h"

#include <QColor>
#include <QGraphicsObject>
#include <QPainterPath>
#include <QPointer>
#include <optional>

class DisplayEffect;
class Stage;
class TextField;

struct DropShadow
{
    QColor color = QColor(0, 0, 0);
    qreal alpha = 0.5;
    qreal blur = 8;     // blur radius in stage units
    qreal distance = 4; // offset of the shadow, along `angle` (degrees, 90 = straight down)
    qreal angle = 90;
};

class DisplayObject : public QGraphicsObject, public EventDispatcher
{
    Q_OBJECT
    Q_PROPERTY(qreal alpha READ alpha WRITE setAlpha)
    Q_PROPERTY(qreal autoAlpha READ alpha WRITE setAutoAlpha)
    Q_PROPERTY(qreal scaleX READ scaleX WRITE setScaleX)
    Q_PROPERTY(qreal scaleY READ scaleY WRITE setScaleY)
    Q_PROPERTY(qreal scale READ scale WRITE setScale)
    Q_PROPERTY(qreal rotation READ rotation WRITE setRotation)
    Q_PROPERTY(qreal width READ width WRITE setWidth)
    Q_PROPERTY(qreal height READ height WRITE setHeight)

public:
    // Raised on an object and on each of its descendants (not bubbling) when it comes onto a
    // stage's display list, and when it leaves it.
    static inline const QString ADDED_TO_STAGE = QStringLiteral("addedToStage");
    static inline const QString REMOVED_FROM_STAGE = QStringLiteral("removedFromStage");

    explicit DisplayObject(DisplayObject *parent = nullptr);
    ~DisplayObject() override;

    // Position (x(), y(), setX(), setY(), setPos() of the graphics item) is in parent units.

    qreal alpha() const { return opacity(); }
    void setAlpha(qreal a) { setOpacity(a); }
    // Opacity that also hides the object at 0 and shows it above 0 (for fades).
    void setAutoAlpha(qreal a);

    qreal scaleX() const { return m_scaleX; }
    qreal scaleY() const { return m_scaleY; }
    void setScaleX(qreal s);
    void setScaleY(qreal s);
    // Uniform scale; reads back scaleX. (Hides the graphics item's own scale, which stays 1.)
    qreal scale() const { return m_scaleX; }
    void setScale(qreal s);
    qreal rotation() const { return m_rotation; }
    void setRotation(qreal degrees);

    // Size of the object's content (own drawing and visible children, clipped by the mask) in
    // parent units, so scale included. Setting it changes the scale; text fields change their box.
    qreal width() const;
    qreal height() const;
    virtual void setWidth(qreal w);
    virtual void setHeight(qreal h);
    // The content's bounding rectangle in the object's own coordinates.
    QRectF localBounds() const;
    // The same rectangle in the coordinates of `space` (the stage when null).
    QRectF boundsIn(const DisplayObject *space) const;

    // Children, in stacking order (index 0 at the bottom).
    DisplayObject *addChild(DisplayObject *child);
    DisplayObject *addChildAt(DisplayObject *child, int index);
    // Takes the child off; the caller may add it again elsewhere or delete it. Until then it
    // stays owned by this object.
    DisplayObject *removeChild(DisplayObject *child);
    // Removes and deletes every child.
    void deleteChildren();
    void bringToTop(DisplayObject *child);
    bool contains(const DisplayObject *other) const; // itself or a descendant
    using QGraphicsObject::contains;
    int numChildren() const;
    DisplayObject *childAt(int index) const;
    int childIndex(const DisplayObject *child) const;
    QList<DisplayObject *> children() const;
    DisplayObject *parentObject() const;
    // The stage this object is shown on, or null while it is off the display list.
    Stage *stage() const;
    bool isOnStage() const { return stage() != nullptr; }

    // Named parts of a layout asset: "title_txt" is a direct child (or a child of the frame
    // being shown); "header/title_txt" goes down one level per name. Null, with a debug-log
    // line, when there is no such part.
    DisplayObject *part(const QString &path) const;
    TextField *textPart(const QString &path) const;
    DisplayObject *findPart(const QString &path) const; // the same, silent

    // Frames: a part whose children are named frame1 ... frameN shows one of them.
    int totalFrames() const;
    int currentFrame() const { return m_currentFrame; }
    void gotoAndStop(int frame);

    // Pointer input. mouseEnabled=false lets taps fall to the parent; mouseChildren=false makes
    // this object the target of taps on any of its children. buttonMode shows the hand cursor.
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool on) { m_mouseEnabled = on; }
    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool on) { m_mouseChildren = on; }
    bool buttonMode() const { return m_buttonMode; }
    void setButtonMode(bool on) { m_buttonMode = on; }

    // The index tag that buttons and rows carry for their owner's tap handler.
    int NUM = 0;

    // Solid colour tint: every pixel takes the colour, shape and transparency stay; the
    // object's opacity becomes `a`.
    void setTint(const QColor &color, qreal a = 1);
    void clearTint();
    std::optional<QColor> tint() const;

    void setDropShadow(const DropShadow &shadow);
    void clearDropShadow();

    // Shows only the part of this object (and its children) that lies inside `mask`'s content.
    // The mask object is not drawn while it masks. Null removes the mask.
    void setMask(DisplayObject *mask);
    DisplayObject *mask() const { return m_mask; }

    // Draws this object and its children into a picture, `scale` pixels per unit.
    QImage renderToImage(qreal scale = 1, const QColor &background = Qt::transparent);

    // Keeps the drawing of this object and of every item inside it in a picture of its own at
    // the window's pixel size, so that a change of opacity alone (a fade) draws those pictures
    // again instead of every text and shape. A change of an item's drawing renews its picture.
    void setDrawingCached(bool on);

    // The topmost display object inside this one whose content lies under `scenePoint`
    // (ignoring mouseEnabled), or null.
    DisplayObject *hitObjectAt(const QPointF &scenePoint);
    // Whether the content of this object or its visible children lies under the point.
    bool hitTestPoint(const QPointF &scenePoint);

    // The outline of the object's own drawing (not children) in its coordinates.
    virtual QPainterPath ownContentPath() const { return QPainterPath(); }
    // Own drawing and children, in this object's coordinates (used for masks).
    QPainterPath contentPath() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    enum { Type = UserType + 0x43560 };
    int type() const override { return Type; }

signals:
    // Position, scale, rotation or content changed (masks and layouts follow it).
    void geometryChanged();

protected:
    EventDispatcher *bubbleParent() const override;
    // Own drawing in local coordinates; the base draws nothing.
    virtual QRectF ownBounds() const { return QRectF(); }
    virtual void paintContent(QPainter *) {}
    // Subclasses call this before their own drawing changes size.
    void contentChanged();
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void applyTransform();
    void updateEffect();
    void onMaskMoved();
    QPainterPath maskPathLocal() const;
    QRectF unclippedBounds() const;

    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
    qreal m_rotation = 0;
    int m_currentFrame = 1;
    bool m_mouseEnabled = true;
    bool m_mouseChildren = true;
    bool m_buttonMode = false;
    std::optional<QColor> m_tint;
    std::optional<DropShadow> m_shadow;
    QPointer<DisplayEffect> m_effect;
    QPointer<DisplayObject> m_mask;
    QPointer<DisplayObject> m_maskedBy; // set on the mask object: who it masks
    QMetaObject::Connection m_maskConnection;
    QMetaObject::Connection m_maskGoneConnection;
};
