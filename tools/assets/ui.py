"""Makes the interface art UI/*.png: panels, the three parts of a sheet, buttons, round buttons,
choice chips, icon glyphs, the booster icons, the tray and its slot, the Zumbla countdown bar and the
counter badge."""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import emoji  # noqa: E402
import output  # noqa: E402
import raster  # noqa: E402

# name: (face, lower edge)
BUTTON_COLOURS = {
    "Green": ("#5ccf6a", "#2f9a45"),
    "Blue": ("#4fb3f5", "#2479c4"),
    "Orange": ("#ffaa33", "#d9771a"),
    "Red": ("#ff6b6b", "#c93d4a"),
    "Purple": ("#a98bf2", "#7354c4"),
    "Yellow": ("#ffd84d", "#d9a81a"),
}
ICON = 96
GLYPH = "#ffffff"
SHADOW = '<g transform="translate(0 3)" opacity="0.22">{0}</g>{1}'


def with_shadow(markup):
    """A glyph with a soft drop below it, so white icons read on pale buttons too."""
    dark = markup.replace(GLYPH, "#3a2a5a")
    return SHADOW.format(dark, markup)


def stroke(d, width=10):
    return f'<path d="{d}" fill="none" stroke="{GLYPH}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>'


def fill(d):
    return f'<path d="{d}" fill="{GLYPH}"/>'


def speaker():
    return fill("M14 36 h14 l20 -16 v56 l-20 -16 h-14 q-4 0 -4 -4 v-16 q0 -4 4 -4z")


def note():
    return fill("M36 18 l40 -8 v48 a10 8 0 1 1 -6 -7 v-27 l-28 6 v34 a10 8 0 1 1 -6 -7z")


def gear():
    """Eight teeth round a ring, the hole cut out by the even-odd rule."""
    points = []
    for tooth in range(8):
        centre = tooth * math.pi / 4
        for angle, radius in ((-0.36, 30), (-0.2, 43), (0.2, 43), (0.36, 30)):
            points.append(f"{48 + radius * math.sin(centre + angle):.1f} {48 - radius * math.cos(centre + angle):.1f}")
    outline = "M" + " L".join(points) + "z"
    hole = "M36 48 a12 12 0 1 0 24 0 a12 12 0 1 0 -24 0z"
    return f'<path d="{outline} {hole}" fill="{GLYPH}" fill-rule="evenodd" stroke="{GLYPH}" stroke-width="4" stroke-linejoin="round"/>'


def bars():
    return "".join(
        f'<rect x="{x}" y="{84 - height}" width="18" height="{height}" rx="5" fill="{GLYPH}"/>'
        for x, height in ((14, 30), (39, 52), (64, 72))
    )


def slash():
    return '<path d="M16 82 L82 16" stroke="#3a2a5a" stroke-width="16" stroke-linecap="round" opacity="0.25"/>' + stroke("M16 80 L80 16", 9)


def back_arrow():
    """An arrow that turns back on itself to the left: the step taken back."""
    return stroke("M34 32 H56 A23 23 0 0 1 56 78 H30", 11) + fill("M10 32 L38 10 L38 54z")


def bulb():
    """A light bulb with its screw base and three short rays: the hint."""
    glass = fill("M48 14 A24 24 0 0 1 63 57 Q60 60 60 66 H36 Q36 60 33 57 A24 24 0 0 1 48 14z")
    base = f'<rect x="36" y="70" width="24" height="7" rx="3.5" fill="{GLYPH}"/>' \
        f'<rect x="40" y="80" width="16" height="7" rx="3.5" fill="{GLYPH}"/>'
    rays = stroke("M48 2 V6", 6) + stroke("M16 16 L20 20", 6) + stroke("M80 16 L76 20", 6)
    return glass + base + rays


def calendar():
    """A page of a calendar: its two rings, the darker band at the top left open, six days below."""
    page = f'<rect x="12" y="20" width="72" height="64" rx="10" fill="none" stroke="{GLYPH}" stroke-width="8"/>'
    band = f'<rect x="12" y="20" width="72" height="20" rx="8" fill="{GLYPH}"/>'
    rings = stroke("M32 10 V26", 9) + stroke("M64 10 V26", 9)
    days = "".join(
        f'<rect x="{x}" y="{y}" width="12" height="10" rx="3" fill="{GLYPH}"/>'
        for y in (50, 66)
        for x in (24, 42, 60)
    )
    return page + band + rings + days


def level_grid():
    """Four tiles in a square: the levels of a mode."""
    return "".join(
        f'<rect x="{x}" y="{y}" width="32" height="32" rx="8" fill="{GLYPH}"/>' for y in (12, 52) for x in (12, 52)
    )


def padlock():
    """A closed padlock: a level not reached yet."""
    shackle = stroke("M30 44 V32 A18 18 0 0 1 66 32 V44", 10)
    body = fill("M20 42 h56 a6 6 0 0 1 6 6 v32 a6 6 0 0 1 -6 6 h-56 a6 6 0 0 1 -6 -6 v-32 a6 6 0 0 1 6 -6z")
    return shackle + body


