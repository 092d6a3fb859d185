"""Shared helpers of the artwork generator: the control layout read from
controls.def, bitmap sizes, fonts, colours and BMP output."""

import re
import struct
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = Path(__file__).resolve().parents[2]
CONTROLS_DEF = ROOT / "src" / "window" / "controls.def"
TWIPS = 15

VIOLET = (70, 53, 133)
VIOLET_BLUE = (98, 72, 205)
NEAR_BLACK = (1, 1, 1)
WHITE = (255, 255, 255)
RED = (214, 38, 46)

FONT_DIRS = [Path("/usr/share/fonts/truetype/lato"), Path("/usr/share/fonts/truetype/dejavu")]


def font(name, size):
    for d in FONT_DIRS:
        p = d / name
        if p.exists():
            return ImageFont.truetype(str(p), size)
    raise SystemExit(f"font {name} missing: apt-get install fonts-lato fonts-dejavu-core")


def heavy(size):
    return font("Lato-Black.ttf", size)


def bold(size):
    return font("DejaVuSans-Bold.ttf", size)


def bold_condensed(size):
    return font("DejaVuSansCondensed-Bold.ttf", size)


def regular(size):
    return font("DejaVuSans.ttf", size)


def px(twips):
    return (twips + TWIPS // 2) // TWIPS


@dataclass
class Control:
    name: str
    kind: str
    container: str
    left: int
    top: int
    width: int
    height: int
    visible: bool
    bitmap: str
    color: int
    caption: str

    @property
    def x(self):
        return px(self.left)

    @property
    def y(self):
        return px(self.top)


_ROW = re.compile(r'^QUILLOR_CONTROL\((\w+), (\w+), (\w+), (\d+), (\d+), (\d+), (\d+), (true|false), '
                  r'"([^"]*)", (0x[0-9A-Fa-f]+), "([^"]*)"\)')


def controls():
    out = []
    for line in CONTROLS_DEF.read_text().splitlines():
        m = _ROW.match(line)
        if m:
            g = m.groups()
            out.append(Control(g[0], g[1], g[2], int(g[3]), int(g[4]), int(g[5]), int(g[6]), g[7] == "true",
                               g[8], int(g[9], 16), g[10]))
    return out


# Bitmaps wider than their boxes (shown clipped at the right).
SIZE_OVERRIDES = {
    "order/left4132.bmp": (38, 30),
    "order/left4213.bmp": (38, 30),
    "order/left4321.bmp": (38, 30),
    "players/ring4.bmp": (23, 11),
    "players/dot4.bmp": (23, 11),
}


def bitmap_size(ctl):
    return SIZE_OVERRIDES.get(ctl.bitmap, (px(ctl.width), px(ctl.height)))


def _dib(img, bits, height_factor=1):
    """A BITMAPINFOHEADER and bottom-up BI_RGB rows of 24 or 32 bits."""
    img = img.convert("RGB")
    w, h = img.size
    a = np.asarray(img, dtype=np.uint8)
    px = np.zeros((h, w, bits // 8), np.uint8)
    px[..., 0] = a[..., 2]
    px[..., 1] = a[..., 1]
    px[..., 2] = a[..., 0]
    stride = (w * bits // 8 + 3) & ~3
    rows = np.zeros((h, stride), np.uint8)
    rows[:, :w * bits // 8] = px.reshape(h, -1)
    data = rows[::-1].tobytes()
    info = struct.pack("<IiiHHIIiiII", 40, w, h * height_factor, 1, bits, 0, len(data), 2835, 2835, 0, 0)
    return info, data


def write_bmp(img, path, bits=32):
    """BI_RGB, bottom-up, 32 bits unless told 24."""
    info, data = _dib(img, bits)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(data), 0, 0, 14 + len(info))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(header + info + data)


def write_ico(img, path):
    """A Windows icon of one 24-bit image, its AND mask all opaque."""
    w, h = img.size
    info, data = _dib(img, 24, height_factor=2)
    mask = bytes(((w + 31) // 32 * 4) * h)
    image = info + data + mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 24, len(image), 6 + 16)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(header + entry + image)


def text_mask(text, fnt, size, anchor_xy=None, spacing=0):
    """Antialiased coverage of one line of text, centred in `size` unless
    a top-left ink position is given."""
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    l, t, r, b = d.textbbox((0, 0), text, font=fnt)
    if anchor_xy is None:
        x = (size[0] - (r - l)) / 2 - l
        y = (size[1] - (b - t)) / 2 - t
    else:
        x, y = anchor_xy[0] - l, anchor_xy[1] - t
    d.text((round(x), round(y)), text, font=fnt, fill=255)
    return m


def ink_box(mask, threshold=40):
    a = np.asarray(mask) > threshold
    ys, xs = np.nonzero(a)
    if len(xs) == 0:
        return None
    return xs.min(), ys.min(), xs.max() + 1, ys.max() + 1


def fill(img, color, mask, offset=(0, 0)):
    solid = Image.new("RGB", mask.size, color)
    img.paste(solid, offset, mask)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def glow(mask, radius, strength=1.0):
    g = mask.filter(ImageFilter.GaussianBlur(radius))
    return g.point(lambda v: min(255, int(v * strength)))
