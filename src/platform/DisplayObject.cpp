/*
 * Gives graphics items a display-list behaviour: ordered children, lookup by name, numbered
 * frames, masks, tint and shadow, hit testing and snapshots. Child items form the tree, and
 * children() is the view of it that the bounds, hit test and part search walk. Sizes are computed
 * on demand from ownBounds() and the visible children. Changes to content or position are
 * announced through geometryChanged, and they also reach the object that uses this one as its
 * mask. A mask link has two ends, m_mask and m_maskedBy, which must be set and cleared together.
 * Entering or leaving a stage is turned into events in itemChange().
 */
#include "DisplayObject.h"

#include "DebugLog.h"
#include "DisplayEffect.h"
#include "Stage.h"
#include "TextField.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QtMath>
#include <functional>

namespace {

// Set while an object visits a scratch scene to be drawn: no stage events for that.
int quietSceneMoves = 0;

} // namespace

DisplayObject::DisplayObject(DisplayObject *parent)
    : QGraphicsObject(parent)
{
    // Without this flag Qt does not report moves and transforms to itemChange(), and masks would
    // not follow.
    setFlag(ItemSendsGeometryChanges);
    setAcceptedMouseButtons(Qt::NoButton); // the stage routes pointer input itself
}

DisplayObject::~DisplayObject()
{
    if (m_mask)
        m_mask->m_maskedBy = nullptr;
    // Done while this is still a whole DisplayObject, because setMask() calls back into the old
    // mask to show it.
    if (m_maskedBy)
        m_maskedBy->setMask(nullptr);
}

void DisplayObject::setAutoAlpha(qreal a)
{
    setOpacity(a);
    // At zero the object is hidden as well, which takes it out of hit tests and of its parent's
    // bounds.
    setVisible(a > 0);
}

void DisplayObject::setScaleX(qreal s)
{
    m_scaleX = s;
    applyTransform();
}

void DisplayObject::setScaleY(qreal s)
{
    m_scaleY = s;
    applyTransform();
}

void DisplayObject::setScale(qreal s)
{
    m_scaleX = m_scaleY = s;
    applyTransform();
}

void DisplayObject::setRotation(qreal degrees)
{
    m_rotation = degrees;
    applyTransform();
}

// Rebuilds the matrix from the stored values, so repeated setters do not accumulate. Points are
// scaled first and then rotated: with scaleX 2 and rotation 90, (1, 0) goes to (2, 0) and then to
// (0, 2). Position is kept apart, in pos().
void DisplayObject::applyTransform()
{
    QTransform t;
    t.rotate(m_rotation);
    t.scale(m_scaleX, m_scaleY);
    setTransform(t);
}

QRectF DisplayObject::unclippedBounds() const
{
    QRectF r = ownBounds();
    for (DisplayObject *c : children()) {
        // Visibility is judged relative to this object, so a hidden object can still be measured.
        if (!c->isVisibleTo(this))
            continue;
        const QRectF cb = c->localBounds();
        if (cb.isNull())
            continue;
        const QRectF mapped = c->mapRectToParent(cb);
        r = r.isNull() ? mapped : r.united(mapped);
    }
    return r;
}

QRectF DisplayObject::localBounds() const
{
    QRectF r = unclippedBounds();
    if (m_mask)
        r = r.intersected(maskPathLocal().boundingRect());
    return r;
}

QRectF DisplayObject::boundsIn(const DisplayObject *space) const
{
    const QRectF local = localBounds();
    if (!space)
        return mapRectToScene(local);
    return mapRectToItem(space, local);
}

qreal DisplayObject::width() const
{
    // Measured in the parent's space, so own scale counts: 100 units at scaleX 0.5 give 50.
    return mapRectToParent(localBounds()).width();
}

qreal DisplayObject::height() const
{
    return mapRectToParent(localBounds()).height();
}

void DisplayObject::setWidth(qreal w)
{
    const qreal u = localBounds().width();
    // Divides by the unscaled width: 200 units asked to be 50 wide get scale 0.25. An object
    // without width is left alone, as no scale could help.
    if (u > 0)
        setScaleX(m_scaleX < 0 ? -w / u : w / u); // a mirrored object stays mirrored
}