def mirrored(markup):
    return f'<g transform="translate(96 0) scale(-1 1)">{markup}</g>'


GLYPHS = {
    "iconPause": lambda: fill("M24 16 h16 v64 h-16z M56 16 h16 v64 h-16z".replace("h16 v64 h-16z", "h16 a4 4 0 0 1 4 4 v56 a4 4 0 0 1 -4 4 h-16 a4 4 0 0 1 -4 -4 v-56 a4 4 0 0 1 4 -4z")),
    "iconPlay": lambda: f'<path d="M30 16 L78 48 L30 80z" fill="{GLYPH}" stroke="{GLYPH}" stroke-width="8" stroke-linejoin="round"/>',
    "iconHome": lambda: f'<path d="M48 12 L86 44 H76 V82 H58 V60 H38 V82 H20 V44 H10z" fill="{GLYPH}" stroke="{GLYPH}" stroke-width="6" stroke-linejoin="round"/>',
    "iconRetry": lambda: stroke("M76 50 A28 28 0 1 1 64 24", 11) + fill("M54 8 L80 22 L56 40z"),
    "iconNext": lambda: f'<path d="M18 18 L50 48 L18 78z M50 18 L82 48 L50 78z" fill="{GLYPH}" stroke="{GLYPH}" stroke-width="6" stroke-linejoin="round"/>',
    "iconSoundOn": lambda: speaker() + stroke("M60 36 q8 12 0 24", 7) + stroke("M70 26 q16 22 0 44", 7),
    "iconSoundOff": lambda: speaker() + stroke("M60 36 L80 60 M80 36 L60 60", 8),
    "iconMusicOn": note,
    "iconMusicOff": lambda: note() + slash(),
    "iconShare": lambda: stroke("M30 48 L66 26 M30 48 L66 70", 8)
    + "".join(f'<circle cx="{x}" cy="{y}" r="13" fill="{GLYPH}"/>' for x, y in ((28, 48), (68, 24), (68, 72))),
    "iconShuffle": lambda: stroke("M12 30 h18 q12 0 20 18 t20 18 h10", 9) + stroke("M12 66 h18 q12 0 20 -18 t20 -18 h10", 9)
    + fill("M76 18 L90 30 L76 42z") + fill("M76 54 L90 66 L76 78z"),
    "iconClose": lambda: stroke("M24 24 L72 72 M72 24 L24 72", 14),
    "iconUndo": back_arrow,
    "iconRedo": lambda: mirrored(back_arrow()),
    "iconHint": bulb,
    "iconSameDeal": lambda: stroke("M80 48 A32 32 0 1 1 62 19", 8) + fill("M77 28 L52 26 L68 6z")
    + f'<rect x="35" y="34" width="26" height="28" rx="6" fill="{GLYPH}"/>',
    "iconSettings": gear,
    "iconStatistics": bars,
    "iconCalendar": calendar,
    "iconLevels": level_grid,
    "iconLock": padlock,
}

# The pictures that keep their own colours come from the emoji set.
EMOJI_ICONS = {"iconRate": "star", "iconAutoMatch": "magic-wand", "iconStar": "glowing-star", "iconCoin": "coin"}


def button(face, edge):
    return raster.svg_document(
        360,
        150,
        f'<rect x="4" y="14" width="352" height="132" rx="60" fill="#000000" opacity="0.15"/>'
        f'<rect x="4" y="10" width="352" height="132" rx="60" fill="{edge}"/>'
        f'<rect x="4" y="4" width="352" height="124" rx="60" fill="{face}"/>'
        f'<rect x="30" y="14" width="300" height="34" rx="17" fill="#ffffff" opacity="0.3"/>',
    )


def round_button(face, edge):
    return raster.svg_document(
        160,
        168,
        f'<circle cx="80" cy="88" r="74" fill="#000000" opacity="0.15"/><circle cx="80" cy="84" r="74" fill="{edge}"/>'
        f'<circle cx="80" cy="78" r="74" fill="{face}"/><ellipse cx="80" cy="36" rx="46" ry="18" fill="#ffffff" opacity="0.3"/>',
    )


def glyph(name):
    return raster.svg_document(ICON, ICON, with_shadow(GLYPHS[name]()), view="-4 -4 104 104")


def emoji_icon(name, index):
    return raster.svg_document(ICON, ICON, emoji.nested(name, 0, 0, 32, f"i{index}_"), view="0 0 32 32")


def panel():
    return raster.svg_document(
        720,
        720,
        '<rect x="8" y="20" width="704" height="692" rx="64" fill="#000000" opacity="0.18"/>'
        '<rect x="8" y="8" width="704" height="696" rx="64" fill="#8a6bd8"/>'
        '<rect x="24" y="24" width="672" height="660" rx="50" fill="#fff8ec"/>'
        '<rect x="24" y="24" width="672" height="660" rx="50" fill="none" stroke="#f1e3c8" stroke-width="6"/>',
    )


# A sheet is a card of any height for a screen of lists: its top and bottom parts keep the rounded
# corners, the middle part (every row the same) stretches between them.
SHEET_WIDTH = 860
SHEET_PARTS = {"sheetTop": (0, 48), "sheetMiddle": (190, 8), "sheetBottom": (340, 60)}  # from y, rows


