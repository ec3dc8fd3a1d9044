// Character and paragraph settings of a text field: font, pixel size, colour, weight, style,
// underline, alignment and letter spacing. Unset members leave the field's own setting alone.
#pragma once

#include <QColor>
#include <QString>
#include <optional>

struct TextFormat
{
    QString font;
    std::optional<qreal> size; // pixels
    std::optional<QColor> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<Qt::Alignment> align; // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight
    std::optional<qreal> letterSpacing; // pixels between letters

    // Colour given as 0xRRGGBB, the usual form in layouts and tables.
    static QColor rgb(quint32 color) { return QColor(QRgb(0xFF000000u | (color & 0xFFFFFF))); }

    // Chained settings: TextFormat().withSize(26).withColor(0xFFFFFF).
    TextFormat withFont(const QString &family) const { TextFormat f = *this; f.font = family; return f; }
    TextFormat withSize(qreal px) const { TextFormat f = *this; f.size = px; return f; }
    TextFormat withColor(quint32 color) const { TextFormat f = *this; f.color = rgb(color); return f; }
    TextFormat withBold(bool on = true) const { TextFormat f = *this; f.bold = on; return f; }
    TextFormat withItalic(bool on = true) const { TextFormat f = *this; f.italic = on; return f; }
    TextFormat withAlign(Qt::Alignment a) const { TextFormat f = *this; f.align = a; return f; }
    TextFormat withLetterSpacing(qreal px) const { TextFormat f = *this; f.letterSpacing = px; return f; }

    // The members that `other` sets replace those of this format.
    void merge(const TextFormat &other)
    {
        if (!other.font.isEmpty())
            font = other.font;
        if (other.size)
            size = other.size;
        if (other.color)
            color = other.color;
        if (other.bold)
            bold = other.bold;
        if (other.italic)
            italic = other.italic;
        if (other.underline)
            underline = other.underline;
        if (other.align)
            align = other.align;
        if (other.letterSpacing)
            letterSpacing = other.letterSpacing;
    }
};
