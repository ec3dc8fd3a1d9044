#!/usr/bin/env python3
"""Writes the two short interface sounds, assets/sounds/Sfx_btn.wav and Sfx_tap.wav.

Both are soft clicks: a short sine burst with a slight downward pitch glide, a 2 ms attack and an
exponential decay, 16-bit mono PCM at 44.1 kHz. Run it again after changing a parameter here;
the generated files are committed so the build needs nothing but the WAV files.
"""
import math
import os
import struct
import wave

RATE = 44100


def click(path, start_hz, end_hz, length_s, decay_s, volume):
    frames = int(RATE * length_s)
    attack = int(RATE * 0.002)
    phase = 0.0
    out = bytearray()
    for i in range(frames):
        t = i / RATE
        freq = start_hz + (end_hz - start_hz) * (i / frames)
        phase += 2 * math.pi * freq / RATE
        env = math.exp(-t / decay_s)
        if i < attack:
            env *= i / attack
        # A quiet second partial makes the click rounder than a bare sine.
        sample = math.sin(phase) + 0.25 * math.sin(2 * phase)
        value = int(max(-1.0, min(1.0, sample * env * volume / 1.25)) * 32767)
        out += struct.pack('<h', value)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(out))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.join(here, '..', 'assets', 'sounds')
    os.makedirs(folder, exist_ok=True)
    # The button sound: a slightly longer, lower click.
    click(os.path.join(folder, 'Sfx_btn.wav'), 1400, 900, 0.09, 0.018, 0.6)
    # The tap sound: a brighter, shorter tick.
    click(os.path.join(folder, 'Sfx_tap.wav'), 2200, 1600, 0.05, 0.009, 0.5)


if __name__ == '__main__':
    main()
