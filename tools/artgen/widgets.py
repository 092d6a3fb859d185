"""Picture buttons and the small pictures of the main page and the pages."""

from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

import common as c
from lettering import Lettering

CAPTIONS = Path(__file__).resolve().parent / "captions.tsv"
SUPER = 4  # supersampling of drawn shapes


def captions():
    rows = []
    for line in CAPTIONS.read_text().splitlines():
        if line and not line.startswith("#"):
            stem, caption, kind = line.split("\t")
            rows.append((stem, caption, kind))
    return rows


def _fit(text, make_font, sizes, width):
    d = ImageDraw.Draw(Image.new("L", (1, 1)))
    for s in sizes:
        f = make_font(s)
        if d.textlength(text, font=f) <= width:
            return f
    return None


def _splits(text):
    """Every way to put the words on two lines."""
    words = text.split()
    return [[" ".join(words[:i]), " ".join(words[i:])] for i in range(1, len(words))]


def _faces(sizes):
    """Each size with wide word gaps, then with narrow ones."""
    return [Lettering(s, word_gap=g) for s in sizes for g in (3, 2)]


def _lines(text, width, one_line_sizes, two_line_sizes):
    """The largest lettering that holds the text on one line, else on two
    lines, as many words on the top one as fit. A '|' in the text forces
    the break there."""
    if "|" not in text:
        for face in _faces(one_line_sizes):
            if face.width(text) <= width:
                return face, [text]
    choices = [[part.strip() for part in text.split("|")]] if "|" in text else _splits(text)
    for face in _faces(two_line_sizes):
        fitting = [ls for ls in choices if max(map(face.width, ls)) <= width]
        if fitting:
            return face, fitting[-1]  # the most words on the top line
    return face, min(choices, key=lambda ls: max(map(face.width, ls)))


