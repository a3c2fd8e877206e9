#!/usr/bin/env python3
"""Composes every face from the card layout and writes a contact sheet, for looking at the art.

    scripts/art/contact_sheet.py OUT_DIR [--scale 0.2] [--english]

Writes OUT_DIR/cards.svg (and OUT_DIR/cards.png when rsvg-convert is installed: it is a
viewing aid only, the game reads the sprites through SDL_image). The letters are drawn with
DejaVu Sans Bold, the font the game's labels use.
"""

import argparse
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cards  # noqa: E402
import suits  # noqa: E402


def nested(svg_text: str, x: float, y: float, w: float, h: float) -> str:
    body = svg_text.split(">", 1)[1].rsplit("</svg>", 1)[0]
    return (f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="0 0 {cards.CARD_W} {cards.CARD_H}">'
            f"{body}</svg>")


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("out_dir")
    parser.add_argument("--scale", type=float, default=0.5, help="card size on the sheet, 1 = 250 x 350 px")
    parser.add_argument("--english", action="store_true", help="English corner letters (J, Q, K)")
    args = parser.parse_args()

    w, h = cards.CARD_W * args.scale, cards.CARD_H * args.scale
    gap = max(4.0, 16 * args.scale)
    faces = [cards.composed_face(s, v, french=not args.english) for s in suits.SUITS for v in range(1, 14)]
    faces.append(cards.card_back())
    cols = 13
    rows = (len(faces) + cols - 1) // cols
    sheet_w, sheet_h = cols * (w + gap) + gap, rows * (h + gap) + gap
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{sheet_w:.0f}" height="{sheet_h:.0f}">',
             '<rect width="100%" height="100%" fill="#1e5a3a"/>']
    for i, face in enumerate(faces):
        parts.append(nested(face, gap + (i % cols) * (w + gap), gap + (i // cols) * (h + gap), w, h))
    parts.append("</svg>")

    os.makedirs(args.out_dir, exist_ok=True)
    svg_path = os.path.join(args.out_dir, "cards.svg")
    with open(svg_path, "w", encoding="utf-8") as f:
        f.write("".join(parts))
    if shutil.which("rsvg-convert"):
        subprocess.run(["rsvg-convert", svg_path, "-o", os.path.join(args.out_dir, "cards.png")], check=True)
    print(svg_path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
