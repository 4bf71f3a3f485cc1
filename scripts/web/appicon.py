#!/usr/bin/python3
"""The game's icon, drawn from its resources: an animal on a tile plate on the page's green. The
page's icons (pack-resources) and the desktop's (the package) are this one picture at their sizes.

scripts/web/appicon.py RESOURCES SIZE OUT.png writes one size."""

import sys
from pathlib import Path

from PIL import Image

ICON_ANIMAL = "Animal/69.png"
ICON_PLATE = "BackgroundUnit/0.png"
ICON_BACKGROUND = (127, 200, 169, 255)


def draw(resources, size):
    plate = Image.open(resources / ICON_PLATE).convert("RGBA")
    animal = Image.open(resources / ICON_ANIMAL).convert("RGBA")
    icon = Image.new("RGBA", (size, size), ICON_BACKGROUND)
    # The plate fills two thirds of the icon, so a round mask of a launcher keeps all of it.
    plate_width = size * 2 // 3
    scaled_plate = plate.resize((plate_width, plate_width * plate.height // plate.width), Image.LANCZOS)
    left = (size - scaled_plate.width) // 2
    top = (size - scaled_plate.height) // 2
    icon.alpha_composite(scaled_plate, (left, top))
    face = scaled_plate.width * 7 // 8
    scaled_animal = animal.resize((face, face), Image.LANCZOS)
    icon.alpha_composite(scaled_animal, ((size - face) // 2, top + (scaled_plate.width - face) // 2))
    return icon


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: scripts/web/appicon.py RESOURCES SIZE OUT.png")
    resources, size, out = Path(sys.argv[1]), int(sys.argv[2]), Path(sys.argv[3])
    out.parent.mkdir(parents=True, exist_ok=True)
    draw(resources, size).save(out, format="PNG")


if __name__ == "__main__":
    main()
