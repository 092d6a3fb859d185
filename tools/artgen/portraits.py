"""The portrait frame, the dragon emblem, the three fighter portraits and
the window icon: all drawn here from simple shapes."""

import numpy as np
from PIL import Image, ImageChops, ImageDraw, ImageFilter

import common as c
import texture

S = 4  # supersampling
PW, PH = 63, 75


def _canvas(mode="L", size=(PW, PH)):
    return Image.new(mode, (size[0] * S, size[1] * S), 0)


def _poly(d, pts, fill=255):
    d.polygon([(x * S, y * S) for x, y in pts], fill=fill)


def _ellipse(d, box, fill=255):
    x0, y0, x1, y1 = box
    d.ellipse((x0 * S, y0 * S, x1 * S, y1 * S), fill=fill)


def _down(img, size=(PW, PH)):
    return img.resize(size, Image.LANCZOS)


def _vgrad(size, stops):
    w, h = size
    ys = np.linspace(0, 1, h)
    out = np.zeros((h, w, 3), np.float32)
    for ch in range(3):
        col = np.interp(ys, [s[0] for s in stops], [s[1][ch] for s in stops])
        out[..., ch] = col[:, None]
    return out


def _radial(size, center, radius):
    w, h = size
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    r = np.sqrt((xx - center[0]) ** 2 + (yy - center[1]) ** 2) / radius
    return np.clip(1 - r, 0, 1)


def _paint(rgb, mask, color, alpha=1.0):
    """Blends `color` (a colour or an (h, w, 3) array) into rgb under mask."""
    m = (np.asarray(mask, np.float32) / 255.0 * alpha)[..., None]
    rgb[:] = rgb * (1 - m) + np.asarray(color, np.float32) * m


def _light(size, base, top_left=1.35, bottom_right=0.55):
    """A colour lit from the upper left, as an (h, w, 3) array."""
    w, h = size
    yy, xx = np.mgrid[0:h, 0:w].astype(np.float32)
    t = (xx / w + yy / h) / 2
    k = top_left + (bottom_right - top_left) * t
    return np.clip(np.asarray(base, np.float32)[None, None, :] * k[..., None], 0, 255)


# --- the emblem -------------------------------------------------------------

def _spline(points, steps=12):
    """Catmull-Rom through (x, y, r) points."""
    p = [points[0]] + list(points) + [points[-1]]
    out = []
    for i in range(1, len(p) - 2):
        for k in range(steps):
            t = k / steps
            out.append(tuple(0.5 * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - dd) * t * t +
                                    (-a + 3 * b - 3 * cc + dd) * t ** 3)
                             for a, b, cc, dd in zip(p[i - 1], p[i], p[i + 1], p[i + 2])))
    out.append(points[-1])
    return out


def _tube(d, points):
    for x, y, r in _spline(points):
        _ellipse(d, (x - r, y - r, x + r, y + r))


BODY = [(25, 33, 5.5), (22, 41, 5.2), (21, 49, 4.8), (25, 57, 4.3), (33, 62, 3.8), (42, 63, 3.0),
        (49, 60, 2.2), (53, 55, 1.4)]
WING = [(24, 38), (15, 27), (5, 19), (7, 26), (3, 31), (9, 35), (4, 42), (11, 44), (8, 51), (20, 47)]
WING_BONES = [((23, 39), (5, 19)), ((22, 41), (3, 31)), ((21, 44), (4, 42)), ((20, 46), (8, 51))]


def _dragon_mask():
    """A dragon in profile, facing right: horned head with open jaws, a
    wing raised behind the neck, the body curling down into a spade tail."""
    m = _canvas()
    d = ImageDraw.Draw(m)
    _tube(d, BODY)
    _poly(d, [(51.5, 57), (59, 50), (56.5, 59)])           # spade of the tail
    _poly(d, [(53, 53), (58, 53.5), (55, 57)])
    for (x, y), (dx, dy) in (((29, 61), (1, 6)), ((37, 64), (2, 5)), ((44, 63), (3, 4))):  # belly claws
        _poly(d, [(x - 1.5, y), (x + dx, y + dy), (x + 1.5, y)])
    # Skull and upper jaw.
    _poly(d, [(15, 29), (21, 22), (31, 19), (40, 20), (49, 23), (56, 26), (59, 30), (57, 33),
              (49, 33), (41, 34), (33, 36), (26, 38), (19, 36)])
    # Lower jaw, open.
    _poly(d, [(26, 38), (35, 38), (45, 40), (53, 43), (50, 46), (40, 46), (30, 44)])
    # Horns, swept back.
    _poly(d, [(22, 23), (15, 14), (9, 4), (12, 15), (18, 27)])
    _poly(d, [(29, 20), (26, 11), (23, 2), (23, 12), (24, 21)])
    # Jaw frill.
    _poly(d, [(22, 37), (13, 40), (19, 33)])
    return m


