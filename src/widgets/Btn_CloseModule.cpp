/*
 * Builds the button from its asset and makes it one single pointer target.
 */
#include "Btn_CloseModule.h"

#include "LayoutAsset.h"

Btn_CloseModule::Btn_CloseModule(DisplayObject *parent)
    : Sprite(parent)
{
    setObjectName(QStringLiteral("Btn_CloseModule"));
    LayoutAsset::build(this, QStringLiteral("Btn_CloseModule"));
    setMouseChildren(false);
    setButtonMode(true);
}
