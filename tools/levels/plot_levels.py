#!/usr/bin/python3
"""Draws the level report's plots from the tables that `tslevels measure` writes.

    /usr/bin/python3 tools/levels/plot_levels.py [TABLES_DIR] [DOCS_DIR] [RESOURCES_DIR] [PLAIN_DIR]

TABLES_DIR (default build/levels) holds classic.csv and unlimited.csv; the plots go to DOCS_DIR
(default docs): levels-winrate.png (the bot's win rate by level, Classic and Travel, with 95 %
intervals, the human-like player's Classic rate, and Classic with plain deals when PLAIN_DIR, default
build/levels/plain, holds the classic.csv of `tslevels measure --deals plain`), levels-tiles.png (tiles and layers by level), levels-unlimited.png (win rates of random
Unlimited stacks) and levels-boards.png (some boards seen from above, read from RESOURCES_DIR,
default resources). Debian's Python with python3-pil.
"""

import csv
import json
import os
import sys

from PIL import Image, ImageDraw, ImageFont

FONT = "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"
WIDTH, HEIGHT = 1400, 700
LEFT, RIGHT, TOP, BOTTOM = 90, 30, 60, 80

CLASSIC = (40, 110, 200)
TRAVEL = (230, 130, 30)
CASUAL = (60, 160, 80)
PLAIN = (150, 90, 170)
TARGET = (120, 120, 120)
LIMIT = (200, 40, 40)
GRID = (225, 225, 225)
INK = (30, 30, 30)


def font(size):
    return ImageFont.truetype(FONT, size)


def read_table(path):
    with open(path, newline="") as table:
        return list(csv.DictReader(table))


class Chart:
    """A white canvas with a plot area mapping data coordinates to pixels."""

    def __init__(self, title, x_range, y_range):
        self.image = Image.new("RGB", (WIDTH, HEIGHT), "white")
        self.draw = ImageDraw.Draw(self.image)
        self.x_range = x_range
        self.y_range = y_range
        self.draw.text((LEFT, 15), title, fill=INK, font=font(24))

    def point(self, x, y):
        (x0, x1), (y0, y1) = self.x_range, self.y_range
        px = LEFT + (x - x0) / (x1 - x0) * (WIDTH - LEFT - RIGHT)
        py = HEIGHT - BOTTOM - (y - y0) / (y1 - y0) * (HEIGHT - TOP - BOTTOM)
        return px, py

    def axes(self, x_ticks, y_ticks, x_label, y_label, y_format="{:.0%}"):
        for y in y_ticks:
            a, b = self.point(self.x_range[0], y), self.point(self.x_range[1], y)
            self.draw.line([a, b], fill=GRID)
            self.draw.text((LEFT - 12, a[1]), y_format.format(y), fill=INK, font=font(15), anchor="rm")
        for x in x_ticks:
            a = self.point(x, self.y_range[0])
            self.draw.line([a, (a[0], a[1] + 6)], fill=INK)
            self.draw.text((a[0], a[1] + 10), str(x), fill=INK, font=font(15), anchor="mt")
        corner = self.point(self.x_range[0], self.y_range[0])
        self.draw.line([corner, self.point(self.x_range[1], self.y_range[0])], fill=INK, width=2)
        self.draw.line([corner, self.point(self.x_range[0], self.y_range[1])], fill=INK, width=2)
        self.draw.text(((LEFT + WIDTH - RIGHT) / 2, HEIGHT - 30), x_label, fill=INK, font=font(17), anchor="mm")
        self.draw.text((15, TOP - 25), y_label, fill=INK, font=font(17))

    def legend(self, entries, corner="top"):
        """In the top right corner, the top left ("top left") or the bottom left (any other)."""
        x = WIDTH - RIGHT - 330 if corner == "top" else LEFT + 30
        first = TOP + 10 if corner.startswith("top") else HEIGHT - BOTTOM - 20 - 26 * len(entries)
        for i, (colour, label) in enumerate(entries):
            y = first + 26 * i
            self.draw.rectangle([x, y + 4, x + 28, y + 14], fill=colour)
            self.draw.text((x + 38, y), label, fill=INK, font=font(16))

    def hline(self, y, colour, dashed=False):
        a, b = self.point(self.x_range[0], y), self.point(self.x_range[1], y)
        if not dashed:
            self.draw.line([a, b], fill=colour, width=2)
            return
        step = 12
        for x in range(int(a[0]), int(b[0]), step * 2):
            self.draw.line([(x, a[1]), (min(x + step, b[0]), a[1])], fill=colour, width=2)

    def polyline(self, points, colour, width=2):
        self.draw.line([self.point(x, y) for x, y in points], fill=colour, width=width)

    def band(self, lows, highs, colour):
        lighter = tuple(int(c + (255 - c) * 0.75) for c in colour)
        outline = [self.point(x, y) for x, y in lows] + [self.point(x, y) for x, y in reversed(highs)]
        self.draw.polygon(outline, fill=lighter)


