"""Makes Licences/copyright.txt: the licence texts of everything the game ships, as the Debian
package's copyright file holds them (packaging/copyright), for the game's About page."""
import os
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import output  # noqa: E402

COPYRIGHT = os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "copyright")


def main():
    root = output.out_dir()
    with output.staged(root, "Licences") as folder:
        shutil.copyfile(COPYRIGHT, os.path.join(folder, "copyright.txt"))


if __name__ == "__main__":
    main()
