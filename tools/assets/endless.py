"""Makes the Endless mode's art Endless/*.png: the selection ring around a tile, the danger line the
tiles must not touch, the start line they rise from, and the trophy of the best score."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import emoji  # noqa: E402
import output  # noqa: E402
import raster  # noqa: E402

GROW_W, GROW_H = 208, 224  # a plate (176 x 192) with a 16 px margin all round
LINE_W = 1080  # the 9-unit play width at 120 px a unit
END_H, START_H = 44, 20
EMBLEM = 160


def grow():
    """A golden ring with a white inner edge, hugging the plate's rounded square."""
    return raster.svg_document(
        GROW_W,
        GROW_H,
        '<rect x="5" y="5" width="198" height="214" rx="40" fill="none" stroke="#ffb300" stroke-width="10" opacity="0.45"/>'
        '<rect x="10" y="10" width="188" height="204" rx="36" fill="none" stroke="#ffd23f" stroke-width="8"/>'
        '<rect x="17" y="17" width="174" height="190" rx="30" fill="none" stroke="#ffffff" stroke-width="5" opacity="0.9"/>',
    )


def end_line():
    """Warning tape: red and white diagonal stripes on a rounded band with a dark rim."""
    stripes = "".join(f'<path d="M{x} 6 h22 l-26 32 h-22z" fill="#ffffff"/>' for x in range(0, LINE_W + 40, 44))
    return raster.svg_document(
        LINE_W,
        END_H,
        '<defs><clipPath id="band"><rect x="4" y="6" width="1072" height="32" rx="16"/></clipPath></defs>'
        '<rect x="4" y="9" width="1072" height="32" rx="16" fill="#000000" opacity="0.2"/>'
        '<rect x="4" y="6" width="1072" height="32" rx="16" fill="#e8414f"/>'
        f'<g clip-path="url(#band)" opacity="0.85">{stripes}</g>'
        '<rect x="4" y="6" width="1072" height="32" rx="16" fill="none" stroke="#a3212e" stroke-width="4"/>',
    )


def start_line():
    """A quiet dashed line: where the new lines come up."""
    dashes = "".join(f'<rect x="{x}" y="6" width="36" height="8" rx="4" fill="#ffffff"/>' for x in range(12, LINE_W - 36, 60))
    return raster.svg_document(LINE_W, START_H, f'<g opacity="0.75">{dashes}</g>')


def emblem(name, prefix):
    return raster.svg_document(EMBLEM, EMBLEM, emoji.nested(name, 0, 0, 32, prefix), view="0 0 32 32")


def main():
    root = output.out_dir()
    with output.staged(root, "Endless") as folder:
        jobs = []

        def add(name, svg, width, height):
            jobs.append((svg, os.path.join(folder, f"{name}.png"), width, height))

        add("grow", grow(), GROW_W, GROW_H)
        add("lineEnd", end_line(), LINE_W, END_H)
        add("lineStart", start_line(), LINE_W, START_H)
        add("iconBest", emblem("trophy", "t_"), EMBLEM, EMBLEM)
        raster.render_all(jobs)


if __name__ == "__main__":
    main()
