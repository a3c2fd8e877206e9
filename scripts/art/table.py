"""The table's own pictures: felt, markers, bubbles, buttons, panel frames and icons.

Nine-patch pictures (names ending in "_9Patch") are drawn on a 96 x 96 canvas whose
corners and edges fit inside a 32-unit border: the game stretches the middle and the edges
and keeps the corners, so a frame looks the same on a small button and a full-screen sheet.
"""

import math

from svgkit import (INK, circle, document, ellipse, fmt, group, linear_gradient, path, polygon,
                    radial_gradient, rect, star_points)
import suits

NP = 96          # nine-patch canvas
NP_BORDER = 32   # the fixed border of every nine-patch picture
GOLD = "#e3b341"
GOLD_DARK = "#a37a1d"


# Where the oval table lies in the background, in a 1920 x 1080 picture (the screen at 16:9;
# other screens stretch it): centred 40 units above the middle, 84 % of the width wide.
TABLE_BOX = (153.5, 70.0, 1613.0, 860.0)


def table_top(w: float, h: float) -> tuple[list[str], list[str]]:
    """The oval table in a w x h box: a wooden rail round green felt, lit from above."""
    cx, cy = w / 2, h / 2
    defs = [
        radial_gradient("felt", [(0, "#3f9a5f"), (0.55, "#2a7a47"), (1, "#15512d")], cx=0.5, cy=0.42, r=0.6),
        linear_gradient("rail", [(0, "#8a5330"), (0.5, "#5e3419"), (1, "#3c200f")]),
    ]
    out = [
        ellipse(cx, cy + 10, cx - 4, cy - 6, fill="#0b0705", opacity=0.5),  # shadow on the floor
        ellipse(cx, cy, cx - 10, cy - 10, fill="url(#rail)", stroke=INK, stroke_width=4),
        ellipse(cx, cy - 4, cx - 34, cy - 36, fill="none", stroke="#a56a3d", stroke_width=3, opacity=0.7),
        ellipse(cx, cy, cx - 62, cy - 62, fill="url(#felt)", stroke="#1d140d", stroke_width=5),
        ellipse(cx, cy, cx - 100, cy - 100, fill="none", stroke="#e8d8a0", stroke_width=2.5, opacity=0.28),
    ]
    # A faint suit rosette printed in the middle of the felt.
    rosette = [suits.placed(suit, cx + dx, cy + dy, 70, fill="#e8f0d0")
               for suit, (dx, dy) in zip(suits.SUITS, ((0, -70), (70, 0), (0, 70), (-70, 0)))]
    rosette.append(ellipse(cx, cy, 128, 128, fill="none", stroke="#e8f0d0", stroke_width=3))
    return out + [group(rosette, opacity=0.08)], defs


def background() -> str:
    """The whole picture behind the seats: a dark room, lighter where the lamp falls, and the
    table in it. One opaque picture is one plain copy a frame, where a room and a table on
    top of it would cost a second, blended, screenful."""
    room = [radial_gradient("room", [(0, "#3a2a20"), (0.7, "#1f1611"), (1, "#120c09")], cx=0.5, cy=0.45, r=0.75)]
    x, y, w, h = TABLE_BOX
    shapes, defs = table_top(1600, 900)
    top = f'<g transform="translate({fmt(x)} {fmt(y)}) scale({w / 1600:.5f} {h / 900:.5f})">' + "".join(shapes) + "</g>"
    return document(1920, 1080, [rect(0, 0, 1920, 1080, fill="url(#room)"), top], room + defs)