void DisplayObject::setHeight(qreal h)
{
    const qreal u = localBounds().height();
    if (u > 0)
        setScaleY(m_scaleY < 0 ? -h / u : h / u);
}

DisplayObject *DisplayObject::addChild(DisplayObject *child)
{
    if (!child || child == this)
        return child;
    // If the old QObject parent stayed, deleting it would also delete the child in its new place.
    if (qobject_cast<DisplayObject *>(child->QObject::parent()))
        child->QObject::setParent(nullptr); // kept by a former parent after removeChild
    // Adding an existing child again only raises it to the top.
    if (child->parentItem() == this) {
        bringToTop(child);
        return child;
    }
    if (!child->parentItem() && child->scene())
        child->scene()->removeItem(child);
    child->setParentItem(this);
    contentChanged();
    return child;
}

DisplayObject *DisplayObject::addChildAt(DisplayObject *child, int index)
{
    // The child goes on top first and is then lowered. Adding X at 1 to A, B, C gives A, B, C, X,
    // and stacking X before B gives A, X, B, C. An index out of range leaves it on top.
    addChild(child);
    const QList<DisplayObject *> kids = children();
    if (index >= 0 && index < kids.size() && kids.at(index) != child)
        child->stackBefore(kids.at(index));
    return child;
}

DisplayObject *DisplayObject::removeChild(DisplayObject *child)
{
    if (!child || child->parentItem() != this)
        return child;
    // Clearing the parent item alone would leave the child in the scene as a top-level item, so it
    // is removed from there too.
    child->setParentItem(nullptr);
    if (child->scene())
        child->scene()->removeItem(child);
    // The detached child stays owned by this object and dies with it, unless it is added elsewhere
    // or deleted first.
    child->QObject::setParent(this);
    contentChanged();
    return child;
}

void DisplayObject::deleteChildren()
{
    // Works on the list children() returned, so removals do not disturb the loop. Each child is
    // removed before deletion and so gets its stage event while still whole.
    for (DisplayObject *c : children())
        delete removeChild(c);
}

void DisplayObject::bringToTop(DisplayObject *child)
{
    if (!child || child->parentItem() != this)
        return;
    // Re-parenting puts the item last in its parent's stacking order; it stays in the scene.
    child->setParentItem(nullptr);
    child->setParentItem(this);
}

// An object counts as containing itself; null gives false.
bool DisplayObject::contains(const DisplayObject *other) const
{
    for (const QGraphicsItem *p = other; p; p = p->parentItem()) {
        if (p == this)
            return true;
    }
    return false;
}

void DisplayObject::setDrawingCached(bool on)
{
    // Items that keep a picture of their own already keep it; only those switched on here are
    // switched off again.
    constexpr int kCachedHere = 0x43564443;
    // Walks raw graphics items, so those that are not display objects are covered too. Switching
    // on twice is harmless, as the second pass finds the cache mode already set and leaves the
    // mark. Items added later are not cached until the next call.
    std::function<void(QGraphicsItem *)> apply = [&](QGraphicsItem *item) {
        if (on && item->cacheMode() == NoCache) {
            item->setCacheMode(DeviceCoordinateCache);
            item->setData(kCachedHere, true);
        } else if (!on && item->data(kCachedHere).toBool()) {
            item->setCacheMode(NoCache);
            item->setData(kCachedHere, QVariant());
        }
        for (QGraphicsItem *child : item->childItems())
            apply(child);
    };
    apply(this);
}

// Runs from back to front, as childItems() does. Items of other kinds are skipped, so indexes here
// can differ from positions in childItems().
QList<DisplayObject *> DisplayObject::children() const
{
    QList<DisplayObject *> out;
    const QList<QGraphicsItem *> items = childItems();
    out.reserve(items.size());
    for (QGraphicsItem *i : items) {
        if (auto *d = qobject_cast<DisplayObject *>(i->toGraphicsObject()))
            out.append(d);
    }
    return out;
}

int DisplayObject::numChildren() const
{
    return children().size();
}

DisplayObject *DisplayObject::childAt(int index) const
{
    const QList<DisplayObject *> kids = children();
    return index >= 0 && index < kids.size() ? kids.at(index) : nullptr;
}

