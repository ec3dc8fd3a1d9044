/*
 * Flattens the stage's display tree into a list in painting order and picks nodes from it by name
 * path, text or visibility. The finders keep the last hit, which is the topmost. Visibility is
 * built in layers: isShown() and maskedAway() serve both the finders and the layout checks, and
 * isVisible() adds that the centre lies on the stage. Nothing is cached, so each call walks the
 * tree afresh and its result holds only until the tree changes.
 */
#include "ScenePath.h"

#include "Bitmap.h"
#include "DisplayObject.h"
#include "Stage.h"
#include "TextField.h"

#include <QFile>
#include <QGraphicsScene>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

// A node goes in before its children, so a child comes later in the list than its holder. The
// finders' rule that the last match wins depends on this order.
void collect(DisplayObject *node, QList<DisplayObject *> &out)
{
    out.append(node);
    for (DisplayObject *child : node->children())
        collect(child, out);
}

QList<DisplayObject *> topLevel(const Stage *stage)
{
    QList<DisplayObject *> roots;
    if (!stage || !stage->scene())
        return roots;
    // The scene's top-level items in stacking order: the order the stage added its roots.
    const QList<QGraphicsItem *> items = stage->scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        // items() lists the scene's items of every depth. Children are reached through collect(),
        // so taking them here would list them twice.
        if (item->parentItem())
            continue;
        // Items that are not display objects are passed over: the cast gives null for them.
        if (auto *d = qobject_cast<DisplayObject *>(item->toGraphicsObject()))
            roots.append(d);
    }
    return roots;
}

// Whether `node` is named like the last segment and its ancestors, nearest first, carry the
// earlier segments in order (a CSS descendant selector).
bool matches(const DisplayObject *node, const QStringList &segments)
{
    // An empty path has no segments and matches nothing.
    if (segments.isEmpty() || node->objectName() != segments.last())
        return false;
    // Index of the next ancestor name to find. For "A/b/c" and a node c held by x, b and A in
    // turn, it starts at 1, x is passed over, b makes it 0 and A makes it -1: a match. A path of
    // one name starts at -1 and needs no ancestor.
    int want = segments.size() - 2;
    // Taking the nearest fitting ancestor cannot miss a match, as it leaves the most ancestors for
    // the earlier names.
    for (const DisplayObject *p = node->parentObject(); p && want >= 0; p = p->parentObject()) {
        if (p->objectName() == segments.at(want))
            --want;
    }
    return want < 0;
}

QStringList segmentsOf(const QString &path)
{
    // Extra slashes do not count: "/A//b/" reads as "A/b".
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool isButton(const DisplayObject *node)
{
    return node->buttonMode();
}

QRectF stageRect(const Stage *stage)
{
    return QRectF(0, 0, stage->stageWidth(), stage->stageHeight());
}

QJsonObject dumpNode(const DisplayObject *node, const Stage *stage)
{
    QJsonObject o;
    o.insert(QStringLiteral("name"), node->objectName());
    o.insert(QStringLiteral("class"), QString::fromLatin1(node->metaObject()->className()));
    o.insert(QStringLiteral("visible"), ScenePath::isVisible(node, stage));
    o.insert(QStringLiteral("alpha"), node->alpha());
    const QRectF r = node->boundsIn(nullptr);
    o.insert(QStringLiteral("rect"), QJsonArray{r.x(), r.y(), r.width(), r.height()});
    if (auto *t = qobject_cast<const TextField *>(node))
        o.insert(QStringLiteral("text"), t->text());
    if (auto *b = qobject_cast<const Bitmap *>(node))
        o.insert(QStringLiteral("source"), b->source());
    QJsonArray children;
    for (const DisplayObject *child : node->children())
        children.append(dumpNode(child, stage));
    if (!children.isEmpty())
        o.insert(QStringLiteral("children"), children);
    return o;
}

// Shown with every ancestor, alpha above 0 along the chain, and on `stage`.
bool isShown(const DisplayObject *node, const Stage *stage)
{
    if (!node || !stage || node->stage() != stage)
        return false;
    for (const DisplayObject *p = node; p; p = p->parentObject()) {
        // Each alpha is tested by itself, not their product, so 0.01 inside 0.01 still counts as
        // shown.
        if (!p->QGraphicsItem::isVisible() || p->alpha() <= 0)
            return false;
    }
    return true;
}

// Whether a masked ancestor hides the point (a list row scrolled out of its window).
bool maskedAway(const DisplayObject *node, const QPointF &stagePoint)
{
    // Starts at the parent: a node's own mask does not count against it. The rectangle tested is
    // that of the masked holder, not of the mask.
    for (const DisplayObject *p = node->parentObject(); p; p = p->parentObject()) {
        if (p->mask() && !p->boundsIn(nullptr).contains(stagePoint))
            return true;
    }
    return false;
}

// The nodes under `root` (the whole stage when null) that a layout check looks at: shown and
// not hidden by a mask, wherever they lie.
QList<DisplayObject *> shownUnder(const Stage *stage, const DisplayObject *root)
{
    // isVisible() will not do here: it drops a part whose centre is off the stage, which
    // partsOutsideStage() has to report.
    QList<DisplayObject *> out;
    for (DisplayObject *n : ScenePath::nodes(stage)) {
        if ((!root || root->contains(n)) && isShown(n, stage) && !maskedAway(n, ScenePath::centre(n)))
            out.append(n);
    }
    return out;
}

} // namespace

