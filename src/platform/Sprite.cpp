/*
 * Hands painting to Graphics, whose callback is wired to contentChanged().
 */
#include "Sprite.h"

Sprite::Sprite(DisplayObject *parent)
    : DisplayObject(parent), m_graphics([this] { contentChanged(); })
{
}

void Sprite::paintContent(QPainter *painter)
{
    m_graphics.paint(painter);
}
