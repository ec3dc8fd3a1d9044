/*
 * Turns an SVG symbol into a tree of display objects under a given root sprite. LayoutAsset finds
 * the file and caches its bytes, then a Builder parses them, collects the gradients of the whole
 * document and walks the elements recursively, passing a copy of the inherited style down. Groups
 * become sprites, shapes become sprites with one drawing, and text and images become fields and
 * bitmaps. Each object is placed by its transform, and finish() gives it the name it is looked up
 * by. An element that cannot be understood is logged and left out while the rest is still built.
 */
#include "LayoutAsset.h"

#include "AppPaths.h"
#include "Bitmap.h"
#include "DebugLog.h"
#include "Sprite.h"
#include "SvgPathData.h"
#include "TextField.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QtMath>

namespace {

// Presentation settings, inherited from the enclosing groups.
struct Style
{
    // The values that hold when neither the element nor an enclosing group sets them. Opacity,
    // display and visibility are not here: they act on a whole object, so finish() sets them on it
    // instead of passing them down.
    QString fill = QStringLiteral("#000000");
    qreal fillOpacity = 1;
    QString fillRule = QStringLiteral("nonzero");
    QString stroke = QStringLiteral("none");
    qreal strokeWidth = 1;
    qreal strokeOpacity = 1;
    QString fontFamily = QStringLiteral("DejaVu Sans");
    qreal fontSize = 16;
    QString fontWeight = QStringLiteral("normal");
    QString fontStyle = QStringLiteral("normal");
    QString textAnchor = QStringLiteral("start");
    QString textDecoration;
    qreal letterSpacing = 0;
};

// Reads "12px" and " 12 " as 12. Any other unit, such as "2em", does not parse and gives the
// fallback, as does empty text.
qreal number(const QString &s, qreal fallback = 0)
{
    QString t = s.trimmed();
    t.remove(QStringLiteral("px"));
    bool ok = false;
    const qreal v = t.toDouble(&ok);
    return ok ? v : fallback;
}

// "50%" of a gradient's box, or a plain fraction.
qreal fraction(const QString &s, qreal fallback)
{
    const QString t = s.trimmed();
    if (t.isEmpty())
        return fallback;
    // The fallback is a fraction, so it is scaled up to percent before the division: "50%" gives
    // 0.5, and an unreadable percentage with fallback 0.5 gives 50 / 100.
    if (t.endsWith(QLatin1Char('%')))
        return number(t.chopped(1), fallback * 100) / 100;
    return number(t, fallback);
}

QColor parseColor(const QString &value)
{
    const QString v = value.trimmed();
    static const QRegularExpression rgbFn(QStringLiteral("^rgb\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*\\)$"));
    const QRegularExpressionMatch m = rgbFn.match(v);
    if (m.hasMatch())
        return QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    return QColor::fromString(v);
}

QTransform parseTransform(const QString &text, bool *ok)
{
    // Each function is multiplied in front of what has been gathered, so the rightmost acts on a
    // point first, as SVG requires: "translate(10,0) scale(2)" takes x = 1 to 2 and then to 12. A
    // function with an unknown name or unusable arguments clears ok but leaves the others in
    // effect.
    QTransform t;
    *ok = true;
    static const QRegularExpression fn(QStringLiteral("(\\w+)\\s*\\(([^)]*)\\)"));
    static const QRegularExpression sep(QStringLiteral("[\\s,]+"));
    auto it = fn.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1);
        QList<qreal> a;
        for (const QString &p : m.captured(2).split(sep, Qt::SkipEmptyParts))
            a << number(p);
        if (name == QLatin1String("translate") && !a.isEmpty()) {
            t.translate(a.value(0), a.value(1));
        } else if (name == QLatin1String("scale") && !a.isEmpty()) {
            t.scale(a.value(0), a.size() > 1 ? a.value(1) : a.value(0));
        } else if (name == QLatin1String("rotate") && !a.isEmpty()) {
            // value() gives 0 for a missing argument, so rotate(30) turns about the origin and
            // rotate(30, 50, 20) about the point (50, 20).
            t.translate(a.value(1), a.value(2));
            t.rotate(a.value(0));
            t.translate(-a.value(1), -a.value(2));
        } else if (name == QLatin1String("matrix") && a.size() == 6) {
            t = QTransform(a[0], a[1], a[2], a[3], a[4], a[5]) * t;
        } else if (name == QLatin1String("skewX") && !a.isEmpty()) {
            t.shear(qTan(qDegreesToRadians(a[0])), 0);
        } else if (name == QLatin1String("skewY") && !a.isEmpty()) {
            t.shear(0, qTan(qDegreesToRadians(a[0])));
        } else {
            *ok = false;
        }
    }
    return t;
}