def sheet_part(top, rows):
    drawing = (
        '<rect x="4" y="16" width="852" height="380" rx="40" fill="#000000" opacity="0.16"/>'
        '<rect x="4" y="4" width="852" height="380" rx="40" fill="#8a6bd8"/>'
        '<rect x="14" y="14" width="832" height="360" rx="32" fill="#fff8ec"/>'
    )
    return raster.svg_document(SHEET_WIDTH, rows, drawing, view=f"0 {top} {SHEET_WIDTH} {rows}")


# A choice among a few (a language, on or off): the chosen one green, the others pale.
CHIP_COLOURS = {"chipOn": ("#5ccf6a", "#2f9a45"), "chipOff": ("#f3eefc", "#c9bce6")}


def chip(face, edge):
    return raster.svg_document(
        330,
        110,
        f'<rect x="4" y="12" width="322" height="94" rx="46" fill="#000000" opacity="0.12"/>'
        f'<rect x="4" y="8" width="322" height="94" rx="46" fill="{edge}"/>'
        f'<rect x="4" y="4" width="322" height="88" rx="44" fill="{face}"/>',
    )


def panel_header():
    return raster.svg_document(
        640,
        150,
        '<path d="M20 40 h80 v80 h-80 l24 -40z" fill="#d9771a"/><path d="M620 40 h-80 v80 h80 l-24 -40z" fill="#d9771a"/>'
        '<rect x="70" y="18" width="500" height="104" rx="24" fill="#c25d12"/>'
        '<rect x="70" y="12" width="500" height="100" rx="24" fill="#ffaa33"/>'
        '<rect x="92" y="22" width="456" height="24" rx="12" fill="#ffffff" opacity="0.3"/>',
    )


def tray():
    slots = "".join(f'<rect x="{22 + i * 136}" y="22" width="124" height="136" rx="22" fill="#6b4d9e" opacity="0.55"/>' for i in range(7))
    return raster.svg_document(
        1000,
        184,
        '<rect x="4" y="16" width="992" height="164" rx="40" fill="#000000" opacity="0.15"/>'
        '<rect x="4" y="10" width="992" height="164" rx="40" fill="#5b3f8f"/>'
        '<rect x="4" y="4" width="992" height="164" rx="40" fill="#8a6bd8"/>' + slots,
    )


def tray_slot():
    return raster.svg_document(
        160,
        176,
        '<rect x="4" y="4" width="152" height="168" rx="28" fill="#6b4d9e" opacity="0.55"/>'
        '<rect x="4" y="4" width="152" height="168" rx="28" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="4"/>',
    )


def bar_frame():
    return raster.svg_document(
        720,
        72,
        '<rect x="4" y="8" width="712" height="60" rx="30" fill="#000000" opacity="0.15"/>'
        '<rect x="4" y="4" width="712" height="60" rx="30" fill="#5b3f8f"/>'
        '<rect x="14" y="14" width="692" height="40" rx="20" fill="#3d2a63"/>',
    )


def bar_fill():
    return raster.svg_document(
        692,
        40,
        '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9cf08f"/><stop offset="1" stop-color="#3fbf4f"/></linearGradient></defs>'
        '<rect width="692" height="40" rx="20" fill="url(#g)"/><rect x="14" y="6" width="664" height="10" rx="5" fill="#ffffff" opacity="0.45"/>',
    )


def counter_badge():
    return raster.svg_document(
        64,
        64,
        '<circle cx="32" cy="34" r="28" fill="#000000" opacity="0.18"/><circle cx="32" cy="32" r="28" fill="#ffffff"/><circle cx="32" cy="32" r="23" fill="#ff4d5e"/>',
    )


def main():
    root = output.out_dir()
    with output.staged(root, "UI") as folder:
        jobs = []

        def add(name, svg, width, height):
            jobs.append((svg, os.path.join(folder, f"{name}.png"), width, height))

        for colour, (face, edge) in BUTTON_COLOURS.items():
            add(f"button{colour}", button(face, edge), 360, 150)
            add(f"buttonRound{colour}", round_button(face, edge), 160, 168)
        for name in GLYPHS:
            add(name, glyph(name), ICON, ICON)
        for i, (name, source) in enumerate(EMOJI_ICONS.items()):
            add(name, emoji_icon(source, i), ICON, ICON)
        add("panel", panel(), 720, 720)
        for name, (top, rows) in SHEET_PARTS.items():
            add(name, sheet_part(top, rows), SHEET_WIDTH, rows)
        for name, (face, edge) in CHIP_COLOURS.items():
            add(name, chip(face, edge), 330, 110)
        add("panelHeader", panel_header(), 640, 150)
        add("tray", tray(), 1000, 184)
        add("traySlot", tray_slot(), 160, 176)
        add("zumblaBarFrame", bar_frame(), 720, 72)
        add("zumblaBarFill", bar_fill(), 692, 40)
        add("counterBadge", counter_badge(), 64, 64)
        raster.render_all(jobs)


if __name__ == "__main__":
    main()
