"""The card: its parts as separate sprites, and the layout the game puts them in.

A face is not one picture: the game builds it from parts (background, corner letters and
suits, pips or court figures, frame, selection border, grey mask), so that 52 faces cost
a dozen pictures and the corner letters follow the language. The layout below is written
in card units (250 x 350, origin top-left, y down) and is the one ui/table's look constants
use; the contact sheet composes faces from it to show what the table will draw.
"""

import math

from svgkit import INK, circle, document, ellipse, fmt, group, line_segments_in_rect, linear_gradient, path, rect
import figures
import suits

CARD_W, CARD_H = 250, 350
CORNER_RADIUS = 16
PAPER = "#fffdf7"

# Corners: the value letter above a small suit, centred on one column near each side edge.
CORNER_X = 29            # centre of the left corner column (the right one mirrors it)
CORNER_LETTER_Y = 46     # baseline-centre height of the letter
CORNER_LETTER_SIZE = 50  # font size of the letter
CORNER_SUIT_Y = 86
TEN_LETTER_RATIO = 0.8  # "10" keeps the height of the other letters' row but not their font size
SUIT_NATURAL = 72        # a suit sprite's natural size; pips and corners scale it
CORNER_SUIT = SUIT_NATURAL * 0.35
CORNER_BOX = (5, 8, 48, 96)  # x, y, w, h of the corner's background patch

# The 15 pip positions: three columns; rows at the top, a third, the middle, two thirds, the
# bottom of the pip field, plus the inner top and bottom of the centre column.
PIP_SIZE = 54
_L, _C, _R = 72, 125, 178
_T, _B = 80, 270
_H = _B - _T
PIPS = [
    (_L, _T), (_C, _T), (_R, _T),                # 0 1 2
    (_C, _T + _H * 0.22),                        # 3
    (_L, _T + _H / 3), (_R, _T + _H / 3),        # 4 5
    (_L, _T + _H / 2), (_C, _T + _H / 2), (_R, _T + _H / 2),  # 6 7 8
    (_L, _T + _H * 2 / 3), (_R, _T + _H * 2 / 3),  # 9 10
    (_C, _T + _H * 0.78),                        # 11
    (_L, _B), (_C, _B), (_R, _B),                # 12 13 14
]
# Pips below the middle row are printed upside down, as on a double-ended card.
PIP_TURNED = [False] * 9 + [True] * 6
PIPS_OF_VALUE = {
    1: [7], 2: [1, 13], 3: [1, 7, 13], 4: [0, 2, 12, 14], 5: [0, 2, 7, 12, 14],
    6: [0, 2, 6, 8, 12, 14], 7: [0, 2, 3, 6, 8, 12, 14], 8: [0, 2, 3, 6, 8, 11, 12, 14],
    9: [0, 2, 4, 5, 7, 9, 10, 12, 14], 10: [0, 2, 3, 4, 5, 9, 10, 11, 12, 14],
}
ACE_PIP_SCALE = 1.8  # the ace's single pip is drawn larger, as aces traditionally are

# The court picture panel and the two halves of the figure inside it.
PANEL = (54, 22, 142, 306)  # x, y, w, h
FIGURE_W = PANEL[2] - 8  # inside the panel's frame line
FIGURE_H = FIGURE_W * figures.HEIGHT / figures.WIDTH
FIGURE_SUIT = (72, 42, 24)  # centre and size of the suit beside the top figure

LETTERS_FR = {1: "A", 11: "V", 12: "D", 13: "R"}
LETTERS_EN = {1: "A", 11: "J", 12: "Q", 13: "K"}


def card_background() -> str:
    """The paper with its outline. The pips and pictures keep clear of the edges, so the
    outline can be drawn with the paper, in one picture, rather than over everything."""
    return document(CARD_W, CARD_H, [
        rect(0, 0, CARD_W, CARD_H, CORNER_RADIUS, fill=PAPER),
        rect(1.5, 1.5, CARD_W - 3, CARD_H - 3, CORNER_RADIUS - 1, fill="none", stroke="#4a4440", stroke_width=3),
        rect(5.5, 5.5, CARD_W - 11, CARD_H - 11, CORNER_RADIUS - 4, fill="none", stroke="#e4ded2", stroke_width=1.5),
    ])


def card_selection() -> str:
    return document(CARD_W, CARD_H, [
        rect(4, 4, CARD_W - 8, CARD_H - 8, CORNER_RADIUS - 2, fill="none", stroke="#f6b622", stroke_width=8),
        rect(9, 9, CARD_W - 18, CARD_H - 18, CORNER_RADIUS - 6, fill="none", stroke="#fff1b8", stroke_width=2.5),
    ])


def card_inactive_mask() -> str:
    return document(CARD_W, CARD_H, [rect(0, 0, CARD_W, CARD_H, CORNER_RADIUS, fill="#3b4048", opacity=0.38)])


def card_corner() -> str:
    x, y, w, h = CORNER_BOX
    return document(w, h, [rect(0, 0, w, h, 8, fill=PAPER)])


def figure_panel() -> str:
    x, y, w, h = PANEL
    defs = [linear_gradient("p", [(0, "#fbf3df"), (0.5, "#f3e6c4"), (1, "#fbf3df")])]
    return document(w, h, [
        rect(0, 0, w, h, 6, fill="url(#p)"),
        rect(1.5, 1.5, w - 3, h - 3, 5, fill="none", stroke=INK, stroke_width=3),
        rect(6, 6, w - 12, h - 12, 3, fill="none", stroke="#c9a33b", stroke_width=1.6),
        path(f"M6 {h / 2} L{w - 6} {h / 2}", stroke="#c9a33b", stroke_width=1.6),
    ], defs)