// Puts `obj` where the element's transform and local offset say: position, rotation and scale
// (skew is not kept).
void place(DisplayObject *obj, const QTransform &t, const QPointF &origin)
{
    const QPointF p = t.map(origin);
    // The length and direction of the transformed x axis give scaleX and the rotation. The
    // determinant is the product of both scales, so det / sx gives scaleY with its sign: scale(2,
    // 3) has det 6 and scaleY 3, and the mirror scale(-1, 1) gives scaleX 1, rotation 180 and
    // scaleY -1.
    const qreal sx = qHypot(t.m11(), t.m12());
    const qreal rot = qRadiansToDegrees(qAtan2(t.m12(), t.m11()));
    const qreal det = t.m11() * t.m22() - t.m12() * t.m21();
    obj->setPos(p);
    if (qAbs(rot) > 1e-9)
        obj->setRotation(rot);
    // The setters are skipped when both scales are 1 within rounding. A zero scaleX cannot be
    // divided by, so both scales then become 0.
    if (qAbs(sx - 1) > 1e-9 || qAbs(det / (sx == 0 ? 1 : sx) - 1) > 1e-9) {
        obj->setScaleX(sx);
        obj->setScaleY(sx == 0 ? 0 : det / sx);
    }
}

class Builder
{
public:
    Builder(const QString &name, const QString &baseFolder) : m_name(name), m_base(baseFolder) {}

