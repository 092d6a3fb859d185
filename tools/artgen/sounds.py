"""The five sounds, synthesized: start, the three fighter unlocks and
close. Each is a RIFF WAVE image: PCM, 2 channels, 48000 Hz, 16 bit, with
the chunks fmt (18 bytes), fact, data and an empty LIST of type INFO."""

import struct

import numpy as np

RATE = 48000

# Resource path: bytes of sample data (4 bytes a frame).
DATA_BYTES = {
    "sounds/101.wav": 279480,
    "sounds/102.wav": 155652,
    "sounds/103.wav": 153300,
    "sounds/104.wav": 187876,
    "sounds/105.wav": 369332,
}


def wav_image(stereo):
    """stereo: float array (frames, 2) in -1..1."""
    pcm = np.clip(np.round(stereo * 32767), -32768, 32767).astype("<i2")
    data = pcm.tobytes()
    frames = len(pcm)
    fmt = struct.pack("<HHIIHHH", 1, 2, RATE, RATE * 4, 4, 16, 0)
    body = b"WAVE"
    body += b"fmt " + struct.pack("<I", len(fmt)) + fmt
    body += b"fact" + struct.pack("<II", 4, frames)
    body += b"data" + struct.pack("<I", len(data)) + data
    body += b"LIST" + struct.pack("<I", 4) + b"INFO"
    return b"RIFF" + struct.pack("<I", len(body)) + body


# --- building blocks ----------------------------------------------------------

def _t(n):
    return np.arange(n) / RATE


def _env(n, attack, decay):
    t = _t(n)
    return np.minimum(1, t / max(attack, 1e-4)) * np.exp(-t / decay)


def _sweep(n, f0, f1, curve=1.0):
    """Phase of a tone gliding from f0 to f1 over n frames."""
    x = np.linspace(0, 1, n) ** curve
    freq = f0 * (f1 / f0) ** x
    return 2 * np.pi * np.cumsum(freq) / RATE


def _band(signal, lo, hi):
    """Keeps the frequencies between lo and hi (Hz), with soft edges."""
    design = np.fft.rfft(signal)
    f = np.fft.rfftfreq(len(signal), 1 / RATE)
    gain = 1 / (1 + (lo / np.maximum(f, 1)) ** 4) / (1 + (f / hi) ** 4)
    return np.fft.irfft(design * gain, len(signal))


def _reverb(x, rng, seconds, mix):
    """Convolution with decaying noise: a small hall, different per channel."""
    n = int(seconds * RATE)
    out = np.zeros((len(x), 2))
    for ch in range(2):
        ir = rng.standard_normal(n) * np.exp(-_t(n) / (seconds / 5))
        ir = _band(ir, 200, 7000)
        ir /= np.sqrt(np.sum(ir ** 2))
        wet = np.fft.irfft(np.fft.rfft(x, 2 * len(x)) * np.fft.rfft(ir, 2 * len(x)), 2 * len(x))[:len(x)]
        out[:, ch] = x * (1 - mix) + wet * mix * 2.5
    return out