def card_back() -> str:
    inner = (10, 10, CARD_W - 20, CARD_H - 20)
    x, y, w, h = inner
    out = [rect(0, 0, CARD_W, CARD_H, CORNER_RADIUS, fill=PAPER),
           rect(x, y, w, h, 10, fill="#183b66")]
    # A diamond lattice, each line cut to the inner rectangle (no clipping in the sprite reader).
    pad = 6
    box = (x + pad, y + pad, w - 2 * pad, h - 2 * pad)
    for seg in line_segments_in_rect(box, spacing=22, slope=1.4) + line_segments_in_rect(box, spacing=22, slope=-1.4):
        (x1, y1), (x2, y2) = seg
        out.append(path(f"M{fmt(x1)} {fmt(y1)} L{fmt(x2)} {fmt(y2)}", stroke="#2e5f96", stroke_width=2.2))
    out.append(rect(x + pad, y + pad, w - 2 * pad, h - 2 * pad, 6, fill="none", stroke="#e3b341", stroke_width=2.5))
    # The medallion: an ivory oval ringed in gold holding the four suits in a cross.
    cx, cy = CARD_W / 2, CARD_H / 2
    out.append(ellipse(cx, cy, 66, 86, fill="#183b66", stroke="#e3b341", stroke_width=4))
    out.append(ellipse(cx, cy, 56, 76, fill="#fbf3df", stroke=INK, stroke_width=2))
    for suit, (dx, dy) in zip(suits.SUITS, ((0, -36), (36, 0), (0, 36), (-36, 0))):
        out.append(suits.placed(suit, cx + dx, cy + dy, 30))
    out.append(circle(cx, cy, 7, fill="#e3b341", stroke=INK, stroke_width=1.5))
    # Small gold diamonds in the inner corners.
    for (px, py) in ((x + 22, y + 22), (x + w - 22, y + 22), (x + 22, y + h - 22), (x + w - 22, y + h - 22)):
        out.append(suits.placed("Carreau", px, py, 16, fill="#e3b341", stroke=INK, stroke_width=5))
    return document(CARD_W, CARD_H, out)


def suit_sprite(suit: str) -> str:
    """White, so that one picture serves every colour: the table tints pips and corners in the
    card's red or black, and may print a suit in gold or white elsewhere."""
    return document(100, 100, suits.shapes(suit, fill="#ffffff"))


def letter_of(value: int, french: bool) -> str:
    table = LETTERS_FR if french else LETTERS_EN
    return table.get(value, str(value))


# ---- Composed faces, for the contact sheet only -------------------------------------------------

def _embed(svg_text: str, x: float, y: float, w: float, h: float, rotate: float = 0) -> str:
    """A sprite drawn into a rectangle, cut to its own box as the game's rasteriser does."""
    body = svg_text.split(">", 1)[1].rsplit("</svg>", 1)[0]
    vb = svg_text.split('viewBox="', 1)[1].split('"', 1)[0]
    inner = (f'<svg x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}" viewBox="{vb}" '
             f'preserveAspectRatio="none">{body}</svg>')
    if rotate:
        return f'<g transform="rotate({rotate} {fmt(x + w / 2)} {fmt(y + h / 2)})">{inner}</g>'
    return inner


def _corner(value: int, suit: str, french: bool, x: float) -> list[str]:
    color = suits.COLOR_OF[suit]
    text = letter_of(value, french)
    # Two digits would run off the card at the corner's size; "10" is set narrower instead.
    size = CORNER_LETTER_SIZE * (TEN_LETTER_RATIO if len(text) > 1 else 1.0)
    letter = (f'<text x="{fmt(x)}" y="{CORNER_LETTER_Y + 16}" font-family="DejaVu Sans" font-weight="bold" '
              f'font-size="{fmt(size)}" text-anchor="middle" fill="{color}">{text}</text>')
    bx, by, bw, bh = CORNER_BOX
    return [_embed(card_corner(), x - bw / 2, by, bw, bh), letter,
            suits.placed(suit, x, CORNER_SUIT_Y, CORNER_SUIT)]


def composed_face(suit: str, value: int, french: bool = True) -> str:
    out = [_embed(card_background(), 0, 0, CARD_W, CARD_H)]
    if value >= 11:
        px, py, pw, ph = PANEL
        out.append(_embed(figure_panel(), px, py, pw, ph))
        rank = {11: "Valet", 12: "Reine", 13: "Roi"}[value]
        fig = figures.figure_svg(suit, rank)
        mid = py + ph / 2
        out.append(_embed(fig, CARD_W / 2 - FIGURE_W / 2, mid - FIGURE_H, FIGURE_W, FIGURE_H))
        out.append(_embed(fig, CARD_W / 2 - FIGURE_W / 2, mid, FIGURE_W, FIGURE_H, rotate=180))
        sx, sy, ss = FIGURE_SUIT
        out.append(suits.placed(suit, sx, sy, ss))
        out.append(suits.placed(suit, CARD_W - sx, CARD_H - sy, ss, rotate=180))
    else:
        for i in PIPS_OF_VALUE[value]:
            x, y = PIPS[i]
            size = PIP_SIZE * (ACE_PIP_SCALE if value == 1 else 1)
            out.append(suits.placed(suit, x, y, size, rotate=180 if PIP_TURNED[i] else 0))
    top = _corner(value, suit, french, CORNER_X) + _corner(value, suit, french, CARD_W - CORNER_X)
    out.append("".join(top))
    out.append(group(top, transform=f"rotate(180 {CARD_W / 2} {CARD_H / 2})"))
    return document(CARD_W, CARD_H, out)
