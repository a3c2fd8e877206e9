"""The avatar's parts: faces, eyes, noses, mouths, hair, brows, ears, facial hair, glasses,
accessories and backgrounds, the computer players' face, and the item data sheet.

Every part is drawn on the same 256 x 256 canvas, in place: the game lays all of an avatar's
sprites on one square, one over the other, in this order (back to front):

    Background, Ears, Face, Nose, FaceHair, Mouth, Mouth foreground, Eyes, Brows, Hair,
    Glass, Item, and the badge in the lower right corner.

Ears sit behind the face's edge; the mouth is drawn over facial hair so that a beard never
hides it; hair frames the face and is drawn over the brows' ends and the ears; glasses and
accessories come last so that hats sit on hair.

Tinted parts (face, nose, ears: the skin; hair, brows, facial hair: the hair colour; eyes,
mouth: their palettes) are drawn in white and greys: the game multiplies them by the
colour, so the greys become shade and the dark outline stays dark. Glasses, accessories,
backgrounds and mouth foregrounds (teeth, tongue) keep their own colours.
"""

from svgkit import circle, document, ellipse, group, linear_gradient, path, polygon, radial_gradient, rect, star_points

S = 256
CX = 128
OUT = "#4a3a34"      # the outline of tinted parts (multiplied by the tint, it stays dark)
SHADE = "#d9d2cf"    # soft shade on tinted parts
DEEP = "#a8a0a0"     # strand and crease lines on tinted parts
INK = "#231a15"

EYE_Y = 134
EYE_DX = 25
BROW_Y = 113
MOUTH_Y = 184


def doc(body, defs=()):
    return document(S, S, body, defs)


# --- Faces ------------------------------------------------------------------------------------
# Each face: the outline path of the head from the top of the forehead (y about 60) to the chin
# (about 214), 60 to 196 wide; a neck below it.

FACE_PATHS = [
    # 0 oval
    "M128 60 C172 60 192 94 192 136 C192 180 164 214 128 214 C92 214 64 180 64 136 C64 94 84 60 128 60 Z",
    # 1 round
    "M128 62 C176 62 196 98 196 138 C196 182 168 210 128 210 C88 210 60 182 60 138 C60 98 80 62 128 62 Z",
    # 2 square jaw
    "M128 60 C170 60 190 88 190 128 L188 176 C186 198 160 212 128 212 C96 212 70 198 68 176 L66 128 C66 88 86 60 128 60 Z",
    # 3 long
    "M128 56 C166 56 184 90 184 134 C184 184 158 218 128 218 C98 218 72 184 72 134 C72 90 90 56 128 56 Z",
    # 4 heart
    "M128 60 C174 60 194 92 192 130 C190 168 156 212 128 214 C100 212 66 168 64 130 C62 92 82 60 128 60 Z",
    # 5 soft oval (the female default)
    "M128 62 C170 62 188 96 188 138 C188 178 160 210 128 210 C96 210 68 178 68 138 C68 96 86 62 128 62 Z",
    # 6 wide jaw
    "M128 64 C168 64 188 92 192 132 C196 176 170 212 128 212 C86 212 60 176 64 132 C68 92 88 64 128 64 Z",
    # 7 diamond
    "M128 58 C160 58 180 84 192 124 C196 142 172 196 128 214 C84 196 60 142 64 124 C76 84 96 58 128 58 Z",
]


def neck():
    return [path("M104 196 L104 244 C116 250 140 250 152 244 L152 196 Z", fill=SHADE, stroke=OUT, stroke_width=3)]


def face(i):
    d = FACE_PATHS[i]
    return doc(neck() + [
        path(d, fill="#ffffff", stroke=OUT, stroke_width=3.5),
        ellipse(CX - 42, 166, 13, 8, fill="#f2e6e6", opacity=0.9),   # cheeks
        ellipse(CX + 42, 166, 13, 8, fill="#f2e6e6", opacity=0.9),
    ])


# --- Ears -------------------------------------------------------------------------------------

def ears(i):
    out = []
    for side in (-1, 1):
        x = CX + side * 64
        if i == 0:      # round
            out += [ellipse(x, 142, 14, 20, fill="#ffffff", stroke=OUT, stroke_width=3),
                    ellipse(x + side * 2, 142, 6, 11, fill=SHADE)]
        elif i == 1:    # pointed
            tip = x + side * 22
            out += [path(f"M{x} 124 L{tip} 112 C{x + side * 16} 140 {x + side * 14} 160 {x} 164 Z",
                         fill="#ffffff", stroke=OUT, stroke_width=3, stroke_linejoin="round"),
                    path(f"M{x + side * 3} 132 L{x + side * 12} 126 C{x + side * 9} 140 {x + side * 8} 150 {x + side * 3} 154 Z",
                         fill=SHADE)]
        else:           # small and low
            out += [ellipse(x, 150, 11, 15, fill="#ffffff", stroke=OUT, stroke_width=3),
                    ellipse(x + side * 2, 150, 4, 8, fill=SHADE)]
    return doc(out)