    bool build(Sprite *root, const QByteArray &data)
    {
        QDomDocument doc;
        QString error;
        int line = 0, column = 0;
        // Both refusals come before any object is made, so a false result leaves the root without
        // new children.
        if (!doc.setContent(data, &error, &line, &column)) {
            DebugLog::write(QStringLiteral("Layout asset \"%1\" is not well-formed SVG: %2 (line %3, column %4)")
                                .arg(m_name, error)
                                .arg(line)
                                .arg(column));
            return false;
        }
        const QDomElement svg = doc.documentElement();
        if (svg.tagName() != QLatin1String("svg")) {
            DebugLog::write(QStringLiteral("Layout asset \"%1\" has no <svg> root element").arg(m_name));
            return false;
        }
        // Gradients are gathered from the whole tree first, because a shape may refer to one
        // defined further down.
        collectGradients(svg);
        Style style;
        applyStyle(svg, style);
        buildChildren(svg, root, style);
        // A symbol whose own children are frames (the styles of a button) shows frame 1.
        if (root->totalFrames() > 0)
            root->gotoAndStop(1);
        return true;
    }

private:
    void collectGradients(const QDomElement &e)
    {
        for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
            const QString tag = c.tagName();
            if (tag == QLatin1String("linearGradient") || tag == QLatin1String("radialGradient")) {
                QGradientStops stops;
                for (QDomElement s = c.firstChildElement(QStringLiteral("stop")); !s.isNull();
                     s = s.nextSiblingElement(QStringLiteral("stop"))) {
                    QHash<QString, QString> st = declarations(s);
                    // A style declaration wins over the attribute of the same name. The opacity is
                    // set afterwards and replaces any alpha the colour itself carried.
                    QColor color = parseColor(st.value(QStringLiteral("stop-color"), s.attribute(QStringLiteral("stop-color"), QStringLiteral("#000"))));
                    color.setAlphaF(qBound(0.0, number(st.value(QStringLiteral("stop-opacity"), s.attribute(QStringLiteral("stop-opacity"), QStringLiteral("1"))), 1), 1.0));
                    stops << QGradientStop(qBound(0.0, fraction(s.attribute(QStringLiteral("offset")), 0), 1.0), color);
                }
                QGradient g;
                if (tag == QLatin1String("linearGradient")) {
                    g = QLinearGradient(fraction(c.attribute(QStringLiteral("x1")), 0), fraction(c.attribute(QStringLiteral("y1")), 0),
                                        fraction(c.attribute(QStringLiteral("x2")), 1), fraction(c.attribute(QStringLiteral("y2")), 0));
                } else {
                    const qreal cx = fraction(c.attribute(QStringLiteral("cx")), 0.5);
                    const qreal cy = fraction(c.attribute(QStringLiteral("cy")), 0.5);
                    g = QRadialGradient(QPointF(cx, cy), fraction(c.attribute(QStringLiteral("r")), 0.5),
                                        QPointF(fraction(c.attribute(QStringLiteral("fx")), cx), fraction(c.attribute(QStringLiteral("fy")), cy)));
                }
                const bool userSpace = c.attribute(QStringLiteral("gradientUnits")) == QLatin1String("userSpaceOnUse");
                g.setCoordinateMode(userSpace ? QGradient::LogicalMode : QGradient::ObjectBoundingMode);
                g.setStops(stops);
                m_gradients.insert(c.attribute(QStringLiteral("id")), g);
            }
            collectGradients(c);
        }
    }

    static QHash<QString, QString> declarations(const QDomElement &e)
    {
        QHash<QString, QString> out;
        // Splits "fill: red; stroke: none" into two pairs. Only the first colon separates, so a
        // value may contain colons; a piece with no colon or no name is dropped, and a repeated
        // name keeps its last value.
        for (const QString &decl : e.attribute(QStringLiteral("style")).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int colon = decl.indexOf(QLatin1Char(':'));
            if (colon > 0)
                out.insert(decl.left(colon).trimmed(), decl.mid(colon + 1).trimmed());
        }
        return out;
    }

    // Overwrites in s only what this element sets, so s must already hold the parent's values. A
    // style declaration beats the attribute; empty text, "inherit" or an unreadable number keeps
    // the inherited value.
    static void applyStyle(const QDomElement &e, Style &s)
    {
        const QHash<QString, QString> css = declarations(e);
        auto get = [&](const char *key) -> QString {
            const QString k = QLatin1String(key);
            if (css.contains(k))
                return css.value(k);
            return e.attribute(k);
        };
        auto set = [&](const char *key, QString &field) {
            const QString v = get(key);
            if (!v.isEmpty() && v != QLatin1String("inherit"))
                field = v;
        };
        auto setNum = [&](const char *key, qreal &field) {
            const QString v = get(key);
            if (!v.isEmpty() && v != QLatin1String("inherit"))
                field = number(v, field);
        };
        set("fill", s.fill);
        setNum("fill-opacity", s.fillOpacity);
        set("fill-rule", s.fillRule);
        set("stroke", s.stroke);
        setNum("stroke-width", s.strokeWidth);
        setNum("stroke-opacity", s.strokeOpacity);
        set("font-family", s.fontFamily);
        setNum("font-size", s.fontSize);
        set("font-weight", s.fontWeight);
        set("font-style", s.fontStyle);
        set("text-anchor", s.textAnchor);
        set("text-decoration", s.textDecoration);
        setNum("letter-spacing", s.letterSpacing);
    }

    QString partName(const QDomElement &e) const
    {
        // Ids have to be unique in a document, so data-name lets several groups each hold a part
        // of the same name.
        const QString dataName = e.attribute(QStringLiteral("data-name"));
        return dataName.isEmpty() ? e.attribute(QStringLiteral("id")) : dataName;
    }

    QTransform transformOf(const QDomElement &e) const
    {
        const QString t = e.attribute(QStringLiteral("transform"));
        if (t.isEmpty())
            return QTransform();
        bool ok = true;
        const QTransform m = parseTransform(t, &ok);
        if (!ok)
            DebugLog::write(QStringLiteral("Layout asset \"%1\": transform \"%2\" partly not understood").arg(m_name, t));
        return m;
    }

    // Opacity, visibility and name, common to every element.
    void finish(DisplayObject *obj, const QDomElement &e, bool leaf)
    {
        // leaf is true for shapes and images; unnamed groups and texts are not switched off for
        // taps here.
        const QString name = partName(e);
        obj->setObjectName(name);
        // Unnamed shapes are decoration: taps on them belong to their group.
        if (leaf && name.isEmpty())
            obj->setMouseEnabled(false);
        const QHash<QString, QString> css = declarations(e);
        const QString opacity = css.value(QStringLiteral("opacity"), e.attribute(QStringLiteral("opacity")));
        if (!opacity.isEmpty())
            obj->setAlpha(qBound(0.0, number(opacity, 1), 1.0));
        const QString display = css.value(QStringLiteral("display"), e.attribute(QStringLiteral("display")));
        const QString visibility = css.value(QStringLiteral("visibility"), e.attribute(QStringLiteral("visibility")));
        if (display == QLatin1String("none") || visibility == QLatin1String("hidden"))
            obj->setVisible(false);
    }

    void buildChildren(const QDomElement &parentEl, DisplayObject *parent, const Style &inherited)
    {
        for (QDomElement e = parentEl.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            Style style = inherited;
            applyStyle(e, style);
            const QString tag = e.tagName();
            if (tag == QLatin1String("g") || tag == QLatin1String("svg")) {
                auto *group = new Sprite(parent);
                place(group, transformOf(e), QPointF());
                finish(group, e, false);
                buildChildren(e, group, style);
                // Frames can be counted only once the children exist and are named, so this
                // follows the recursion.
                if (group->totalFrames() > 0)
                    group->gotoAndStop(1);
            } else if (tag == QLatin1String("text")) {
                buildText(e, parent, style);
            } else if (tag == QLatin1String("image")) {
                buildImage(e, parent);
            } else if (tag == QLatin1String("defs") || tag == QLatin1String("title") || tag == QLatin1String("desc")
                       || tag == QLatin1String("metadata") || tag == QLatin1String("style")
                       || tag.contains(QLatin1Char(':'))) {
                // These add no object of their own. A colon in the tag marks an element with a
                // namespace prefix, such as an editor's private data; gradients inside defs are
                // already collected.
                continue;
            } else {
                QPainterPath path;
                if (!shapePath(e, path)) {
                    DebugLog::write(QStringLiteral("Layout asset \"%1\": <%2 id=\"%3\"> not understood, left out")
                                        .arg(m_name, tag, e.attribute(QStringLiteral("id"))));
                    continue;
                }
                buildShape(e, parent, style, path);
            }
        }
    }

    bool shapePath(const QDomElement &e, QPainterPath &path) const
    {
        const QString tag = e.tagName();
        auto a = [&](const char *key, qreal fallback = 0) { return number(e.attribute(QLatin1String(key)), fallback); };
        if (tag == QLatin1String("rect")) {
            const qreal w = a("width"), h = a("height");
            if (w <= 0 || h <= 0)
                return false;
            // -1 marks a missing radius. A single radius stands for both, so rx = 6 alone gives 6
            // by 6; with neither, both stay -1 and the plain rectangle is used. Radii are capped
            // at half the side: rx = 30 on a width of 40 becomes 20.
            qreal rx = a("rx", -1), ry = a("ry", -1);
            if (rx < 0)
                rx = ry;
            if (ry < 0)
                ry = rx;
            if (rx > 0)
                path.addRoundedRect(a("x"), a("y"), w, h, qMin(rx, w / 2), qMin(ry, h / 2));
            else
                path.addRect(a("x"), a("y"), w, h);
            return true;
        }
        if (tag == QLatin1String("circle")) {
            const qreal r = a("r");
            if (r <= 0)
                return false;
            path.addEllipse(QPointF(a("cx"), a("cy")), r, r);
            return true;
        }
        if (tag == QLatin1String("ellipse")) {
            if (a("rx") <= 0 || a("ry") <= 0)
                return false;
            path.addEllipse(QPointF(a("cx"), a("cy")), a("rx"), a("ry"));
            return true;
        }
        if (tag == QLatin1String("line")) {
            path.moveTo(a("x1"), a("y1"));
            path.lineTo(a("x2"), a("y2"));
            return true;
        }
        if (tag == QLatin1String("polyline") || tag == QLatin1String("polygon")) {
            QPolygonF poly;
            if (!SvgPathData::parsePoints(e.attribute(QStringLiteral("points")), poly) || poly.size() < 2)
                return false;
            path.addPolygon(poly);
            if (tag == QLatin1String("polygon"))
                path.closeSubpath();
            return true;
        }
        if (tag == QLatin1String("path"))
            return SvgPathData::parse(e.attribute(QStringLiteral("d")), path) && !path.isEmpty();
        return false;
    }

    // Makes a brush from a fill or stroke value with the opacity multiplied in. A missing gradient
    // or an unreadable colour is logged and gives no brush, so the shape stays but that paint is
    // not drawn.
    QBrush brushFor(const QString &paint, qreal opacity) const
    {
        if (paint.isEmpty() || paint == QLatin1String("none") || paint == QLatin1String("transparent"))
            return Qt::NoBrush;
        if (paint.startsWith(QLatin1String("url("))) {
            static const QRegularExpression ref(QStringLiteral("url\\(\\s*#([^)\\s]+)\\s*\\)"));
            const QString id = ref.match(paint).captured(1);
            if (!m_gradients.contains(id)) {
                DebugLog::write(QStringLiteral("Layout asset \"%1\": no gradient \"%2\"").arg(m_name, id));
                return Qt::NoBrush;
            }
            // This is a copy, so the opacity of one shape does not alter the stored gradient for
            // others: a stop of alpha 0.5 under opacity 0.4 becomes 0.2 here only.
            QGradient g = m_gradients.value(id);
            if (opacity < 1) {
                QGradientStops stops = g.stops();
                for (QGradientStop &s : stops)
                    s.second.setAlphaF(s.second.alphaF() * opacity);
                g.setStops(stops);
            }
            return QBrush(g);
        }
        QColor c = parseColor(paint);
        if (!c.isValid()) {
            DebugLog::write(QStringLiteral("Layout asset \"%1\": colour \"%2\" not understood").arg(m_name, paint));
            return Qt::NoBrush;
        }
        c.setAlphaF(c.alphaF() * qBound(0.0, opacity, 1.0));
        return QBrush(c);
    }

    void buildShape(const QDomElement &e, DisplayObject *parent, const Style &style, QPainterPath path)
    {
        path.setFillRule(style.fillRule == QLatin1String("evenodd") ? Qt::OddEvenFill : Qt::WindingFill);
        // The part's origin is the top-left corner of its drawing, so that its position and
        // size read as the designer drew them.
        const QPointF origin = path.boundingRect().topLeft();
        // A path whose box starts at (40, 30) is redrawn from (0, 0) and the object is put at (40,
        // 30); under scale(2) place() maps that origin to (80, 60). The stroke is not part of this
        // box and reaches half its width beyond it.
        path.translate(-origin);
        auto *shape = new Sprite(parent);
        place(shape, transformOf(e), origin);
        Graphics &g = shape->graphics();
        const bool isLine = e.tagName() == QLatin1String("line") || e.tagName() == QLatin1String("polyline");
        const QBrush fill = isLine ? QBrush(Qt::NoBrush) : brushFor(style.fill, style.fillOpacity);
        const QBrush stroke = brushFor(style.stroke, style.strokeOpacity);
        // lineStyle() takes one colour, so a gradient stroke gives no outline. Pen and brush must
        // be set before drawPath(), which stores the shape with the settings of that moment.
        if (stroke.style() == Qt::SolidPattern)
            g.lineStyle(style.strokeWidth, stroke.color().rgb() & 0xFFFFFF, stroke.color().alphaF());
        else
            g.lineStyle(-1);
        g.beginBrushFill(fill);
        g.drawPath(path);
        g.endFill();
        finish(shape, e, true);
    }

    void buildText(const QDomElement &e, DisplayObject *parent, const Style &style)
    {
        auto attr = [&](const char *key) { return e.attribute(QLatin1String(key)); };
        auto flag = [&](const char *key) { return attr(key) == QLatin1String("true"); };

        // Each run of plain text and each tspan becomes a line of its own: "A", a tspan "B" and
        // "C" give three lines. Whitespace between tspans is dropped, and other child elements are
        // ignored.
        QStringList lines;
        QString run;
        for (QDomNode n = e.firstChild(); !n.isNull(); n = n.nextSibling()) {
            if (n.isText()) {
                run += n.toText().data();
            } else if (n.isElement() && n.toElement().tagName() == QLatin1String("tspan")) {
                if (!run.trimmed().isEmpty())
                    lines << run.trimmed();
                run.clear();
                lines << n.toElement().text();
            }
        }
        if (!run.trimmed().isEmpty())
            lines << run.trimmed();
        const QString content = lines.join(QLatin1Char('\n'));

        TextFormat format;
        format.font = style.fontFamily.split(QLatin1Char(',')).first().trimmed().remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
        format.size = style.fontSize;
        const QBrush fill = brushFor(style.fill, style.fillOpacity);
        // The format holds one solid colour, so a gradient, an unreadable colour or none gives
        // black.
        format.color = fill.style() == Qt::SolidPattern ? fill.color() : QColor(Qt::black);
        // Numeric weights from 600 up count as bold; words other than "bold" read as 0 and do not.
        format.bold = style.fontWeight == QLatin1String("bold") || number(style.fontWeight) >= 600;
        format.italic = style.fontStyle == QLatin1String("italic");
        format.underline = style.textDecoration.contains(QLatin1String("underline"));
        if (style.letterSpacing != 0)
            format.letterSpacing = style.letterSpacing;
        const QString anchor = style.textAnchor;
        format.align = anchor == QLatin1String("middle") ? Qt::AlignHCenter
                                                         : anchor == QLatin1String("end") ? Qt::AlignRight : Qt::AlignLeft;

        auto *field = new TextField(parent);
        field->setDefaultTextFormat(format);
        field->setWordWrap(flag("data-wrap"));
        // The parser has already resolved entities, so HTML tags have to be escaped in the asset
        // to arrive here as text; unescaped ones would be child elements, which the loop above
        // passes over.
        if (flag("data-html"))
            field->setHtmlText(content);
        else
            field->setText(content);

        QFont font(format.font);
        font.setPixelSize(qMax(1, qRound(style.fontSize)));
        const QFontMetricsF fm(font);
        // Without given sizes the box is the measured text plus 4 units, a margin of 2 on each
        // side, so the text has to be set before this. An empty field still gets the height of one
        // line.
        const qreal w = attr("data-width").isEmpty() ? field->textWidth() + 4 : number(attr("data-width"));
        const qreal h = attr("data-height").isEmpty() ? qMax(field->textHeight(), fm.height()) + 4 : number(attr("data-height"));
        const qreal x = number(attr("x"));
        const qreal y = number(attr("y"));
        // The anchor is a point on the text, not on the box, so the margin is taken out again.
        // With x = 100 and w = 54, start gives 98, middle 73 and end 48, whose right edge lies at
        // 102.
        const qreal left = anchor == QLatin1String("middle") ? x - w / 2 : anchor == QLatin1String("end") ? x - w + 2 : x - 2;
        // SVG's y is the baseline while the field is placed by its top: y = 40 with an ascent of
        // 15 gives 23.
        const qreal top = y - fm.ascent() - 2;
        field->setBoxSize(w, h);
        place(field, transformOf(e), QPointF(left, top));

        if (flag("data-input")) {
            field->setInput(true);
            if (e.hasAttribute(QStringLiteral("data-restrict")))
                field->setRestrict(attr("data-restrict"));
            field->setMaxChars(qRound(number(attr("data-maxchars"))));
            field->setDisplayAsPassword(flag("data-password"));
        }
        const QString autoSize = attr("data-autosize");
        if (autoSize == QLatin1String("left"))
            field->setAutoSize(TextField::AutoSize::Left);
        else if (autoSize == QLatin1String("center"))
            field->setAutoSize(TextField::AutoSize::Center);
        else if (autoSize == QLatin1String("right"))
            field->setAutoSize(TextField::AutoSize::Right);
        finish(field, e, false);
    }

    void buildImage(const QDomElement &e, DisplayObject *parent)
    {
        // The plain attribute is tried first, then the older xlink form by namespace, then by its
        // literal prefix, which is how it is stored when the document is parsed without namespace
        // processing.
        QString href = e.attribute(QStringLiteral("href"));
        if (href.isEmpty())
            href = e.attributeNS(QStringLiteral("http://www.w3.org/1999/xlink"), QStringLiteral("href"));
        if (href.isEmpty())
            href = e.attribute(QStringLiteral("xlink:href"));
        auto *bitmap = new Bitmap(parent);
        // Only files beside the symbol: an asset never reaches outside its folder.
        const QString file = QDir(m_base).filePath(QFileInfo(href).fileName());
        // A picture that fails to load still leaves an empty bitmap in the tree, placed and named
        // like the others.
        if (href.isEmpty() || !bitmap->load(file))
            DebugLog::write(QStringLiteral("Layout asset \"%1\": picture \"%2\" not loaded").arg(m_name, href));
        const qreal x = number(e.attribute(QStringLiteral("x")));
        const qreal y = number(e.attribute(QStringLiteral("y")));
        place(bitmap, transformOf(e), QPointF(x, y));
        const qreal w = number(e.attribute(QStringLiteral("width")));
        const qreal h = number(e.attribute(QStringLiteral("height")));
        // The width and height are sizes in units and become factors: a picture 200 pixels wide
        // with width 100 gets 0.5, multiplied onto the scale that place() left, hence the order.
        // Each axis is stretched on its own. A null image is left out because its zero size would
        // be the divisor.
        if (!bitmap->image().isNull() && w > 0 && h > 0) {
            bitmap->setScaleX(bitmap->scaleX() * w / bitmap->image().width());
            bitmap->setScaleY(bitmap->scaleY() * h / bitmap->image().height());
        }
        finish(bitmap, e, true);
    }

    QString m_name;
    QString m_base;
    QHash<QString, QGradient> m_gradients;
};

} // namespace

