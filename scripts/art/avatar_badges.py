"""The 78 trophy badges and the avatar editor's own pictures.

Badge pictures are numbered as the game numbers them: three per level (gold, silver,
bronze) for the departmental (0-2), regional (3-5), national (6-8) and international (9-11)
levels, then three per region from 12 on (region r at 12 + 3r). A badge is a medal on a
ribbon, 160 x 160. The departmental medal has a plain centre: the game writes the
département's number there.
"""

import math

from svgkit import INK, circle, document, ellipse, group, linear_gradient, path, polygon, radial_gradient, rect, star_points

B = 160
MEDAL = [  # rim, face light, face dark, text-safe centre
    ("#8a6410", "#ffe680", "#d9a520"),   # gold
    ("#5a6470", "#f4f6f8", "#a8b0ba"),   # silver
    ("#6a3a14", "#f0b27a", "#b0682c"),   # bronze
]
LEVEL_RIBBONS = [("#2a5ab8", "#ffffff"), ("#2a9a5a", "#f2d24a"), ("#2a4ab8", "#d3283a"), ("#6a3ab8", "#3ab8d3")]
REGION_RIBBONS = ["#c8283a", "#2a6ad3", "#2a9a4a", "#e0902a", "#7a3ac8", "#1a9aa8", "#c83a8a", "#5a7a2a",
                  "#a8502a", "#3a4a9a", "#d3b82a", "#2a8a7a"]
MCX, MCY, MR = 80, 96, 48


def ribbon(left, right):
    return [polygon([(44, 0), (76, 0), (92, 64), (60, 64)], fill=left, stroke=INK, stroke_width=2.5),
            polygon([(116, 0), (84, 0), (68, 64), (100, 64)], fill=right, stroke=INK, stroke_width=2.5)]


def medal(colour, gid):
    rim, light, dark = MEDAL[colour]
    defs = [radial_gradient(gid, [(0, light), (1, dark)], cx=0.4, cy=0.35, r=0.7)]
    body = [circle(MCX, MCY + 3, MR + 2, fill="#000000", opacity=0.25),
            circle(MCX, MCY, MR, fill=f"url(#{gid})", stroke=rim, stroke_width=5),
            circle(MCX, MCY, MR - 9, fill="none", stroke=rim, stroke_width=2, opacity=0.6)]
    return defs, body


def emblem_shape(kind, colour_hex):
    """One of a few emblems for the middle of a medal."""
    x, y = MCX, MCY
    if kind == 0:
        return [polygon(star_points(x, y, 26, 11, 5), fill=colour_hex, stroke=INK, stroke_width=2)]
    if kind == 1:
        return [polygon([(x, y - 26), (x + 22, y), (x, y + 26), (x - 22, y)], fill=colour_hex, stroke=INK, stroke_width=2)]
    if kind == 2:
        return [polygon([(x, y - 24), (x + 24, y + 18), (x - 24, y + 18)], fill=colour_hex, stroke=INK, stroke_width=2)]
    if kind == 3:
        return [path(f"M{x} {y + 22} C{x - 34} {y - 2} {x - 16} {y - 30} {x} {y - 12} C{x + 16} {y - 30} {x + 34} {y - 2} {x} {y + 22} Z",
                     fill=colour_hex, stroke=INK, stroke_width=2)]
    if kind == 4:
        return [polygon(star_points(x, y, 26, 14, 8), fill=colour_hex, stroke=INK, stroke_width=2)]
    if kind == 5:
        return [circle(x, y, 20, fill=colour_hex, stroke=INK, stroke_width=2), circle(x, y, 8, fill="#ffffff", opacity=0.7)]
    if kind == 6:  # a tower
        return [rect(x - 14, y - 14, 28, 36, 0, fill=colour_hex, stroke=INK, stroke_width=2),
                path(f"M{x - 18} {y - 14} L{x - 18} {y - 24} L{x - 10} {y - 24} L{x - 10} {y - 18} L{x - 4} {y - 18} L{x - 4} {y - 24} "
                     f"L{x + 4} {y - 24} L{x + 4} {y - 18} L{x + 10} {y - 18} L{x + 10} {y - 24} L{x + 18} {y - 24} L{x + 18} {y - 14} Z",
                     fill=colour_hex, stroke=INK, stroke_width=2)]
    # 7: a leaf
    return [path(f"M{x - 20} {y + 20} C{x - 20} {y - 10} {x} {y - 24} {x + 22} {y - 22} C{x + 20} {y} {x + 8} {y + 20} {x - 20} {y + 20} Z",
                 fill=colour_hex, stroke=INK, stroke_width=2),
            path(f"M{x - 20} {y + 20} L{x + 10} {y - 10}", stroke=INK, stroke_width=2)]