def plot_win_rates(rows, plain, path):
    levels = [int(r["level"]) for r in rows]
    chart = Chart("Bot win rate by level, certified deals at the tuned difficulties (95 % Wilson intervals)", (0, max(levels) + 1), (0, 1))
    for mode, colour in (("travel", TRAVEL), ("classic", CLASSIC)):
        chart.band([(int(r["level"]), float(r[mode + "_low"])) for r in rows],
                   [(int(r["level"]), float(r[mode + "_high"])) for r in rows], colour)
    chart.axes(range(0, max(levels) + 1, 20), [i / 10 for i in range(11)], "level", "win rate")
    chart.hline(0.25, LIMIT, dashed=True)
    chart.polyline([(int(r["level"]), float(r["target"])) for r in rows], TARGET, width=1)
    entries = [(CLASSIC, "Classic, 6 to 9 animals"), (TRAVEL, "Travel, 7 to 10 animals"),
               (CASUAL, "Classic, the human-like player (plans with free tiles only)")]
    if plain:
        chart.polyline([(int(r["level"]), float(r["classic_rate"])) for r in plain], PLAIN, width=1)
        entries.append((PLAIN, "Classic, plain deals (--deals plain)"))
    chart.polyline([(int(r["level"]), float(r["casual_rate"])) for r in rows], CASUAL)
    chart.polyline([(int(r["level"]), float(r["travel_rate"])) for r in rows], TRAVEL)
    chart.polyline([(int(r["level"]), float(r["classic_rate"])) for r in rows], CLASSIC, width=3)
    chart.legend(entries + [(TARGET, "aim of the tuner (Classic, plain deals)"),
                            (LIMIT, "25 %: no Classic level below")], "bottom")
    chart.image.save(path)