# --- Eyes -------------------------------------------------------------------------------------
# The whole eye takes the eye colour, so it is an iris with a dark pupil and a light glint.

def eye_pair(draw):
    out = []
    for side in (-1, 1):
        out += draw(CX + side * EYE_DX, EYE_Y, side)
    return doc(out)


def iris(x, y, r, pupil=0.45):
    return [circle(x, y, r, fill="#e8e8e8", stroke=OUT, stroke_width=2.5),
            circle(x, y, r * pupil, fill="#1c1614"),
            circle(x + r * 0.35, y - r * 0.35, r * 0.22, fill="#ffffff")]


def eyes(i):
    def draw(x, y, side):
        if i == 0:
            return iris(x, y, 10)
        if i == 1:      # big
            return iris(x, y, 13)
        if i == 2:      # small
            return iris(x, y + 1, 7, 0.55)
        if i == 3:      # almond: an iris under a lid line
            return iris(x, y + 2, 10) + [path(f"M{x - 15} {y} Q{x} {y - 14} {x + 15} {y}", fill="none",
                                              stroke=OUT, stroke_width=3.5, stroke_linecap="round")]
        if i == 4:      # sleepy: a heavy lid over the top half
            return iris(x, y + 2, 10) + [path(f"M{x - 12} {y - 1} Q{x} {y - 12} {x + 12} {y - 1} Z",
                                              fill="#9a9290", stroke=OUT, stroke_width=2.5)]
        if i == 5:      # lashes
            lash = [path(f"M{x + side * dx} {y - 9} L{x + side * (dx + 4)} {y - 16}", stroke=OUT,
                         stroke_width=2.5, stroke_linecap="round") for dx in (4, 9, 13)]
            return iris(x, y, 10) + lash
        if i == 6:      # oval, tall
            return [ellipse(x, y, 8, 12, fill="#e8e8e8", stroke=OUT, stroke_width=2.5),
                    ellipse(x, y + 1, 4, 6, fill="#1c1614"),
                    circle(x + 3, y - 5, 2.2, fill="#ffffff")]
        # 7 happy: closed, arched
        return [path(f"M{x - 11} {y + 3} Q{x} {y - 10} {x + 11} {y + 3}", fill="none", stroke="#3a3230",
                     stroke_width=4.5, stroke_linecap="round")]
    return eye_pair(draw)


# --- Brows ------------------------------------------------------------------------------------

def brows(i):
    shapes = {
        0: lambda x, s: f"M{x - s * 14} {BROW_Y + 2} Q{x} {BROW_Y - 6} {x + s * 14} {BROW_Y} L{x + s * 13} {BROW_Y + 5} Q{x} {BROW_Y - 1} {x - s * 13} {BROW_Y + 7} Z",
        1: lambda x, s: f"M{x - s * 15} {BROW_Y + 4} L{x + s * 15} {BROW_Y + 1} L{x + s * 15} {BROW_Y + 8} L{x - s * 15} {BROW_Y + 10} Z",
        2: lambda x, s: f"M{x - s * 16} {BROW_Y + 4} Q{x - s * 2} {BROW_Y - 10} {x + s * 16} {BROW_Y + 2} L{x + s * 15} {BROW_Y + 9} Q{x} {BROW_Y} {x - s * 15} {BROW_Y + 11} Z",
        3: lambda x, s: f"M{x - s * 13} {BROW_Y + 3} Q{x} {BROW_Y - 8} {x + s * 14} {BROW_Y + 2} L{x + s * 14} {BROW_Y + 4} Q{x} {BROW_Y - 4} {x - s * 13} {BROW_Y + 6} Z",
        4: lambda x, s: f"M{x - s * 15} {BROW_Y - 2} L{x + s * 14} {BROW_Y + 6} L{x + s * 13} {BROW_Y + 11} L{x - s * 15} {BROW_Y + 4} Z",
        5: lambda x, s: f"M{x - s * 16} {BROW_Y + 6} Q{x - s * 4} {BROW_Y - 6} {x + s * 16} {BROW_Y} L{x + s * 17} {BROW_Y + 8} Q{x} {BROW_Y + 4} {x - s * 16} {BROW_Y + 12} Z",
        6: lambda x, s: f"M{x - s * 12} {BROW_Y + 2} Q{x + s * 2} {BROW_Y - 9} {x + s * 15} {BROW_Y + 3} Q{x + s * 2} {BROW_Y - 4} {x - s * 12} {BROW_Y + 5} Z",
        7: lambda x, s: f"M{x - s * 14} {BROW_Y - 4} Q{x} {BROW_Y - 12} {x + s * 14} {BROW_Y - 4} L{x + s * 14} {BROW_Y + 1} Q{x} {BROW_Y - 7} {x - s * 14} {BROW_Y + 1} Z",
    }
    out = []
    for side in (-1, 1):
        # s points outwards, so the inner end of every brow is the same on both sides.
        out.append(path(shapes[i](CX + side * EYE_DX, -side), fill="#f0f0f0", stroke="#6a5e5a", stroke_width=2,
                        stroke_linejoin="round"))
    return doc(out)