def dealer_token() -> str:
    """A white dealer button with a red rim and a bold D."""
    s, c = 96, 48
    out = [circle(c, c + 2, 45, fill="#000000", opacity=0.35),
           circle(c, c, 45, fill="#c8102e", stroke=INK, stroke_width=3)]
    for i in range(8):
        a = math.radians(i * 45 + 22.5)
        x, y = c + 38 * math.cos(a), c + 38 * math.sin(a)
        out.append(f'<rect x="{fmt(x - 5)}" y="{fmt(y - 9)}" width="10" height="18" rx="2" fill="#fffaf0" '
                   f'transform="rotate({fmt(i * 45 + 22.5 + 90)} {fmt(x)} {fmt(y)})"/>')
    out.append(circle(c, c, 31, fill="#fffaf0", stroke=INK, stroke_width=2.5))
    # The letter D as a shape, so that it needs no font.
    out.append(path("M35 27 L50 27 C63 27 71 36 71 48 C71 60 63 69 50 69 L35 69 Z "
                    "M45 36 L45 60 L49 60 C56 60 60 55 60 48 C60 41 56 36 49 36 Z", fill=INK, fill_rule="evenodd"))
    return document(s, s, out)


def revolution_token() -> str:
    """Two arrows chasing each other round a gold disc: the card order is turned over."""
    s, c = 128, 64
    out = [circle(c, c + 3, 58, fill="#000000", opacity=0.35),
           circle(c, c, 58, fill="#f2c12e", stroke=INK, stroke_width=4),
           circle(c, c, 48, fill="#8c1224", stroke=INK, stroke_width=2.5)]
    r = 30
    for k in (0, 180):
        a0, a1 = math.radians(k + 200), math.radians(k + 340)
        x0, y0 = c + r * math.cos(a0), c + r * math.sin(a0)
        x1, y1 = c + r * math.cos(a1), c + r * math.sin(a1)
        out.append(path(f"M{fmt(x0)} {fmt(y0)} A{r} {r} 0 0 1 {fmt(x1)} {fmt(y1)}", fill="none",
                        stroke="#fffaf0", stroke_width=9, stroke_linecap="round"))
        # Arrow head at the end of the arc, pointing along the turn.
        t = a1 + math.pi / 2
        hx, hy = c + r * math.cos(a1 + 0.22), c + r * math.sin(a1 + 0.22)
        back = (x1 - 9 * math.cos(t), y1 - 9 * math.sin(t))
        left = (back[0] + 11 * math.cos(a1), back[1] + 11 * math.sin(a1))
        right = (back[0] - 11 * math.cos(a1), back[1] - 11 * math.sin(a1))
        tip = (hx + 8 * math.cos(t), hy + 8 * math.sin(t))
        out.append(polygon([left, tip, right], fill="#fffaf0", stroke="#fffaf0", stroke_width=2, stroke_linejoin="round"))
    out.append(suits.placed("Coeur", c - 10, c, 18, fill="#fffaf0"))
    out.append(suits.placed("Pique", c + 10, c, 18, fill="#fffaf0", rotate=180))
    return document(s, s, out)


def nine_patch(fill_top: str, fill_bottom: str, edge: str, radius: float = 22, inner: str | None = None,
               edge_width: float = 3, opacity: float = 1.0, gid: str = "g") -> str:
    defs = [linear_gradient(gid, [(0, fill_top), (1, fill_bottom)])]
    out = [rect(edge_width / 2, edge_width / 2, NP - edge_width, NP - edge_width, radius, fill=f"url(#{gid})",
                stroke=edge, stroke_width=edge_width, opacity=opacity if opacity < 1 else None)]
    if inner:
        m = edge_width + 4
        out.append(rect(m, m, NP - 2 * m, NP - 2 * m, max(radius - 6, 4), fill="none", stroke=inner, stroke_width=1.8))
    return document(NP, NP, out, defs, nine_patch=NP_BORDER)


def button(top: str, bottom: str) -> str:
    defs = [linear_gradient("b", [(0, top), (1, bottom)])]
    return document(NP, NP, [
        rect(2, 6, NP - 4, NP - 8, 24, fill="#000000", opacity=0.35),  # drop shadow
        rect(2, 2, NP - 4, NP - 8, 24, fill="url(#b)", stroke=INK, stroke_width=3),
        rect(8, 7, NP - 16, 22, 11, fill="#ffffff", opacity=0.22),  # gloss on the upper half
    ], defs, nine_patch=NP_BORDER)


