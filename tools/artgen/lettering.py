"""Small lettering for button captions, drawn glyph by glyph so that it
reads at 1:1: every glyph sits on a whole pixel, neighbours keep a clear
column between their inks, and a dot stands one clear row above its stem."""

from functools import lru_cache

import numpy as np
from PIL import Image, ImageDraw

import common as c

INK = 120  # coverage above which a pixel counts as ink
DOTTED = "ij"


def _edge(a, first):
    """Per row, the first (or last) ink column; -inf or +inf where none."""
    ink = a > INK
    cols = np.arange(a.shape[1])
    if first:
        return np.where(ink.any(1), np.where(ink, cols, a.shape[1]).min(1), np.inf)
    return np.where(ink.any(1), np.where(ink, cols, -1).max(1), -np.inf)


class Lettering:
    """One face at one pixel size. Rows are counted in a cell of
    `height` rows whose baseline lies at row `baseline`."""

    def __init__(self, size, make_font=c.heavy, word_gap=3):
        self.font = make_font(size)
        self.word_gap = word_gap  # blank columns between two words
        ascent, descent = self.font.getmetrics()
        self.pad = 2
        self.baseline = ascent + self.pad
        self.height = ascent + descent + 2 * self.pad
        self.cap_top = self._ink_rows("H")[0]
        self.x_top = self._ink_rows("x")[0]

    def _raw(self, ch):
        width = round(self.font.getlength(ch)) + 2 * self.pad + 4
        m = Image.new("L", (width, self.height), 0)
        ImageDraw.Draw(m).text((self.pad, self.pad), ch, font=self.font, fill=255)
        return np.asarray(m, np.uint8).copy()

    def _ink_rows(self, ch):
        return np.nonzero(self._raw(ch).max(1) > INK)[0]

    @lru_cache(maxsize=None)
    def glyph(self, ch):
        """The glyph's coverage cropped to its columns; the place of its
        first column from the pen; its first and last ink columns; its
        advance in whole pixels."""
        a = self._raw(ch)
        if ch in DOTTED:
            a = self._open_dot(a)
        cols = np.nonzero(a.max(0) > 0)[0]
        advance = round(self.font.getlength(ch))
        if len(cols) == 0:
            return a[:, :0], 0, None, None, advance
        a = a[:, cols.min():cols.max() + 1]
        return a, cols.min() - self.pad, _edge(a, first=True), _edge(a, first=False), advance

    def _open_dot(self, a):
        """Folds the dot into the rows above x_top - 1 so that row stays clear."""
        gap = self.x_top - 1
        dot = a[:gap + 1].max(0)
        a[:gap + 1] = 0
        a[gap - 1] = dot
        return a

    def line(self, text):
        """Coverage of one line, `height` rows tall, from its first glyph's
        left column to its last glyph's right column. Glyphs stand at the
        face's own whole-pixel advances, moved apart where their inks would
        leave no clear column between them."""
        pieces, pen, right, box_right, space = [], 0, None, 0, False
        for ch in text:
            if ch == " ":
                space = right is not None
                continue
            g, offset, first, last, advance = self.glyph(ch)
            if space:  # a word starts word_gap blank columns after the last one
                pen = box_right + self.word_gap + 1 - offset
                right, space = None, False
            x = pen + offset
            if right is not None:
                push = np.max(right + 2 - (x + first))  # per row, -inf where a row holds no ink
                if push > 0:
                    pen += int(push)
                    x += int(push)
            pieces.append((x, g))
            right, box_right = x + last, x + g.shape[1] - 1
            pen += advance
        x0 = min((px for px, _ in pieces), default=0)
        width = max((px + g.shape[1] for px, g in pieces), default=0) - x0
        out = np.zeros((self.height, width), np.uint8)
        for px, g in pieces:
            region = out[:, px - x0:px - x0 + g.shape[1]]
            np.maximum(region, g, out=region)
        return out

    def width(self, text):
        return self.line(text).shape[1]

    def draw(self, mask, text, x, cap_top):
        """Draws a line into the L image `mask`, its capitals' top at row
        `cap_top` and its leftmost column at `x`."""
        a = self.line(text)
        src = Image.fromarray(a)
        dest = Image.new("L", mask.size, 0)
        dest.paste(src, (x, cap_top - self.cap_top))
        mask.paste(Image.fromarray(np.maximum(np.asarray(mask), np.asarray(dest))))