def _wing_mask():
    m = _canvas()
    _poly(ImageDraw.Draw(m), WING)
    return m


def _dragon_details():
    """Lines cut into the silhouette: eye, nostril, mouth, brow, wing bones."""
    m = _canvas()
    d = ImageDraw.Draw(m)
    d.line([(x * S, y * S) for x, y in ((31, 36), (41, 35), (50, 34), (56, 33))], fill=255, width=S)
    _poly(d, [(36, 25), (42, 24), (39, 27)])          # eye
    _ellipse(d, (53.5, 27.2, 55.3, 28.6))             # nostril
    d.line([(x * S, y * S) for x, y in ((30, 22), (38, 22.5), (45, 24.5))], fill=140, width=int(0.8 * S))
    for (x0, y0) in ((44, 36), (48, 35.5), (36, 39), (41, 39.5)):  # teeth
        _poly(d, [(x0, y0), (x0 + 1.6, y0), (x0 + 0.8, y0 + 2.2 if y0 < 37 else y0 - 2.2)])
    for a, b in WING_BONES:
        d.line((a[0] * S, a[1] * S, b[0] * S, b[1] * S), fill=150, width=int(0.7 * S))
    # Scales along the belly.
    for x, y, r in _spline(BODY[1:6], steps=3)[::2]:
        d.arc(((x - r * 0.7) * S, (y - r * 0.2) * S, (x + r * 0.7) * S, (y + r * 0.9) * S), 20, 160,
              fill=110, width=int(0.6 * S))
    return m


def emblem(tint, seed):
    """The silver dragon on a dark ground faintly lit in the fighter's tint."""
    size = (PW, PH)
    rgb = _vgrad(size, [(0, (10, 8, 18)), (1, (2, 2, 6))])
    glow = _radial(size, (34, 40), 38) ** 1.6
    rgb += np.asarray(tint, np.float32)[None, None, :] * glow[..., None] * 0.55
    rng = np.random.default_rng(seed)
    speck = texture.fractal(rng, PW, PH, cells=(16, 8, 4))
    rgb *= (0.8 + 0.4 * speck)[..., None]

    drop = 4 * S  # centre the figure in the picture
    body = _down(ImageChops.offset(_dragon_mask(), 0, drop))
    wing = _down(ImageChops.offset(_wing_mask(), 0, drop))
    small = ImageChops.lighter(body, wing)
    shadow = small.filter(ImageFilter.GaussianBlur(1.6))
    _paint(rgb, ImageChops.offset(shadow, 1, 2), (0, 0, 0), 0.9)
    # Silver: a bright band across cool greys, lit from the upper left.
    silver = _vgrad(size, [(0, (250, 250, 255)), (0.3, (196, 198, 212)), (0.46, (120, 122, 138)),
                           (0.56, (232, 234, 244)), (0.8, (150, 152, 168)), (1, (96, 98, 112))])
    silver = silver * _light(size, (1, 1, 1), 1.15, 0.8)
    silver += np.asarray(tint, np.float32) * 0.08
    _paint(rgb, wing, silver * 0.62)
    _paint(rgb, ImageChops.offset(body, -1, 1).filter(ImageFilter.GaussianBlur(0.8)), (10, 10, 20), 0.6)
    _paint(rgb, body, silver)
    # Rim light on the upper-left edges, shade on the lower-right ones.
    edge_hi = ImageChops.subtract(small, ImageChops.offset(small, 1, 1))
    edge_lo = ImageChops.subtract(small, ImageChops.offset(small, -1, -1))
    _paint(rgb, edge_hi, (255, 255, 255), 0.55)
    _paint(rgb, edge_lo, (30, 30, 44), 0.7)
    _paint(rgb, _down(ImageChops.offset(_dragon_details(), 0, drop)), (28, 26, 40), 0.9)
    return Image.fromarray(np.clip(rgb, 0, 255).astype(np.uint8))


EMBLEM_TINTS = {"mileena": (150, 60, 150), "ermac": (60, 140, 70), "subzero": (60, 100, 190)}


def emblems():
    return {name: emblem(tint, i + 11) for i, (name, tint) in enumerate(EMBLEM_TINTS.items())}


# --- portraits ----------------------------------------------------------------

