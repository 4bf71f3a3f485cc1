"""Makes Animal/0.png ... Animal/169.png, the animal tiles, from the list in data/animals.txt."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import critters  # noqa: E402
import emoji  # noqa: E402
import output  # noqa: E402
import raster  # noqa: E402

COUNT = 170
SIZE = 160
LIST = os.path.join(os.path.dirname(__file__), "data", "animals.txt")


def read_list():
    entries = []
    with open(LIST, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                source, name = line.split()
                entries.append((source, name))
    return entries


def check(entries):
    if len(entries) != COUNT:
        sys.exit(f"animals: data/animals.txt lists {len(entries)} animals, the game needs exactly {COUNT}")
    names = [name for _, name in entries]
    twice = sorted({n for n in names if names.count(n) > 1})
    if twice:
        sys.exit(f"animals: listed more than once: {', '.join(twice)}")
    drawings = {}
    for source, name in entries:
        drawing = emoji.body(name) if source == "emoji" else critters.drawing(name)
        if drawing in drawings:
            sys.exit(f"animals: '{name}' and '{drawings[drawing]}' are the same picture; pick another animal")
        drawings[drawing] = name


def svg_of(source, name, index):
    if source == "emoji":
        art = emoji.nested(name, 0, 0, 32, f"a{index}_")
    else:
        art = emoji.place(critters.drawing(name), 0, 0, 32, "0 0 32 32", f"a{index}_")
    return raster.svg_document(SIZE, SIZE, art, view="0 0 32 32")


def main():
    root = output.out_dir()
    entries = read_list()
    check(entries)
    with output.staged(root, "Animal") as folder:
        jobs = [(svg_of(source, name, i), os.path.join(folder, f"{i}.png"), SIZE, SIZE) for i, (source, name) in enumerate(entries)]
        raster.render_all(jobs)


if __name__ == "__main__":
    main()