# --- Noses ------------------------------------------------------------------------------------

def nose(i):
    y = 150
    line = dict(fill="none", stroke=DEEP, stroke_width=3, stroke_linecap="round")
    shapes = [
        [path(f"M{CX - 2} {y - 16} Q{CX - 8} {y + 4} {CX - 2} {y + 10} Q{CX + 6} {y + 12} {CX + 9} {y + 7}", **line)],
        [ellipse(CX, y + 6, 10, 7, fill="#ffffff", stroke=DEEP, stroke_width=2.5)],
        [path(f"M{CX} {y - 18} L{CX - 9} {y + 8} Q{CX} {y + 13} {CX + 9} {y + 8}", **line)],
        [path(f"M{CX - 10} {y + 6} Q{CX} {y + 14} {CX + 10} {y + 6}", **line),
         circle(CX - 5, y + 5, 2, fill=DEEP), circle(CX + 5, y + 5, 2, fill=DEEP)],
        [path(f"M{CX - 5} {y + 6} Q{CX} {y + 10} {CX + 5} {y + 6}", **line)],
        [path(f"M{CX + 2} {y - 20} Q{CX + 14} {y + 4} {CX + 4} {y + 10} L{CX - 6} {y + 9}", **line)],
        [ellipse(CX, y + 3, 12, 11, fill="#ffffff", stroke=DEEP, stroke_width=2.5),
         circle(CX - 5, y + 8, 2.2, fill=DEEP), circle(CX + 5, y + 8, 2.2, fill=DEEP)],
        [path(f"M{CX - 1} {y - 6} Q{CX - 6} {y + 6} {CX} {y + 8} Q{CX + 5} {y + 8} {CX + 6} {y + 5}", **line)],
        [circle(CX - 3, y + 7, 1.8, fill=DEEP), circle(CX + 3, y + 7, 1.8, fill=DEEP)],
        [path(f"M{CX - 8} {y - 10} L{CX - 12} {y + 8} L{CX + 6} {y + 10}", **line)],
    ]
    return doc(shapes[i])


# --- Mouths -----------------------------------------------------------------------------------
# The lips take the lips colour; the foregrounds of mouths 2, 3 and 5 (teeth, tongue) keep theirs.

def mouth(i):
    y = MOUTH_Y
    lip = dict(fill="#f4f4f4", stroke="#5a4a46", stroke_width=2.5, stroke_linejoin="round")
    if i == 0:      # a smile
        body = [path(f"M{CX - 20} {y - 4} Q{CX} {y + 12} {CX + 20} {y - 4} Q{CX} {y + 5} {CX - 20} {y - 4} Z", **lip)]
    elif i == 1:    # neutral
        body = [path(f"M{CX - 16} {y} Q{CX} {y + 4} {CX + 16} {y} Q{CX} {y + 7} {CX - 16} {y} Z", **lip)]
    elif i == 2:    # open grin
        body = [path(f"M{CX - 22} {y - 6} Q{CX} {y - 2} {CX + 22} {y - 6} Q{CX + 16} {y + 18} {CX} {y + 18} Q{CX - 16} {y + 18} {CX - 22} {y - 6} Z", **lip)]
    elif i == 3:    # full lips, smiling with teeth
        body = [path(f"M{CX - 20} {y - 2} Q{CX - 10} {y - 10} {CX} {y - 6} Q{CX + 10} {y - 10} {CX + 20} {y - 2} Q{CX} {y + 16} {CX - 20} {y - 2} Z", **lip)]
    elif i == 4:    # pout
        body = [path(f"M{CX - 13} {y} Q{CX - 6} {y - 8} {CX} {y - 4} Q{CX + 6} {y - 8} {CX + 13} {y} Q{CX} {y + 11} {CX - 13} {y} Z", **lip),
                path(f"M{CX - 11} {y} Q{CX} {y + 2} {CX + 11} {y}", fill="none", stroke="#5a4a46", stroke_width=1.8)]
    else:           # 5 laughing, wide open
        body = [ellipse(CX, y + 4, 18, 14, **lip)]
    return doc(body)