QList<DisplayObject *> ScenePath::nodes(const Stage *stage)
{
    // A null stage, or one without a scene, gives an empty list, so the finders built on this give
    // null or nothing.
    QList<DisplayObject *> out;
    for (DisplayObject *root : topLevel(stage))
        collect(root, out);
    return out;
}

bool ScenePath::isVisible(const DisplayObject *node, const Stage *stage)
{
    // Comes first because it also turns away a null node, which centre() would dereference.
    if (!isShown(node, stage))
        return false;
    const QPointF c = centre(node);
    // The stage's edges belong to it: a centre exactly on the border counts as visible.
    return stageRect(stage).contains(c) && !maskedAway(node, c);
}

QPointF ScenePath::centre(const DisplayObject *node)
{
    const QRectF r = node->boundsIn(nullptr);
    // Without any size there is no content to take the middle of, so the node's origin serves. A
    // rectangle flat in one direction only still gives its centre.
    if (r.isNull())
        return node->mapToScene(QPointF(0, 0));
    return r.center();
}

QString ScenePath::textOf(const DisplayObject *node)
{
    if (auto *t = qobject_cast<const TextField *>(node))
        return t->text();
    if (!isButton(node))
        return QString();
    // A labelled button: the text of its one text field.
    QList<DisplayObject *> inside;
    // collect() takes and lists non-const nodes; nothing is changed through the cast.
    collect(const_cast<DisplayObject *>(node), inside);
    const TextField *label = nullptr;
    for (DisplayObject *d : inside) {
        if (auto *t = qobject_cast<TextField *>(d)) {
            // With two text fields it is open which one is the label, so the button counts as
            // having no text.
            if (label)
                return QString();
            label = t;
        }
    }
    return label ? label->text() : QString();
}

QString ScenePath::pathOf(const DisplayObject *node)
{
    QStringList names;
    for (const DisplayObject *p = node; p; p = p->parentObject()) {
        if (!p->objectName().isEmpty())
            names.prepend(p->objectName());
    }
    return names.join(QLatin1Char('/'));
}

QList<DisplayObject *> ScenePath::findAll(const Stage *stage, const QString &path)
{
    const QStringList segments = segmentsOf(path);
    QList<DisplayObject *> out;
    for (DisplayObject *n : nodes(stage)) {
        // Names are compared first, since the visibility test walks the ancestors and measures
        // rectangles.
        if (matches(n, segments) && isVisible(n, stage))
            out.append(n);
    }
    return out;
}

