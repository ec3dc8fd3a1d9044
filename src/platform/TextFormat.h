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
