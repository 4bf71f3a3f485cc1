#!/usr/bin/python3
"""Draws a contact sheet of a picture set (all numbered PNGs of a folder, with their numbers) on a
tile plate, for looking the set over: sheet.py FOLDER OUT.png [PLATE.png]."""
import os
import sys

from PIL import Image, ImageDraw, ImageFont

CELL = 96
LABEL = 16
FONT = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: sheet.py FOLDER OUT.png [PLATE.png]")
    folder, target = sys.argv[1], sys.argv[2]
    numbers = sorted(int(n[:-4]) for n in os.listdir(folder) if n.endswith(".png") and n[:-4].isdigit())
    plate = Image.open(sys.argv[3]).convert("RGBA").resize((CELL - 8, CELL - 4)) if len(sys.argv) == 4 else None
    columns = 15 if len(numbers) > 100 else 10
    rows = (len(numbers) + columns - 1) // columns
    sheet = Image.new("RGBA", (columns * CELL, rows * (CELL + LABEL)), (236, 244, 232, 255))
    draw = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(FONT, 12)
    for slot, number in enumerate(numbers):
        x, y = (slot % columns) * CELL, (slot // columns) * (CELL + LABEL)
        if plate:
            sheet.alpha_composite(plate, (x + 4, y + 2))
        picture = Image.open(os.path.join(folder, f"{number}.png")).convert("RGBA").resize((CELL - 20, CELL - 20), Image.LANCZOS)
        sheet.alpha_composite(picture, (x + 10, y + 6))
        draw.text((x + CELL / 2, y + CELL + 7), str(number), fill=(60, 60, 60, 255), font=font, anchor="mm")
    sheet.convert("RGB").save(target, optimize=True)


if __name__ == "__main__":
    main()
