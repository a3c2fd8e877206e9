"""The online table's own pictures: the chat buttons, the open-chat icon, the joining
spinner, the connection error sign and the network warning sign.

Drawn in the table's style (see table.py): warm near-black outlines, the gold of the
frames, flat fills with a little gloss.
"""

import math

from svgkit import INK, circle, document, fmt, linear_gradient, path, polygon, rect
from table import GOLD, NP, NP_BORDER, round_icon_button

CREAM = "#fffaf0"
RED = "#c8283a"


def chat_button(top: str, bottom: str, edge: str, gid: str) -> str:
    """A sentence's button: a rounded plate, paper for a sentence one may send."""
    defs = [linear_gradient(gid, [(0, top), (1, bottom)])]
    return document(NP, NP, [
        rect(2, 6, NP - 4, NP - 8, 20, fill="#000000", opacity=0.3),
        rect(2, 2, NP - 4, NP - 8, 20, fill=f"url(#{gid})", stroke=edge, stroke_width=3),
        rect(8, 7, NP - 16, 18, 9, fill="#ffffff", opacity=0.25),
    ], defs, nine_patch=NP_BORDER)


def chat_lock() -> str:
    """A padlock: the sentence is still to be bought."""
    return document(64, 64, [
        path("M20 30 L20 21 C20 8 44 8 44 21 L44 30", fill="none", stroke="#c9cfd6", stroke_width=7,
             stroke_linecap="round"),
        rect(12, 28, 40, 30, 6, fill=GOLD, stroke=INK, stroke_width=3),
        circle(32, 40, 5, fill=INK),
        rect(29.5, 42, 5, 10, 2, fill=INK),
    ])


def chat_open_button() -> str:
    """A round button with a speech bubble on it."""
    bubble = ("M26 30 C26 25 30 22 35 22 L61 22 C66 22 70 25 70 30 L70 52 C70 57 66 60 61 60 "
              "L44 60 L33 71 L35 60 C30 60 26 57 26 52 Z")
    dots = [circle(37 + 11 * i, 41, 4, fill="#27323f") for i in range(3)]
    return round_icon_button([path(bubble, fill=CREAM, stroke=CREAM, stroke_width=2, stroke_linejoin="round")] + dots)


def spinner() -> str:
    """A ring of twelve bars fading round the circle: turned by the game while it waits."""
    out = []
    for i in range(12):
        angle = math.radians(i * 30 - 90)
        x1, y1 = 64 + 30 * math.cos(angle), 64 + 30 * math.sin(angle)
        x2, y2 = 64 + 54 * math.cos(angle), 64 + 54 * math.sin(angle)
        out.append(path(f"M{fmt(x1)} {fmt(y1)} L{fmt(x2)} {fmt(y2)}", stroke=GOLD, stroke_width=11,
                        stroke_linecap="round", opacity=round(0.15 + 0.85 * i / 11, 3)))
    return document(128, 128, out)


def error_sign() -> str:
    """A red warning triangle with an exclamation mark: the room could not be reached."""
    return document(128, 128, [
        polygon([(64, 10), (122, 114), (6, 114)], fill="#000000", opacity=0.3),
        polygon([(64, 6), (120, 108), (8, 108)], fill=RED, stroke=INK, stroke_width=5, stroke_linejoin="round"),
        polygon([(64, 22), (104, 98), (24, 98)], fill="none", stroke=CREAM, stroke_width=3, stroke_linejoin="round"),
        rect(57, 40, 14, 38, 6, fill=CREAM),
        circle(64, 89, 7.5, fill=CREAM),
    ])


def network_warning_sign() -> str:
    """Signal arcs with a red exclamation badge: the connection is in trouble."""
    arcs = []
    for r in (14, 28, 42):
        a0, a1 = math.radians(-135), math.radians(-45)
        x0, y0 = 48 + r * math.cos(a0), 76 + r * math.sin(a0)
        x1, y1 = 48 + r * math.cos(a1), 76 + r * math.sin(a1)
        arcs.append(path(f"M{fmt(x0)} {fmt(y0)} A{r} {r} 0 0 1 {fmt(x1)} {fmt(y1)}", fill="none",
                         stroke=CREAM, stroke_width=8, stroke_linecap="round"))
    return document(96, 96, [
        circle(48, 51, 44, fill="#000000", opacity=0.35),
        circle(48, 48, 44, fill="#27323f", stroke=GOLD, stroke_width=4),
    ] + arcs + [
        circle(48, 74, 6, fill=CREAM),
        circle(72, 26, 17, fill=RED, stroke=INK, stroke_width=3),
        rect(69, 14, 6, 15, 3, fill=CREAM),
        circle(72, 35, 3.5, fill=CREAM),
    ])


SPRITES = {
    "ChatButton_9Patch": lambda: chat_button("#fffaf0", "#e9dfc8", "#8a7446", "chat"),
    "ChatButtonLocked_9Patch": lambda: chat_button("#56616e", "#37404a", "#1a2028", "chatlocked"),
    "ChatLock": chat_lock,
    "ChatOpenButton": chat_open_button,
    "OnlineSpinner": spinner,
    "ConnectionErrorSign": error_sign,
    "NetworkWarningSign": network_warning_sign,
}
