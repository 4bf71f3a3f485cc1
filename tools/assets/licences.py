"""Makes Licences/copyright.txt: the licence texts of everything the game ships, for its About page
and the web page. It is the Debian package's copyright file (packaging/copyright), except that
where that file points at a licence the system keeps in /usr/share/common-licenses, as Debian asks,
this copy holds the licence's whole text: the game and the page are read where there is no such
folder."""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import output  # noqa: E402

COPYRIGHT = os.path.join(os.path.dirname(__file__), "..", "..", "packaging", "copyright")
REFERENCE = re.compile(r"^ On Debian systems the complete text of .+ is in\n (/usr/share/common-licenses/[\w.+-]+)\.$", re.M)


def as_field_text(text):
    """A licence text as a continuation of the copyright file's fields: each line indented, an
    empty line written as a dot."""
    return "\n".join(f" {line}" if line.strip() else " ." for line in text.strip("\n").splitlines())


def with_whole_texts(copyright):
    def whole_text(reference):
        with open(reference.group(1), encoding="utf-8") as f:
            return as_field_text(f.read())

    return REFERENCE.sub(whole_text, copyright)


def main():
    root = output.out_dir()
    with open(COPYRIGHT, encoding="utf-8") as f:
        text = with_whole_texts(f.read())
    with output.staged(root, "Licences") as folder:
        with open(os.path.join(folder, "copyright.txt"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
