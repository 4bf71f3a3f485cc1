"""Makes the house advert's art Advert/*.png: a full-screen travel backdrop (sky, sun rays, clouds
and dunes) and the picture of the Travel mode that stands in its middle (the globe with a flight
around it, flags on pins, and a little stack of the game's tiles with sights of the countries)."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import emoji  # noqa: E402
import flags  # noqa: E402
import output  # noqa: E402
import raster  # noqa: E402

BACK_W, BACK_H = 1080, 1920
# The picture's centre on the backdrop, where the sun rays start.
RAYS_X, RAYS_Y = 540, 790
PICTURE_W, PICTURE_H = 1000, 880
# A tile: plate face, edge and rim, as the game's own plates (BackgroundUnit).
TILE_W, TILE_H = 176, 192
PLATES = [("#c9f0cf", "#6fbf7e", "#eafbe9"), ("#c6e6fb", "#64a8d8", "#e9f6ff"), ("#ffdcbc", "#e0925a", "#fff1e3"), ("#dfd4fa", "#9a84d6", "#f3eeff"), ("#fff0a6", "#d9b13b", "#fffadb")]


def sky():
    return (
        '<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#1f64c8"/><stop offset="0.45" stop-color="#49a8ee"/><stop offset="0.72" stop-color="#a8e1fb"/></linearGradient>'
        '<radialGradient id="glow" cx="0.5" cy="0.41" r="0.5"><stop offset="0" stop-color="#fff6c8" stop-opacity="0.75"/><stop offset="1" stop-color="#fff6c8" stop-opacity="0"/></radialGradient></defs>'
        f'<rect width="{BACK_W}" height="{BACK_H}" fill="url(#sky)"/><rect width="{BACK_W}" height="{BACK_H}" fill="url(#glow)"/>'
    )


def rays(count=18, reach=1500):
    """Soft wedges turning around the picture's centre, every other one left out."""
    wedges = []
    for k in range(0, count * 2, 2):
        a, b = (k * math.pi / count, (k + 1) * math.pi / count)
        points = f"{RAYS_X},{RAYS_Y} {RAYS_X + reach * math.cos(a):.1f},{RAYS_Y + reach * math.sin(a):.1f} {RAYS_X + reach * math.cos(b):.1f},{RAYS_Y + reach * math.sin(b):.1f}"
        wedges.append(f'<polygon points="{points}"/>')
    return f'<g fill="#ffffff" opacity="0.09">{"".join(wedges)}</g>'


def cloud(x, y, s, opacity):
    return (
        f'<g fill="#ffffff" opacity="{opacity}"><ellipse cx="{x}" cy="{y}" rx="{150 * s}" ry="{48 * s}"/>'
        f'<circle cx="{x - 55 * s}" cy="{y - 28 * s}" r="{58 * s}"/><circle cx="{x + 40 * s}" cy="{y - 44 * s}" r="{74 * s}"/></g>'
    )


def dunes():
    """Warm sand from just above the play button down; the button reads green on gold."""
    layers = ((1425, 30, "#ffe7a6"), (1500, 70, "#ffd98a"), (1620, 60, "#f8c46c"), (1760, 80, "#f0b257"))
    shapes = "".join(
        f'<path d="M0 {y} C{BACK_W * 0.3} {y - lift} {BACK_W * 0.62} {y + lift} {BACK_W} {y - lift / 2} V{BACK_H} H0z" fill="{colour}"/>' for y, lift, colour in layers
    )
    sparkle = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#ffffff" opacity="0.45"/>' for x, y, r in ((120, 1500, 6), (930, 1470, 5), (260, 1680, 4), (820, 1800, 6), (560, 1870, 4)))
    things = emoji.nested("palm-tree", 110, 1700, 210, "pt_") + emoji.nested("luggage", 830, 1720, 140, "lg_") + emoji.nested("spiral-shell", 700, 1820, 70, "sh_")
    return shapes + sparkle + things


def backdrop():
    clouds = cloud(170, 330, 1.1, 0.85) + cloud(900, 210, 0.8, 0.7) + cloud(960, 1180, 0.9, 0.8) + cloud(110, 1120, 0.7, 0.75)
    return raster.svg_document(BACK_W, BACK_H, sky() + rays() + clouds + dunes())


