#!/usr/bin/python3
"""Checks that no two animal pictures look alike at tile size, in full colour or dimmed as a covered
tile: lookalikes.py FOLDER [--closest N] [--sheet OUT.png]. Lists the N closest pairs (default 20),
optionally draws them as a contact sheet, and exits 1 naming every pair at or over the threshold."""
import argparse
import os
import sys

import numpy as np
from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import animals  # noqa: E402
import likeness  # noqa: E402

FONT = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"
PLATE_SIZE = 76
GAP = 6


def closest_pairs(figures, count):
    """Pairs by how near they come to the threshold in their closer view, closest first."""
    margin = np.maximum.reduce([figures[v]["likeness"] / likeness.THRESHOLD[v] for v in likeness.VIEWS])
    a, b = np.triu_indices(len(margin), 1)
    order = np.argsort(-margin[a, b], kind="stable")[:count]
    return [(int(a[k]), int(b[k])) for k in order]


def tile(path, light):
    """A picture as a phone shows it: 64 px on a plate, dimmed for a covered tile."""
    plate = Image.new("RGBA", (PLATE_SIZE, PLATE_SIZE), (0, 0, 0, 0))
    face = tuple(int(round(c * 255)) for c in likeness.PLATE) + (255,)
    ImageDraw.Draw(plate).rounded_rectangle((0, 0, PLATE_SIZE - 1, PLATE_SIZE - 1), radius=13, fill=face)
    picture = Image.open(path).convert("RGBA").resize((likeness.SIZE, likeness.SIZE), Image.LANCZOS)
    offset = (PLATE_SIZE - likeness.SIZE) // 2
    plate.alpha_composite(picture, (offset, offset))
    r, g, b, a = plate.split()
    return Image.merge("RGBA", [band.point(lambda v: round(v * light)) for band in (r, g, b)] + [a])


def draw_sheet(pairs, paths, labels, figures, target):
    """A row per pair: its two tiles in colour, the same two dimmed, and the figures."""
    font = ImageFont.truetype(FONT, 13)
    row = PLATE_SIZE + 2 * GAP
    text_x = 4 * (PLATE_SIZE + GAP) + 3 * GAP
    sheet = Image.new("RGBA", (text_x + 300, row * len(pairs)), (250, 250, 247, 255))
    draw = ImageDraw.Draw(sheet)
    for slot, (a, b) in enumerate(pairs):
        y = slot * row + GAP
        tiles = ((a, 1.0), (b, 1.0), (a, likeness.DIM), (b, likeness.DIM))
        for column, (index, light) in enumerate(tiles):
            x = GAP + column * (PLATE_SIZE + GAP) + (2 * GAP if column > 1 else 0)
            sheet.alpha_composite(tile(paths[index], light), (x, y))
        lines = [f"{labels[a]}  /  {labels[b]}"] + [f"{v} {figures[v]['likeness'][a, b]:.3f}" for v in likeness.VIEWS]
        for line, text in enumerate(lines):
            draw.text((text_x, y + 14 + line * 20), text, fill=(50, 50, 50, 255), font=font)
    sheet.convert("RGB").save(target, optimize=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--closest", type=int, default=20)
    parser.add_argument("--sheet")
    args = parser.parse_args()
    numbers = sorted(int(n[:-4]) for n in os.listdir(args.folder) if n.endswith(".png") and n[:-4].isdigit())
    paths = [os.path.join(args.folder, f"{n}.png") for n in numbers]
    names = [name for _, name, _ in animals.read_list()]
    labels = [f"{n} {names[n]}" if n < len(names) else str(n) for n in numbers]
    figures = likeness.measure(likeness.Thumbnails(paths))
    print("thresholds: " + ", ".join(f"{v} {t:.2f}" for v, t in likeness.THRESHOLD.items()))
    pairs = closest_pairs(figures, args.closest)
    for pair in pairs:
        print(likeness.describe(figures, pair, labels))
    if args.sheet:
        draw_sheet(pairs, paths, labels, figures, args.sheet)
    alike = likeness.look_alikes(figures, labels)
    for line in alike:
        print(f"look alike at tile size: {line}", file=sys.stderr)
    sys.exit(1 if alike else 0)


if __name__ == "__main__":
    main()