def _finish(stereo, frames):
    out = np.zeros((frames, 2))
    n = min(frames, len(stereo))
    out[:n] = stereo[:n]
    fade = min(frames // 8, int(0.05 * RATE))
    out[-fade:] *= np.linspace(1, 0, fade)[:, None]
    out[:64] *= np.linspace(0, 1, 64)[:, None]
    peak = np.max(np.abs(out))
    return out * (0.84 / peak if peak > 0 else 1)


def _pan(mono, left, right):
    return np.stack([mono * left, mono * right], axis=1)


# --- the five sounds ------------------------------------------------------------

def start(frames, rng):
    """A low hit under a rising power chord that opens into a bright swell."""
    n = frames
    t = _t(n)
    boom = np.sin(_sweep(n, 110, 38, 0.5)) * _env(n, 0.004, 0.35)
    chord = np.zeros(n)
    for ratio, amp in ((1, 1.0), (1.5, 0.7), (2, 0.5), (3, 0.25)):
        for detune in (-0.004, 0.004):
            ph = _sweep(n, 82.4 * ratio * (1 + detune), 110 * ratio * (1 + detune), 0.7)
            chord += amp * (2 * ((ph / (2 * np.pi)) % 1) - 1)
    chord = _band(chord, 60, 2400) * np.minimum(1, t / 0.5) * np.exp(-np.maximum(0, t - 0.9) / 0.25) * 0.12
    whoosh = _band(rng.standard_normal(n), 800, 6000) * np.exp(-((t - 0.55) / 0.22) ** 2) * 0.12
    ring = sum(np.sin(2 * np.pi * f * t) * _env(n, 0.01, 0.5) * a
               for f, a in ((880, 0.12), (1318, 0.08), (1760, 0.05)))
    ring *= t > 0.0
    mono = boom * 0.9 + chord + whoosh + ring * np.minimum(1, t / 0.02)
    return _finish(_reverb(mono, rng, 0.9, 0.3), frames)


def mileena(frames, rng):
    """A blade drawn: a sharp metallic ring over a quick falling swish."""
    n = frames
    t = _t(n)
    partials = (1.0, 2.76, 5.40, 8.93, 13.3)
    blade = sum(np.sin(2 * np.pi * 1250 * p * t + rng.random() * 6) * _env(n, 0.002, 0.22 / p ** 0.5) / p ** 0.7
                for p in partials)
    swish = _band(rng.standard_normal(n), 1500, 9000) * np.exp(-((t - 0.08) / 0.07) ** 2)
    sparkle = np.sin(_sweep(n, 2400, 3600, 0.4)) * _env(n, 0.03, 0.15) * 0.3
    mono = blade * 0.35 + swish * 0.35 + sparkle
    stereo = np.stack([mono, np.roll(mono, 36)], axis=1)
    return _finish(stereo * 0.7 + _reverb(mono, rng, 0.6, 0.35) * 0.3, frames)


def ermac(frames, rng):
    """A ghostly rise: wavering low voices and a breath of filtered noise."""
    n = frames
    t = _t(n)
    voice = np.zeros(n)
    for f0, f1 in ((98, 147), (147, 220), (196, 262)):
        vib = 1 + 0.015 * np.sin(2 * np.pi * 5.5 * t)
        ph = _sweep(n, f0, f1, 1.6) * vib
        voice += np.sin(ph) + 0.3 * np.sin(2 * ph)
    trem = 0.7 + 0.3 * np.sin(2 * np.pi * 7 * t)
    shape = np.minimum(1, t / 0.15) * np.exp(-np.maximum(0, t - 0.45) / 0.12)
    breath = _band(rng.standard_normal(n), 400, 1800) * shape * 0.5
    mono = voice * trem * shape * 0.35 + breath
    left = mono * (0.8 + 0.2 * np.sin(2 * np.pi * 1.5 * t))
    right = mono * (0.8 - 0.2 * np.sin(2 * np.pi * 1.5 * t))
    return _finish(np.stack([left, right], axis=1) * 0.6 + _reverb(mono, rng, 0.8, 0.5) * 0.4, frames)


def subzero(frames, rng):
    """Ice forming: crystal chimes over a hiss that freezes to silence."""
    n = frames
    t = _t(n)
    hiss = _band(rng.standard_normal(n), 2500, 9000) * np.minimum(1, t / 0.05) * np.exp(-t / 0.3) * 0.3
    crack = _band(rng.standard_normal(n), 200, 3000) * _env(n, 0.001, 0.04)
    chimes = np.zeros((n, 2))
    for k in range(9):
        start_t = 0.03 + k * 0.055 + rng.random() * 0.02
        f = 2000 * 2 ** (rng.integers(0, 12) / 12) * (1 + k * 0.05)
        tone = np.sin(2 * np.pi * f * np.maximum(0, t - start_t)) * (t >= start_t)
        tone *= np.exp(-np.maximum(0, t - start_t) / 0.18) * 0.3
        p = rng.random()
        chimes += _pan(tone, 1 - p * 0.7, 0.3 + p * 0.7)
    mono = hiss + crack * 0.8
    dry = _pan(mono, 1, 1) + chimes
    return _finish(dry * 0.7 + _reverb(mono + chimes.sum(axis=1) * 0.5, rng, 0.9, 0.5) * 0.3, frames)


def close(frames, rng):
    """A gong-like hit that sinks away into a falling rumble."""
    n = frames
    t = _t(n)
    gong = np.zeros(n)
    for ratio, amp, dec in ((1, 1.0, 1.2), (1.48, 0.6, 0.9), (2.13, 0.45, 0.7), (2.9, 0.3, 0.5), (4.1, 0.2, 0.3)):
        gong += amp * np.sin(2 * np.pi * 130 * ratio * t * (1 - 0.02 * t)) * _env(n, 0.003, dec)
    fall = np.sin(_sweep(n, 220, 40, 0.8)) * np.minimum(1, t / 0.2) * np.exp(-t / 0.7) * 0.5
    air = _band(rng.standard_normal(n), 300, 3000) * np.exp(-t / 0.4) * np.minimum(1, t / 0.08) * 0.15
    mono = gong * 0.45 + fall + air
    return _finish(_reverb(mono, rng, 1.2, 0.4), frames)


def all_sounds():
    makers = {"sounds/101.wav": start, "sounds/102.wav": mileena, "sounds/103.wav": ermac,
              "sounds/104.wav": subzero, "sounds/105.wav": close}
    out = {}
    for i, (path, make) in enumerate(makers.items()):
        frames = DATA_BYTES[path] // 4
        out[path] = wav_image(make(frames, np.random.default_rng(100 + i)))
    return out
