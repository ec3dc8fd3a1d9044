// The close button of header bars (reading screens, information pages, account settings) on its
// layout asset Btn_CloseModule. It only shows the hand cursor: owners listen for its click.
#pragma once

#include "Sprite.h"

class Btn_CloseModule : public Sprite
{
    Q_OBJECT
public:
    explicit Btn_CloseModule(DisplayObject *parent = nullptr);
};
