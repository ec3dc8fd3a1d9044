// The button sound: played once at start-up and by screens that sound a button press.
#pragma once

#include "SoundPlayer.h"

class Sfx_btn : public SoundPlayer
{
    Q_OBJECT
public:
    explicit Sfx_btn(QObject *parent = nullptr) : SoundPlayer(QStringLiteral("Sfx_btn"), parent) {}
};
