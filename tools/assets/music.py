"""Makes the music tracks Music/<n>.ogg: cheerful loops of a whole number of bars, written so
that every note's tail wraps around to the start, so the last sample flows into the first."""
import os
import random
import subprocess
import sys
import tempfile

import numpy as np

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import output  # noqa: E402
import synth as s  # noqa: E402

BARS = 16
MAJOR = (0, 2, 4, 5, 7, 9, 11)

# Each track: tempo, key (MIDI note of the tonic), chord degrees of a 4-bar progression, lead voice, swing.
TRACKS = [
    {"bpm": 112, "key": 60, "chords": (0, 4, 5, 3), "lead": "marimba", "swing": 0.0, "seed": 11},
    {"bpm": 100, "key": 65, "chords": (0, 5, 3, 4), "lead": "pluck", "swing": 0.18, "seed": 23},
    {"bpm": 124, "key": 67, "chords": (0, 5, 1, 4), "lead": "bell", "swing": 0.0, "seed": 37},
]
VOICES = {
    "marimba": ((1, 1.0), (4, 0.22), (9.2, 0.05)),
    "pluck": ((1, 1.0), (2, 0.5), (3, 0.28), (4, 0.15), (5, 0.08)),
    "bell": ((1, 1.0), (2.0, 0.4), (3.0, 0.15), (4.2, 0.08)),
}


def hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def scale_note(key, degree):
    octave, step = divmod(degree, 7)
    return key + 12 * octave + MAJOR[step]


class Loop:
    """A stereo buffer whose end wraps to its start."""

    def __init__(self, seconds):
        self.left = np.zeros(s.samples(seconds))
        self.right = np.zeros(s.samples(seconds))

    def add(self, sound, at, pan=0.0):
        n = len(self.left)
        index = (s.samples(at) + np.arange(len(sound))) % n
        np.add.at(self.left, index, sound * (1 - pan) / 2 ** 0.5)
        np.add.at(self.right, index, sound * (1 + pan) / 2 ** 0.5)


def tone(freq, seconds, rate, partials, attack=0.005):
    return s.osc(freq, seconds, partials=partials) * s.decay(seconds, rate, attack)


def kick():
    return s.osc(s.glide(120, 45, 0.3)) * s.decay(0.3, 14)


def hat(seed):
    n = s.noise(0.06, seed)
    return np.diff(n, prepend=0.0) * s.decay(0.06, 70)


def clap(seed):
    return s.lowpass(s.noise(0.18, seed), 3000) * s.decay(0.18, 22)


def render(track):
    beat = 60.0 / track["bpm"]
    bar = 4 * beat
    loop = Loop(BARS * bar)
    rng = random.Random(track["seed"])
    key, lead = track["key"], VOICES[track["lead"]]
    motif = [rng.choice((0, 2, 4, 7, 4, 2)) for _ in range(8)]
    for b in range(BARS):
        root = track["chords"][b % 4]
        start = b * bar
        # bass: root on beats 1 and 3, fifth on the off-beat before 3
        for at, degree, length in ((0, root, 1.4), (1.5, root + 4, 0.4), (2, root, 1.4), (3.5, root + 4, 0.4)):
            loop.add(0.5 * tone(hz(scale_note(key - 24, degree)), length * beat, 3.5, ((1, 1.0), (2, 0.3))), start + at * beat)
        # chord: three soft stabs a bar, spread left and right
        for at in (0.5, 1.5, 2.5, 3.5):
            for i, third in enumerate((0, 2, 4)):
                pan = (-0.5, 0.0, 0.5)[i]
                loop.add(0.12 * tone(hz(scale_note(key - 12, root + third)), 0.5 * beat, 6, ((1, 1.0), (2, 0.2))), start + at * beat, pan)
        # lead: the motif, moved to the chord and varied every other bar, rests at phrase ends
        for step in range(8):
            if b % 4 == 3 and step >= 6:
                continue
            degree = root + motif[step] + (rng.choice((0, 0, 1, -1)) if b % 2 else 0)
            offset = step * 0.5 + (track["swing"] if step % 2 else 0)
            loop.add(0.3 * tone(hz(scale_note(key, degree)), 0.9 * beat, 5, lead), start + offset * beat, 0.2)
        # drums
        for at in (0, 2):
            loop.add(0.6 * kick(), start + at * beat)
        for at in (1, 3):
            loop.add(0.22 * clap(b * 4 + at), start + at * beat, -0.1)
        for eighth in range(8):
            loop.add(0.08 * hat(b * 8 + eighth), start + (eighth * 0.5 + (track["swing"] if eighth % 2 else 0)) * beat, 0.3)
    stereo = np.stack([loop.left, loop.right], axis=1)
    return 0.85 * stereo / np.max(np.abs(stereo))


def main():
    root = output.out_dir()
    with output.staged(root, "Music") as folder, tempfile.TemporaryDirectory(prefix="ts-music-") as scratch:
        for i, track in enumerate(TRACKS):
            wav = os.path.join(scratch, f"{i}.wav")
            s.write_wav(wav, render(track), channels=2)
            result = subprocess.run(["oggenc", "--quiet", "-q", "5", "-o", os.path.join(folder, f"{i}.ogg"), wav], capture_output=True, text=True)
            if result.returncode != 0:
                sys.exit(f"music: oggenc failed for track {i}: {result.stderr.strip()}")


if __name__ == "__main__":
    main()
