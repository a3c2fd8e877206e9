#!/usr/bin/env python3
"""Composes avatars from their parts, for looking at the art.

    scripts/art/avatar_sheet.py OUT_DIR [--texts FILE]

Without --texts it draws every item of every category on the male default (one row per
category) and every badge. With --texts it draws the avatars of a file of text forms, one
a line (as `zenarch-sim avatar --random N` prints them). Writes SVG files, and PNGs when
rsvg-convert (package librsvg2-bin) is installed. The parts are laid in the game's order
with the game's tints.
"""

import argparse
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import avatar_badges  # noqa: E402
import avatar_parts  # noqa: E402

SKIN = [(250, 240, 233), (234, 193, 149), (228, 184, 120), (164, 100, 32), (79, 49, 15), (94, 209, 40)]
HAIR = [(253, 253, 250), (233, 233, 231), (255, 246, 169), (249, 217, 61), (255, 248, 95), (253, 162, 43),
        (187, 111, 12), (118, 65, 9), (58, 32, 4), (0, 0, 0), (205, 44, 188), (44, 146, 205)]
LIPS = [(0, 0, 0), (241, 22, 22), (241, 22, 162), (241, 119, 162), (236, 165, 126)]
EYES = [(0, 0, 0), (45, 150, 211), (125, 148, 15), (255, 255, 255), (76, 50, 14)]
FOREGROUND = (2, 3, 5)
SPRITES = {**avatar_parts.sprites(), **avatar_badges.badge_sprites()}


def tinted(name, x, y, size, colour=None, counter=[0]):
    """The sprite nested at (x, y), multiplied by `colour` through a colour matrix filter (the
    game multiplies in its renderer; the sheet is only a picture to look at)."""
    text = SPRITES[name]
    view = text.split('viewBox="', 1)[1].split('"', 1)[0]
    body = text.split(">", 1)[1].rsplit("</svg>", 1)[0]
    counter[0] += 1
    # Gradient ids repeat across nested copies; give each copy its own.
    body = body.replace('id="', f'id="c{counter[0]}').replace("url(#", f"url(#c{counter[0]}")
    filt = ""
    if colour:
        r, g, b = (c / 255 for c in colour)
        fid = f"t{counter[0]}"
        filt = (f'<filter id="{fid}"><feColorMatrix type="matrix" values="{r} 0 0 0 0 0 {g} 0 0 0 0 0 {b} 0 0 0 0 0 1 0"/></filter>')
        body = f'<g filter="url(#{fid})">{body}</g>'
    return f'{filt}<svg x="{x}" y="{y}" width="{size}" height="{size}" viewBox="{view}">{body}</svg>'


def avatar(values, x, y, size):
    (face, skin, eyes, eyes_c, nose, brows, brows_c, mouth, lips, ears, hair, hair_c, glass, item, badge,
     badge_c, face_hair, face_hair_c, back) = values
    out = [tinted(f"Background_{back}", x, y, size),
           tinted(f"Ears_{ears}", x, y, size, SKIN[skin]),
           tinted(f"Face_{face}", x, y, size, SKIN[skin]),
           tinted(f"Nose_{nose}", x, y, size, SKIN[skin])]
    if face_hair != 255:
        out.append(tinted(f"FaceHair_{face_hair}", x, y, size, HAIR[face_hair_c]))
    out.append(tinted(f"Mouth_{mouth}", x, y, size, LIPS[lips]))
    if mouth in FOREGROUND:
        out.append(tinted(f"Mouth_{mouth}F", x, y, size))
    out += [tinted(f"Eyes_{eyes}", x, y, size, EYES[eyes_c]), tinted(f"Brows_{brows}", x, y, size, HAIR[brows_c])]
    if hair != 255:
        out.append(tinted(f"Hair_{hair}", x, y, size, HAIR[hair_c]))
    if glass != 255:
        out.append(tinted(f"Glass_{glass}", x, y, size))
    if item != 255:
        out.append(tinted(f"Item_{item}", x, y, size))
    return out


def sheet(cells, cols, size, path_out):
    gap = 8
    rows = (len(cells) + cols - 1) // cols
    w, h = cols * (size + gap) + gap, rows * (size + gap) + gap
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">', '<rect width="100%" height="100%" fill="#30343a"/>']
    for i, draw in enumerate(cells):
        parts += draw(gap + (i % cols) * (size + gap), gap + (i // cols) * (size + gap), size)
    parts.append("</svg>")
    with open(path_out, "w", encoding="utf-8") as f:
        f.write("".join(parts))
    if shutil.which("rsvg-convert"):
        subprocess.run(["rsvg-convert", path_out, "-o", path_out[:-4] + ".png"], check=True)
    print(path_out)


MALE = [0, 1, 0, 0, 0, 0, 9, 0, 0, 0, 2, 8, 255, 255, 255, 255, 255, 0, 0]
FIELD = {"Face": 0, "Eyes": 2, "Nose": 4, "Brows": 5, "Mouth": 7, "Ears": 9, "Hair": 10, "Glass": 12, "Item": 13,
         "FaceHair": 16, "Background": 18}


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("out_dir")
    parser.add_argument("--texts")
    args = parser.parse_args()
    os.makedirs(args.out_dir, exist_ok=True)
    if args.texts:
        with open(args.texts, encoding="utf-8") as f:
            avatars = [[int(v) for v in line.strip().split(",") if v] for line in f if line.strip()]
        cells = [lambda x, y, s, v=v: avatar(v, x, y, s) for v in avatars]
        sheet(cells, 10, 160, os.path.join(args.out_dir, "avatars.svg"))
        return 0
    cells = []
    for name, field in FIELD.items():
        for i in range(len(avatar_parts.CATEGORY_PRICES[name])):
            v = list(MALE)
            v[field] = i
            if name == "Mouth":
                v[8] = 1
            cells.append(lambda x, y, s, v=v: avatar(v, x, y, s))
        while len(cells) % 12:
            cells.append(lambda x, y, s: [])
    sheet(cells, 12, 128, os.path.join(args.out_dir, "items.svg"))
    badges = [lambda x, y, s, i=i: [tinted(f"Badge_{i}", x, y, s)] for i in range(78)]
    sheet(badges, 12, 96, os.path.join(args.out_dir, "badges.svg"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
