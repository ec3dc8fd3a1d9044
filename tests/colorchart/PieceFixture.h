// Shared helpers of the chart-piece suites: the real number colours of the menu data file,
// people built on a fixed day, and reading a part's text and tint back.
#pragma once

#include "PersonFixture.h"

#include "AppPaths.h"
#include "DisplayObject.h"
#include "GlobalVarContainer.h"
#include "GlobalVarContainerParsers.h"
#include "TextField.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTest>
#include <optional>

namespace PieceFixture {

// Loads NUMBER_COLORS from the application folder's menu file, as the start-up does.
inline bool loadNumberColors()
{
    QFile file(AppPaths::dataFile(QStringLiteral("xml/menu.xml")));
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return false;
    GlobalVarContainerParsers::ParseMenu(doc);
    return GlobalVarContainer::NUMBER_COLORS.size() > 9;
}

// The colour of entry n of NUMBER_COLORS, read from the list itself.
inline QColor entry(int n)
{
    QString text = GlobalVarContainer::NUMBER_COLORS.at(n);
    return QColor(text.replace(QStringLiteral("0x"), QStringLiteral("#")));
}

// A part's text, or "<missing>" when the piece has no such text part.
inline QString textOf(const DisplayObject *piece, const QString &path)
{
    const DisplayObject *p = piece ? piece->findPart(path) : nullptr;
    const auto *t = qobject_cast<const TextField *>(p);
    return t ? t->text() : QStringLiteral("<missing>");
}

// A part's tint as "#rrggbb" (with "@opacity" when not 1), "none" when untinted, "<missing>"
// when there is no such part.
inline QString tintOf(const DisplayObject *p)
{
    if (!p)
        return QStringLiteral("<missing>");
    const std::optional<QColor> c = p->tint();
    if (!c)
        return QStringLiteral("none");
    QString s = c->name();
    if (!qFuzzyCompare(p->alpha(), 1.0))
        s += QStringLiteral("@") + QString::number(p->alpha());
    return s;
}

inline QString tintOf(const DisplayObject *piece, const QString &path)
{
    return tintOf(piece ? piece->findPart(path) : nullptr);
}

inline QString colourName(int n)
{
    return entry(n).name();
}

// The colour chart's two worked people: a master life path, and a missing middle name with a
// long last name.
inline PersonRecord amy()
{
    return PersonFixture::record("Amy", "Lynn", "Carter", "11/29/1987", "Amy", "", "Brooks");
}

inline PersonRecord maxi()
{
    return PersonFixture::record("Maximiliano", "", "De La Cruz Featherstone", "07/14/1995", "Max", "Oliver", "Stone");
}

// The colour chart's pictures: gallery/colorchart/ in the build folder.
inline QString colorChartFolder()
{
    return QDir(qEnvironmentVariable("CORVANE_BUILD_DIR", QDir::currentPath())).filePath("gallery/colorchart");
}

} // namespace PieceFixture
