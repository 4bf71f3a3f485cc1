"""Makes the tile plates BackgroundUnit/<n>.png (the square an animal sits on, with a lower edge
for depth) and the portrait scene backgrounds Background/<n>.png (soft, so tiles read well)."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import output  # noqa: E402
import raster  # noqa: E402

# face, edge, rim: mint, sky, peach, lavender, butter
PLATES = [
    ("#c9f0cf", "#6fbf7e", "#eafbe9"),
    ("#c6e6fb", "#64a8d8", "#e9f6ff"),
    ("#ffdcbc", "#e0925a", "#fff1e3"),
    ("#dfd4fa", "#9a84d6", "#f3eeff"),
    ("#fff0a6", "#d9b13b", "#fffadb"),
]
PLATE_W, PLATE_H = 176, 192
BACK_W, BACK_H = 1080, 1920


def plate(face, edge, rim):
    return raster.svg_document(
        PLATE_W,
        PLATE_H,
        f'<rect x="4" y="18" width="168" height="170" rx="30" fill="#000000" opacity="0.12"/>'
        f'<rect x="4" y="14" width="168" height="172" rx="30" fill="{edge}"/>'
        f'<rect x="4" y="4" width="168" height="168" rx="30" fill="{face}"/>'
        f'<rect x="10" y="9" width="156" height="156" rx="25" fill="none" stroke="{rim}" stroke-width="5"/>'
        f'<rect x="18" y="14" width="80" height="14" rx="7" fill="#ffffff" opacity="0.45"/>',
    )


def gradient(top, bottom):
    return f'<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient></defs><rect width="{BACK_W}" height="{BACK_H}" fill="url(#sky)"/>'


def clouds(color, spots):
    return "".join(
        f'<g fill="{color}" opacity="0.55"><ellipse cx="{x}" cy="{y}" rx="{120 * s}" ry="{46 * s}"/><circle cx="{x - 40 * s}" cy="{y - 30 * s}" r="{50 * s}"/><circle cx="{x + 35 * s}" cy="{y - 40 * s}" r="{62 * s}"/></g>'
        for x, y, s in spots
    )


def hills(layers):
    return "".join(f'<path d="M0 {y} C{BACK_W * 0.3} {y - lift} {BACK_W * 0.6} {y + lift} {BACK_W} {y - lift / 2} V{BACK_H} H0z" fill="{color}"/>' for y, lift, color in layers)


def dots(color, spots, radius):
    return "".join(f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{color}" opacity="0.35"/>' for x, y in spots)


def meadow():
    return gradient("#bfe6ff", "#eaf9e4") + clouds("#ffffff", ((220, 260, 1.3), (860, 420, 1.0), (540, 700, 0.8))) + hills(
        ((1560, 90, "#cdeec0"), (1700, 110, "#b5e3a5"), (1820, 70, "#9fd68f"))
    )


def sunset():
    return gradient("#ffd9c2", "#fff4dc") + '<circle cx="780" cy="520" r="230" fill="#ffe3a3" opacity="0.8"/><circle cx="780" cy="520" r="320" fill="#ffe9b8" opacity="0.35"/>' + hills(
        ((1600, 80, "#f9d7b0"), (1740, 100, "#f2c49a"), (1850, 60, "#e8b385"))
    )


def lagoon():
    waves = "".join(
        f'<path d="M0 {y} q135 -40 270 0 t270 0 t270 0 t270 0 V{y + 80} H0z" fill="#ffffff" opacity="{0.18 + i * 0.05}"/>' for i, y in enumerate((1380, 1540, 1700, 1840))
    )
    return gradient("#c4f0f0", "#8fd8e0") + dots("#ffffff", ((160, 300), (900, 200), (700, 900), (260, 1100), (980, 1250)), 60) + waves


def lilac():
    return gradient("#e6dcff", "#fdf0f6") + clouds("#ffffff", ((820, 300, 1.2), (240, 620, 0.9))) + dots("#ffffff", ((120, 160), (420, 380), (1000, 820), (140, 1040)), 14) + hills(
        ((1620, 70, "#eed9f5"), (1760, 90, "#e2c8ef"), (1860, 60, "#d6b8ea"))
    )


BACKGROUNDS = [meadow, sunset, lagoon, lilac]


def main():
    root = output.out_dir()
    with output.staged(root, "BackgroundUnit") as units, output.staged(root, "Background") as scenes:
        jobs = [(plate(*colours), os.path.join(units, f"{i}.png"), PLATE_W, PLATE_H) for i, colours in enumerate(PLATES)]
        jobs += [(raster.svg_document(BACK_W, BACK_H, draw()), os.path.join(scenes, f"{i}.png"), BACK_W, BACK_H) for i, draw in enumerate(BACKGROUNDS)]
        raster.render_all(jobs)


if __name__ == "__main__":
    main()
