"""Makes Animal/0.png ... Animal/169.png, the animal tiles, and Animal/names.txt, their names in
words for players who cannot see them (line N + 1 names Animal/N), from the list in data/animals.txt."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import critters  # noqa: E402
import emoji  # noqa: E402
import likeness  # noqa: E402
import output  # noqa: E402
import raster  # noqa: E402

COUNT = 170
SIZE = 160
LIST = os.path.join(os.path.dirname(__file__), "data", "animals.txt")


def read_list():
    """(source, name, colour swaps) per line; OLD=NEW swaps may follow a name."""
    entries = []
    with open(LIST, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                source, name, *swaps = line.split()
                entries.append((source, name, dict(swap.lower().split("=") for swap in swaps)))
    return entries


def recoloured(markup, swaps, name):
    for old, new in swaps.items():
        if old not in markup:
            sys.exit(f"animals: the drawing of '{name}' has no colour {old} to swap")
        markup = markup.replace(old, new)
    return markup


def check(entries):
    if len(entries) != COUNT:
        sys.exit(f"animals: data/animals.txt lists {len(entries)} animals, the game needs exactly {COUNT}")
    names = [name for _, name, _ in entries]
    twice = sorted({n for n in names if names.count(n) > 1})
    if twice:
        sys.exit(f"animals: listed more than once: {', '.join(twice)}")
    drawings = {}
    for source, name, swaps in entries:
        drawing = recoloured(emoji.body(name) if source == "emoji" else critters.drawing(name), swaps, name)
        if drawing in drawings:
            sys.exit(f"animals: '{name}' and '{drawings[drawing]}' are the same picture; pick another animal")
        drawings[drawing] = name


def svg_of(source, name, swaps, index):
    if source == "emoji":
        art = emoji.nested(name, 0, 0, 32, f"a{index}_")
    else:
        art = emoji.place(critters.drawing(name), 0, 0, 32, "0 0 32 32", f"a{index}_")
    return raster.svg_document(SIZE, SIZE, recoloured(art, swaps, name), view="0 0 32 32")


def refuse_look_alikes(folder, entries):
    """Stops the build, before the new pictures replace the old, when two of them look alike at tile size."""
    figures = likeness.measure(likeness.Thumbnails([os.path.join(folder, f"{i}.png") for i in range(COUNT)]))
    pairs = likeness.look_alikes(figures, [f"{i} {name}" for i, (_, name, _) in enumerate(entries)])
    if pairs:
        sys.exit(f"animals: these pictures look alike at tile size; redraw or recolour one (the new pictures are in {folder}):\n" + "\n".join(pairs))


def write_names(folder, entries):
    """'baby-chick' is said "baby chick"; the game reads the file (game/ui/PictureNames)."""
    with open(os.path.join(folder, "names.txt"), "w", encoding="utf-8") as f:
        for _, name, _ in entries:
            f.write(name.replace("-", " ") + "\n")


def main():
    root = output.out_dir()
    entries = read_list()
    check(entries)
    with output.staged(root, "Animal") as folder:
        jobs = [(svg_of(source, name, swaps, i), os.path.join(folder, f"{i}.png"), SIZE, SIZE) for i, (source, name, swaps) in enumerate(entries)]
        raster.render_all(jobs)
        refuse_look_alikes(folder, entries)
        write_names(folder, entries)


if __name__ == "__main__":
    main()
