"""Makes the 27 road-map sets SpriteRoadMap/<folder>/<n>.png: picture 0 is the country's flag, the
others are the country's own emoji first, then its theme pools, each on a badge in the flag's
colours whose shape and colours change from picture to picture."""
import json
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import emoji  # noqa: E402
import flags  # noqa: E402
import output  # noqa: E402
import raster  # noqa: E402

SIZE = 160
DATA = os.path.join(os.path.dirname(__file__), "data", "countries.json")
TOTAL = 1786


def mix(color, toward, amount):
    """color moved `amount` of the way toward another colour (both #rrggbb)."""
    a = [int(color[i : i + 2], 16) for i in (1, 3, 5)]
    b = [int(toward[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * amount):02x}" for x, y in zip(a, b))


def is_pale(color):
    r, g, b = (int(color[i : i + 2], 16) for i in (1, 3, 5))
    return r * 0.3 + g * 0.59 + b * 0.11 > 200


def badge_shape(kind, fill, ring):
    style = f'fill="{fill}" stroke="{ring}" stroke-width="9" stroke-linejoin="round"'
    if kind == 0:
        return f'<circle cx="80" cy="80" r="70" {style}/>'
    if kind == 1:
        return f'<rect x="12" y="12" width="136" height="136" rx="34" {style}/>'
    hexagon = "80,8 142,44 142,116 80,152 18,116 18,44"
    return f'<polygon points="{hexagon}" {style}/>'


def badge_colours(colors, index):
    """A pale fill from one flag colour and a ring from another, cycling so neighbours differ."""
    rings = [c for c in colors if not is_pale(c)] or ["#8a8a8a"]
    ring = rings[index % len(rings)]
    fills = [c for c in colors if c != ring]
    fill = mix(fills[(index // len(rings)) % len(fills)], "#ffffff", 0.78)
    return fill, ring


def flag_picture(folder):
    shadow = '<rect x="14" y="40" width="136" height="91" rx="14" fill="#000000" opacity="0.18"/>'
    clip = '<clipPath id="fc"><rect x="10" y="34" width="140" height="93" rx="14"/></clipPath>'
    art = f'<g clip-path="url(#fc)"><svg x="10" y="34" width="140" height="93.4" viewBox="0 0 60 40" preserveAspectRatio="none">{flags.flag(folder)}</svg></g>'
    gloss = '<rect x="10" y="34" width="140" height="93" rx="14" fill="none" stroke="#ffffff" stroke-opacity="0.55" stroke-width="4"/>'
    return raster.svg_document(SIZE, SIZE, shadow + clip + art + gloss)


def emoji_picture(name, colors, index):
    fill, ring = badge_colours(colors, index)
    badge = badge_shape(index % 3, fill, ring)
    return raster.svg_document(SIZE, SIZE, badge + emoji.nested(name, 28, 28, 104, f"p{index}_"))


def picture_names(country, themes):
    """The country's own emoji, then its themes, then the shared pool, in a per-country order, no repeats."""
    chosen, seen = [], set()
    pools = [country["own"]]
    for theme in country["themes"] + ["shared"]:
        pool = list(themes[theme])
        random.Random(country["folder"] + theme).shuffle(pool)
        pools.append(pool)
    for pool in pools:
        for name in pool:
            if name not in seen:
                seen.add(name)
                chosen.append(name)
    needed = country["count"] - 1
    if len(chosen) < needed:
        sys.exit(f"countries: {country['folder']} has only {len(chosen)} distinct emoji for {needed} pictures; add some to data/countries.json")
    return chosen[:needed]


def main():
    root = output.out_dir()
    with open(DATA, encoding="utf-8") as f:
        data = json.load(f)
    countries = data["countries"]
    total = sum(c["count"] for c in countries)
    if len(countries) != 27 or total != TOTAL:
        sys.exit(f"countries: data/countries.json holds {len(countries)} countries and {total} pictures, the game needs 27 and {TOTAL}")
    with output.staged(root, "SpriteRoadMap") as base:
        jobs = []
        for country in countries:
            folder = os.path.join(base, country["folder"])
            jobs.append((flag_picture(country["folder"]), os.path.join(folder, "0.png"), SIZE, SIZE))
            for n, name in enumerate(picture_names(country, data["themes"]), start=1):
                jobs.append((emoji_picture(name, country["colors"], n), os.path.join(folder, f"{n}.png"), SIZE, SIZE))
        raster.render_all(jobs)


if __name__ == "__main__":
    main()
