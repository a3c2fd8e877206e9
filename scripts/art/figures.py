"""The jacks, queens and kings: one half-length figure per suit and rank.

Each picture is the upper half of a double-headed court card, 142 x 153 units; the card
draws it once at the top and once turned half a turn at the bottom, so the figure's
shoulders meet the centre line at the picture's lower edge. The figures are drawn on a
166 x 139 canvas and framed so that the robe's edges fall just outside the picture and
the space above the crown is left for the suit symbol. The three ranks differ by
silhouette, which survives at small sizes: the king has a tall five-pointed crown, a beard
and an ermine collar and holds a sceptre; the queen has long hair, a small three-pointed
crown, a pearl necklace and a flower; the jack has a feathered cap, a ruff and a halberd
and wears a tunic of two colours. The suits differ by palette and by the emblem each figure
wears on the chest and carries on its sceptre, flower or pennant.
"""

from svgkit import INK, circle, document, ellipse, path, polygon, rect
import suits

WIDTH, HEIGHT = 142, 153
_FRAME_X, _FRAME_Y = 12, 14  # where the picture's frame sits on the drawing canvas
CX = 83  # the figure's axis
LINE = 2.2

SKIN = "#f4cfa8"
SKIN_SHADE = "#e3ad83"
LIPS = "#c2364a"
WHITE = "#fffaf0"

# primary: main garment; secondary: trims and second garment colour; hair; jewel: gems.
PALETTES = {
    "Coeur":   {"primary": "#b3202e", "secondary": "#f0b429", "hair": "#6b3a1f", "jewel": "#2f6db5", "leaf": "#3c8a3f"},
    "Carreau": {"primary": "#e27d12", "secondary": "#1e6e78", "hair": "#caa04a", "jewel": "#b3202e", "leaf": "#3c8a3f"},
    "Trefle":  {"primary": "#2e7b39", "secondary": "#eab33a", "hair": "#3b2a20", "jewel": "#9c1f45", "leaf": "#235f2b"},
    "Pique":   {"primary": "#2a3e8c", "secondary": "#a9bdd2", "hair": "#1f1f27", "jewel": "#e2ad33", "leaf": "#2f7b3a"},
}

O = {"stroke": INK, "stroke_width": LINE, "stroke_linejoin": "round"}


def emblem(suit: str, x: float, y: float, size: float, light: bool) -> str:
    """The suit symbol worn on a garment: in white on dark cloth so it reads, else in its colour."""
    fill = WHITE if light else suits.COLOR_OF[suit]
    return suits.placed(suit, x, y, size, fill=fill, stroke=INK, stroke_width=5)


def face(beard_color: str | None = None, lips: bool = False) -> list[str]:
    out = [rect(75, 74, 16, 26, fill=SKIN_SHADE, **O)]  # neck
    out.append(ellipse(CX, 60, 18, 22, fill=SKIN, **O))
    out.append(ellipse(64.5, 62, 3, 5, fill=SKIN, **O))     # ears
    out.append(ellipse(101.5, 62, 3, 5, fill=SKIN, **O))
    out.append(ellipse(CX, 60, 17, 21, fill=SKIN))          # hides the ears' inner strokes
    brow = {"stroke": INK, "stroke_width": 2.0, "fill": "none", "stroke_linecap": "round"}
    out.append(path("M71 52 Q75.5 49.5 80 51.5", **brow))
    out.append(path("M86 51.5 Q90.5 49.5 95 52", **brow))
    out.append(ellipse(76, 57.5, 2.1, 2.6, fill=INK))
    out.append(ellipse(90, 57.5, 2.1, 2.6, fill=INK))
    out.append(path("M83.5 58 L80.5 66.5 L84.5 67.5", stroke=INK, stroke_width=1.6, fill="none",
                    stroke_linecap="round", stroke_linejoin="round"))
    out.append(circle(73.5, 67, 3.2, fill="#e88f86", opacity=0.55))
    out.append(circle(92.5, 67, 3.2, fill="#e88f86", opacity=0.55))
    if lips:
        out.append(path("M78.5 73 Q83 71 87.5 73 Q83 77.5 78.5 73 Z", fill=LIPS))
    else:
        out.append(path("M78.5 73.5 Q83 76.5 87.5 73.5", stroke=INK, stroke_width=1.6, fill="none",
                        stroke_linecap="round"))
    if beard_color:
        out.append(path("M65 60 C64 78 71 93 83 98 C95 93 102 78 101 60 C99 69 94 73.5 88 75 "
                        "C86 72 80 72 78 75 C72 73.5 67 69 65 60 Z", fill=beard_color, **O))
        out.append(path("M74 71.5 Q78.5 67.5 83 69.5 Q87.5 67.5 92 71.5 Q87 73.5 83 72 Q79 73.5 74 71.5 Z",
                        fill=beard_color, **O))
        out.append(path("M79.5 78 Q83 80 86.5 78", stroke=INK, stroke_width=1.4, fill="none", stroke_linecap="round"))
    return out


