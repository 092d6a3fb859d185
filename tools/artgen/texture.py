"""The dark violet, blue and red artwork behind the skins."""

import numpy as np
from PIL import Image

W, H = 229, 451


def _smooth_noise(rng, w, h, cell):
    gw, gh = w // cell + 3, h // cell + 3
    grid = rng.random((gh, gw)).astype(np.float32)
    img = Image.fromarray((grid * 255).astype(np.uint8), "L")
    big = img.resize((gw * cell, gh * cell), Image.BICUBIC)
    a = np.asarray(big, np.float32) / 255.0
    ox, oy = rng.integers(0, cell, 2)
    return a[oy:oy + h, ox:ox + w]


def fractal(rng, w, h, cells=(64, 32, 16, 8, 4, 2), falloff=0.55):
    out = np.zeros((h, w), np.float32)
    amp, total = 1.0, 0.0
    for c in cells:
        out += amp * _smooth_noise(rng, w, h, c)
        total += amp
        amp *= falloff
    return out / total


def _ramp(v, stops):
    xs = [s[0] for s in stops]
    out = np.zeros(v.shape + (3,), np.float32)
    for ch in range(3):
        out[..., ch] = np.interp(v, xs, [s[1][ch] for s in stops])
    return out


def artwork(seed=7):
    """Float RGB array (H, W, 3): clouded stone in violet and blue, cut by
    thin red veins, darker towards the edges."""
    rng = np.random.default_rng(seed)
    clouds = fractal(rng, W, H)
    clouds = (clouds - clouds.min()) / (clouds.max() - clouds.min())
    hue = fractal(rng, W, H, cells=(128, 64, 32))
    hue = (hue - hue.min()) / (hue.max() - hue.min())
    grain = rng.random((H, W)).astype(np.float32)

    violet = _ramp(clouds, [(0.0, (6, 3, 14)), (0.35, (24, 12, 48)), (0.6, (58, 30, 104)),
                            (0.8, (96, 52, 160)), (1.0, (150, 100, 210))])
    blue = _ramp(clouds, [(0.0, (3, 5, 16)), (0.35, (10, 18, 52)), (0.6, (26, 44, 112)),
                          (0.8, (52, 80, 170)), (1.0, (100, 140, 220))])
    t = np.clip((hue - 0.35) * 2.2, 0, 1)[..., None]
    rgb = violet * (1 - t) + blue * t

    # Red veins along the ridges of a second noise field.
    ridge = fractal(rng, W, H, cells=(48, 24, 12, 6), falloff=0.6)
    ridge = 1.0 - np.abs(ridge - 0.5) * 2.0
    vein = np.clip((ridge - 0.86) / 0.14, 0, 1) ** 1.6
    vein *= np.clip(fractal(rng, W, H, cells=(96, 48)) * 1.8 - 0.5, 0, 1)
    rgb = rgb * (1 - vein[..., None] * 0.85) + np.array([205, 30, 40], np.float32) * vein[..., None] * 0.85

    # Grain, and a vignette that darkens the rim.
    rgb *= (0.9 + 0.2 * grain)[..., None]
    yy, xx = np.mgrid[0:H, 0:W].astype(np.float32)
    dx = (xx - W / 2) / (W / 2)
    dy = (yy - H / 2) / (H / 2)
    vign = np.clip(1.15 - 0.55 * (dx ** 2 + dy ** 2), 0.35, 1.0)
    rgb *= vign[..., None]
    return np.clip(rgb, 0, 255)


def bevel(rgb, x0, y0, x1, y1, light=(150, 120, 220), dark=(8, 4, 16), alpha=0.8):
    """A one-pixel raised edge around the rectangle x0..x1, y0..y1 (inclusive)."""
    def put(ys, xs, c):
        rgb[ys, xs] = rgb[ys, xs] * (1 - alpha) + np.array(c, np.float32) * alpha
    put(slice(y0, y0 + 1), slice(x0, x1 + 1), light)
    put(slice(y0, y1 + 1), slice(x0, x0 + 1), light)
    put(slice(y1, y1 + 1), slice(x0, x1 + 1), dark)
    put(slice(y0, y1 + 1), slice(x1, x1 + 1), dark)
