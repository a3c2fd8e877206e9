"""Small helpers for writing SVG art that every renderer we use draws the same way.

The game rasterises its sprites with SDL_image, whose SVG reader understands paths, basic
shapes, transforms, solid fills and strokes, opacity and linear or radial gradients, but no
text, no <use>, no clipping, masks, filters or style sheets. Everything here sticks to that
subset, and every colour is written as a plain attribute.
"""

from __future__ import annotations

import os
from typing import Iterable

INK = "#231a15"  # the outline colour shared by all drawings, a warm near-black


def fmt(v: float) -> str:
    """Numbers with at most two decimals and no trailing zeros keep the files small and stable."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def attrs(**kw) -> str:
    out = []
    for key, value in kw.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = fmt(value)
        out.append(f'{name}="{value}"')
    return " ".join(out)


def path(d: str, **kw) -> str:
    return f'<path d="{d}" {attrs(**kw)}/>'


def circle(cx: float, cy: float, r: float, **kw) -> str:
    return f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" {attrs(**kw)}/>'


def ellipse(cx: float, cy: float, rx: float, ry: float, **kw) -> str:
    return f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" {attrs(**kw)}/>'


def rect(x: float, y: float, w: float, h: float, r: float = 0, **kw) -> str:
    rr = f' rx="{fmt(r)}" ry="{fmt(r)}"' if r else ""
    return f'<rect x="{fmt(x)}" y="{fmt(y)}" width="{fmt(w)}" height="{fmt(h)}"{rr} {attrs(**kw)}/>'


def polygon(points: Iterable[tuple[float, float]], **kw) -> str:
    pts = " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    return f'<polygon points="{pts}" {attrs(**kw)}/>'


def group(children: Iterable[str], transform: str | None = None, **kw) -> str:
    head = f'<g {attrs(transform=transform, **kw)}>' if (transform or kw) else "<g>"
    return head + "".join(children) + "</g>"


def linear_gradient(gid: str, stops: list[tuple[float, str]], x1=0.0, y1=0.0, x2=0.0, y2=1.0) -> str:
    body = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"/>' for o, c in stops)
    return (f'<linearGradient id="{gid}" x1="{fmt(x1)}" y1="{fmt(y1)}" x2="{fmt(x2)}" y2="{fmt(y2)}">'
            f"{body}</linearGradient>")


def radial_gradient(gid: str, stops: list[tuple[float, str]], cx=0.5, cy=0.5, r=0.5) -> str:
    body = "".join(f'<stop offset="{fmt(o)}" stop-color="{c}"/>' for o, c in stops)
    return f'<radialGradient id="{gid}" cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}">{body}</radialGradient>'


def document(width: float, height: float, body: Iterable[str], defs: Iterable[str] = (),
             nine_patch: float | None = None) -> str:
    """A whole SVG file. `nine_patch` marks a nine-patch picture with the width of its fixed
    border on every side, in the picture's own units (the renderer reads data-nine-patch)."""
    defs = list(defs)
    patch = f' data-nine-patch="{fmt(nine_patch)} {fmt(nine_patch)} {fmt(nine_patch)} {fmt(nine_patch)}"' if nine_patch else ""
    head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(width)}" height="{fmt(height)}" '
            f'viewBox="0 0 {fmt(width)} {fmt(height)}"{patch}>')
    d = f"<defs>{''.join(defs)}</defs>" if defs else ""
    return head + d + "".join(body) + "</svg>\n"


def write(folder: str, name: str, text: str) -> str:
    os.makedirs(folder, exist_ok=True)
    target = os.path.join(folder, name + ".svg")
    with open(target, "w", encoding="utf-8") as f:
        f.write(text)
    return target


def star_points(cx: float, cy: float, outer: float, inner: float, count: int, start_deg=-90.0):
    import math
    pts = []
    for i in range(count * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(start_deg + i * 180.0 / count)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def line_segments_in_rect(box, spacing: float, slope: float):
    """Parallel lines y = slope * x + c, `spacing` apart vertically, cut to the box (x, y, w, h)."""
    x0, y0, w, h = box
    x1, y1 = x0 + w, y0 + h
    segments = []
    c_lo = min(y0 - slope * x0, y0 - slope * x1)
    c_hi = max(y1 - slope * x0, y1 - slope * x1)
    c = c_lo + spacing / 2
    while c < c_hi:
        pts = []
        for x in (x0, x1):
            y = slope * x + c
            if y0 <= y <= y1:
                pts.append((x, y))
        for y in (y0, y1):
            x = (y - c) / slope
            if x0 < x < x1:
                pts.append((x, y))
        pts = sorted(set(pts))
        if len(pts) >= 2:
            segments.append((pts[0], pts[-1]))
        c += spacing
    return segments
