"""Makes the Zumbla path art Zumbla/*.png: the track pieces (straight, four corners, the goal at the
end) and the flag over the goal, the burrow the tiles come out of, and the pale field the whole
track lies on.

Every track piece shows one 1 x 1 cell of the path drawn 4 px past each edge it leaves by, so
neighbouring pieces overlap a little and the track reads as one continuous road."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import output  # noqa: E402
import raster  # noqa: E402

CELL = 128  # pixels per world unit
BLEED = 4
PIECE = CELL + 2 * BLEED  # 136: the sprite is drawn 136 / 128 units wide
MID = PIECE // 2
RADIUS = CELL // 2

RIM = "#a8784c"
LANE = "#efd7a6"
STUD = "#d3b075"
RIM_WIDTH = 104
LANE_WIDTH = 88

# Where the road leaves the cell, and the outer point just past that edge.
EDGES = {
    "W": ((BLEED, MID), (0, MID)),
    "E": ((PIECE - BLEED, MID), (PIECE, MID)),
    "N": ((MID, BLEED), (MID, 0)),
    "S": ((MID, PIECE - BLEED), (MID, PIECE)),
}
# Each template's two exits; north is up the screen, where the path climbs to the next row.
PIECES = {
    "pathRow": ("W", "E"),
    "pathRightDown": ("W", "N"),
    "pathRightTop": ("S", "W"),
    "pathLeftDown": ("E", "N"),
    "pathLeftTop": ("S", "E"),
}


def centre_line(a, b):
    """The road's centre from exit a to exit b: straight across, or a quarter circle round the corner
    the two exits share."""
    (sx, sy), (ox, oy) = EDGES[a]
    (ex, ey), (fx, fy) = EDGES[b]
    if sx == ex or sy == ey:
        return f"M{ox} {oy} L{fx} {fy}"
    cx = sx if sx in (BLEED, PIECE - BLEED) else ex
    cy = sy if sy in (BLEED, PIECE - BLEED) else ey
    cross = (sx - cx) * (ey - cy) - (sy - cy) * (ex - cx)
    sweep = 1 if cross > 0 else 0
    return f"M{ox} {oy} L{sx} {sy} A{RADIUS} {RADIUS} 0 0 {sweep} {ex} {ey} L{fx} {fy}"


def road(d):
    """Rim, lane and a row of studs down the middle; all opaque, so the overlaps of neighbouring
    pieces never show."""
    return (
        f'<path d="{d}" fill="none" stroke="{RIM}" stroke-width="{RIM_WIDTH}"/>'
        f'<path d="{d}" fill="none" stroke="{LANE}" stroke-width="{LANE_WIDTH}"/>'
        f'<path d="{d}" fill="none" stroke="{STUD}" stroke-width="9" stroke-linecap="round" stroke-dasharray="0.1 32" stroke-dashoffset="-16"/>'
    )


def piece(a, b):
    return raster.svg_document(PIECE, PIECE, road(centre_line(a, b)))


def goal():
    """The road arrives from the left into a golden ring round a dark hole."""
    d = f"M0 {MID} L{MID} {MID}"
    ring = (
        f'<circle cx="{MID}" cy="{MID + 4}" r="60" fill="#000000" opacity="0.15"/>'
        f'<circle cx="{MID}" cy="{MID}" r="60" fill="#e0a526"/>'
        f'<circle cx="{MID}" cy="{MID}" r="52" fill="#ffd45c"/>'
        f'<circle cx="{MID}" cy="{MID}" r="40" fill="#5a3a78"/>'
        f'<circle cx="{MID}" cy="{MID + 6}" r="32" fill="#3a2250"/>'
        f'<ellipse cx="{MID - 18}" cy="{MID - 34}" rx="16" ry="7" fill="#ffffff" opacity="0.55"/>'
    )
    return raster.svg_document(PIECE, PIECE, road(d) + ring)


FLAG_W, FLAG_H = 80, 96


def flag():
    """The pennant planted at the goal's rim; its pole's foot is the picture's bottom-left corner."""
    return raster.svg_document(
        FLAG_W,
        FLAG_H,
        f'<rect x="6" y="10" width="8" height="{FLAG_H - 10}" rx="4" fill="#6b4a2a"/>'
        '<circle cx="10" cy="10" r="8" fill="#ffd45c"/>'
        '<path d="M14 16 h58 l-16 20 l16 20 h-58z" fill="#ff5a6a" stroke="#c93d4a" stroke-width="3" stroke-linejoin="round"/>',
    )


def burrow():
    """A mossy stone mouth facing right, drawn over the tiles so each batch comes out of it."""
    return raster.svg_document(
        160,
        176,
        '<ellipse cx="84" cy="156" rx="70" ry="14" fill="#000000" opacity="0.15"/>'
        '<path d="M14 160 V84 a66 66 0 0 1 132 0 V160z" fill="#8d7a68"/>'
        '<path d="M24 160 V86 a56 56 0 0 1 112 0 V160z" fill="#a8937f"/>'
        '<path d="M44 160 V92 a36 36 0 0 1 72 0 V160z" fill="#3b2a22"/>'
        '<path d="M52 160 V96 a28 28 0 0 1 56 0 V160z" fill="#2a1c16"/>'
        '<path d="M18 70 q20 -44 62 -48 q44 4 64 48 q-22 -30 -64 -32 q-40 2 -62 32z" fill="#7fc26b"/>'
        '<circle cx="40" cy="120" r="7" fill="#c4b19c"/><circle cx="124" cy="112" r="6" fill="#c4b19c"/>'
        '<circle cx="32" cy="146" r="5" fill="#c4b19c"/><circle cx="130" cy="144" r="7" fill="#c4b19c"/>',
    )


FIELD_W, FIELD_H = 688, 928  # 80 px per unit: 8.6 x 11.6 units


def field():
    """The soft rounded ground the track lies on, so it reads on every background."""
    return raster.svg_document(
        FIELD_W,
        FIELD_H,
        f'<rect x="6" y="14" width="{FIELD_W - 12}" height="{FIELD_H - 20}" rx="56" fill="#000000" opacity="0.08"/>'
        f'<rect x="6" y="6" width="{FIELD_W - 12}" height="{FIELD_H - 20}" rx="56" fill="#ffffff" opacity="0.55"/>'
        f'<rect x="18" y="18" width="{FIELD_W - 36}" height="{FIELD_H - 44}" rx="46" fill="none" stroke="#ffffff" stroke-opacity="0.7" stroke-width="5"/>',
    )


def main():
    root = output.out_dir()
    with output.staged(root, "Zumbla") as folder:
        jobs = []

        def add(name, svg, width, height):
            jobs.append((svg, os.path.join(folder, f"{name}.png"), width, height))

        for name, (a, b) in PIECES.items():
            add(name, piece(a, b), PIECE, PIECE)
        add("pathEnd", goal(), PIECE, PIECE)
        add("flag", flag(), FLAG_W, FLAG_H)
        add("burrow", burrow(), 160, 176)
        add("field", field(), FIELD_W, FIELD_H)
        raster.render_all(jobs)


if __name__ == "__main__":
    main()
