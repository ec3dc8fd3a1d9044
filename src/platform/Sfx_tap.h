// The tap sound: played when a reading screen or page is closed.
#pragma once

#include "SoundPlayer.h"

class Sfx_tap : public SoundPlayer
{
    Q_OBJECT
public:
    explicit Sfx_tap(QObject *parent = nullptr) : SoundPlayer(QStringLiteral("Sfx_tap"), parent) {}
};