def mouth_foreground(i):
    y = MOUTH_Y
    if i == 2:
        body = [path(f"M{CX - 18} {y - 3} Q{CX} {y} {CX + 18} {y - 3} L{CX + 16} {y + 3} Q{CX} {y + 6} {CX - 16} {y + 3} Z",
                     fill="#ffffff", stroke="#8a7a76", stroke_width=1.2),
                path(f"M{CX - 9} {y + 13} Q{CX} {y + 7} {CX + 9} {y + 13} Q{CX} {y + 16} {CX - 9} {y + 13} Z", fill="#e56b7a")]
    elif i == 3:
        body = [path(f"M{CX - 15} {y - 1} Q{CX} {y + 3} {CX + 15} {y - 1} Q{CX} {y + 9} {CX - 15} {y - 1} Z",
                     fill="#ffffff", stroke="#8a7a76", stroke_width=1.2)]
    else:
        body = [ellipse(CX, y + 4, 13, 9, fill="#5a1e24"),
                path(f"M{CX - 11} {y - 4} Q{CX} {y - 1} {CX + 11} {y - 4} L{CX + 10} {y} Q{CX} {y + 2} {CX - 10} {y} Z", fill="#ffffff"),
                ellipse(CX, y + 10, 8, 4, fill="#e56b7a")]
    return doc(body)


# --- Hair -------------------------------------------------------------------------------------
# Hair frames the face: its inner edge follows the forehead and the temples, so it never covers
# the eyes, and long hair falls beside the cheeks and the neck.

HAIR_FILL = "#f2f2f2"
HAIR_LINE = "#4a4040"


def hair_shape(d, strands=()):
    out = [path(d, fill=HAIR_FILL, stroke=HAIR_LINE, stroke_width=3, stroke_linejoin="round")]
    out += [path(s, fill="none", stroke=DEEP, stroke_width=2.2, stroke_linecap="round") for s in strands]
    return out


