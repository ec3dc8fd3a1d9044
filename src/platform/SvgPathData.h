// Reads the path data of layout assets (the "d" attribute of an SVG path, and the points of
// polylines and polygons) into a painter path.
#pragma once

#include <QPainterPath>
#include <QString>

namespace SvgPathData {

// All commands, absolute and relative: M L H V C S Q T A Z. False on malformed data; `path`
// then holds what was read before the fault.
bool parse(const QString &d, QPainterPath &path);

// "x1,y1 x2,y2 ..." of polyline and polygon elements.
bool parsePoints(const QString &points, QPolygonF &polygon);

} // namespace SvgPathData