SKIN = (214, 166, 128)


def _face_base(rgb, hood_color, hood=True):
    """Shoulders, then a hooded head; returns masks of the head and eye band."""
    d_sh = _canvas()
    ds = ImageDraw.Draw(d_sh)
    _poly(ds, [(0, 75), (2, 64), (12, 58), (24, 55), (39, 55), (51, 58), (61, 64), (63, 75)])
    head = _canvas()
    dh = ImageDraw.Draw(head)
    _ellipse(dh, (15, 9, 48, 50))
    _poly(dh, [(17, 36), (46, 36), (42, 56), (21, 56)])
    return _down(d_sh), _down(head)


def _eyes(rgb, y, color_white=(236, 232, 226), iris=(40, 30, 24), glow=None, brow=(20, 14, 12), slant=1.5):
    m_white = _canvas()
    dw = ImageDraw.Draw(m_white)
    m_iris = _canvas()
    di = ImageDraw.Draw(m_iris)
    m_brow = _canvas()
    db = ImageDraw.Draw(m_brow)
    for cx, side in ((25, -1), (38, 1)):
        _poly(dw, [(cx - 4.2, y + 0.3 - slant * 0.3 * side * -1), (cx, y - 1.6), (cx + 4.2, y + 0.3),
                   (cx, y + 1.8)])
        _ellipse(di, (cx - 1.5, y - 1.4, cx + 1.5, y + 1.6))
        inner = cx + 4.5 * -side
        outer = cx - 4.8 * -side
        _poly(db, [(outer, y - 3.6), (inner, y - 2.4 + slant), (inner, y - 1.2 + slant), (outer, y - 2.4)])
    if glow is not None:
        w = _down(m_white)
        _paint(rgb, w.filter(ImageFilter.GaussianBlur(1.8)), glow, 0.9)
        _paint(rgb, w, (250, 255, 250))
    else:
        _paint(rgb, _down(m_white), color_white)
        _paint(rgb, _down(m_iris), iris)
    _paint(rgb, _down(m_brow), brow, 0.95)


def _mask_lower(rgb, color, top, shine=0.35):
    m = _canvas()
    d = ImageDraw.Draw(m)
    _poly(d, [(15.5, top + 1), (31.5, top - 1.5), (47.5, top + 1), (46, top + 8), (42, 56), (21, 56), (17, top + 8)])
    mask = _down(m)
    col = _light((PW, PH), color, 1.3, 0.6)
    _paint(rgb, mask, col)
    # A centre seam and a soft highlight on the nose.
    seam = _canvas()
    ds = ImageDraw.Draw(seam)
    ds.line([(31.5 * S, (top - 1) * S), (31.5 * S, 56 * S)], fill=255, width=int(0.8 * S))
    _paint(rgb, _down(seam), np.asarray(color) * 0.55, 0.7)
    hi = _canvas()
    dh = ImageDraw.Draw(hi)
    _ellipse(dh, (26, top, 33, top + 7))
    _paint(rgb, _down(hi).filter(ImageFilter.GaussianBlur(1.2)), (255, 255, 255), shine)
    return mask


def _shade_head(rgb, head):
    """Darkens the lower right of the head for a light from the upper left."""
    shade = _light((PW, PH), (1, 1, 1), 1.15, 0.6)
    m = (np.asarray(head, np.float32) / 255.0)[..., None]
    rgb[:] = rgb * (1 - m) + rgb * shade * m


def _hooded(ground, hood_color, mask_color, suit_color, eye_glow=None, trim=None):
    size = (PW, PH)
    rgb = ground
    shoulders, head = _face_base(rgb, hood_color)
    _paint(rgb, shoulders, _light(size, suit_color, 1.2, 0.5))
    if trim is not None:
        v = _canvas()
        dv = ImageDraw.Draw(v)
        _poly(dv, [(22, 56), (31.5, 75), (41, 56), (37, 56), (31.5, 68), (26, 56)])
        _paint(rgb, _down(v), trim)
    _paint(rgb, head.filter(ImageFilter.GaussianBlur(1.2)), (0, 0, 0), 0.6)
    _paint(rgb, head, _light(size, hood_color, 1.6, 0.6))
    # The opening of the hood: skin around the eyes.
    band = _canvas()
    db = ImageDraw.Draw(band)
    _poly(db, [(17, 25), (31.5, 23.5), (46, 25), (45.5, 33), (31.5, 34), (17.5, 33)])
    _paint(rgb, _down(band), _light(size, SKIN, 1.15, 0.75))
    _eyes(rgb, 28.8, glow=eye_glow)
    _mask_lower(rgb, mask_color, 32.5)
    # Hood folds.
    folds = _canvas()
    df = ImageDraw.Draw(folds)
    for pts in (((20, 14), (24, 20), (23, 24)), ((43, 14), (40, 20), (41, 24)), ((31.5, 10), (31.5, 22))):
        df.line([(x * S, y * S) for x, y in pts], fill=255, width=int(1.0 * S))
    _paint(rgb, _down(folds), (0, 0, 0), 0.35)
    _shade_head(rgb, head)
    return rgb