def laurel():
    """Two sprigs of five leaves round the lower part of the medal's face."""
    out = []
    for s in (-1, 1):
        for k in range(5):
            t = math.radians(-60 + k * 28)
            lx, ly = MCX + s * 31 * math.cos(t), MCY + 4 - 31 * math.sin(t)
            angle = s * (math.degrees(t) - 20)
            out.append(ellipse(lx, ly, 4, 8, fill="#3a8a3a", stroke=INK, stroke_width=1.2,
                               transform=f"rotate({angle:.0f} {lx:.1f} {ly:.1f})"))
    return out


def globe():
    x, y = MCX, MCY
    return [circle(x, y, 24, fill="#5aa8e0", stroke=INK, stroke_width=2),
            ellipse(x, y, 10, 24, fill="none", stroke=INK, stroke_width=1.5),
            path(f"M{x - 24} {y} L{x + 24} {y} M{x - 21} {y - 11} L{x + 21} {y - 11} M{x - 21} {y + 11} L{x + 21} {y + 11}",
                 stroke=INK, stroke_width=1.5),
            path(f"M{x - 14} {y - 12} C{x - 6} {y - 18} {x + 2} {y - 6} {x - 4} {y + 2} C{x - 10} {y + 8} {x - 18} {y} {x - 14} {y - 12} Z",
                 fill="#6ac86a")]


def level_badge(level, colour):
    defs, body = medal(colour, f"m{level}{colour}")
    left, right = LEVEL_RIBBONS[level]
    parts = ribbon(left, right) + body
    if level == 1:
        parts += emblem_shape(0, "#ffffff")
    elif level == 2:
        parts += laurel() + [polygon(star_points(MCX, MCY, 16, 7, 5), fill="#d3283a", stroke=INK, stroke_width=1.5)]
    elif level == 3:
        parts += globe()
    # The departmental medal keeps its centre plain for the number the game writes there.
    return document(B, B, parts, defs)


def region_badge(region, colour):
    defs, body = medal(colour, f"r{region}{colour}")
    left = REGION_RIBBONS[region % len(REGION_RIBBONS)]
    right = REGION_RIBBONS[(region * 5 + 3) % len(REGION_RIBBONS)]
    emblem_colour = REGION_RIBBONS[(region * 7 + 1) % len(REGION_RIBBONS)]
    return document(B, B, ribbon(left, right) + body + emblem_shape(region % 8, emblem_colour), defs)


def badge_sprites():
    out = {}
    for level in range(4):
        for colour in range(3):
            out[f"Badge_{3 * level + colour}"] = level_badge(level, colour)
    for region in range(22):
        for colour in range(3):
            out[f"Badge_{12 + 3 * region + colour}"] = region_badge(region, colour)
    return out


# --- The editor's pictures ------------------------------------------------------------------

def holder():
    """A plain head and shoulders behind an item cell's part, tinted by the editor."""
    return document(256, 256, [path("M128 60 C172 60 192 94 192 136 C192 180 164 214 128 214 C92 214 64 180 64 136 C64 94 84 60 128 60 Z",
                                    fill="#ffffff"),
                               ellipse(64, 142, 14, 20, fill="#ffffff"), ellipse(192, 142, 14, 20, fill="#ffffff"),
                               rect(104, 196, 48, 52, 0, fill="#ffffff")])


def remove_icon():
    return document(128, 128, [circle(64, 64, 44, fill="none", stroke="#c8283a", stroke_width=12),
                               path("M34 94 L94 34", stroke="#c8283a", stroke_width=12, stroke_linecap="round")])


def lock_icon():
    return document(96, 96, [path("M30 44 L30 32 C30 12 66 12 66 32 L66 44", fill="none", stroke="#3a3a44", stroke_width=9),
                             rect(20, 42, 56, 44, 8, fill="#f2c640", stroke="#6a4a10", stroke_width=4),
                             circle(48, 60, 6, fill="#6a4a10"), rect(45, 62, 6, 14, 2, fill="#6a4a10")])


def cell(fill, stroke, stroke_width=4):
    return document(96, 96, [rect(4, 4, 88, 88, 18, fill=fill, stroke=stroke, stroke_width=stroke_width)], nine_patch=32)


def colour_cell(selected):
    body = [circle(48, 48, 40, fill="#ffffff", stroke="#3a3a44", stroke_width=4)]
    if selected:
        body = [circle(48, 48, 46, fill="#f2c640")] + body
    return document(96, 96, body)


def editor_sprites():
    return {
        "Holder": holder(),
        "RemoveItemIcon": remove_icon(),
        "ItemLock": lock_icon(),
        "CategoryButtonBackground": cell("#e9e1d2", "#8a7a60"),
        "CategoryButtonSelectedBackground": cell("#f2c640", "#8a6410", 5),
        "CategoryItemBackground": cell("#f6f1e7", "#b0a48c", 3),
        "CategoryItemSelectedBackground": cell("#fff4c4", "#e0a020", 7),
        "SkinColorItem": colour_cell(False),
        "SkinColorSelectedItem": colour_cell(True),
    }