def _letter(size, face, lines, pitch_gap=2):
    """Lines centred in `size`. One line is centred on its capitals, so
    that descenders don't push it up; two lines on their ink."""
    w, h = size
    cap = face.baseline - face.cap_top
    pitch = cap + pitch_gap
    tall = Image.new("L", (w, h + 2 * pitch), 0)
    for i, line in enumerate(lines):
        face.draw(tall, line, (w - face.width(line) + 1) // 2, pitch + i * pitch)
    top, bottom = (pitch, pitch + cap) if len(lines) == 1 else c.ink_box(tall, 0)[1::2]
    shift = (h - (bottom - top)) // 2 - top
    return tall.crop((0, -shift, w, h - shift))


def _caption_mask(text, size, fighter):
    """Coverage of a button caption: one line when it fits, else two."""
    w = size[0]
    if fighter:
        face, lines = _lines(text, w - 6, (13, 12, 11), ())
    else:
        face, lines = _lines(text, w - 2, (9,), (9, 8))
    return _letter(size, face, lines)


def _two_looks(mask, normal_fg=c.VIOLET, normal_bg=c.NEAR_BLACK):
    normal = Image.new("RGB", mask.size, normal_bg)
    c.fill(normal, normal_fg, mask)
    high = Image.new("RGB", mask.size, c.VIOLET)
    c.fill(high, c.WHITE, mask)
    return normal, high


def kode_buttons():
    out = {}
    for stem, caption, kind in captions():
        normal, high = _two_looks(_caption_mask(caption, (67, 18), kind == "fighter"))
        out[f"buttons/{stem}1.bmp"] = normal
        out[f"buttons/{stem}2.bmp"] = high
    return out


def _word(text, size, group, sizes=(10, 9, 8, 7)):
    """A word centred in `size`, at the largest size at which every word
    of its group fits, so that neighbouring buttons match."""
    face = next((f for f in map(Lettering, sizes) if all(f.width(w) <= size[0] - 2 for w in group)),
                Lettering(sizes[-1]))
    return _letter(size, face, [text])


def word_buttons():
    out = {}
    tabs, pages = ("Options", "Help"), ("Back", "Update")
    for res, text, size, group in (("tabs/options", "Options", (32, 12), tabs), ("tabs/help", "Help", (32, 12), tabs),
                                   ("pages/back", "Back", (50, 13), pages),
                                   ("pages/update", "Update", (50, 13), pages)):
        normal, high = _two_looks(_word(text, size, group))
        out[f"{res}1.bmp"] = normal
        out[f"{res}2.bmp"] = high
    return out


def _shape(size, draw):
    """Antialiased coverage of shapes drawn by `draw(d, s)` at SUPER scale."""
    big = Image.new("L", (size[0] * SUPER, size[1] * SUPER), 0)
    draw(ImageDraw.Draw(big), SUPER)
    return big.resize(size, Image.LANCZOS)


def caption_buttons(skin, place):
    """Minimize and close, 20 x 20; the normal look lets the skin at
    `place` show faintly through a dark square."""
    x, y = place
    def bar(d, s):
        d.rectangle((5 * s, 13 * s, 15 * s - 1, 15 * s - 1), fill=255)
    def cross(d, s):
        d.line((5.5 * s, 5.5 * s, 14.5 * s, 14.5 * s), fill=255, width=int(2.4 * s))
        d.line((14.5 * s, 5.5 * s, 5.5 * s, 14.5 * s), fill=255, width=int(2.4 * s))
    out = {}
    for name, draw, dx in (("minimize", bar, 0), ("close", cross, 22)):
        mask = _shape((20, 20), draw)
        patch = np.asarray(skin.crop((x + dx, y, x + dx + 20, y + 20)), np.float32)
        dark = Image.fromarray((patch * 0.22 + 4).astype(np.uint8))
        d = ImageDraw.Draw(dark)
        d.rectangle((0, 0, 19, 19), outline=(36, 26, 70))
        c.fill(dark, (112, 86, 200), mask)
        high = Image.new("RGB", (20, 20), c.VIOLET)
        ImageDraw.Draw(high).rectangle((0, 0, 19, 19), outline=(120, 96, 200))
        c.fill(high, c.WHITE, mask)
        out[f"caption/{name}1.bmp"] = dark
        out[f"caption/{name}2.bmp"] = high
    return out


def order_pictures(skin, layout):
    """The four digits of each order in grey on the skin at its place."""
    out = {}
    for ctl in layout:
        if not ctl.bitmap.startswith("order/"):
            continue
        w, h = c.bitmap_size(ctl)
        img = skin.crop((ctl.x, ctl.y, ctl.x + w, ctl.y + h))
        digits = ctl.name[-4:]
        shown = min(w, c.px(ctl.width))  # centre within the visible part
        f = _fit(digits, c.heavy, (16, 15, 14, 13, 12), shown - 2)
        m = Image.new("L", (w, h), 0)
        d = ImageDraw.Draw(m)
        top, bottom = d.textbbox((0, 0), "1", font=f)[1::2]
        tw = d.textlength(digits, font=f)
        d.text((round((shown - tw) / 2), round((h - (bottom - top)) / 2 - top)), digits, font=f, fill=255)
        c.fill(img, (0, 0, 0), m.filter(ImageFilter.GaussianBlur(1.0)).point(lambda v: min(255, v * 2)))
        c.fill(img, (178, 176, 188), m)
        out[ctl.bitmap] = img
    return out


def _digit_mask(digit, size, font_size):
    m = Image.new("L", size, 0)
    d = ImageDraw.Draw(m)
    f = c.heavy(font_size)
    l, t, r, b = d.textbbox((0, 0), digit, font=f)
    d.text((round((size[0] - (r - l)) / 2 - l), round((size[1] - (b - t)) / 2 - t)), digit, font=f, fill=255)
    return m


def player_numbers(skin, layout):
    """Large white digits on the skin, and the winner buttons: the same
    digit on dark violet."""
    out = {}
    for ctl in layout:
        if not ctl.bitmap.startswith("players/") or not ctl.name[3:4].isdigit() or "checked" in ctl.name:
            continue
        w, h = c.bitmap_size(ctl)
        mask = _digit_mask(ctl.name[3], (w, h), 27)
        if ctl.bitmap.endswith("_winner.bmp"):
            img = Image.new("RGB", (w, h), (34, 22, 72))
            ImageDraw.Draw(img).rectangle((0, 0, w - 1, h - 1), outline=c.VIOLET)
            c.fill(img, (120, 40, 60), c.glow(mask, 1.5, 1.5))
            c.fill(img, c.WHITE, mask)
        else:
            img = skin.crop((ctl.x, ctl.y, ctl.x + w, ctl.y + h))
            c.fill(img, (0, 0, 0), c.glow(mask, 1.3, 2.0))
            c.fill(img, c.WHITE, mask)
        out[ctl.bitmap] = img
    return out


def players_tile():
    """The word Players in the rows above the player switches."""
    img = Image.new("RGB", (67, 18), c.VIOLET)
    face = Lettering(7, c.bold)
    ascent = face.cap_top - c.ink_box(Image.fromarray(face.line("Players")), 0)[1]
    m = Image.new("L", (67, 18), 0)
    face.draw(m, "Players", (67 - face.width("Players") + 1) // 2, ascent)
    c.fill(img, c.WHITE, m)
    return {"players/tile.bmp": img}


def player_switches():
    out = {}
    for digit in "234":
        w = 23 if digit == "4" else 22
        def ring(d, s):
            d.ellipse((1 * s, 1 * s, 10 * s, 10 * s), fill=255)
        def hole(d, s):
            d.ellipse((3.3 * s, 3.3 * s, 7.7 * s, 7.7 * s), fill=255)
        def dot(d, s):
            d.ellipse((2 * s, 2 * s, 9 * s, 9 * s), fill=255)
        num = Image.new("L", (w, 11), 0)
        dn = ImageDraw.Draw(num)
        f = c.heavy(10)
        l, t, r, b = dn.textbbox((0, 0), digit, font=f)
        dn.text((13 - l, round((11 - (b - t)) / 2 - t)), digit, font=f, fill=255)
        on = Image.new("RGB", (w, 11), c.VIOLET)
        c.fill(on, c.WHITE, _shape((w, 11), ring))
        c.fill(on, (0, 0, 0), _shape((w, 11), hole))
        c.fill(on, c.WHITE, num)
        off = Image.new("RGB", (w, 11), c.VIOLET)
        c.fill(off, c.WHITE, _shape((w, 11), dot))
        c.fill(off, c.WHITE, num)
        out[f"players/ring{digit}.bmp"] = on
        out[f"players/dot{digit}.bmp"] = off
    return out


def team_switch():
    off = Image.new("RGB", (11, 11), (0, 0, 0))
    ImageDraw.Draw(off).rectangle((0, 0, 10, 10), outline=c.VIOLET)
    on = off.copy()
    def tick(d, s):
        d.line((2.5 * s, 5.5 * s, 4.6 * s, 8 * s, 8.6 * s, 2.6 * s), fill=255, width=int(1.7 * s), joint="curve")
    c.fill(on, (126, 100, 226), _shape((11, 11), tick))
    return {"pages/team_off.bmp": off, "pages/team_on.bmp": on}
