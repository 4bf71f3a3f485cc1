"""Makes Fonts/NotoSans.ttf (bold Latin with Vietnamese) and Fonts/NotoSansJP.ttf (bold Japanese,
only the characters of the game's texts: every catalog under resources/Locale, so a Japanese screen
shows a language's name or a Latin word in the same font), both subset from Debian's Noto fonts."""
import glob
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import output  # noqa: E402

LATIN_SOURCE = "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"
CJK_SOURCE = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"
CJK_JAPANESE = 0  # face 0 of the collection is the Japanese one
# Basic Latin, Latin-1, Latin Extended-A and -B, combining marks, Latin Extended Additional
# (the Vietnamese letters), general punctuation, currency signs.
LATIN_RANGES = "U+0020-007E,U+00A0-024F,U+0300-036F,U+1E00-1EFF,U+2000-206F,U+20A0-20CF"
# The language names of the Settings screen, each in its own letters (game/state/GameLanguages.cpp).
LANGUAGE_NAMES = ["English", "Tiếng Việt", "日本語", "Français", "Deutsch", "Español", "Português"]
CATALOGS = os.path.join(os.path.dirname(__file__), "..", "..", "resources", "Locale", "*.po")
ASCII = "U+0020-007E"
# The Japanese font keeps the layout features horizontal text uses (pyftsubset's default set, kerning
# and the combining marks among them), not every one of the collection: a third less to download.
JAPANESE_FEATURES = "kern,liga,ccmp,locl,mark,mkmk,calt,clig,rlig,palt"


SPOKEN = 'msgctxt "spoken"'


def catalog_texts():
    """Every character of every catalog file: the translations, with the English and the comments, but
    the messages only said to a screen reader (msgctxt "spoken"), which no font draws."""
    texts = []
    for catalog in sorted(glob.glob(CATALOGS)):
        with open(catalog, encoding="utf-8") as file:
            entries = file.read().split("\n\n")
        texts.append("\n\n".join(entry for entry in entries if SPOKEN not in entry))
    if not texts:
        sys.exit(f"fonts: no catalogs at {CATALOGS}")
    return texts


def subset(source, target, extra, features="*"):
    command = ["pyftsubset", source, f"--output-file={target}", f"--layout-features={features}", "--name-IDs=*", "--notdef-outline", *extra]
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"fonts: pyftsubset failed for {source}: {result.stderr.strip()}")


def main():
    root = output.out_dir()
    for source in (LATIN_SOURCE, CJK_SOURCE):
        if not os.path.exists(source):
            sys.exit(f"fonts: {source} is missing; install fonts-noto-core and fonts-noto-cjk")
    with output.staged(root, "Fonts") as folder:
        subset(LATIN_SOURCE, os.path.join(folder, "NotoSans.ttf"), [f"--unicodes={LATIN_RANGES}"])
        subset(CJK_SOURCE, os.path.join(folder, "NotoSansJP.ttf"), [f"--font-number={CJK_JAPANESE}", f"--text={''.join(LANGUAGE_NAMES + catalog_texts())}", f"--unicodes={ASCII}"], JAPANESE_FEATURES)


if __name__ == "__main__":
    main()
