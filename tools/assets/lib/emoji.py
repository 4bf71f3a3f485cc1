"""Reads the emoji set installed by npm and hands out each emoji as SVG markup."""
import json
import os

SET_DIR = os.path.join(os.path.dirname(__file__), "..", "node_modules", "@iconify-json", "fluent-emoji-flat")

_icons = None


def _load():
    global _icons
    if _icons is None:
        with open(os.path.join(SET_DIR, "icons.json"), encoding="utf-8") as f:
            _icons = json.load(f)
    return _icons


def has(name):
    data = _load()
    return name in data["icons"] or name in data.get("aliases", {})


def _resolve(name):
    """Follows aliases down to a real icon, collecting a horizontal flip on the way."""
    data = _load()
    flip = False
    while name in data.get("aliases", {}):
        alias = data["aliases"][name]
        flip ^= bool(alias.get("hFlip"))
        name = alias["parent"]
    if name not in data["icons"]:
        raise KeyError(f"emoji '{name}' is not in the installed set; check the name in tools/assets/data")
    return data["icons"][name], flip


def body(name):
    """The raw drawing of an emoji, used to spot two names that share one picture."""
    icon, flip = _resolve(name)
    return icon["body"] + ("|flip" if flip else "")


def place(markup, x, y, size, view, prefix):
    """Places a drawing as an <svg> element in a square at (x, y); ids get a prefix so that many
    drawings can share one file."""
    markup = markup.replace('id="', f'id="{prefix}').replace("url(#", f"url(#{prefix}").replace('href="#', f'href="#{prefix}')
    return f'<svg x="{x}" y="{y}" width="{size}" height="{size}" viewBox="{view}">{markup}</svg>'


def nested(name, x, y, size, prefix):
    """The emoji as an <svg> element in a square at (x, y)."""
    data = _load()
    icon, flip = _resolve(name)
    w = icon.get("width", data.get("width", 16))
    h = icon.get("height", data.get("height", 16))
    left, top = icon.get("left", 0), icon.get("top", 0)
    markup = icon["body"]
    if flip:
        markup = f'<g transform="translate({left * 2 + w} 0) scale(-1 1)">{markup}</g>'
    return place(markup, x, y, size, f"{left} {top} {w} {h}", prefix)