def plot_tiles(rows, path):
    levels = [int(r["level"]) for r in rows]
    most = max(int(r["tiles"]) for r in rows)
    top = (most // 25 + 1) * 25
    chart = Chart("Tiles (bars) and layers (dots) by level", (0, max(levels) + 1), (0, top))
    chart.axes(range(0, max(levels) + 1, 20), range(0, top + 1, 25), "level", "tiles", y_format="{}")
    for r in rows:
        x = int(r["level"])
        a, b = chart.point(x - 0.4, 0), chart.point(x + 0.4, int(r["tiles"]))
        chart.draw.rectangle([a[0], b[1], b[0], a[1]], fill=CLASSIC)
    for r in rows:
        px, py = chart.point(int(r["level"]), int(r["layers"]) * top / 7)
        chart.draw.ellipse([px - 3, py - 3, px + 3, py + 3], fill=TRAVEL)
    for layers in range(1, 7):
        px, py = chart.point(max(levels) + 1, layers * top / 7)
        chart.draw.text((px + 4, py), str(layers), fill=TRAVEL, font=font(13), anchor="lm")
    chart.legend([(CLASSIC, "tiles"), (TRAVEL, "layers (scale on the right)")])
    chart.image.save(path)


def median_of(rates):
    rates = sorted(rates)
    middle = len(rates) // 2
    return rates[middle] if len(rates) % 2 else (rates[middle - 1] + rates[middle]) / 2


def plot_unlimited(rows, path):
    """Histograms of the stacks' win rates with boosters: the careful bot and the human-like player."""
    players = [("rate", CLASSIC, "careful bot"), ("casual_rate", TRAVEL, "human-like player (free tiles only)")]
    width = 0.05
    count = round(1 / width)
    bins = {key: [0] * count for key, _, _ in players}
    medians = {}
    for key, _, _ in players:
        rates = [float(r[key]) for r in rows]
        medians[key] = median_of(rates)
        for rate in rates:
            bins[key][min(count - 1, int(rate / width + 1e-9))] += 1
    tallest = max(max(counts) for counts in bins.values()) + 1
    chart = Chart(f"Hard: win rates of {len(rows)} random stacks with boosters (medians "
                  f"{medians['rate']:.0%} careful, {medians['casual_rate']:.0%} human-like)", (0, 1), (0, tallest))
    a, b = chart.point(0.85, 0), chart.point(0.92, tallest)
    chart.draw.rectangle([a[0], b[1], b[0], a[1]], fill=(235, 245, 235))
    step = max(1, tallest // 10)
    chart.axes([i / 10 for i in range(11)], range(0, tallest + 1, step), "win rate of a stack", "stacks",
               y_format="{}")
    for side, (key, colour, _) in enumerate(players):
        for i, stacks in enumerate(bins[key]):
            left = i * width + width * (0.1 + 0.4 * side)
            a, b = chart.point(left, 0), chart.point(left + width * 0.4, stacks)
            chart.draw.rectangle([a[0], b[1], b[0], a[1]], fill=colour)
        px, _ = chart.point(medians[key], 0)
        chart.draw.line([(px, TOP), (px, HEIGHT - BOTTOM)], fill=colour, width=2)
    chart.legend([(CLASSIC, players[0][2]), (TRAVEL, players[1][2]),
                  ((200, 230, 200), "aimed median of the careful bot, 85 % to 92 %")], "top left")
    chart.image.save(path)


LAYER_KEYS = ["matrix0_99", "matrix1_88", "matrix2_99", "matrix3_88", "matrix4_99", "matrix5_88"]
SHOWN_LEVELS = [1, 5, 10, 20, 35, 50, 75, 100, 121, 150, 175, 191, 200]
SHOWN_PIECES = [1, 10, 20, 30]
CELL = 22


def paint_board(draw, left, top, layers):
    """Tiles bottom layer first, each layer lighter than the one below; 8 x 8 layers half a cell in."""
    for k, cells in enumerate(layers):
        side = 9 if k % 2 == 0 else 8
        shift = 0 if side == 9 else CELL / 2
        shade = 70 + 30 * k
        fill = (shade // 2, shade, min(255, shade + 60))
        for index in cells:
            x, y = index // side, index % side
            a = (left + shift + y * CELL + 1, top + shift + x * CELL + 1)
            draw.rectangle([a, (a[0] + CELL - 3, a[1] + CELL - 3)], fill=fill, outline=(20, 30, 60))


def plot_boards(resources, path):
    board = 9 * CELL + 20
    entries = [("LevelClassic", n, f"level {n}") for n in SHOWN_LEVELS]
    entries += [("LevelUnlimited", n, f"piece {n}") for n in SHOWN_PIECES]
    columns = 6
    rows = (len(entries) + columns - 1) // columns
    image = Image.new("RGB", (columns * board + 20, rows * (board + 30) + 20), "white")
    draw = ImageDraw.Draw(image)
    for i, (folder, number, label) in enumerate(entries):
        with open(os.path.join(resources, folder, f"{number}.json")) as file:
            record = json.load(file)
        layers = [record[key] for key in LAYER_KEYS if key in record]
        left = 20 + (i % columns) * board
        top = 20 + (i // columns) * (board + 30)
        draw.text((left, top), f"{label}: {record['lengthUnit']} tiles", fill=INK, font=font(15))
        paint_board(draw, left, top + 24, layers)
    image.save(path)


def main():
    tables = sys.argv[1] if len(sys.argv) > 1 else "build/levels"
    docs = sys.argv[2] if len(sys.argv) > 2 else "docs"
    resources = sys.argv[3] if len(sys.argv) > 3 else "resources"
    plain_tables = sys.argv[4] if len(sys.argv) > 4 else os.path.join(tables, "plain")
    classic = read_table(os.path.join(tables, "classic.csv"))
    plain_path = os.path.join(plain_tables, "classic.csv")
    plain = read_table(plain_path) if os.path.exists(plain_path) else []
    plot_win_rates(classic, plain, os.path.join(docs, "levels-winrate.png"))
    plot_tiles(classic, os.path.join(docs, "levels-tiles.png"))
    plot_unlimited(read_table(os.path.join(tables, "unlimited.csv")), os.path.join(docs, "levels-unlimited.png"))
    plot_boards(resources, os.path.join(docs, "levels-boards.png"))


if __name__ == "__main__":
    main()
