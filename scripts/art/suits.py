"""The four suit symbols, each drawn in a 100 x 100 box, point or stem downwards.

They are the base of everything else: the pips and corners of the faces, the emblems the
court figures wear, the card back's medallion and the multi-card buttons. The shapes are
kept plump, with short stems and wide lobes, so that they stay recognisable when a card is
drawn at a fifth of its size.
"""

from svgkit import circle, path

RED = "#c8102e"    # the red of hearts and diamonds (and of their corner letters)
BLACK = "#17171c"  # the black of clubs and spades

COLOR_OF = {"Coeur": RED, "Carreau": RED, "Trefle": BLACK, "Pique": BLACK}
SUITS = ["Coeur", "Trefle", "Carreau", "Pique"]  # the order of Card::COLOR

HEART = ("M50 93 C41 83 6 60 6 33 C6 16 18 6 31 6 C41 6 47 12 50 20 "
         "C53 12 59 6 69 6 C82 6 94 16 94 33 C94 60 59 83 50 93 Z")
DIAMOND = "M50 3 C58 20 72 37 88 50 C72 63 58 80 50 97 C42 80 28 63 12 50 C28 37 42 20 50 3 Z"
SPADE = ("M50 4 C58 20 93 38 93 62 C93 76 82 84 71 84 C63 84 57 81 54 76 "
         "C55 85 60 91 68 95 L32 95 C40 91 45 85 46 76 C43 81 37 84 29 84 "
         "C18 84 7 76 7 62 C7 38 42 20 50 4 Z")
CLUB_STEM = "M45 62 C45 78 40 88 31 95 L69 95 C60 88 55 78 55 62 Z"


def shapes(suit: str, fill: str | None = None, stroke: str | None = None, stroke_width: float = 0) -> list[str]:
    """The elements of a suit symbol in its 100 x 100 box."""
    fill = fill or COLOR_OF[suit]
    extra = {"stroke": stroke, "stroke_width": stroke_width or None, "stroke_linejoin": "round" if stroke else None}
    if suit == "Coeur":
        return [path(HEART, fill=fill, **extra)]
    if suit == "Carreau":
        return [path(DIAMOND, fill=fill, **extra)]
    if suit == "Pique":
        return [path(SPADE, fill=fill, **extra)]
    if suit == "Trefle":
        # Outlines first, so that one stroke rings the whole clover and the lobes merge inside.
        lobes = [(50, 27, 20), (27, 56, 20), (73, 56, 20)]
        out = []
        if stroke:
            out += [circle(x, y, r, fill=stroke, stroke=stroke, stroke_width=stroke_width) for x, y, r in lobes]
            out.append(path(CLUB_STEM, fill=stroke, stroke=stroke, stroke_width=stroke_width, stroke_linejoin="round"))
        out += [circle(x, y, r, fill=fill) for x, y, r in lobes]
        out.append(circle(50, 50, 14, fill=fill))
        out.append(path(CLUB_STEM, fill=fill))
        return out
    raise ValueError(suit)


def placed(suit: str, x: float, y: float, size: float, rotate: float = 0, **kw) -> str:
    """The symbol centred on (x, y), size units wide, optionally turned about its centre."""
    s = size / 100.0
    t = f"translate({x:.2f} {y:.2f}) rotate({rotate:.1f}) scale({s:.4f}) translate(-50 -50)"
    return f'<g transform="{t}">' + "".join(shapes(suit, **kw)) + "</g>"