HAIR = [
    # 0 short crop
    lambda: hair_shape("M62 130 C56 76 92 48 128 48 C166 48 200 76 194 130 C188 110 184 100 176 92 C150 84 106 84 80 92 C72 100 68 110 62 130 Z",
                       ["M96 60 Q110 70 104 84", "M128 52 Q140 66 132 84", "M158 60 Q166 72 160 86"]),
    # 1 side part
    lambda: hair_shape("M62 136 C52 74 94 44 130 46 C172 48 204 80 194 136 C190 112 186 98 180 90 C150 96 118 84 104 70 C94 88 76 98 70 108 C66 116 64 126 62 136 Z",
                       ["M104 70 Q140 66 178 88", "M118 56 Q150 54 184 80"]),
    # 2 spiky
    lambda: hair_shape("M64 124 L56 88 L78 92 L76 58 L100 70 L110 38 L128 62 L146 36 L158 68 L182 56 L180 90 L202 86 L192 124 C186 104 178 94 170 90 C146 84 110 84 86 90 C78 96 70 106 64 124 Z",
                       ["M110 50 L118 80", "M146 48 L140 80"]),
    # 3 curly top
    lambda: [circle(x, y, r, fill=HAIR_FILL, stroke=HAIR_LINE, stroke_width=3) for x, y, r in
             [(76, 108, 16), (84, 82, 18), (104, 64, 19), (128, 56, 20), (152, 64, 19), (172, 82, 18), (180, 108, 16)]]
            + [path("M70 112 C80 84 176 84 186 112 C170 92 86 92 70 112 Z", fill=HAIR_FILL)]
            + [path(f"M{x - 6} {y} q6 -7 12 0", fill="none", stroke=DEEP, stroke_width=2) for x, y in
               [(104, 66), (128, 58), (152, 66), (86, 84), (170, 84)]],
    # 4 long straight
    lambda: hair_shape("M60 236 C46 170 48 90 74 66 C96 44 160 44 182 66 C208 90 210 170 196 236 L176 236 C180 190 186 140 178 104 C160 86 142 84 128 84 C114 84 96 86 78 104 C70 140 76 190 80 236 Z",
                       ["M70 120 Q64 180 70 230", "M186 120 Q192 180 186 230", "M128 50 Q110 64 100 88"]),
    # 5 bob
    lambda: hair_shape("M58 186 C44 120 58 60 128 52 C198 60 212 120 198 186 C190 194 182 196 176 190 C184 150 180 118 172 100 C150 80 106 80 84 100 C76 118 72 150 80 190 C74 196 66 194 58 186 Z",
                       ["M128 54 Q116 70 112 90", "M70 120 Q66 150 70 180", "M186 120 Q190 150 186 180"]),
    # 6 ponytail: hair tied back, the tail shows on the right
    lambda: hair_shape("M64 128 C56 76 96 50 128 50 C164 50 196 72 196 112 C212 116 224 150 216 200 C206 180 198 160 192 140 C188 116 184 102 176 94 C150 84 106 84 82 94 C72 104 68 114 64 128 Z",
                       ["M80 92 Q128 62 176 92", "M204 130 Q214 160 212 190"])
            + [ellipse(196, 112, 8, 10, fill="#e0e0e0", stroke=HAIR_LINE, stroke_width=2.5)],
    # 7 long curls
    lambda: [circle(x, y, r, fill=HAIR_FILL, stroke=HAIR_LINE, stroke_width=3) for x, y, r in
             [(64, 206, 18), (192, 206, 18), (60, 174, 18), (196, 174, 18), (60, 140, 18), (196, 140, 18),
              (66, 108, 18), (190, 108, 18), (84, 78, 20), (172, 78, 20), (108, 60, 20), (148, 60, 20), (128, 56, 18)]]
            + [path("M70 110 C78 84 178 84 186 110 C170 94 86 94 70 110 Z", fill=HAIR_FILL)],
    # 8 mohawk
    lambda: hair_shape("M112 98 C108 70 112 40 128 26 C144 40 148 70 144 98 C136 92 120 92 112 98 Z",
                       ["M128 34 L128 90", "M120 50 L122 88", "M136 50 L134 88"])
            + [path("M70 118 Q72 98 84 92", fill="none", stroke=DEEP, stroke_width=3),
               path("M186 118 Q184 98 172 92", fill="none", stroke=DEEP, stroke_width=3)],
    # 9 afro
    lambda: hair_shape("M58 168 C24 120 48 30 128 28 C208 30 232 120 198 168 C192 150 188 130 182 110 C160 88 96 88 74 110 C68 130 64 150 58 168 Z",
                       ["M90 48 q8 8 0 16", "M128 38 q8 8 0 16", "M166 48 q8 8 0 16", "M62 100 q8 8 0 16", "M194 100 q8 8 0 16"]),
    # 10 bun
    lambda: [circle(128, 40, 22, fill=HAIR_FILL, stroke=HAIR_LINE, stroke_width=3),
             path("M116 34 Q128 26 140 36", fill="none", stroke=DEEP, stroke_width=2.2)]
            + hair_shape("M64 130 C56 78 94 54 128 54 C162 54 200 78 192 130 C186 110 180 100 174 94 C150 82 106 82 82 94 C76 100 70 110 64 130 Z",
                         ["M92 70 Q128 56 164 70", "M128 56 L128 84"]),
    # 11 braids
    lambda: hair_shape("M64 130 C56 76 96 50 128 50 C160 50 200 76 192 130 C186 110 180 100 174 94 C150 84 106 84 82 94 C76 100 70 110 64 130 Z",
                       ["M128 52 L128 86"])
            + [ellipse(x, y, 10, 12, fill=HAIR_FILL, stroke=HAIR_LINE, stroke_width=2.5) for x in (60, 196) for y in (144, 166, 188, 210)]
            + [circle(x, 226, 5, fill="#e0e0e0", stroke=HAIR_LINE, stroke_width=2) for x in (60, 196)],
]


def hair(i):
    return doc(HAIR[i]())


# --- Facial hair ------------------------------------------------------------------------------