def bubble() -> str:
    return document(NP, NP, [rect(2, 2, NP - 4, NP - 4, 26, fill="#fffaf0", stroke=INK, stroke_width=3)],
                    nine_patch=NP_BORDER)


def bubble_tail() -> str:
    # Overlaps the bubble's lower edge by a few units so that the join hides the bubble's outline.
    return document(40, 30, [path("M2 0 L20 28 L38 0 Z", fill="#fffaf0"),
                             path("M2 1 L20 28 L38 1", fill="none", stroke=INK, stroke_width=3, stroke_linejoin="round")])


def round_icon_button(symbol: list[str]) -> str:
    return document(96, 96, [circle(48, 51, 44, fill="#000000", opacity=0.35),
                             circle(48, 48, 44, fill="#27323f", stroke=GOLD, stroke_width=4),
                             circle(48, 48, 37, fill="none", stroke="#46566a", stroke_width=2)] + symbol)


def pause_button() -> str:
    return round_icon_button([rect(32, 28, 11, 40, 3, fill="#fffaf0"), rect(53, 28, 11, 40, 3, fill="#fffaf0")])


def close_button() -> str:
    cross = "M33 29 L48 44 L63 29 L67 33 L52 48 L67 63 L63 67 L48 52 L33 67 L29 63 L44 48 L29 33 Z"
    return round_icon_button([path(cross, fill="#fffaf0", stroke="#fffaf0", stroke_width=2, stroke_linejoin="round")])


def card_fan(count: int) -> str:
    """1 to 4 small cards fanned out: the multi-card choice's buttons and the card count icon."""
    w, h = 120, 120
    out = []
    spread = 14
    for i in range(count):
        angle = (i - (count - 1) / 2) * spread
        out.append(f'<g transform="rotate({fmt(angle)} 60 112)">' +
                   rect(38, 20, 44, 62, 6, fill="#fffaf0", stroke=INK, stroke_width=2.5) +
                   suits.placed("Pique" if i % 2 else "Coeur", 60, 51, 22) + "</g>")
    return document(w, h, out)


def card_count_icon() -> str:
    out = []
    for i, angle in enumerate((-12, 0, 12)):
        out.append(f'<g transform="rotate({angle} 32 58)">' +
                   rect(18, 8, 28, 40, 4, fill="#183b66", stroke="#fffaf0", stroke_width=2.5) +
                   rect(23, 13, 18, 30, 2, fill="none", stroke=GOLD, stroke_width=1.5) + "</g>")
    return document(64, 64, out)


def token() -> str:
    """The game's token: a gold coin with a star."""
    defs = [radial_gradient("coin", [(0, "#ffe27a"), (0.7, "#f0b429"), (1, "#c98a12")], cx=0.4, cy=0.35, r=0.7)]
    return document(96, 96, [
        circle(48, 51, 44, fill="#000000", opacity=0.3),
        circle(48, 48, 44, fill="url(#coin)", stroke=INK, stroke_width=3),
        circle(48, 48, 34, fill="none", stroke=GOLD_DARK, stroke_width=3),
        polygon(star_points(48, 49, 24, 10, 5), fill="#fff4c2", stroke=GOLD_DARK, stroke_width=2.5, stroke_linejoin="round"),
    ], defs)


def avatar_placeholder() -> str:
    """A seat's portrait until the avatar renderer draws one: a plain head and shoulders."""
    return document(128, 128, [
        circle(64, 64, 60, fill="#d9d2c3", stroke=INK, stroke_width=4),
        path("M22 108 C28 84 46 76 64 76 C82 76 100 84 106 108 C94 120 80 124 64 124 C48 124 34 120 22 108 Z", fill="#7a8696"),
        circle(64, 50, 22, fill="#7a8696"),
    ])