int DisplayObject::childIndex(const DisplayObject *child) const
{
    return children().indexOf(const_cast<DisplayObject *>(child));
}

DisplayObject *DisplayObject::parentObject() const
{
    QGraphicsItem *p = parentItem();
    return p ? qobject_cast<DisplayObject *>(p->toGraphicsObject()) : nullptr;
}

Stage *DisplayObject::stage() const
{
    return Stage::fromScene(scene());
}

EventDispatcher *DisplayObject::bubbleParent() const
{
    // Events climb through the display parents and end at the stage.
    if (DisplayObject *p = parentObject())
        return p;
    return stage();
}

// Resolves the path one name at a time, as in "panel/title_txt", and returns null quietly on a
// miss. Direct children win; after them the container of the current frame is searched, so callers
// need not name the frame. A name that exists in several frames resolves to the one in the current
// frame.
DisplayObject *DisplayObject::findPart(const QString &path) const
{
    const DisplayObject *node = this;
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (names.isEmpty())
        return nullptr;
    for (const QString &name : names) {
        DisplayObject *found = nullptr;
        for (DisplayObject *c : node->children()) {
            if (c->objectName() == name) {
                found = c;
                break;
            }
        }
        if (!found && node->totalFrames() > 0) {
            const QString frame = QStringLiteral("frame%1").arg(node->m_currentFrame);
            for (DisplayObject *c : node->children()) {
                if (c->objectName() != frame)
                    continue;
                for (DisplayObject *g : c->children()) {
                    if (g->objectName() == name) {
                        found = g;
                        break;
                    }
                }
            }
        }
        if (!found)
            return nullptr;
        node = found;
    }
    return const_cast<DisplayObject *>(node);
}

DisplayObject *DisplayObject::part(const QString &path) const
{
    DisplayObject *p = findPart(path);
    if (!p)
        DebugLog::write(QStringLiteral("Layout part \"%1\" not found in \"%2\"").arg(path, objectName()));
    return p;
}

TextField *DisplayObject::textPart(const QString &path) const
{
    DisplayObject *p = part(path);
    auto *t = qobject_cast<TextField *>(p);
    // A missing part was already logged by part(), so only a wrong type is reported here.
    if (p && !t)
        DebugLog::write(QStringLiteral("Layout part \"%1\" of \"%2\" is not a text field").arg(path, objectName()));
    return t;
}

// Counts frame1, frame2 and so on up to the first gap: frame1, frame2 and frame4 make 2. Zero
// means the object has no frames.
int DisplayObject::totalFrames() const
{
    int n = 0;
    const QList<DisplayObject *> kids = children();
    for (;;) {
        const QString name = QStringLiteral("frame%1").arg(n + 1);
        bool found = false;
        for (DisplayObject *c : kids) {
            if (c->objectName() == name) {
                found = true;
                break;
            }
        }
        if (!found)
            return n;
        ++n;
    }
}

void DisplayObject::gotoAndStop(int frame)
{
    const int total = totalFrames();
    if (total == 0)
        return;
    // Out-of-range requests go to the nearest end: frame 7 of 3 shows frame 3.
    m_currentFrame = qBound(1, frame, total);
    for (DisplayObject *c : children()) {
        const QString name = c->objectName();
        if (!name.startsWith(QLatin1String("frame")))
            continue;
        bool ok = false;
        const int n = name.mid(5).toInt(&ok);
        // Children such as "frame_bg", or a number beyond the counted frames, keep their
        // visibility.
        if (ok && n >= 1 && n <= total)
            c->setVisible(n == m_currentFrame);
    }
    contentChanged();
}

std::optional<QColor> DisplayObject::tint() const
{
    return m_tint;
}

void DisplayObject::setTint(const QColor &color, qreal a)
{
    m_tint = color;
    // The tint call also sets the object's opacity, and clearTint() does not put it back.
    setAlpha(a);
    updateEffect();
}

void DisplayObject::clearTint()
{
    m_tint.reset();
    updateEffect();
}

void DisplayObject::setDropShadow(const DropShadow &shadow)
{
    m_shadow = shadow;
    updateEffect();
}

void DisplayObject::clearDropShadow()
{
    m_shadow.reset();
    updateEffect();
}