def _smoke(seed, color, strength):
    rng = np.random.default_rng(seed)
    n = texture.fractal(rng, PW, PH, cells=(24, 12, 6, 3), falloff=0.6)
    n = np.clip((n - 0.42) * 3.0, 0, 1)
    return np.asarray(color, np.float32)[None, None, :] * n[..., None] * strength


def subzero():
    size = (PW, PH)
    ground = _vgrad(size, [(0, (40, 92, 190)), (0.6, (18, 44, 120)), (1, (6, 16, 60))])
    ground += _radial(size, (31, 30), 40)[..., None] * np.array([40, 70, 90], np.float32)
    ground += _smoke(31, (120, 170, 230), 0.25)
    rgb = _hooded(ground, (26, 28, 40), (110, 196, 240), (20, 24, 40), trim=(110, 196, 240))
    return Image.fromarray(np.clip(rgb, 0, 255).astype(np.uint8))


def ermac():
    size = (PW, PH)
    ground = _vgrad(size, [(0, (12, 26, 14)), (1, (2, 8, 4))])
    ground += _smoke(23, (70, 220, 90), 0.75)
    ground += _radial(size, (31, 36), 34)[..., None] * np.array([20, 80, 30], np.float32)
    rgb = _hooded(ground, (14, 12, 14), (196, 28, 30), (30, 10, 12), eye_glow=(120, 255, 140),
                  trim=(170, 24, 28))
    return Image.fromarray(np.clip(rgb, 0, 255).astype(np.uint8))


def mileena():
    size = (PW, PH)
    rgb = _vgrad(size, [(0, (236, 120, 196)), (0.5, (150, 50, 150)), (1, (60, 14, 70))])
    rgb += _radial(size, (20, 18), 40)[..., None] * np.array([40, 30, 40], np.float32)
    rgb += _smoke(17, (255, 170, 230), 0.2)
    # Hair behind the head, falling to the shoulders.
    back = _canvas()
    dbk = ImageDraw.Draw(back)
    _ellipse(dbk, (13, 6, 50, 42))
    _poly(dbk, [(13, 26), (50, 26), (53, 44), (56, 62), (47, 64), (31.5, 58), (16, 64), (7, 62), (10, 44)])
    _paint(rgb, _down(back), _light(size, (30, 22, 34), 1.6, 0.5))
    shoulders = _canvas()
    _poly(ImageDraw.Draw(shoulders), [(0, 75), (2, 64), (12, 59), (24, 57), (39, 57), (51, 59), (61, 64), (63, 75)])
    _paint(rgb, _down(shoulders), _light(size, (128, 44, 150), 1.3, 0.5))
    # Face and neck.
    face = _canvas()
    dfc = ImageDraw.Draw(face)
    _ellipse(dfc, (18, 13, 45, 50))
    _poly(dfc, [(26, 44), (37, 44), (37, 58), (26, 58)])
    _paint(rgb, _down(face), _light(size, SKIN, 1.25, 0.7))
    # Fringe and side locks over the face.
    front = _canvas()
    dfr = ImageDraw.Draw(front)
    _poly(dfr, [(16, 26), (19, 13), (31.5, 8), (44, 13), (47, 26), (43, 19), (36, 16), (31.5, 19), (27, 16),
                (20, 19)])
    _poly(dfr, [(16, 24), (20, 22), (18, 40), (20, 56), (14, 52)])
    _poly(dfr, [(47, 24), (43, 22), (45, 40), (43, 56), (49, 52)])
    _paint(rgb, _down(front), _light(size, (26, 18, 30), 1.8, 0.6))
    # Shine on the hair.
    shine = _canvas()
    ImageDraw.Draw(shine).arc((20 * S, 9 * S, 43 * S, 24 * S), 200, 300, fill=255, width=int(1.2 * S))
    _paint(rgb, _down(shine), (150, 130, 170), 0.6)
    _eyes(rgb, 28.5, iris=(60, 20, 40), brow=(16, 10, 14), slant=2.2)
    # Eye shadow.
    liner = _canvas()
    dl = ImageDraw.Draw(liner)
    for cx in (25, 38):
        dl.arc(((cx - 4.8) * S, 25.5 * S, (cx + 4.8) * S, 31.2 * S), 190, 350, fill=255, width=int(0.9 * S))
    _paint(rgb, _down(liner), (70, 20, 70), 0.85)
    _mask_lower(rgb, (150, 48, 170), 32.8, shine=0.3)
    # Mask edge trim.
    trim = _canvas()
    ImageDraw.Draw(trim).line([(17 * S, 34 * S), (31.5 * S, 31.5 * S), (46 * S, 34 * S)], fill=255,
                              width=int(1.0 * S))
    _paint(rgb, _down(trim), (220, 120, 220), 0.8)
    return Image.fromarray(np.clip(rgb, 0, 255).astype(np.uint8))


