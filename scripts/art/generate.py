#!/usr/bin/env python3
"""Writes every sprite of the card and table art from the drawings in this folder.

    scripts/art/generate.py [REPO_ROOT]

The SVG files under assets/sprites/cards/, assets/sprites/table/, assets/sprites/online/ and
assets/sprites/avatar/, and the avatar item data sheet, are generated: change the drawings here and run this again rather than editing them by hand. Output is stable
(same input, same bytes), so a diff shows exactly what a change did.
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import avatar_badges  # noqa: E402
import avatar_parts  # noqa: E402
import cards  # noqa: E402
import figures  # noqa: E402
import suits  # noqa: E402
import online  # noqa: E402
import table  # noqa: E402
from svgkit import write  # noqa: E402


def card_sprites():
    out = {s: cards.suit_sprite(s) for s in suits.SUITS}
    for s in suits.SUITS:
        for rank in figures.RANKS:
            out[s + rank] = figures.figure_svg(s, rank)
    out.update({
        "CardBackground": cards.card_background(),
        "CardSelection": cards.card_selection(),
        "CardInactiveMask": cards.card_inactive_mask(),
        "CardCorner": cards.card_corner(),
        "CardFigurePanel": cards.figure_panel(),
        "CardBack": cards.card_back(),
        "CardKeyboardHighlight": table.keyboard_highlight(),
    })
    return out


def main() -> int:
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(HERE, "..", ".."))
    card_dir = os.path.join(root, "assets", "sprites", "cards")
    table_dir = os.path.join(root, "assets", "sprites", "table")
    count = 0
    for name, text in card_sprites().items():
        write(card_dir, name, text)
        count += 1
    for name, make in table.SPRITES.items():
        write(table_dir, name, make())
        count += 1
    online_dir = os.path.join(root, "assets", "sprites", "online")
    for name, make in online.SPRITES.items():
        write(online_dir, name, make())
        count += 1
    avatar_dir = os.path.join(root, "assets", "sprites", "avatar")
    avatar = {**avatar_parts.sprites(), **avatar_badges.badge_sprites(), **avatar_badges.editor_sprites()}
    for name, text in avatar.items():
        write(avatar_dir, name, text)
        count += 1
    with open(os.path.join(root, "assets", "Mirlo Kovo - Item Data - Sheet1.csv"), "w", encoding="utf-8") as f:
        f.write(avatar_parts.sheet_rows())
    print(f"wrote {count} sprites under {os.path.join(root, 'assets', 'sprites')}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