DisplayObject *ScenePath::find(const Stage *stage, const QString &path)
{
    const QList<DisplayObject *> all = findAll(stage, path);
    return all.isEmpty() ? nullptr : all.last();
}

DisplayObject *ScenePath::findText(const Stage *stage, const QString &text)
{
    const QString wanted = text.trimmed();
    DisplayObject *found = nullptr;
    for (DisplayObject *n : nodes(stage)) {
        // Visibility is part of the match, so a hidden node on top does not displace a visible one
        // below it.
        if (textOf(n).trimmed() == wanted && isVisible(n, stage))
            found = n;
    }
    // A button's label stands for its button: the tap goes to the button's centre.
    for (DisplayObject *p = found ? found->parentObject() : nullptr; p; p = p->parentObject()) {
        // A button and its label both match in the scan, and the label, listed later, wins; this
        // climbs back to the nearest button showing that text. A button with two text fields has
        // no text of its own, so there the label is kept.
        if (isButton(p) && textOf(p).trimmed() == wanted && isVisible(p, stage))
            return p;
    }
    return found;
}

TextField *ScenePath::findTextContaining(const Stage *stage, const QString &text)
{
    TextField *found = nullptr;
    for (DisplayObject *n : nodes(stage)) {
        auto *t = qobject_cast<TextField *>(n);
        // Compares with letter case and looks at text fields only; a button's label is found as
        // the field it is.
        if (t && t->text().contains(text) && isVisible(t, stage))
            found = t;
    }
    return found;
}

QJsonArray ScenePath::dump(const Stage *stage)
{
    QJsonArray out;
    for (DisplayObject *root : topLevel(stage))
        out.append(dumpNode(root, stage));
    return out;
}

bool ScenePath::dumpToFile(const Stage *stage, const QString &file)
{
    // QSaveFile puts the new content in place only at commit(), so a failed dump leaves an earlier
    // file as it was. commit() is also false after a failed write.
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QJsonDocument(dump(stage)).toJson(QJsonDocument::Indented));
    return f.commit();
}

QStringList ScenePath::partsOutsideStage(const Stage *stage, const DisplayObject *root)
{
    QStringList out;
    if (!stage)
        return out;
    // A little slack for anti-aliased edges drawn on the border.
    const QRectF inside = stageRect(stage).adjusted(-1, -1, 1, 1);
    for (DisplayObject *n : shownUnder(stage, root)) {
        const QRectF r = n->boundsIn(nullptr);
        // An unnamed node could not be told apart by its path, and an empty rectangle has no area
        // to stick out.
        if (!n->objectName().isEmpty() && !r.isEmpty() && !inside.contains(r))
            out.append(QStringLiteral("%1 at (%2, %3, %4 x %5)")
                           .arg(pathOf(n))
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height()));
    }
    return out;
}

QStringList ScenePath::overlappingButtons(const Stage *stage, const DisplayObject *root)
{
    QStringList out;
    QList<DisplayObject *> buttons;
    for (DisplayObject *n : shownUnder(stage, root)) {
        if (isButton(n))
            buttons.append(n);
    }
    for (int i = 0; i < buttons.size(); ++i) {
        // Starting after i takes each pair once, with the lower button in painting order named
        // first.
        for (int j = i + 1; j < buttons.size(); ++j) {
            DisplayObject *a = buttons.at(i);
            DisplayObject *b = buttons.at(j);
            // A button inside another one lies over it by nature and is no layout error.
            if (a->contains(b) || b->contains(a))
                continue;
            const QRectF common = a->boundsIn(nullptr).intersected(b->boundsIn(nullptr));
            // The shared area must exceed one unit both ways. Buttons spanning 0 to 100 and 99 to
            // 199 share one unit and pass; with the second at 98 they are listed, if they also
            // overlap in height.
            if (common.width() > 1 && common.height() > 1)
                out.append(pathOf(a) + QStringLiteral(" <> ") + pathOf(b));
        }
    }
    return out;
}
