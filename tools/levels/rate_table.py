#!/usr/bin/python3
"""Writes each Classic level's measured win rate and its 95 % interval into the level report.

    /usr/bin/python3 tools/levels/rate_table.py [TABLES_DIR] [REPORT]

TABLES_DIR (default build/levels) holds the classic.csv of `tslevels measure`; the table replaces what
stands between the report's two marker lines (REPORT, default docs/levels.md).
"""

import csv
import sys
from pathlib import Path

BEGIN = "<!-- level win rates: written by tools/levels/rate_table.py -->"
END = "<!-- end of level win rates -->"


def percent(value):
    return f"{100 * float(value):.1f}"


def table(rows):
    lines = [
        "| level | tiles | layers | deals | Classic win rate | 95 % interval |",
        "| --- | --- | --- | --- | --- | --- |",
    ]
    for row in rows:
        lines.append(
            f"| {row['level']} | {row['tiles']} | {row['layers']} | {row['classic_plays']} | "
            f"{percent(row['classic_rate'])} % | {percent(row['classic_low'])}–{percent(row['classic_high'])} % |"
        )
    return "\n".join(lines)


def main():
    tables = Path(sys.argv[1] if len(sys.argv) > 1 else "build/levels")
    report = Path(sys.argv[2] if len(sys.argv) > 2 else "docs/levels.md")
    with open(tables / "classic.csv", newline="") as source:
        rows = list(csv.DictReader(source))
    text = report.read_text()
    if BEGIN not in text or END not in text:
        sys.exit(f"rate_table.py: {report} has no marker lines for the table")
    before, rest = text.split(BEGIN, 1)
    after = rest.split(END, 1)[1]
    report.write_text(f"{before}{BEGIN}\n{table(rows)}\n{END}{after}")


main()