def disconnected_token() -> str:
    return document(64, 64, [
        circle(32, 32, 29, fill="#b3202e", stroke=INK, stroke_width=3),
        path("M18 32 L30 32 M34 32 L46 32", stroke="#fffaf0", stroke_width=6, stroke_linecap="round"),
        path("M22 20 L42 44", stroke="#fffaf0", stroke_width=5, stroke_linecap="round"),
    ])


def keyboard_highlight() -> str:
    """The frame round the card the arrow keys are on: cool blue, unlike the gold of a selection."""
    from cards import CARD_W, CARD_H, CORNER_RADIUS
    return document(CARD_W, CARD_H, [
        rect(3, 3, CARD_W - 6, CARD_H - 6, CORNER_RADIUS, fill="none", stroke="#2d8cf0", stroke_width=6),
        rect(9, 9, CARD_W - 18, CARD_H - 18, CORNER_RADIUS - 6, fill="none", stroke="#bfe0ff", stroke_width=2),
    ])


def active_seat() -> str:
    """The glow round the seat whose turn it is."""
    return document(NP, NP, [
        rect(2, 2, NP - 4, NP - 4, 26, fill="#f2c12e", opacity=0.25),
        rect(5, 5, NP - 10, NP - 10, 22, fill="none", stroke="#f6d35a", stroke_width=6),
    ], nine_patch=NP_BORDER)


SPRITES = {
    "TableBackground": background,
    "DealerToken": dealer_token,
    "RevolutionToken": revolution_token,
    "StatusBubble_9Patch": bubble,
    "StatusBubbleTail": bubble_tail,
    "ButtonGreen_9Patch": lambda: button("#4cb05c", "#23783a"),
    "ButtonBlue_9Patch": lambda: button("#4f8fd8", "#24569a"),
    "ButtonRed_9Patch": lambda: button("#de5a4c", "#9c2420"),
    "ButtonDisabled_9Patch": lambda: button("#9aa1a8", "#676e76"),
    "TablePanel_9Patch": lambda: nine_patch("#2f3b49", "#1b232d", GOLD, inner="#7d6426", gid="panel"),
    "PanelTitle_9Patch": lambda: nine_patch("#b3202e", "#7d1420", INK, radius=18, inner=GOLD, gid="title"),
    "Banner_9Patch": lambda: nine_patch("#8c1224", "#5c0b17", GOLD, radius=16, inner="#f2c12e", edge_width=4, gid="banner"),
    "PauseSheet_9Patch": lambda: nine_patch("#16202b", "#0d141b", GOLD, radius=28, gid="sheet"),
    "SeatPlate_9Patch": lambda: nine_patch("#202a35", "#141b23", "#0a0d11", radius=20, inner="#3c4a5a", gid="seat"),
    "SeatActive_9Patch": active_seat,
    "ScoreRow_9Patch": lambda: nine_patch("#fffaf0", "#efe6d2", "#bba77a", radius=10, edge_width=2, gid="row"),
    "ScoreHeader_9Patch": lambda: nine_patch("#3a4858", "#273340", GOLD, radius=10, edge_width=2, gid="hdr"),
    "ProgressBack_9Patch": lambda: nine_patch("#1b232d", "#10161d", "#0a0d11", radius=14, gid="pb"),
    "ProgressFill_9Patch": lambda: nine_patch("#f6d35a", "#d99a1c", GOLD_DARK, radius=14, gid="pf"),
    "PauseButton": pause_button,
    "CloseButton": close_button,
    "MultiCards1": lambda: card_fan(1),
    "MultiCards2": lambda: card_fan(2),
    "MultiCards3": lambda: card_fan(3),
    "MultiCards4": lambda: card_fan(4),
    "CardCountIcon": card_count_icon,
    "Token": token,
    "AvatarPlaceholder": avatar_placeholder,
    "DisconnectedToken": disconnected_token,
}