// Qt allows one graphics effect per item, so tint and shadow share one, which is dropped when
// neither is set.
void DisplayObject::updateEffect()
{
    if (!m_tint && !m_shadow) {
        setGraphicsEffect(nullptr); // deletes the effect
        return;
    }
    if (!m_effect) {
        m_effect = new DisplayEffect;
        setGraphicsEffect(m_effect); // the item owns it
    }
    m_effect->setTint(m_tint);
    m_effect->setShadow(m_shadow);
}

// The outline of own drawing and visible children, in this object's coordinates. Child masks are
// not applied.
QPainterPath DisplayObject::contentPath() const
{
    QPainterPath path = ownContentPath();
    for (DisplayObject *c : children()) {
        if (!c->isVisibleTo(this))
            continue;
        const QPainterPath cp = c->contentPath();
        if (!cp.isEmpty())
            path = path.isEmpty() ? c->mapToParent(cp) : path.united(c->mapToParent(cp));
    }
    return path;
}

QPainterPath DisplayObject::maskPathLocal() const
{
    if (!m_mask)
        return QPainterPath();
    // Starts from the mask itself, so the mask being hidden does not empty the path. It is
    // recomputed on each call, so it follows wherever the mask is moved.
    return m_mask->itemTransform(this).map(m_mask->contentPath());
}

void DisplayObject::setMask(DisplayObject *mask)
{
    if (m_mask == mask)
        return;
    // The old mask's signals are cut before it is shown again, so it can no longer reach this
    // object.
    disconnect(m_maskConnection);
    disconnect(m_maskGoneConnection);
    if (m_mask) {
        m_mask->m_maskedBy = nullptr;
        m_mask->setVisible(true);
    }
    // Must precede the change of m_mask, since boundingRect() and shape() depend on it.
    prepareGeometryChange();
    m_mask = mask;
    const bool on = mask != nullptr;
    // With these flags Qt clips this object's drawing and its children to shape(), which is the
    // mask's path.
    setFlag(ItemClipsToShape, on);
    setFlag(ItemClipsChildrenToShape, on);
    if (mask) {
        // A mask serves one object at a time, so the former user gives it up. That call shows the
        // mask and clears its back link, so both are set only afterwards.
        if (mask->m_maskedBy && mask->m_maskedBy != this)
            mask->m_maskedBy->setMask(nullptr);
        mask->m_maskedBy = this;
        mask->setVisible(false); // a mask is not drawn itself
        m_maskConnection = connect(mask, &DisplayObject::geometryChanged, this, &DisplayObject::onMaskMoved);
        m_maskGoneConnection = connect(mask, &QObject::destroyed, this, [this] {
            prepareGeometryChange();
            setFlag(ItemClipsToShape, false);
            setFlag(ItemClipsChildrenToShape, false);
            update();
        });
    }
    update();
    emit geometryChanged();
}

void DisplayObject::onMaskMoved()
{
    prepareGeometryChange();
    update();
    emit geometryChanged();
}

void DisplayObject::contentChanged()
{
    prepareGeometryChange();
    update();
    emit geometryChanged();
    // The masked object's clip comes from this object's content, so it has to refresh as well.
    if (m_maskedBy)
        m_maskedBy->onMaskMoved();
}

QRectF DisplayObject::boundingRect() const
{
    QRectF r = ownBounds();
    if (m_mask) {
        const QRectF m = maskPathLocal().boundingRect();
        // shape() becomes the mask's path, and Qt expects the shape to lie inside the bounding
        // rectangle. Children are left out because they are items with rectangles of their own.
        r = r.isNull() ? m : r.united(m);
    }
    return r;
}

QPainterPath DisplayObject::shape() const
{
    if (m_mask)
        return maskPathLocal();
    QPainterPath p;
    p.addRect(boundingRect());
    return p;
}

void DisplayObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    paintContent(painter);
}

