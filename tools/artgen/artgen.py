#!/usr/bin/python3
"""Draws every bitmap and synthesizes every sound of the window into
resources/. A developer tool: the build uses the committed files.

    /usr/bin/python3 tools/artgen/artgen.py [--preview DIR]
"""

import argparse
import sys
from pathlib import Path

from PIL import Image

import common as c
import portraits
import skins
import sounds
import widgets

RESOURCES = c.ROOT / "resources"
ICON = "icon.bmp"  # 24-bit, and again as icon.ico for the Windows program file


def draw_all(layout):
    images = skins.skins()
    main = images["main/skin.bmp"]
    place = next(ctl for ctl in layout if ctl.name == "Picture13")
    images.update(widgets.caption_buttons(main, (place.x, place.y)))
    images.update(widgets.kode_buttons())
    images.update(widgets.word_buttons())
    images.update(widgets.order_pictures(main, layout))
    images.update(widgets.player_numbers(main, layout))
    images.update(widgets.players_tile())
    images.update(widgets.player_switches())
    images.update(widgets.team_switch())
    images.update(portraits.all_portraits())
    return images


def check(layout, images):
    """Every bitmap the table names exists at the size it needs."""
    for ctl in layout:
        if not ctl.bitmap:
            continue
        if ctl.bitmap not in images:
            sys.exit(f"{ctl.name}: nothing draws {ctl.bitmap}")
        if images[ctl.bitmap].size != c.bitmap_size(ctl):
            sys.exit(f"{ctl.name}: {ctl.bitmap} is {images[ctl.bitmap].size}, wants {c.bitmap_size(ctl)}")
    named = {ctl.bitmap for ctl in layout} | {ICON}
    for path in images:
        if path not in named:
            sys.exit(f"{path} is drawn but no control shows it")


def compose(layout, images, container, shown):
    """The window as the user sees it with the given controls shown."""
    root = next(ctl for ctl in layout if ctl.name == container)
    frame = images[root.bitmap].copy()
    kids = [ctl for ctl in layout if ctl.container == container and ctl.kind != "kForm" and ctl.name != container]
    for ctl in sorted(kids, key=lambda k: k.kind != "kLabel"):
        if not shown(ctl) or ctl.kind == "kPage":
            continue
        box = (ctl.x, ctl.y, ctl.x + c.px(ctl.width), ctl.y + c.px(ctl.height))
        if ctl.kind == "kLabel":
            rgb = (ctl.color & 0xFF, (ctl.color >> 8) & 0xFF, ctl.color >> 16)
            frame.paste(rgb, box)
        elif ctl.kind == "kTextBox":
            frame.paste((0, 0, 0), box)
        elif ctl.bitmap:
            frame.paste(images[ctl.bitmap].crop((0, 0, box[2] - box[0], box[3] - box[1])), box[:2])
    return frame


def preview(layout, images, out_dir):
    out_dir.mkdir(parents=True, exist_ok=True)
    start = compose(layout, images, "Form1", lambda k: k.visible)
    hover = {"cmdDarkKombat2", "cmd1Left", "cmdOptions2"}
    hovered = compose(layout, images, "Form1", lambda k: (k.visible and k.name not in {"cmdOptions1"}) or k.name in hover)
    options = compose(layout, images, "frmOptions", lambda k: k.visible)
    help_page = compose(layout, images, "frmHelp", lambda k: k.visible)
    sheet = Image.new("RGB", (4 * 233, 451), (40, 40, 40))
    for i, img in enumerate((start, hovered, options, help_page)):
        sheet.paste(img, (i * 233, 0))
    sheet.save(out_dir / "window.png")
    sheet.resize((sheet.width * 2, sheet.height * 2), Image.NEAREST).save(out_dir / "window_x2.png")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--preview", type=Path, help="also write PNGs of the composed window here")
    args = ap.parse_args()
    layout = c.controls()
    images = draw_all(layout)
    check(layout, images)
    for path, img in sorted(images.items()):
        c.write_bmp(img, RESOURCES / path, bits=24 if path == ICON else 32)
    c.write_ico(images[ICON], RESOURCES / "icon.ico")
    for path, data in sounds.all_sounds().items():
        (RESOURCES / path).parent.mkdir(parents=True, exist_ok=True)
        (RESOURCES / path).write_bytes(data)
    if args.preview:
        preview(layout, images, args.preview)
    print(f"wrote {len(images)} bitmaps and 5 sounds to {RESOURCES}")


if __name__ == "__main__":
    main()
