/*
 * Shows a number on a coloured square that acts as a single button; each setter stores its value
 * and then updates the matching layout part.
 */
#include "NumberSquare.h"

#include "GlobalDisplayUtilities.h"
#include "LayoutAsset.h"
#include "TextField.h"

NumberSquare::NumberSquare(DisplayObject *parent) : Sprite(parent)
{
    LayoutAsset::build(this, QStringLiteral("NumberSquare"));
    setObjectName(QStringLiteral("NumberSquare"));
    // The square takes the tap, not its parts.
    setMouseChildren(false);
    setButtonMode(true);
}

void NumberSquare::SetNumber(int n)
{
    // Stored first, so num is right even when the layout has no title_txt.
    num = n;
    if (TextField *t = textPart(QStringLiteral("title_txt"))) {
        t->setAutoSize(TextField::AutoSize::Center);
        t->setText(QString::number(n));
    }
}

void NumberSquare::SetColor(quint32 color)
{
    m_color = color;
    GlobalUtilities::ChangeColor(findPart(QStringLiteral("back")), color);
}
