"""Makes the celebration sprites Win/*.png, the home-screen decorations Home/*.png (with the
"Tile Safari" title plate) and the tutorial's Tutorial/hand.png and Tutorial/highlight.png."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import emoji  # noqa: E402
import flags  # noqa: E402
import output  # noqa: E402
import raster  # noqa: E402

CONFETTI = {"Red": "#ff5c6c", "Yellow": "#ffd23f", "Green": "#4cd07d", "Blue": "#4fb3f5", "Purple": "#a98bf2", "Pink": "#ff8ad8"}
TITLE_FONT = "Noto Sans"


def star_path(cx, cy, outer, inner, tips=5):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in flags.star_points(cx, cy, outer, inner, tips))


def confetti_strip(colour):
    return raster.svg_document(32, 48, f'<rect x="4" y="2" width="24" height="44" rx="6" fill="{colour}"/><rect x="8" y="6" width="6" height="36" rx="3" fill="#ffffff" opacity="0.35"/>')


def confetti_dot(colour):
    return raster.svg_document(32, 32, f'<circle cx="16" cy="16" r="13" fill="{colour}"/><circle cx="12" cy="11" r="4" fill="#ffffff" opacity="0.4"/>')


def star():
    return raster.svg_document(
        128,
        128,
        f'<polygon points="{star_path(64, 68, 60, 27)}" fill="#e8a317" stroke="#e8a317" stroke-width="8" stroke-linejoin="round"/>'
        f'<polygon points="{star_path(64, 64, 58, 26)}" fill="#ffd23f" stroke="#ffd23f" stroke-width="8" stroke-linejoin="round"/>'
        f'<polygon points="{star_path(58, 56, 22, 10)}" fill="#fff3b0" opacity="0.7"/>',
    )


def spark():
    return raster.svg_document(
        64,
        64,
        '<defs><radialGradient id="s"><stop offset="0" stop-color="#ffffff"/><stop offset="0.35" stop-color="#fff3b0"/><stop offset="1" stop-color="#ffd23f" stop-opacity="0"/></radialGradient></defs>'
        '<circle cx="32" cy="32" r="32" fill="url(#s)"/>'
        f'<polygon points="{star_path(32, 32, 30, 5, 4)}" fill="#ffffff"/>',
    )


def burst(colour):
    rays = "".join(
        f'<path d="M{128 + 34 * math.cos(a):.1f} {128 + 34 * math.sin(a):.1f} L{128 + 118 * math.cos(a):.1f} {128 + 118 * math.sin(a):.1f}" stroke="{colour}" stroke-width="10" stroke-linecap="round"/>'
        f'<circle cx="{128 + 118 * math.cos(a):.1f}" cy="{128 + 118 * math.sin(a):.1f}" r="9" fill="#ffffff"/>'
        for a in (k * math.pi / 8 for k in range(16))
    )
    return raster.svg_document(256, 256, rays + f'<circle cx="128" cy="128" r="22" fill="{colour}"/><circle cx="128" cy="128" r="12" fill="#ffffff"/>')


def ribbon(colour):
    return raster.svg_document(
        64,
        160,
        f'<path d="M32 6 C6 26 58 46 32 66 C6 86 58 106 32 126 C20 136 28 148 32 154" fill="none" stroke="{colour}" stroke-width="14" stroke-linecap="round"/>'
        '<path d="M30 10 C8 28 54 46 30 64" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity="0.4"/>',
    )


def cloud():
    return raster.svg_document(
        512,
        256,
        '<g fill="#dbe9f7"><ellipse cx="256" cy="190" rx="230" ry="56"/><circle cx="170" cy="140" r="80"/><circle cx="290" cy="112" r="100"/><circle cx="390" cy="160" r="62"/></g>'
        '<g fill="#ffffff"><ellipse cx="256" cy="178" rx="226" ry="52"/><circle cx="170" cy="130" r="76"/><circle cx="290" cy="102" r="96"/><circle cx="390" cy="150" r="58"/></g>',
    )


def leaf(face, vein):
    return raster.svg_document(
        128,
        128,
        f'<path d="M14 114 C10 50 50 12 116 10 C118 76 78 118 14 114z" fill="{face}"/>'
        f'<path d="M16 112 C44 84 72 52 110 16 M44 84 h24 M62 64 h22 M44 84 v-22 M62 64 v-22" fill="none" stroke="{vein}" stroke-width="5" stroke-linecap="round"/>',
    )


def logo():
    peekers = "".join(emoji.nested(name, x, y, 130, f"l{i}_") for i, (name, x, y) in enumerate((("lion", 60, 2), ("monkey-face", 435, -4), ("tiger-face", 800, 2))))
    text = 'font-family="{0}" font-weight="bold" font-size="150" text-anchor="middle"'.format(TITLE_FONT)
    return raster.svg_document(
        1000,
        420,
        peekers
        + '<rect x="20" y="132" width="960" height="270" rx="70" fill="#000000" opacity="0.16"/>'
        '<rect x="20" y="120" width="960" height="270" rx="70" fill="#2f9a45"/>'
        '<rect x="20" y="110" width="960" height="262" rx="70" fill="#5ccf6a"/>'
        '<rect x="60" y="126" width="880" height="46" rx="23" fill="#ffffff" opacity="0.25"/>'
        f'<text x="500" y="308" {text} fill="#1f6b32">Tile Safari</text>'
        f'<text x="500" y="296" {text} fill="#ffffff" stroke="#1f6b32" stroke-width="6" paint-order="stroke">Tile Safari</text>',
    )


def hand():
    return raster.svg_document(160, 160, emoji.nested("backhand-index-pointing-up", 0, 0, 32, "h_"), view="0 0 32 32")


def highlight():
    return raster.svg_document(
        220,
        220,
        '<circle cx="110" cy="110" r="96" fill="none" stroke="#ffffff" stroke-width="14" opacity="0.9"/>'
        '<circle cx="110" cy="110" r="106" fill="none" stroke="#ffd23f" stroke-width="6"/>',
    )


def main():
    root = output.out_dir()
    jobs = []
    with output.staged(root, "Win") as win, output.staged(root, "Home") as home, output.staged(root, "Tutorial") as tutorial:

        def add(folder, name, svg, width, height):
            jobs.append((svg, os.path.join(folder, f"{name}.png"), width, height))

        for name, colour in CONFETTI.items():
            add(win, f"confetti{name}", confetti_strip(colour), 32, 48)
            add(win, f"confettiDot{name}", confetti_dot(colour), 32, 32)
            add(win, f"ribbon{name}", ribbon(colour), 64, 160)
        for name in ("Yellow", "Pink", "Blue"):
            add(win, f"firework{name}", burst(CONFETTI[name]), 256, 256)
        add(win, "star", star(), 128, 128)
        add(win, "spark", spark(), 64, 64)
        add(home, "cloud", cloud(), 512, 256)
        add(home, "leaf", leaf("#5ccf6a", "#2f9a45"), 128, 128)
        add(home, "leafDark", leaf("#2f9a45", "#1f6b32"), 128, 128)
        add(home, "logo", logo(), 1000, 420)
        add(tutorial, "hand", hand(), 160, 160)
        add(tutorial, "highlight", highlight(), 220, 220)
        raster.render_all(jobs)


if __name__ == "__main__":
    main()
