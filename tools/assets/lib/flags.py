"""The 27 road-map countries' flags, drawn simply enough to read at tile size (view 0 0 60 40)."""
import math

W, H = 60, 40


def rect(x, y, w, h, fill):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"/>'


def poly(points, fill):
    return f'<polygon points="{" ".join(f"{x:.2f},{y:.2f}" for x, y in points)}" fill="{fill}"/>'


def star_points(cx, cy, outer, inner, tips=5, turn=-90):
    points = []
    for i in range(tips * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / tips)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def star(cx, cy, outer, fill, tips=5):
    return poly(star_points(cx, cy, outer, outer * 0.4, tips), fill)


def vertical(*colors, weights=None):
    weights = weights or [1] * len(colors)
    total, x, parts = sum(weights), 0, []
    for color, weight in zip(colors, weights):
        width = W * weight / total
        parts.append(rect(x, 0, width + 0.05, H, color))
        x += width
    return "".join(parts)


def horizontal(*colors, weights=None):
    weights = weights or [1] * len(colors)
    total, y, parts = sum(weights), 0, []
    for color, weight in zip(colors, weights):
        height = H * weight / total
        parts.append(rect(0, y, W, height + 0.05, color))
        y += height
    return "".join(parts)


def union_jack(w=W, h=H):
    diag = f'M0 0 L{w} {h} M{w} 0 L0 {h}'
    return (
        rect(0, 0, w, h, "#012169")
        + f'<path d="{diag}" stroke="#ffffff" stroke-width="{h * 0.2}"/>'
        + f'<path d="{diag}" stroke="#c8102e" stroke-width="{h * 0.067}"/>'
        + rect(0, h * 0.4 - h * 0.067, w, h * 0.333, "#ffffff") + rect(w / 2 - h * 0.167, 0, h * 0.333, h, "#ffffff")
        + rect(0, h * 0.4, w, h * 0.2, "#c8102e") + rect(w / 2 - h * 0.1, 0, h * 0.2, h, "#c8102e")
    )


def japan():
    return rect(0, 0, W, H, "#ffffff") + '<circle cx="30" cy="20" r="12" fill="#bc002d"/>'


def south_korea():
    trigram = "".join(rect(-4, y, 8, 1.6, "#1c1c1c") for y in (-3.4, -0.8, 1.8))
    corners = "".join(f'<g transform="translate({x} {y}) rotate({a})">{trigram}</g>' for x, y, a in ((10, 8, -56), (50, 8, 56), (10, 32, 56), (50, 32, -56)))
    return (
        rect(0, 0, W, H, "#ffffff") + corners
        + '<g transform="rotate(33.7 30 20)">'
        + '<path d="M20 20 a10 10 0 0 1 20 0 a5 5 0 0 1 -10 0 a5 5 0 0 0 -10 0z" fill="#cd2e3a"/>'
        + '<path d="M20 20 a10 10 0 0 0 20 0 a5 5 0 0 0 -10 0 a5 5 0 0 1 -10 0z" fill="#0047a0"/></g>'
    )


def brazil():
    return (
        rect(0, 0, W, H, "#009c3b") + poly([(30, 4), (56, 20), (30, 36), (4, 20)], "#ffdf00")
        + '<circle cx="30" cy="20" r="9" fill="#002776"/>'
        + '<path d="M21.3 18 Q30 15.5 38.8 21.8" stroke="#ffffff" stroke-width="1.6" fill="none"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="0.7" fill="#ffffff"/>' for x, y in ((26, 23), (30, 25), (34, 24), (28, 27), (32, 21.5)))
    )


def canada():
    leaf = [(30, 8), (32, 12), (35, 11), (34, 17), (38, 14), (39, 16), (42, 15), (41, 19), (43, 20), (36, 25), (37, 27), (31, 26), (31, 32), (29, 32), (29, 26), (23, 27), (24, 25), (17, 20), (19, 19), (18, 15), (21, 16), (22, 14), (26, 17), (25, 11), (28, 12)]
    return vertical("#d52b1e", "#ffffff", "#d52b1e", weights=[1, 2, 1]) + poly(leaf, "#d52b1e")


def mexico():
    return (
        vertical("#006847", "#ffffff", "#ce1126")
        + '<ellipse cx="30" cy="21" rx="5" ry="5.5" fill="#8c5a2b"/>'
        + '<path d="M24.5 24 Q30 30 35.5 24" stroke="#2e7d32" stroke-width="1.3" fill="none"/>'
        + '<circle cx="28.6" cy="16.8" r="1.6" fill="#8c5a2b"/>'
    )


def australia():
    stars = star(15, 30, 4.5, "#ffffff", 7) + "".join(star(x, y, r, "#ffffff", 7) for x, y, r in ((45, 8, 2.4), (38, 19, 2.4), (52, 17, 2.4), (45, 33, 2.6))) + star(48.5, 23.5, 1.3, "#ffffff")
    return rect(0, 0, W, H, "#012169") + f'<svg width="30" height="20" viewBox="0 0 60 40">{union_jack()}</svg>' + stars


def portugal():
    return (
        vertical("#006600", "#ff0000", weights=[2, 3])
        + '<circle cx="24" cy="20" r="8" fill="none" stroke="#ffcc29" stroke-width="2.4"/>'
        + '<path d="M19.5 14.5 h9 v7 a4.5 4.5 0 0 1 -9 0z" fill="#ffffff" stroke="#ff0000" stroke-width="1.6"/>'
        + '<rect x="22.8" y="17" width="2.4" height="4" rx="0.6" fill="#003399"/>'
    )