def face_hair(i):
    f = dict(fill=HAIR_FILL, stroke=HAIR_LINE, stroke_width=2.5, stroke_linejoin="round")
    y = MOUTH_Y
    shapes = [
        # 0 moustache
        [path(f"M{CX} {y - 12} C{CX - 8} {y - 18} {CX - 24} {y - 16} {CX - 26} {y - 4} C{CX - 18} {y - 8} {CX - 8} {y - 6} {CX} {y - 8} C{CX + 8} {y - 6} {CX + 18} {y - 8} {CX + 26} {y - 4} C{CX + 24} {y - 16} {CX + 8} {y - 18} {CX} {y - 12} Z", **f)],
        # 1 full beard, open round the mouth
        [path(f"M66 150 C70 190 96 222 128 222 C160 222 186 190 190 150 C184 170 170 178 156 172 C148 166 108 166 100 172 C86 178 72 170 66 150 Z "
              f"M{CX - 24} {y - 4} C{CX - 24} {y + 16} {CX + 24} {y + 16} {CX + 24} {y - 4} C{CX + 12} {y - 14} {CX - 12} {y - 14} {CX - 24} {y - 4} Z", fill_rule="evenodd", **f),
         path(f"M110 206 Q128 214 146 206", fill="none", stroke=DEEP, stroke_width=2)],
        # 2 goatee
        [path(f"M{CX - 12} {y + 12} C{CX - 12} {y + 30} {CX + 12} {y + 30} {CX + 12} {y + 12} Q{CX} {y + 16} {CX - 12} {y + 12} Z", **f),
         path(f"M{CX - 14} {y - 10} Q{CX} {y - 16} {CX + 14} {y - 10} L{CX + 12} {y - 6} Q{CX} {y - 10} {CX - 12} {y - 6} Z", **f)],
        # 3 stubble
        [circle(x, yy, 1.6, fill="#8a8080") for x, yy in
         [(CX + dx, y + dy) for dx in range(-36, 40, 9) for dy in (10, 20, 28) if abs(dx) < 40 - dy // 2]
         + [(CX + dx, y - 12) for dx in range(-18, 20, 6)]],
        # 4 chin strap along the jaw
        [path("M66 140 C68 186 98 218 128 218 C158 218 188 186 190 140 L184 140 C180 180 156 208 128 208 C100 208 76 180 72 140 Z", **f)],
        # 5 handlebar moustache
        [path(f"M{CX} {y - 12} C{CX - 12} {y - 20} {CX - 30} {y - 12} {CX - 34} {y - 20} C{CX - 38} {y - 10} {CX - 26} {y - 2} {CX} {y - 7} "
              f"C{CX + 26} {y - 2} {CX + 38} {y - 10} {CX + 34} {y - 20} C{CX + 30} {y - 12} {CX + 12} {y - 20} {CX} {y - 12} Z", **f)],
    ]
    return doc(shapes[i])


# --- Glasses (own colours) --------------------------------------------------------------------

def glasses(i):
    y = EYE_Y
    frame = dict(fill="none", stroke_width=4)
    if i == 0:      # round
        body = [circle(CX + s * EYE_DX, y, 17, stroke="#2a2a30", fill="#dfefff", fill_opacity=0.25, stroke_width=4) for s in (-1, 1)]
        bridge = "#2a2a30"
    elif i == 1:    # rectangular
        body = [rect(CX + s * EYE_DX - 19, y - 13, 38, 26, 5, stroke="#3b2a1e", fill="#dfefff", fill_opacity=0.25, stroke_width=4) for s in (-1, 1)]
        bridge = "#3b2a1e"
    elif i == 2:    # sunglasses
        body = [path(f"M{CX + s * 6} {y - 12} L{CX + s * 44} {y - 12} C{CX + s * 44} {y + 12} {CX + s * 34} {y + 16} {CX + s * 24} {y + 16} C{CX + s * 12} {y + 16} {CX + s * 6} {y + 6} {CX + s * 6} {y - 12} Z",
                     fill="#1c2430", stroke="#0c0c10", stroke_width=3) for s in (-1, 1)]
        body += [path(f"M{CX + s * 14} {y - 6} L{CX + s * 22} {y - 6}", stroke="#7a8ca0", stroke_width=3, stroke_linecap="round") for s in (-1, 1)]
        bridge = "#0c0c10"
    elif i == 3:    # thin ovals
        body = [ellipse(CX + s * EYE_DX, y, 18, 13, stroke="#b08d3a", fill="none", stroke_width=2.5) for s in (-1, 1)]
        bridge = "#b08d3a"
    else:           # party stars
        body = [polygon(star_points(CX + s * EYE_DX, y, 24, 12, 5), fill="#ff4fa0", stroke="#8a1050", stroke_width=2.5) for s in (-1, 1)]
        body += [circle(CX + s * EYE_DX, y, 9, fill="#fff0a0", stroke="#8a1050", stroke_width=2) for s in (-1, 1)]
        bridge = "#8a1050"
    arms = [path(f"M{CX - 8} {y - 2} Q{CX} {y - 8} {CX + 8} {y - 2}", stroke=bridge, **frame),
            path(f"M{CX - 42} {y - 4} L{CX - 62} {y - 8}", stroke=bridge, stroke_width=3.5),
            path(f"M{CX + 42} {y - 4} L{CX + 62} {y - 8}", stroke=bridge, stroke_width=3.5)]
    return doc(arms + body)


# --- Accessories (own colours) ----------------------------------------------------------------

def item(i):
    if i == 0:      # cap
        body = [path("M62 104 C58 54 96 34 128 34 C160 34 198 54 194 104 C170 92 86 92 62 104 Z", fill="#d33a3a", stroke=INK, stroke_width=3),
                path("M62 104 C90 90 170 90 194 104 C214 108 226 118 222 124 C190 114 110 108 62 112 Z", fill="#a82626", stroke=INK, stroke_width=3),
                circle(128, 36, 6, fill="#a82626", stroke=INK, stroke_width=2),
                path("M128 40 L128 92", stroke="#a82626", stroke_width=2.5)]
    elif i == 1:    # flower over the ear
        petals = [circle(182 + 12 * dx, 96 + 12 * dy, 10, fill="#ff8fb8", stroke="#b03a6a", stroke_width=2)
                  for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0), (0.7, 0.7), (-0.7, -0.7), (0.7, -0.7), (-0.7, 0.7))]
        body = petals + [circle(182, 96, 8, fill="#ffd23a", stroke="#b08000", stroke_width=2)]
    elif i == 2:    # headband
        body = [path("M66 104 C78 70 178 70 190 104 L184 112 C170 84 86 84 72 112 Z", fill="#3a8ad3", stroke=INK, stroke_width=2.5),
                circle(160, 82, 8, fill="#ffffff", stroke=INK, stroke_width=2)]
    elif i == 3:    # crown
        body = [polygon([(84, 82), (84, 40), (106, 60), (128, 30), (150, 60), (172, 40), (172, 82)], fill="#f2c640", stroke="#8a6410", stroke_width=3),
                rect(84, 72, 88, 12, 0, fill="#e0a820", stroke="#8a6410", stroke_width=2.5),
                circle(128, 78, 4, fill="#d32a4a"), circle(106, 78, 3.5, fill="#2a8ad3"), circle(150, 78, 3.5, fill="#2a8ad3")]
    elif i == 4:    # headphones
        body = [path("M60 140 C56 60 200 60 196 140", fill="none", stroke="#2a2a34", stroke_width=9, stroke_linecap="round"),
                rect(46, 122, 26, 44, 10, fill="#d34a3a", stroke=INK, stroke_width=3),
                rect(184, 122, 26, 44, 10, fill="#d34a3a", stroke=INK, stroke_width=3)]
    else:           # 5 party hat
        body = [polygon([(96, 84), (128, 12), (160, 84)], fill="#5ac85a", stroke=INK, stroke_width=3),
                path("M108 58 L146 58 M116 40 L138 40", stroke="#ffe04a", stroke_width=5),
                circle(128, 14, 8, fill="#ff5a8a", stroke=INK, stroke_width=2)]
    return doc(body)


