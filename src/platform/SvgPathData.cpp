/*
 * Turns SVG path strings and point lists into Qt geometry in one pass, with no separate token
 * list: a cursor over the string hands out commands, numbers and flags, and parse() draws each
 * segment as soon as its arguments are read. Between segments parse() carries the current point,
 * the start of the subpath, the last control point and the previous command, because relative,
 * closing and smooth commands depend on them. Elliptical arcs are worked out here and added as
 * cubic curves. Both parsers append to the caller's object and do not clear it first.
 */
#include "SvgPathData.h"

#include <QtMath>
#include <vector>

namespace {

// Forward cursor over the string. The reading methods skip white space and commas first, so
// callers never handle separators themselves.
class Reader
{
public:
    explicit Reader(const QString &s) : m_s(s) {}

    void skipSeparators()
    {
        while (m_i < m_s.size() && (m_s.at(m_i).isSpace() || m_s.at(m_i) == QLatin1Char(',')))
            ++m_i;
    }
    bool atEnd()
    {
        skipSeparators();
        return m_i >= m_s.size();
    }
    bool atNumber()
    {
        skipSeparators();
        if (m_i >= m_s.size())
            return false;
        const QChar c = m_s.at(m_i);
        return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.');
    }
    // Does no bounds check of its own: call it only after atEnd() has returned false, as the loop
    // in parse() does.
    QChar command()
    {
        skipSeparators();
        return m_s.at(m_i++);
    }
    // Takes the longest run that forms a number, so separators may be missing: "10-5" reads as 10
    // and -5, and "1.5.5" as 1.5 and .5, because a second dot ends the number.
    bool number(qreal &out)
    {
        skipSeparators();
        const int start = m_i;
        if (m_i < m_s.size() && (m_s.at(m_i) == QLatin1Char('-') || m_s.at(m_i) == QLatin1Char('+')))
            ++m_i;
        bool dot = false;
        bool digits = false;
        while (m_i < m_s.size()) {
            const QChar c = m_s.at(m_i);
            if (c.isDigit()) {
                digits = true;
                ++m_i;
            } else if (c == QLatin1Char('.') && !dot) {
                dot = true;
                ++m_i;
            } else {
                break;
            }
        }
        // The exponent is taken only if a digit follows the "e" and its optional sign. Otherwise
        // the cursor stays on the "e", which is then read as the next item.
        if (digits && m_i < m_s.size() && (m_s.at(m_i) == QLatin1Char('e') || m_s.at(m_i) == QLatin1Char('E'))) {
            int j = m_i + 1;
            if (j < m_s.size() && (m_s.at(j) == QLatin1Char('-') || m_s.at(j) == QLatin1Char('+')))
                ++j;
            if (j < m_s.size() && m_s.at(j).isDigit()) {
                m_i = j;
                while (m_i < m_s.size() && m_s.at(m_i).isDigit())
                    ++m_i;
            }
        }
        if (!digits)
            return false;
        bool ok = false;
        out = m_s.mid(start, m_i - start).toDouble(&ok);
        return ok;
    }
    // Arc flags may be written without separators ("a5 5 0 011 1").
    bool flag(bool &out)
    {
        skipSeparators();
        if (m_i >= m_s.size())
            return false;
        const QChar c = m_s.at(m_i);
        if (c != QLatin1Char('0') && c != QLatin1Char('1'))
            return false;
        out = c == QLatin1Char('1');
        ++m_i;
        return true;
    }

private:
    // A reference, not a copy: the string must outlive the reader.
    const QString &m_s;
    int m_i = 0;
};

// Endpoint arc of the SVG path grammar, turned into cubic curves.
void arcTo(QPainterPath &path, QPointF from, qreal rx, qreal ry, qreal xRotation, bool largeArc,
           bool sweep, QPointF to)
{
    // With equal end points the centre of the ellipse is not determined, so nothing is drawn. A
    // zero radius would divide by zero further down and becomes a straight line.
    if (from == to)
        return;
    rx = qAbs(rx);
    ry = qAbs(ry);
    if (rx == 0 || ry == 0) {
        path.lineTo(to);
        return;
    }
    const qreal phi = qDegreesToRadians(xRotation);
    const qreal cosPhi = qCos(phi), sinPhi = qSin(phi);
    const qreal dx = (from.x() - to.x()) / 2, dy = (from.y() - to.y()) / 2;
    // Half the chord, rotated into the ellipse's own axes. The centre is found in that frame and
    // turned back for cx and cy.
    const qreal x1 = cosPhi * dx + sinPhi * dy;
    const qreal y1 = -sinPhi * dx + cosPhi * dy;
    const qreal lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    // Radii too small to span the two points grow in proportion until they just fit. From (0,0) to
    // (4,0) with both radii 1, x1 is -2 and lambda is 4, so both radii become 2.
    if (lambda > 1) {
        rx *= qSqrt(lambda);
        ry *= qSqrt(lambda);
    }
    const qreal num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const qreal den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    // After the radii have been enlarged the numerator is zero in theory and may come out slightly
    // negative through rounding. The clamp keeps the square root from giving NaN.
    qreal coef = den > 0 ? qSqrt(qMax<qreal>(0, num / den)) : 0;
    // Two ellipses of this size pass through both points. The sign picks the centre that matches
    // the two flags.
    if (largeArc == sweep)
        coef = -coef;
    const qreal cx1 = coef * rx * y1 / ry;
    const qreal cy1 = -coef * ry * x1 / rx;
    const qreal cx = cosPhi * cx1 - sinPhi * cy1 + (from.x() + to.x()) / 2;
    const qreal cy = sinPhi * cx1 + cosPhi * cy1 + (from.y() + to.y()) / 2;
    // Signed angle from the first vector to the second, between -pi and pi.
    auto angle = [](qreal ux, qreal uy, qreal vx, qreal vy) {
        return qAtan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const qreal theta1 = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
    qreal dtheta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
    // Forces the direction that the sweep flag asks for by going the other way round: 90 degrees
    // with sweep off becomes -270.
    if (!sweep && dtheta > 0)
        dtheta -= 2 * M_PI;
    else if (sweep && dtheta < 0)
        dtheta += 2 * M_PI;
    // No piece spans more than a quarter turn, which keeps the cubic approximation close. An arc
    // of 200 degrees becomes three pieces of about 67 degrees each.
    const int segments = qMax(1, qCeil(qAbs(dtheta) / (M_PI / 2)));
    const qreal step = dtheta / segments;
    // Length of the control arms relative to the derivative at each end, the usual factor for a
    // cubic that follows an arc. It takes the sign of step, so it also fits arcs that run
    // backwards.
    const qreal k = 4.0 / 3.0 * qTan(step / 4);
    auto point = [&](qreal t) {
        return QPointF(cx + rx * qCos(t) * cosPhi - ry * qSin(t) * sinPhi,
                       cy + rx * qCos(t) * sinPhi + ry * qSin(t) * cosPhi);
    };
    auto derivative = [&](qreal t) {
        return QPointF(-rx * qSin(t) * cosPhi - ry * qCos(t) * sinPhi,
                       -rx * qSin(t) * sinPhi + ry * qCos(t) * cosPhi);
    };
    qreal t = theta1;
    for (int i = 0; i < segments; ++i) {
        const qreal t2 = t + step;
        const QPointF p1 = point(t), p2 = point(t2);
        // The last piece ends on the given end point itself, so rounding leaves no gap before the
        // next segment.
        path.cubicTo(p1 + k * derivative(t), p2 - k * derivative(t2), i == segments - 1 ? to : p2);
        t = t2;
    }
}

} // namespace

namespace SvgPathData {

bool parse(const QString &d, QPainterPath &path)
{
    Reader r(d);
    QPointF current, start, lastControl;
    QChar previous;
    QChar cmd;
    // Each turn handles one command with one set of arguments. When a number comes where a command
    // could stand, cmd keeps its value and the command repeats: "L1 1 2 2" draws two lines.
    while (!r.atEnd()) {
        if (!r.atNumber())
            cmd = r.command();
        else if (cmd.isNull() || cmd.toUpper() == QLatin1Char('Z'))
            return false; // numbers before the first command, or after a close
        else if (cmd == QLatin1Char('M'))
            cmd = QLatin1Char('L'); // further pairs after a move are lines
        else if (cmd == QLatin1Char('m'))
            cmd = QLatin1Char('l');
        const bool rel = cmd.isLower();
        // Added to coordinate pairs below: the current point for lower-case commands, the origin
        // for absolute ones.
        const QPointF base = rel ? current : QPointF();
        qreal a, b, c, e, f, g;
        switch (cmd.toUpper().unicode()) {
        case 'M':
            if (!r.number(a) || !r.number(b))
                return false;
            current = start = base + QPointF(a, b);
            path.moveTo(current);
            break;
        case 'L':
            if (!r.number(a) || !r.number(b))
                return false;
            current = base + QPointF(a, b);
            path.lineTo(current);
            break;
        case 'H':
            if (!r.number(a))
                return false;
            current.setX(rel ? current.x() + a : a);
            path.lineTo(current);
            break;
        case 'V':
            if (!r.number(a))
                return false;
            current.setY(rel ? current.y() + a : a);
            path.lineTo(current);
            break;
        case 'C':
            if (!r.number(a) || !r.number(b) || !r.number(c) || !r.number(e) || !r.number(f) || !r.number(g))
                return false;
            lastControl = base + QPointF(c, e);
            current = base + QPointF(f, g);
            path.cubicTo(base + QPointF(a, b), lastControl, current);
            break;
        case 'S': {
            if (!r.number(c) || !r.number(e) || !r.number(f) || !r.number(g))
                return false;
            const QChar p = previous.toUpper();
            // A smooth curve mirrors the previous control point about the current point: with
            // current (10,0) and control (8,3) it starts towards (12,-3). After anything but C or
            // S the current point itself is used. This must be computed before lastControl and
            // current are overwritten.
            const QPointF first = (p == QLatin1Char('C') || p == QLatin1Char('S')) ? 2 * current - lastControl : current;
            lastControl = base + QPointF(c, e);
            current = base + QPointF(f, g);
            path.cubicTo(first, lastControl, current);
            break;
        }
        case 'Q':
            if (!r.number(a) || !r.number(b) || !r.number(c) || !r.number(e))
                return false;
            lastControl = base + QPointF(a, b);
            current = base + QPointF(c, e);
            path.quadTo(lastControl, current);
            break;
        case 'T': {
            if (!r.number(a) || !r.number(b))
                return false;
            const QChar p = previous.toUpper();
            // The mirrored point is stored as the new control point, so a chain of T commands
            // keeps reflecting from one to the next.
            lastControl = (p == QLatin1Char('Q') || p == QLatin1Char('T')) ? 2 * current - lastControl : current;
            current = base + QPointF(a, b);
            path.quadTo(lastControl, current);
            break;
        }
        case 'A': {
            bool large = false, sweep = false;
            if (!r.number(a) || !r.number(b) || !r.number(c) || !r.flag(large) || !r.flag(sweep)
                || !r.number(f) || !r.number(g))
                return false;
            const QPointF to = base + QPointF(f, g);
            arcTo(path, current, a, b, c, large, sweep, to);
            current = to;
            break;
        }
        case 'Z':
            path.closeSubpath();
            // Drawing goes on from the start of the closed subpath, so a relative command after Z
            // is measured from there.
            current = start;
            break;
        default:
            return false;
        }
        // Lets S and T tell whether lastControl belongs to a curve of their own kind.
        previous = cmd;
    }
    return true;
}

// Reads strictly in pairs: an odd count of numbers returns false, with the complete pairs before
// it already in the polygon.
bool parsePoints(const QString &points, QPolygonF &polygon)
{
    Reader r(points);
    while (!r.atEnd()) {
        qreal x, y;
        if (!r.number(x) || !r.number(y))
            return false;
        polygon << QPointF(x, y);
    }
    return true;
}

} // namespace SvgPathData
