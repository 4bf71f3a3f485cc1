"""Makes the eleven effect clips Audio/<name>.wav (44.1 kHz, 16-bit, mono), synthesised from
scratch and matched to one loudness."""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import output  # noqa: E402
import synth as s  # noqa: E402

BELL = ((1, 1.0), (2.76, 0.35), (5.4, 0.12))
MARIMBA = ((1, 1.0), (4, 0.25), (10, 0.05))


def note(freq, seconds, rate, partials=BELL):
    return s.osc(freq, seconds, partials=partials) * s.decay(seconds, rate)


def tap_unit():
    """A soft wooden knock as a tile lifts off."""
    body = s.osc(s.glide(760, 520, 0.09), partials=MARIMBA) * s.decay(0.09, 45)
    knock = s.lowpass(s.noise(0.09, 1), 2500) * s.decay(0.09, 160)
    return body + 0.5 * knock


def click():
    """A round bubble pop for buttons."""
    return s.osc(s.glide(500, 1300, 0.06, 0.6)) * s.decay(0.06, 60, attack=0.002)


def tap_endless():
    """A bright plink, higher and longer than the board tap."""
    return note(s.glide(1320, 1420, 0.16), 0.16, 28)


def match():
    """Three quick rising notes and a sparkle: three alike are gone."""
    out = np.zeros(s.samples(0.42))
    for i, freq in enumerate((1046.5, 1318.5, 1568.0)):
        s.place(out, note(freq, 0.3, 14), i * 0.055)
    s.place(out, 0.25 * note(3136.0, 0.2, 20), 0.17)
    return out


def hint():
    """A magic shimmer that rises: the auto-match booster at work."""
    seconds = 0.55
    t = s.times(seconds)
    sweep = s.glide(700, 2100, seconds, 0.8) * (1 + 0.015 * np.sin(2 * np.pi * 14 * t))
    shimmer = s.osc(sweep, partials=((1, 1.0), (2, 0.3), (3, 0.12))) * s.adsr(seconds, 0.05, 0.3)
    sparkles = np.zeros(len(t))
    for i, freq in enumerate((2637, 3136, 3520, 4186)):
        s.place(sparkles, 0.35 * note(freq, 0.15, 30), 0.08 + i * 0.09)
    return shimmer + sparkles


def refresh():
    """A swish with a rattle of tiles: the shuffle booster."""
    seconds = 0.5
    swish = s.lowpass(s.noise(seconds, 2), s.glide(600, 5000, seconds, 0.7)) * s.adsr(seconds, 0.15, 0.3)
    rattle = np.zeros(s.samples(seconds))
    for i in range(6):
        s.place(rattle, 0.5 * s.osc(900 + 140 * i, 0.04, partials=MARIMBA) * s.decay(0.04, 90), 0.06 + i * 0.06)
    return 1.6 * swish + rattle


def move_fast():
    """A short air swoosh as a board layer slides in."""
    seconds = 0.22
    return s.lowpass(s.noise(seconds, 3), s.glide(3500, 700, seconds)) * s.adsr(seconds, 0.06, 0.14)


def drop():
    """A falling bloop: the first sound of a loss."""
    seconds = 0.42
    return s.osc(s.glide(640, 150, seconds, 0.9), shape="triangle") * s.adsr(seconds, 0.01, 0.2)


def clear():
    """A low slide and thump: the Zumbla chain rolls forward."""
    seconds = 0.45
    roll = s.lowpass(s.noise(seconds, 4), 900) * s.adsr(seconds, 0.05, 0.25)
    thump = s.osc(s.glide(150, 60, seconds)) * s.decay(seconds, 9)
    tick = s.osc(s.glide(300, 600, seconds), shape="triangle") * s.adsr(seconds, 0.02, 0.3) * 0.3
    return 1.4 * roll + thump + tick


def win():
    """A bright fanfare: rising arpeggio, then a ringing major chord."""
    out = np.zeros(s.samples(1.9))
    for i, freq in enumerate((523.25, 659.25, 783.99, 1046.5)):
        s.place(out, note(freq, 0.5, 7), i * 0.11)
    for freq in (523.25, 659.25, 783.99, 1046.5, 1318.5):
        s.place(out, 0.5 * note(freq, 1.45, 2.6), 0.45)
    for i, freq in enumerate((2093, 2637, 3136, 2637, 3520)):
        s.place(out, 0.18 * note(freq, 0.3, 12), 0.5 + i * 0.13)
    return out


def game_over():
    """Three sinking notes and a long wobbly one: the run is over."""
    out = np.zeros(s.samples(2.2))
    for i, freq in enumerate((392.0, 370.0, 349.2)):
        s.place(out, s.osc(freq, 0.36, shape="soft-square") * s.adsr(0.36, 0.02, 0.12) * 0.7, i * 0.4)
    t = s.times(1.0)
    wobble = s.glide(330, 311, 1.0) * (1 + 0.02 * np.sin(2 * np.pi * 5.5 * t))
    s.place(out, s.osc(wobble, shape="soft-square") * s.adsr(1.0, 0.03, 0.5) * 0.7, 1.2)
    return s.lowpass(out, 2200)


CLIPS = {
    "hint": hint,
    "refresh": refresh,
    "match": match,
    "win": win,
    "gameOver": game_over,
    "tapUnit": tap_unit,
    "click": click,
    "tapEndless": tap_endless,
    "moveFast": move_fast,
    "drop": drop,
    "clear": clear,
}


def main():
    root = output.out_dir()
    with output.staged(root, "Audio") as folder:
        for name, make in CLIPS.items():
            clip = s.match_loudness(s.fades(make()))
            s.write_wav(os.path.join(folder, f"{name}.wav"), clip)


if __name__ == "__main__":
    main()
