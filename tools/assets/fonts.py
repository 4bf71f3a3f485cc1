"""Makes Fonts/NotoSans.ttf (bold Latin with Vietnamese) and Fonts/NotoSansJP.ttf (bold Japanese,
only the characters of the game's Japanese texts), both subset from Debian's Noto fonts."""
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
# Every Japanese text the game shows, plus digits and basic Latin for numbers and names.
JAPANESE_TEXTS = ["もう一回戻るボタンを押してください。", "日本語"]
ASCII = "U+0020-007E"


def subset(source, target, extra):
    command = ["pyftsubset", source, f"--output-file={target}", "--layout-features=*", "--name-IDs=*", "--notdef-outline", *extra]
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
        subset(CJK_SOURCE, os.path.join(folder, "NotoSansJP.ttf"), [f"--font-number={CJK_JAPANESE}", f"--text={''.join(JAPANESE_TEXTS)}", f"--unicodes={ASCII}"])


if __name__ == "__main__":
    main()