# --- Backgrounds (own colours) ----------------------------------------------------------------

BACKGROUNDS = [
    ("#7fb8e8", "#3f78c0"), ("#9ad88a", "#3f9a4f"), ("#f8c07a", "#d8743a"), ("#c8a8f0", "#7a4ec8"),
    ("#f4a0b0", "#c84a6a"), ("#a0e0e0", "#2a9a9a"), ("#f0e08a", "#c8a02a"), ("#6a7aa8", "#1e2848"),
]


def background(i):
    top, bottom = BACKGROUNDS[i]
    defs = [linear_gradient(f"bg{i}", [(0, top), (1, bottom)])]
    body = [rect(0, 0, S, S, 28, fill=f"url(#bg{i})")]
    if i == 4:
        body += [circle(40 + 60 * (k % 4), 40 + 60 * (k // 4), 8, fill="#ffffff", opacity=0.25) for k in range(16)]
    if i == 5:
        body += [path(f"M{-40 + 48 * k} 256 L{40 + 48 * k} 0", stroke="#ffffff", stroke_width=14, opacity=0.15) for k in range(8)]
    if i == 7:
        body += [polygon(star_points(x, y, 7, 3, 4), fill="#fff6c0", opacity=0.8) for x, y in ((36, 40), (210, 60), (60, 200), (220, 190), (180, 24))]
    return doc(body, defs)


# --- The computer players' face (own colours, never tinted) -----------------------------------

AI_SKIN = "#c9d6e3"
AI_DEEP = "#7d8ea3"


def face_ai():
    return doc([path("M104 196 L104 244 C116 250 140 250 152 244 L152 196 Z", fill="#b3c2d2", stroke="#3c4858", stroke_width=3),
                path(FACE_PATHS[0], fill=AI_SKIN, stroke="#3c4858", stroke_width=3.5),
                path("M76 100 C96 72 160 72 180 100", fill="none", stroke="#e6eef6", stroke_width=6, stroke_linecap="round")])


def nose_ai():
    return doc([path(f"M{CX - 2} 136 Q{CX - 8} 154 {CX - 2} 160 Q{CX + 6} 162 {CX + 9} 157", fill="none", stroke=AI_DEEP,
                     stroke_width=3, stroke_linecap="round")])


def eyes_ai(female):
    out = []
    for s in (-1, 1):
        x = CX + s * EYE_DX
        out += [ellipse(x, EYE_Y, 12, 9, fill="#ffffff", stroke="#3c4858", stroke_width=2.5),
                circle(x, EYE_Y, 5.5, fill="#3a6ea8"), circle(x, EYE_Y, 2.5, fill="#10141c")]
        if female:
            out += [path(f"M{x + s * dx} {EYE_Y - 8} L{x + s * (dx + 4)} {EYE_Y - 15}", stroke="#3c4858", stroke_width=2.5,
                         stroke_linecap="round") for dx in (3, 8, 12)]
        else:
            out.append(path(f"M{x - 13} {BROW_Y + 4} Q{x} {BROW_Y - 2} {x + 13} {BROW_Y + 4}", fill="none", stroke="#3c4858",
                            stroke_width=4, stroke_linecap="round"))
    return doc(out)


def mouth_ai(female):
    y = MOUTH_Y
    if female:
        return doc([path(f"M{CX - 18} {y - 2} Q{CX - 9} {y - 9} {CX} {y - 5} Q{CX + 9} {y - 9} {CX + 18} {y - 2} Q{CX} {y + 13} {CX - 18} {y - 2} Z",
                         fill="#d86a8a", stroke="#7a2a44", stroke_width=2.5)])
    return doc([path(f"M{CX - 20} {y - 3} Q{CX} {y + 11} {CX + 20} {y - 3}", fill="none", stroke="#3c4858", stroke_width=4,
                     stroke_linecap="round")])


def ears_ai(female):
    out = []
    for s in (-1, 1):
        x = CX + s * 64
        out += [ellipse(x, 142, 14, 20, fill=AI_SKIN, stroke="#3c4858", stroke_width=3), ellipse(x + s * 2, 142, 6, 11, fill="#aebdcc")]
        if female:
            out += [circle(x, 166, 5, fill="#f2c640", stroke="#8a6410", stroke_width=1.5)]
    return doc(out)


# --- The item data sheet ----------------------------------------------------------------------
# Items the random avatar and the two defaults draw are free; the others cost tokens. Badges are
# never sold: they are won in tournaments, so they are hidden from the item lists.

def priced(free, prices):
    return [0] * free + list(prices)


CATEGORY_PRICES = {
    "Face": priced(6, [300, 500]),
    "Eyes": priced(6, [250, 400]),
    "Nose": priced(9, [200]),
    "Mouth": priced(5, [300]),
    "Hair": priced(8, [400, 600, 500, 450]),
    "Item": [250, 300, 200, 1500, 600, 350],
    "Background": priced(1, [100, 100, 150, 150, 200, 200, 400]),
    "Brows": priced(7, [200]),
    "Ears": priced(2, [300]),
    "FaceHair": priced(6, []),
    "Glass": priced(4, [500]),
}

BADGE_PICTURES = 78


def sheet_rows():
    rows = ["Category,Index,Price,IsHidden"]
    for name, prices in CATEGORY_PRICES.items():
        rows += [f"{name},{i},{p},0" for i, p in enumerate(prices)]
    rows += [f"Badge,{i},0,1" for i in range(BADGE_PICTURES)]
    return "\n".join(rows) + "\n"


def sprites():
    out = {}
    makers = {"Face": face, "Eyes": eyes, "Nose": nose, "Mouth": mouth, "Hair": hair, "Item": item,
              "Background": background, "Brows": brows, "Ears": ears, "FaceHair": face_hair, "Glass": glasses}
    for name, prices in CATEGORY_PRICES.items():
        for i in range(len(prices)):
            out[f"{name}_{i}"] = makers[name](i)
    for i in (2, 3, 5):
        out[f"Mouth_{i}F"] = mouth_foreground(i)
    out.update({"Face_AI": face_ai(), "Nose_AI": nose_ai()})
    for letter, female in (("F", True), ("M", False)):
        out[f"Eyes_AI_{letter}"] = eyes_ai(female)
        out[f"Mouth_AI_{letter}"] = mouth_ai(female)
        out[f"Ears_AI_{letter}"] = ears_ai(female)
    return out
