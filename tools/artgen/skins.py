"""The three 229 x 451 skins: the main page and the Help and Options pages."""

from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import common as c
import texture

TEXT_DIR = Path(__file__).resolve().parent / "text"
W, H = texture.W, texture.H

UPPER_PANEL = (11, 41, 217, 143)
LOWER_PANEL = (10, 175, 218, 424)
PAGE_PANEL = (11, 41, 217, 424)
VS_BOX = (107, 156, 121, 163)  # ink of the word vs, right/bottom exclusive
FOOTER = "Quillor 1.1  \u00b7  four-player netplay companion"


def _panel(rgb, box):
    x0, y0, x1, y1 = box
    rgb[y0:y1 + 1, x0:x1 + 1] = 0
    texture.bevel(rgb, x0 - 1, y0 - 1, x1 + 1, y1 + 1, light=(8, 4, 16), dark=(150, 110, 210), alpha=0.7)


def _title(img):
    """'Quillor' in silver with a red glow, the version and a grey beta mark."""
    size = (150, 30)
    m = c.text_mask("Quillor", c.heavy(21), size, anchor_xy=(3, 5))
    halo = c.glow(m, 2.5, 1.6)
    c.fill(img, (200, 24, 40), halo, (5, 0))
    # Vertical silver gradient inside the letters.
    grad = Image.new("RGB", size)
    g = np.zeros((size[1], size[0], 3), np.float32)
    for y in range(size[1]):
        t = (y - 5) / 16.0
        top, mid, low = np.array([255, 255, 255]), np.array([176, 170, 200]), np.array([232, 226, 246])
        g[y] = top + (mid - top) * min(1, t * 1.6) if t < 0.6 else mid + (low - mid) * min(1, (t - 0.6) * 2.5)
    grad = Image.fromarray(np.clip(g, 0, 255).astype(np.uint8))
    shadow = m.filter(ImageFilter.GaussianBlur(0.6))
    c.fill(img, (10, 4, 20), shadow, (6, 1))
    img.paste(grad, (5, 0), m)
    ink = c.ink_box(m)
    right = 5 + ink[2]
    c.fill(img, (230, 226, 240), c.text_mask("1.1", c.heavy(11), (24, 16), anchor_xy=(0, 0)), (right + 3, ink[3] - 8))
    c.fill(img, (150, 150, 156), c.text_mask("beta", c.font("Lato-Bold.ttf", 8), (26, 12), anchor_xy=(0, 0)),
           (right + 3, 5))


def _vs(img):
    big = c.text_mask("vs", c.heavy(60), (120, 90))
    x0, y0, x1, y1 = c.ink_box(big, 128)
    w, h = VS_BOX[2] - VS_BOX[0], VS_BOX[3] - VS_BOX[1]
    small = big.crop((x0, y0, x1, y1)).resize((w, h), Image.LANCZOS)
    shadow = Image.new("L", (w + 4, h + 4))
    shadow.paste(small, (2, 2))
    c.fill(img, (0, 0, 0), shadow.filter(ImageFilter.GaussianBlur(1.2)), (VS_BOX[0] - 1, VS_BOX[1] - 1))
    c.fill(img, c.WHITE, small, (VS_BOX[0], VS_BOX[1]))


def _footer(img):
    f = c.font("Lato-Bold.ttf", 8)
    m = c.text_mask(FOOTER, f, (W, 12))
    c.fill(img, (0, 0, 0), m.filter(ImageFilter.GaussianBlur(0.8)), (1, 434))
    c.fill(img, (236, 232, 244), m, (0, 433))


def _order_band(rgb):
    """A darker strip behind the order display, so its grey digits read well."""
    ys = np.arange(H, dtype=np.float32)
    shade = np.clip(np.minimum(ys - 144, 174 - ys) / 4.0, 0, 1)
    xs = np.arange(W, dtype=np.float32)
    fade = np.clip(np.minimum(xs - 20, 209 - xs) / 20.0, 0, 1)
    k = 1 - 0.55 * shade[:, None] * fade[None, :]
    rgb *= k[..., None]


def base():
    rgb = texture.artwork()
    texture.bevel(rgb, 0, 0, W - 1, H - 1, light=(160, 130, 230), dark=(4, 2, 10))
    return rgb


def _finish(rgb):
    img = Image.fromarray(np.clip(rgb, 0, 255).astype(np.uint8))
    _title(img)
    _footer(img)
    return img


def main_skin():
    rgb = base()
    _order_band(rgb)
    _panel(rgb, UPPER_PANEL)
    _panel(rgb, LOWER_PANEL)
    img = _finish(rgb)
    _vs(img)
    return img


class _Writer:
    """Lays out the page text: '# ' headings in red, '- ' bullets, blank
    lines as paragraph gaps, and '@ x y width' to start a block elsewhere."""

    def __init__(self, img):
        self.d = ImageDraw.Draw(img)
        self.body = c.font("Lato-Bold.ttf", 9)
        self.head = c.heavy(10)
        self.x, self.y, self.w = 16, 46, 196

    def _wrap(self, text, fnt, width):
        lines, cur = [], ""
        for word in text.split():
            trial = f"{cur} {word}".strip()
            if self.d.textlength(trial, font=fnt) <= width or not cur:
                cur = trial
            else:
                lines.append(cur)
                cur = word
        if cur:
            lines.append(cur)
        return lines

    def _line(self, x, text, fnt, color):
        self.d.text((x, self.y), text, font=fnt, fill=color)
        self.y += 11

    def run(self, source):
        for raw in source.splitlines():
            line = raw.rstrip()
            if line.startswith("@ "):
                self.x, self.y, self.w = (int(v) for v in line[2:].split())
            elif not line:
                self.y += 5
            elif line.startswith("# "):
                self._line(self.x, line[2:], self.head, c.RED)
                self.y += 1
            elif line.startswith("- "):
                for i, part in enumerate(self._wrap(line[2:], self.body, self.w - 9)):
                    if i == 0:
                        self.d.text((self.x + 2, self.y), "\u2022", font=self.body, fill=(200, 60, 70))
                    self._line(self.x + 9, part, self.body, c.WHITE)
            else:
                for part in self._wrap(line, self.body, self.w):
                    self._line(self.x, part, self.body, c.WHITE)
        return self.y


def page_skin(text_file):
    rgb = base()
    _panel(rgb, PAGE_PANEL)
    img = _finish(rgb)
    end = _Writer(img).run((TEXT_DIR / text_file).read_text())
    if end > 396:
        raise SystemExit(f"{text_file}: text runs to y {end}, into the Back button")
    return img


def skins():
    return {
        "main/skin.bmp": main_skin(),
        "help/skin.bmp": page_skin("help.txt"),
        "options/skin.bmp": page_skin("options.txt"),
    }