def usa():
    stripes = "".join(rect(0, H * i / 13, W, H / 13 + 0.05, "#b22234" if i % 2 == 0 else "#ffffff") for i in range(13))
    dots = "".join(f'<circle cx="{2.6 + col * 4.2 + (row % 2) * 2.1}" cy="{2.2 + row * 2.6}" r="0.8" fill="#ffffff"/>' for row in range(8) for col in range(6 if row % 2 == 0 else 5))
    return stripes + rect(0, 0, 26, H * 7 / 13, "#3c3b6e") + dots


def south_africa():
    return (
        horizontal("#e03c31", "#ffffff", "#001489")
        + poly([(0, 0), (10, 0), (30, 14), (60, 14), (60, 26), (30, 26), (10, 40), (0, 40)], "#ffffff")
        + poly([(0, 3.5), (5, 0), (8, 0), (28.5, 16.5), (60, 16.5), (60, 23.5), (28.5, 23.5), (8, 40), (5, 40), (0, 36.5)], "#007749")
        + poly([(0, 6.5), (17.5, 20), (0, 33.5)], "#ffb81c")
        + poly([(0, 9.5), (13.5, 20), (0, 30.5)], "#1c1c1c")
    )


def morocco():
    points = star_points(30, 21, 10, 3.8)
    pentagram = " ".join(f"{x:.2f},{y:.2f}" for x, y in (points[0], points[4], points[8], points[2], points[6]))
    return rect(0, 0, W, H, "#c1272d") + f'<polygon points="{pentagram}" fill="none" stroke="#006233" stroke-width="1.8" stroke-linejoin="round"/>'


def jamaica():
    return (
        rect(0, 0, W, H, "#009b3a") + poly([(0, 0), (30, 20), (0, 40)], "#1c1c1c") + poly([(60, 0), (30, 20), (60, 40)], "#1c1c1c")
        + '<path d="M0 0 L60 40 M60 0 L0 40" stroke="#fed100" stroke-width="6"/>'
    )


def vietnam():
    return rect(0, 0, W, H, "#da251d") + star(30, 21, 12, "#ffcd00")


def argentina():
    rays = "".join(
        f'<path d="M30 20 L{30 + 7.5 * math.cos(math.radians(a)):.2f} {20 + 7.5 * math.sin(math.radians(a)):.2f}" stroke="#f6b40e" stroke-width="1.2"/>' for a in range(0, 360, 30)
    )
    return horizontal("#74acdf", "#ffffff", "#74acdf") + rays + '<circle cx="30" cy="20" r="3.6" fill="#f6b40e"/>'


def india():
    spokes = "".join(
        f'<path d="M30 20 L{30 + 5 * math.cos(math.radians(a)):.2f} {20 + 5 * math.sin(math.radians(a)):.2f}" stroke="#000080" stroke-width="0.5"/>' for a in range(0, 360, 15)
    )
    return horizontal("#ff9933", "#ffffff", "#138808") + '<circle cx="30" cy="20" r="5.4" fill="none" stroke="#000080" stroke-width="1"/>' + spokes + '<circle cx="30" cy="20" r="1.1" fill="#000080"/>'


FLAGS = {
    "00_Japan": japan,
    "01_Peru": lambda: vertical("#d91023", "#ffffff", "#d91023"),
    "02_Italy": lambda: vertical("#009246", "#ffffff", "#ce2b37"),
    "03_Germany": lambda: horizontal("#1c1c1c", "#dd0000", "#ffce00"),
    "04_SouthKorea": south_korea,
    "05_Brazil": brazil,
    "06_UnitedKingdom": union_jack,
    "07_Canada": canada,
    "08_Thailand": lambda: horizontal("#a51931", "#f4f5f8", "#2d2a4a", "#f4f5f8", "#a51931", weights=[1, 1, 2, 1, 1]),
    "09_Mexico": mexico,
    "10_Spain": lambda: horizontal("#aa151b", "#f1bf00", "#aa151b", weights=[1, 2, 1]),
    "11_Australia": australia,
    "12_Portugal": portugal,
    "13_USA": usa,
    "14_SouthAfrica": south_africa,
    "15_Belgium": lambda: vertical("#1c1c1c", "#fdda24", "#ef3340"),
    "16_Russia": lambda: horizontal("#ffffff", "#0039a6", "#d52b1e"),
    "17_Morocco": morocco,
    "18_Netherlands": lambda: horizontal("#ae1c28", "#ffffff", "#21468b"),
    "19_Jamaica": jamaica,
    "20_France": lambda: vertical("#0055a4", "#ffffff", "#ef4135"),
    "21_VietNam": vietnam,
    "22_Argentina": argentina,
    "23_Indonesia": lambda: horizontal("#ce1126", "#ffffff"),
    "24_Colombia": lambda: horizontal("#fcd116", "#003893", "#ce1126", weights=[2, 1, 1]),
    "25_India": india,
    "26_Ireland": lambda: vertical("#169b62", "#ffffff", "#ff883e"),
}


def flag(folder):
    """The flag's markup in a 60 x 40 view; a missing country is a data error worth stopping for."""
    if folder not in FLAGS:
        raise KeyError(f"no flag drawn for '{folder}'; add it to lib/flags.py")
    return FLAGS[folder]()