QString LayoutAsset::folder()
{
    const QString env = qEnvironmentVariable("CORVANE_LAYOUT_DIR");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return AppPaths::applicationFile(QStringLiteral("layout"));
}

QString LayoutAsset::fileFor(const QString &name)
{
    return QDir(folder()).filePath(name + QStringLiteral(".svg"));
}

// Builds from bytes already in memory. baseFolder is where pictures are looked for; empty means
// the layout folder. False comes back for a null root or unusable SVG, and in the latter case an
// unnamed root has already received the name.
bool LayoutAsset::buildFromData(Sprite *root, const QByteArray &svg, const QString &name,
                                const QString &baseFolder)
{
    if (!root)
        return false;
    // A screen made on its symbol carries the symbol's name, so it can be found by it.
    if (root->objectName().isEmpty())
        root->setObjectName(name);
    Builder builder(name, baseFolder.isEmpty() ? folder() : baseFolder);
    return builder.build(root, svg);
}

bool LayoutAsset::build(Sprite *root, const QString &name)
{
    static const QRegularExpression safeName(QStringLiteral("^[A-Za-z0-9_]+$"));
    // The name becomes a file name, so dots and path separators are refused: "row_2" passes,
    // "../row" does not.
    if (!safeName.match(name).hasMatch()) {
        DebugLog::write(QStringLiteral("Layout asset name \"%1\" is not a symbol name").arg(name));
        return false;
    }
    const QString path = fileFor(name);
    // The application folder is read-only: each symbol file is read once per run (lists build
    // many rows from one symbol).
    static QHash<QString, QByteArray> files;
    auto cached = files.constFind(path);
    if (cached == files.constEnd()) {
        QFile file(path);
        // A failed open is not cached, so the next call tries again.
        if (!file.open(QIODevice::ReadOnly)) {
            DebugLog::write(QStringLiteral("Layout asset \"%1\" not found: %2").arg(name, path));
            return false;
        }
        cached = files.insert(path, file.readAll());
    }
    return buildFromData(root, *cached, name, folder());
}

// Returns the sprite even when build() fails: it is then empty but named, and build() has logged
// why. Callers never get null.
Sprite *LayoutAsset::create(const QString &name, DisplayObject *parent)
{
    auto *root = new Sprite(parent);
    root->setObjectName(name);
    build(root, name);
    return root;
}