# --- frame and icon -------------------------------------------------------------

SLOTS = (5, 72, 140)  # left of each slot in the frame; all at top 4


def frame(emblem_list):
    w, h = 208, 83
    rgb = _vgrad((w, h), [(0, (14, 10, 26)), (1, (4, 2, 10))])
    rng = np.random.default_rng(5)
    rgb *= (0.75 + 0.5 * texture.fractal(rng, w, h, cells=(16, 8, 4, 2)))[..., None]
    img = Image.fromarray(np.clip(rgb, 0, 255).astype(np.uint8))
    d = ImageDraw.Draw(img)
    for x, em in zip(SLOTS, emblem_list):
        # A dark bevelled frame round each slot.
        d.rectangle((x - 4, 0, x + PW + 3, h - 1), fill=(10, 8, 18))
        d.rectangle((x - 4, 0, x + PW + 3, h - 1), outline=(92, 70, 160))
        d.rectangle((x - 3, 1, x + PW + 2, h - 2), outline=(30, 22, 56))
        d.line((x - 2, 2, x + PW + 1, 2), fill=(60, 46, 110))
        d.line((x - 2, 2, x - 2, h - 3), fill=(60, 46, 110))
        d.line((x - 1, h - 4, x + PW + 1, h - 4), fill=(2, 2, 4))
        d.line((x + PW + 1, 3, x + PW + 1, h - 4), fill=(2, 2, 4))
        img.paste(em, (x, 4))
    return img


def icon():
    size = 32
    rng = np.random.default_rng(3)
    mottle = texture.fractal(rng, size, size, cells=(8, 4, 2, 1), falloff=0.7)
    mottle = (mottle - mottle.min()) / (mottle.max() - mottle.min())
    ground = np.zeros((size, size, 3), np.float32)
    for ch, (lo, hi) in enumerate(((40, 150), (170, 255), (20, 90))):
        ground[..., ch] = lo + (hi - lo) * mottle
    img = Image.fromarray(ground.astype(np.uint8))
    m = Image.new("L", (size * S, size * S), 0)
    d = ImageDraw.Draw(m)
    f = c.heavy(31 * S)
    l, t, r, b = d.textbbox((0, 0), "E", font=f)
    d.text(((size * S - (r - l)) / 2 - l, (size * S - (b - t)) / 2 - t), "E", font=f, fill=255)
    e = m.resize((size, size), Image.LANCZOS)
    c.fill(img, (0, 20, 0), ImageChops.offset(e, 1, 1).filter(ImageFilter.GaussianBlur(0.8)))
    rgb = np.asarray(img, np.float32).copy()
    _paint(rgb, e, _light((size, size), (16, 26, 110), 1.5, 0.55))
    hi = ImageChops.subtract(e, ImageChops.offset(e, 1, 1))
    lo = ImageChops.subtract(e, ImageChops.offset(e, -1, -1))
    _paint(rgb, hi, (140, 170, 255), 0.9)
    _paint(rgb, lo, (4, 8, 40), 0.8)
    return Image.fromarray(np.clip(rgb, 0, 255).astype(np.uint8))


def all_portraits():
    em = emblems()
    return {
        "portraits/emblem_mileena.bmp": em["mileena"],
        "portraits/emblem_ermac.bmp": em["ermac"],
        "portraits/emblem_subzero.bmp": em["subzero"],
        "portraits/mileena.bmp": mileena(),
        "portraits/ermac.bmp": ermac(),
        "portraits/subzero.bmp": subzero(),
        "portraits/frame.bmp": frame([em["mileena"], em["ermac"], em["subzero"]]),
        "icon.bmp": icon(),
    }
