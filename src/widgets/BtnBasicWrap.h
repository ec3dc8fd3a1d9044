// The text button whose label wraps (the about page's entries), on the layout asset
// Btn_BasicWrap. It behaves exactly as BtnBasic; see BasicButton.
#pragma once

#include "BasicButton.h"

class BtnBasicWrap : public BasicButton
{
    Q_OBJECT
public:
    explicit BtnBasicWrap(const QString &label, quint32 color = 0, int style = 1,
                          qreal fontSize = 16, bool bigHit = false, DisplayObject *parent = nullptr);
};