def robe(fill: str) -> str:
    return path("M6 139 C8 117 28 104 56 99 L110 99 C138 104 158 117 160 139 Z", fill=fill, **O)


def held_arm(sleeve: str) -> list[str]:
    """The right arm (on the viewer's right) raised to hold the attribute at x = 138."""
    return [path("M112 101 C126 104 136 110 141 118 L131 130 C125 122 117 115 106 110 Z", fill=sleeve, **O),
            circle(138, 118, 7.5, fill=SKIN, **O)]


def crown(points: int, base_y: float, left: float, right: float, tip_y: float, gold: str, jewel: str) -> list[str]:
    width = right - left
    pts = [(left - 1, base_y + 8)]
    step = width / (points - 1)
    valley_y = base_y - 4
    for i in range(points):
        x = left + i * step
        tall = tip_y + (0 if i == points // 2 else 6 if i in (0, points - 1) else 10)
        pts.append((x, tall))
        if i < points - 1:
            pts.append((x + step / 2, valley_y))
    pts.append((right + 1, base_y + 8))
    out = [polygon(pts, fill=gold, **O)]
    out.append(rect(left - 2, base_y, width + 4, 9, r=2, fill=gold, **O))
    for i in range(points):
        x = left + i * step
        tall = tip_y + (0 if i == points // 2 else 6 if i in (0, points - 1) else 10)
        out.append(circle(x, tall, 2.8, fill=WHITE, **O))
    for i, x in enumerate((CX - 12, CX, CX + 12)):
        out.append(circle(x, base_y + 4.5, 2.6, fill=jewel if i != 1 else "#c8102e", stroke=INK, stroke_width=1.2))
    return out


def king(suit: str) -> list[str]:
    p = PALETTES[suit]
    gold = "#f2c12e"
    out = []
    # Sceptre behind the arm, topped with the suit.
    out.append(rect(135, 30, 6, 109, fill=gold, **O))
    out.append(robe(p["primary"]))
    # Front panel of the robe with a band of gold.
    out.append(path("M70 104 L96 104 L102 139 L64 139 Z", fill=p["secondary"], **O))
    out.append(emblem(suit, CX, 124, 17, light=False) if suit in ("Pique", "Trefle") and p["secondary"] != gold
               else emblem(suit, CX, 124, 17, light=False))
    # Ermine collar: white fur with black tails.
    out.append(path("M30 113 C46 100 64 95 83 95 C102 95 120 100 136 113 L127 125 C113 113 99 108 83 108 "
                    "C67 108 53 113 39 125 Z", fill=WHITE, **O))
    for x, y in ((44, 113), (58, 106), (72, 102.5), (94, 102.5), (108, 106), (122, 113)):
        out.append(path(f"M{x} {y - 3} L{x + 2} {y + 2.5} L{x} {y + 1.5} L{x - 2} {y + 2.5} Z", fill=INK))
    out += face(beard_color=p["hair"])
    # Hair at the temples, under the crown.
    out.append(path("M64.5 56 C63 44 70 38 83 38 C96 38 103 44 101.5 56 C99 49 95 45 83 45 C71 45 67 49 64.5 56 Z",
                    fill=p["hair"], **O))
    out += crown(5, 34, 64, 102, 10, gold, p["jewel"])
    out += held_arm(p["primary"])
    out.append(suits.placed(suit, 138, 20, 22, fill=gold if suit in ("Trefle", "Pique") else suits.COLOR_OF[suit],
                            stroke=INK, stroke_width=8))
    return out


def queen(suit: str) -> list[str]:
    p = PALETTES[suit]
    gold = "#f2c12e"
    out = []
    # Long hair behind the shoulders.
    out.append(path("M60 52 C56 30 110 30 106 52 C108 72 110 92 118 110 L48 110 C56 92 58 72 60 52 Z",
                    fill=p["hair"], **O))
    # Flower stem behind the arm.
    out.append(path("M137 118 C136 96 139 78 137 56", stroke=p["leaf"], stroke_width=4, fill="none",
                    stroke_linecap="round"))
    out.append(path("M137 92 C146 86 152 86 156 88 C150 95 144 96 137 94 Z", fill=p["leaf"], **O))
    out.append(path("M137 78 C128 72 122 72 118 74 C124 81 130 82 137 80 Z", fill=p["leaf"], **O))
    out.append(robe(p["secondary"]))
    # Bodice in the primary colour with the suit on it.
    out.append(path("M62 101 C68 114 98 114 104 101 L110 139 L56 139 Z", fill=p["primary"], **O))
    out.append(emblem(suit, CX, 126, 16, light=True))
    # Neckline and pearls.
    out.append(path("M66 98 C70 111 96 111 100 98 Z", fill=SKIN, **O))
    for i in range(9):
        t = i / 8
        x = 68 + 30 * t
        y = 99 + 10.5 * (1 - (2 * t - 1) ** 2)
        out.append(circle(x, y, 2.1, fill=WHITE, stroke=INK, stroke_width=1))
    out += face(lips=True)
    # Fringe over the forehead.
    out.append(path("M64.5 58 C62 40 104 40 101.5 58 C97 48 91 44.5 83 44.5 C75 44.5 69 48 64.5 58 Z",
                    fill=p["hair"], **O))
    out += crown(3, 34, 72, 94, 18, gold, p["jewel"])
    out += held_arm(p["primary"])
    # The flower: a blossom in the colour of the suit's jewel, the suit at its heart.
    for dx, dy in ((0, -8), (7.6, -2.5), (4.7, 6.5), (-4.7, 6.5), (-7.6, -2.5)):
        out.append(circle(137 + dx, 50 + dy, 6.5, fill=p["jewel"] if suit != "Pique" else "#c8102e", **O))
    out.append(circle(137, 50, 7, fill=WHITE, **O))
    out.append(suits.placed(suit, 137, 50, 10))
    return out


def jack(suit: str) -> list[str]:
    p = PALETTES[suit]
    steel = "#d7dde4"
    out = []
    # Halberd shaft, axe blade and point behind the arm.
    out.append(rect(135.5, 22, 5, 117, fill="#8a5a2b", **O))
    out.append(polygon([(138, 2), (145, 24), (131, 24)], fill=steel, **O))
    out.append(path("M140.5 28 C152 26 158 34 158 44 C152 40 146 40 140.5 42 Z", fill=steel, **O))
    out.append(path("M135.5 28 C128 30 124 34 121 40 L135.5 38 Z", fill=p["secondary"], **O))
    # A tunic of two colours, split down the middle.
    out.append(path("M6 139 C8 117 28 104 56 99 L83 99 L83 139 Z", fill=p["primary"], **O))
    out.append(path("M83 99 L110 99 C138 104 158 117 160 139 L83 139 Z", fill=p["secondary"], **O))
    out.append(emblem(suit, 62, 124, 15, light=True))
    out.append(emblem(suit, 104, 124, 15, light=p["secondary"] in ("#1e6e78",)))
    # Ruff collar.
    ruff = []
    for i in range(13):
        t = i / 12
        x = 56 + 54 * t
        y = 100 + 4 * (1 - (2 * t - 1) ** 2)
        ruff.append((x, y + (7 if i % 2 else 0)))
    out.append(polygon([(56, 96)] + ruff + [(110, 96), (83, 92)], fill=WHITE, **O))
    out += face()
    # Short hair, then a cap with a feather.
    out.append(path("M64 68 C60 46 70 40 83 40 C96 40 106 46 102 68 C100 60 98 56 95 53 L71 53 C68 56 66 60 64 68 Z",
                    fill=p["hair"], **O))
    out.append(path("M101 38 C112 24 124 14 136 10 C128 22 116 34 104 44 Z", fill=p["secondary"], **O))
    out.append(path("M56 45 C58 26 106 22 110 42 C92 39 74 40 56 45 Z", fill=p["primary"], **O))
    out.append(path("M54 46 C74 39 94 38 112 42 L111 47 C93 43 74 44 55 51 Z", fill=p["secondary"], **O))
    out.append(circle(97, 38, 3.2, fill=p["jewel"], stroke=INK, stroke_width=1.2))
    out += held_arm(p["secondary"])
    return out


RANKS = {"Valet": jack, "Reine": queen, "Roi": king}


def figure_svg(suit: str, rank: str) -> str:
    shapes = RANKS[rank](suit)
    return document(WIDTH, HEIGHT, [f'<g transform="translate({-_FRAME_X} {_FRAME_Y})">' + "".join(shapes) + "</g>"])
