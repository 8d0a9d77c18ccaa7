#!/usr/bin/env python3
"""Writes Korvi's two sounds into the folder given on the command line:
2.wav, the soft click of a menu choice, and 4.wav, the little tune of a won game.
Both are 16-bit mono PCM at 22050 Hz. Only the standard library is used, so the
build needs nothing beyond Python itself."""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 22050
PEAK = 32767


def click():
    """About 40 ms: a quick tick with a soft body, like a well-oiled switch."""
    length = int(RATE * 0.040)
    seed = 12345
    samples = []
    for n in range(length):
        t = n / RATE
        # A fixed pseudo-random sequence gives the tick a touch of texture and the
        # same file on every build.
        seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
        noise = seed / 0x3FFFFFFF - 1.0
        attack = min(1.0, t / 0.0015)
        body = math.sin(2 * math.pi * 1400 * t) * math.exp(-t / 0.007)
        tick = noise * math.exp(-t / 0.0015)
        fade = min(1.0, (length - n) / (RATE * 0.004))
        samples.append(0.35 * attack * fade * (0.8 * body + 0.25 * tick))
    return samples


def note(frequency, duration, total):
    """One bell-like note: a fast attack, a gentle decay, and a short release."""
    length = int(RATE * total)
    out = []
    for n in range(length):
        t = n / RATE
        attack = min(1.0, t / 0.008)
        decay = 0.55 + 0.45 * math.exp(-t / 0.08)
        release = 1.0 if t < duration else math.exp(-(t - duration) / 0.05)
        tone = (math.sin(2 * math.pi * frequency * t)
                + 0.30 * math.sin(2 * math.pi * 2 * frequency * t)
                + 0.10 * math.sin(2 * math.pi * 3 * frequency * t))
        out.append(attack * decay * release * tone)
    return out


def win_tune():
    """About one second: a rising major arpeggio that lands on a held chord."""
    c5, e5, g5, c6 = 523.25, 659.25, 783.99, 1046.50
    # (start, frequency, held for, sounding for) in seconds
    score = [
        (0.00, c5, 0.10, 0.20),
        (0.12, e5, 0.10, 0.20),
        (0.24, g5, 0.10, 0.20),
        (0.36, c6, 0.45, 0.64),
        (0.36, g5, 0.45, 0.64),
        (0.36, e5, 0.45, 0.64),
    ]
    length = int(RATE * 1.0)
    mix = [0.0] * length
    for start, frequency, held, sounding in score:
        first = int(RATE * start)
        for i, value in enumerate(note(frequency, held, sounding)):
            if first + i < length:
                mix[first + i] += value
    loudest = max(abs(v) for v in mix)
    fade = int(RATE * 0.01)
    for i in range(fade):  # never end on a step
        mix[length - 1 - i] *= i / fade
    return [0.6 * v / loudest for v in mix]


def write(path, samples):
    frames = b"".join(struct.pack("<h", max(-PEAK, min(PEAK, round(v * PEAK)))) for v in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def check(path, shortest, longest):
    """Reads a file back, so a broken sound stops the build instead of the game."""
    with wave.open(str(path), "rb") as wav:
        if (wav.getnchannels(), wav.getsampwidth(), wav.getframerate(), wav.getcomptype()) != (1, 2, RATE, "NONE"):
            raise SystemExit(f"{path}: not 16-bit mono PCM at {RATE} Hz")
        seconds = wav.getnframes() / RATE
        if not shortest <= seconds <= longest:
            raise SystemExit(f"{path}: lasts {seconds:.3f} s")
        data = wav.readframes(wav.getnframes())
    values = struct.unpack(f"<{len(data) // 2}h", data)
    if max(abs(v) for v in values) < 1000:
        raise SystemExit(f"{path}: silent")


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: make_sounds.py OUTPUT_FOLDER")
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    write(folder / "2.wav", click())
    write(folder / "4.wav", win_tune())
    check(folder / "2.wav", 0.030, 0.060)
    check(folder / "4.wav", 0.700, 1.300)


if __name__ == "__main__":
    main()