def tile(x, y, sight, plate, prefix, tilt=0):
    face, edge, rim = PLATES[plate]
    cx, cy = x + TILE_W / 2, y + TILE_H / 2
    return (
        f'<g transform="rotate({tilt} {cx} {cy})">'
        f'<rect x="{x + 4}" y="{y + 20}" width="168" height="170" rx="30" fill="#000000" opacity="0.18"/>'
        f'<rect x="{x + 4}" y="{y + 14}" width="168" height="172" rx="30" fill="{edge}"/>'
        f'<rect x="{x + 4}" y="{y + 4}" width="168" height="168" rx="30" fill="{face}"/>'
        f'<rect x="{x + 10}" y="{y + 9}" width="156" height="156" rx="25" fill="none" stroke="{rim}" stroke-width="5"/>'
        + emoji.nested(sight, x + 26, y + 24, 124, prefix)
        + "</g>"
    )


def flag_pin(x, y, folder, lean, prefix):
    """A flag on a pole whose foot stands at (x, y) on the globe, leaning outwards."""
    return (
        f'<g transform="rotate({lean} {x} {y})">'
        f'<rect x="{x - 4}" y="{y - 150}" width="8" height="150" rx="4" fill="#6b4a2f"/><circle cx="{x}" cy="{y - 152}" r="9" fill="#ffd23f"/>'
        f'<clipPath id="{prefix}c"><rect x="{x + 4}" y="{y - 146}" width="96" height="64" rx="8"/></clipPath>'
        f'<g clip-path="url(#{prefix}c)"><svg x="{x + 4}" y="{y - 146}" width="96" height="64" viewBox="0 0 60 40" preserveAspectRatio="none">{flags.flag(folder)}</svg></g>'
        f'<rect x="{x + 4}" y="{y - 146}" width="96" height="64" rx="8" fill="none" stroke="#ffffff" stroke-opacity="0.6" stroke-width="3"/></g>'
    )


def flight():
    """A dashed route around the globe with the plane at its head, heading along it."""
    route = '<path d="M130 610 C30 350 250 80 540 70 S760 110 835 92" fill="none" stroke="#ffffff" stroke-width="10" stroke-linecap="round" stroke-dasharray="4 26"/>'
    plane = f'<g transform="rotate(28 885 82)">{emoji.nested("airplane", 820, 17, 130, "pl_")}</g>'
    return route + plane


def travel():
    shadow = '<ellipse cx="500" cy="820" rx="400" ry="46" fill="#0b3d7a" opacity="0.22"/>'
    globe = emoji.nested("globe-showing-europe-africa", 190, 120, 620, "gl_")
    pins = flag_pin(330, 210, "00_Japan", -28, "f1_") + flag_pin(620, 190, "02_Italy", 22, "f2_") + flag_pin(790, 390, "05_Brazil", 55, "f3_")
    # A three-row stack as on the board: each upper tile half covers the two below it.
    rows = (
        (0, 650, ("sushi", "pizza", "llama", "croissant", "taco"), 0),
        (1, 540, ("tokyo-tower", "statue-of-liberty", "moai", "kangaroo"), 1),
    )
    stack = ""
    for row, y, sights, shift in rows:
        first = 500 - len(sights) * TILE_W / 2
        for i, sight in enumerate(sights):
            tilt = (-4, 3, -2, 4, -3)[i]
            stack += tile(first + i * TILE_W, y, sight, (i + row * 2 + shift) % len(PLATES), f"t{row}{i}_", tilt)
    sparkles = emoji.nested("sparkles", 60, 430, 110, "sp1_") + emoji.nested("sparkles", 850, 580, 90, "sp2_")
    return raster.svg_document(PICTURE_W, PICTURE_H, shadow + flight() + globe + pins + stack + sparkles)


def main():
    root = output.out_dir()
    with output.staged(root, "Advert") as folder:
        raster.render_all(
            [
                (backdrop(), os.path.join(folder, "backdrop.png"), BACK_W, BACK_H),
                (travel(), os.path.join(folder, "travel.png"), PICTURE_W, PICTURE_H),
            ]
        )


if __name__ == "__main__":
    main()