QVariant DisplayObject::itemChange(GraphicsItemChange change, const QVariant &value)
{
    switch (change) {
    // Arrives before the move, so scene() is still the old one and listeners can reach the stage
    // they are leaving. The event for entering waits for ItemSceneHasChanged for the same reason.
    case ItemSceneChange:
        if (!quietSceneMoves && Stage::fromScene(scene()) && value.value<QGraphicsScene *>() != scene()) {
            Event e(REMOVED_FROM_STAGE);
            dispatchEvent(e);
        }
        break;
    case ItemSceneHasChanged:
        if (!quietSceneMoves && Stage::fromScene(value.value<QGraphicsScene *>())) {
            Event e(ADDED_TO_STAGE);
            dispatchEvent(e);
        }
        break;
    case ItemPositionHasChanged:
    case ItemTransformHasChanged:
        // Moving this object shifts it against its mask, so the clip has to be worked out again.
        if (m_mask)
            onMaskMoved();
        else
            emit geometryChanged();
        if (m_maskedBy)
            m_maskedBy->onMaskMoved();
        break;
    default:
        break;
    }
    return QGraphicsObject::itemChange(change, value);
}

// Returns the frontmost object whose drawing holds the point. Children are tried from the top down
// and before the object itself, since they lie above its own drawing. A point outside the mask
// misses the whole subtree.
DisplayObject *DisplayObject::hitObjectAt(const QPointF &scenePoint)
{
    if (!isVisible())
        return nullptr;
    const QPointF local = mapFromScene(scenePoint);
    if (m_mask && !maskPathLocal().contains(local))
        return nullptr;
    const QList<DisplayObject *> kids = children();
    for (auto it = kids.crbegin(); it != kids.crend(); ++it) {
        if (DisplayObject *hit = (*it)->hitObjectAt(scenePoint))
            return hit;
    }
    if (ownBounds().contains(local) && ownContentPath().contains(local))
        return this;
    return nullptr;
}

bool DisplayObject::hitTestPoint(const QPointF &scenePoint)
{
    return hitObjectAt(scenePoint) != nullptr;
}

QImage DisplayObject::renderToImage(qreal scale, const QColor &background)
{
    const QRectF local = localBounds();
    // The object's own scale counts without its sign: 100 units at scaleX -0.5 and scale 2 give
    // 100 pixels. At least one pixel each way keeps the image valid for an object without content.
    const QSize size(qMax(1, qCeil(local.width() * qAbs(m_scaleX) * scale)),
                     qMax(1, qCeil(local.height() * qAbs(m_scaleY) * scale)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);

    // Draw in a scene of its own, so that nothing else on the stage shows in the picture; the
    // object goes back to its place in its parent afterwards.
    QGraphicsItem *oldParent = parentItem();
    QGraphicsScene *oldScene = scene();
    DisplayObject *parentObj = parentObject();
    // Place and visibility are noted before detaching, because both are lost or overwritten below.
    const int index = parentObj ? parentObj->childIndex(this) : -1;
    const bool wasVisible = isVisibleTo(oldParent);
    // Stays raised until the object is back in place, so neither leaving nor returning raises
    // stage events in it or its children.
    ++quietSceneMoves;
    setParentItem(nullptr);
    if (scene())
        scene()->removeItem(this);
    QGraphicsScene scratch;
    scratch.setItemIndexMethod(QGraphicsScene::NoIndex);
    scratch.addItem(this);
    // A hidden object is shown for the drawing, so it can be pictured too.
    setVisible(true);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform
                               | QPainter::TextAntialiasing);
        // With the parent gone, scene coordinates hold only this object's own position and
        // transform, so scaling of its ancestors does not enter the picture.
        scratch.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), mapRectToScene(local),
                       Qt::IgnoreAspectRatio);
    }
    setVisible(wasVisible);
    // Must happen before scratch goes out of scope, because a scene deletes the items it still
    // holds.
    scratch.removeItem(this);
    if (parentObj) {
        setParentItem(parentObj);
        const QList<DisplayObject *> kids = parentObj->children();
        // Re-parenting put the object on top. If it was at 1 in A, X, B, the list is now A, B, X,
        // and stacking before B restores it; an object that was last needs no move.
        if (index >= 0 && index < kids.size() - 1)
            stackBefore(kids.at(index));
    } else if (oldParent) {
        setParentItem(oldParent);
    } else if (oldScene) {
        oldScene->addItem(this);
    }
    --quietSceneMoves;
    return image;
}
