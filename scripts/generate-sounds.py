#!/usr/bin/env python3
"""Writes the game's placeholder sounds into Content/Audio: short soft tones and one calm
music loop, 16-bit mono WAV at 22050 Hz. Run it again after changing a sound."""
import math
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "Content" / "Audio"


def envelope(i, count, attack, release):
    a = int(attack * RATE)
    r = int(release * RATE)
    if a and i < a:
        return i / a
    if r and i > count - r:
        return max(0.0, (count - i) / r)
    return 1.0


def tone(freqs, seconds, volume, attack=0.005, release=0.05, sweep=0.0):
    count = int(seconds * RATE)
    samples = []
    for i in range(count):
        t = i / RATE
        value = 0.0
        for f in freqs:
            value += math.sin(2 * math.pi * (f * t + 0.5 * sweep * t * t))
        samples.append(volume * envelope(i, count, attack, release) * value / len(freqs))
    return samples


def whoosh(seconds, volume):
    # Filtered noise from a fixed linear congruential generator, so the file repeats exactly.
    count = int(seconds * RATE)
    state, low, samples = 12345, 0.0, []
    for i in range(count):
        state = (1103515245 * state + 12345) & 0x7FFFFFFF
        noise = state / 0x3FFFFFFF - 1.0
        low += 0.08 * (noise - low)
        shape = math.sin(math.pi * i / count)
        samples.append(volume * shape * low * 3.0)
    return samples


def music(seconds, volume):
    # A calm four-chord loop of soft sine pads; each chord fades in and out, so the loop is seamless.
    chords = [(220.0, 277.18, 329.63), (196.0, 246.94, 293.66), (174.61, 220.0, 261.63), (196.0, 246.94, 329.63)]
    count = int(seconds * RATE)
    per = count // len(chords)
    samples = []
    for i in range(count):
        chord = chords[min(i // per, len(chords) - 1)]
        local = (i % per) / per
        shape = math.sin(math.pi * local) ** 0.5
        t = i / RATE
        value = sum(math.sin(2 * math.pi * f * t) for f in chord) / len(chord)
        samples.append(volume * shape * value)
    return samples


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


write("Click.wav", tone([880.0], 0.06, 0.25, 0.002, 0.04))
write("Chime.wav", tone([523.25, 659.25, 783.99], 0.6, 0.25, 0.01, 0.4, sweep=40.0))
write("Loss.wav", tone([196.0, 233.08], 0.7, 0.25, 0.02, 0.4, sweep=-30.0))
write("Whoosh.wav", whoosh(0.45, 0.3))
write("HomeMusic.wav", music(8.0, 0.2))
# The board's sounds.
write("PickUp.wav", tone([987.77, 1318.51], 0.18, 0.22, 0.003, 0.12, sweep=600.0))
write("Booster.wav", tone([440.0, 660.0], 0.35, 0.22, 0.01, 0.2, sweep=900.0))
write("Teleport.wav", tone([330.0, 495.0], 0.4, 0.2, 0.02, 0.25, sweep=1200.0))
write("Stop.wav", tone([130.81], 0.12, 0.3, 0.002, 0.09, sweep=-200.0))
write("Hatch.wav", tone([174.61, 261.63], 0.25, 0.22, 0.004, 0.15, sweep=-120.0))
write("BotDestroyed.wav", tone([392.0, 261.63], 0.3, 0.22, 0.005, 0.2, sweep=-500.0))
write("Move.wav", tone([110.0, 220.0, 330.0], 1.0, 0.18, 0.03, 0.25, sweep=8.0))
write("Spend.wav", tone([1318.5, 1975.5], 0.18, 0.22, 0.002, 0.12))
write("Multiplier.wav", tone([659.25, 987.77, 1318.5], 0.5, 0.22, 0.01, 0.3, sweep=120.0))
# The win streak ladder: a light rising tick for each step the token climbs.
write("Step.wav", tone([659.25, 987.77], 0.16, 0.2, 0.003, 0.11, sweep=700.0))
# The season pass: a claimed cell and a level reached.
write("SeasonClaim.wav", tone([1046.5, 1568.0], 0.22, 0.2, 0.003, 0.15, sweep=300.0))
write("SeasonLevelUp.wav", tone([587.33, 739.99, 880.0], 0.55, 0.22, 0.01, 0.35, sweep=80.0))
# The season pass's level bar filling: a soft rising glide.
write("SeasonFill.wav", tone([440.0, 659.25], 0.4, 0.12, 0.05, 0.2, sweep=400.0))
