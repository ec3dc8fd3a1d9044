// The text button of the shell's screens ("Add User", "Cancel", "tap to close", list rows), on
// the layout asset Btn_Basic. See BasicButton for what it does.
#pragma once

#include "BasicButton.h"

class BtnBasic : public BasicButton
{
    Q_OBJECT
public:
    // `label` is HTML; `style` is the frame of the asset; `bigHit` adds 20 units of hit height.
    explicit BtnBasic(const QString &label, quint32 color = 0, int style = 1, qreal fontSize = 16,
                      bool bigHit = false, DisplayObject *parent = nullptr);
};
