"""Small deterministic synthesiser for the game's clips and music: oscillators with glides,
envelopes, seeded noise, loudness matching and 16-bit WAV writing."""
import wave

import numpy as np

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def glide(start, end, seconds, curve=1.0):
    """A frequency track from start to end Hz (curve > 1 lingers near the start)."""
    x = np.linspace(0.0, 1.0, samples(seconds))
    return start * (end / start) ** (x**curve)


def osc(freq, seconds=None, shape="sine", partials=None):
    """An oscillator; freq is a number or a per-sample track. partials: (ratio, gain) pairs."""
    n = samples(seconds) if seconds is not None else len(freq)
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    phase = 2 * np.pi * np.cumsum(f) / RATE
    if partials:
        return sum(gain * np.sin(phase * ratio) for ratio, gain in partials)
    if shape == "triangle":
        return 2 / np.pi * np.arcsin(np.sin(phase))
    if shape == "soft-square":
        return np.tanh(3 * np.sin(phase))
    return np.sin(phase)


def decay(seconds, rate, attack=0.004):
    """A percussive envelope: a short rise, then exponential fall at `rate` per second."""
    t = times(seconds)
    return np.minimum(1.0, t / attack) * np.exp(-rate * t)


def adsr(seconds, attack, release, sustain=1.0):
    t = times(seconds)
    rise = np.minimum(1.0, t / attack)
    fall = np.clip((seconds - t) / release, 0.0, 1.0)
    return rise * fall * sustain


def noise(seconds, seed):
    return np.random.default_rng(seed).uniform(-1.0, 1.0, samples(seconds))


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff is a number or a per-sample track in Hz."""
    c = np.broadcast_to(np.asarray(cutoff, dtype=float), x.shape)
    alpha = 1.0 - np.exp(-2 * np.pi * c / RATE)
    y = np.empty_like(x)
    acc = 0.0
    for i in range(len(x)):
        acc += alpha[i] * (x[i] - acc)
        y[i] = acc
    return y


def fades(x, fade_in=0.002, fade_out=0.012):
    """Raised-cosine edges so no clip starts or stops with a click."""
    y = x.copy()
    a, b = samples(fade_in), samples(fade_out)
    y[:a] *= 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, a))
    y[len(y) - b :] *= 0.5 + 0.5 * np.cos(np.linspace(0, np.pi, b))
    return y


def place(buffer, sound, at):
    """Mixes a sound into buffer starting at `at` seconds, growing nothing (clipped at the end)."""
    start = samples(at)
    end = min(len(buffer), start + len(sound))
    buffer[start:end] += sound[: end - start]


def match_loudness(x, rms=0.14, ceiling=0.89):
    """Scales a clip to one loudness (RMS over its sounding part), then keeps peaks under the ceiling."""
    sounding = x[np.abs(x) > 0.02 * np.max(np.abs(x))]
    y = x * (rms / np.sqrt(np.mean(sounding**2)))
    peak = np.max(np.abs(y))
    if peak > ceiling:
        y = ceiling * np.tanh(y / ceiling)
    return y


def write_wav(path, x, channels=1):
    """x: mono samples, or an (n, 2) array for stereo, in -1 ... 1."""
    pcm = np.clip(np.round(np.asarray(x) * 32767), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as f:
        f.setnchannels(channels)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(pcm.tobytes())
