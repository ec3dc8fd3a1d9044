// Layout assets: one SVG symbol per file under layout/ in the application folder. A symbol
// becomes a tree of display objects: groups are sprites, shapes are sprites with their drawing,
// <text> elements are text fields at their box, <image> elements bitmaps. An element's id (or
// its data-name, where several parts share a name) is the part's name. A group whose children
// are frame1 ... frameN shows frame 1 at first.
//
// Text elements take their font, size, colour and alignment from the SVG (text-anchor) and
// these attributes: data-width / data-height (the box, default the text's own size),
// data-autosize (none, left, center, right), data-wrap, data-input, data-password,
// data-maxchars, data-restrict and data-html (the content is HTML rather than plain text).
#pragma once

#include <QString>

class DisplayObject;
class Sprite;

class LayoutAsset
{
public:
    LayoutAsset() = delete;

    // A new sprite holding the symbol, named after it. When the file is missing or cannot be
    // read, a debug-log line says why and the sprite is empty (so callers never get null).
    static Sprite *create(const QString &name, DisplayObject *parent = nullptr);

    // Adds the symbol's elements to `root` (a screen that is made on its asset). False, with a
    // debug-log line, when the symbol cannot be read; `root` then stays as it was.
    static bool build(Sprite *root, const QString &name);
    static bool buildFromData(Sprite *root, const QByteArray &svg, const QString &name,
                              const QString &baseFolder = QString());

    // Where the symbol is read from: CORVANE_LAYOUT_DIR, else layout/ in the application folder.
    static QString folder();
    static QString fileFor(const QString &name);
};
