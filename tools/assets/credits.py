"""Writes CREDITS.md at the resources root: every outside source with its version and licence,
read from the installed emoji package and from Debian's package database."""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "lib"))
import emoji  # noqa: E402
import output  # noqa: E402

TEMPLATE = os.path.join(os.path.dirname(__file__), "data", "credits.md")
ANIMALS = os.path.join(os.path.dirname(__file__), "data", "animals.txt")


def debian_version(package):
    result = subprocess.run(["dpkg-query", "-W", "-f=${Version}", package], capture_output=True, text=True)
    if result.returncode != 0 or not result.stdout:
        sys.exit(f"credits: Debian package {package} is not installed")
    return result.stdout


def main():
    root = output.out_dir()
    with open(os.path.join(emoji.SET_DIR, "package.json"), encoding="utf-8") as f:
        package = json.load(f)
    with open(os.path.join(emoji.SET_DIR, "info.json"), encoding="utf-8") as f:
        info = json.load(f)
    with open(TEMPLATE, encoding="utf-8") as f:
        text = f.read()
    with open(ANIMALS, encoding="utf-8") as f:
        drawn_count = sum(1 for line in f if line.startswith("drawn "))
    text = text.format(
        emoji_name=info["name"],
        emoji_package=package["name"],
        emoji_version=package["version"],
        emoji_author=info["author"]["name"],
        emoji_licence=info["license"]["title"],
        emoji_licence_url=info["license"]["url"],
        noto_core_version=debian_version("fonts-noto-core"),
        noto_cjk_version=debian_version("fonts-noto-cjk"),
        drawn_count=drawn_count,
    )
    target = os.path.join(root, "CREDITS.md")
    with open(target + ".tmp", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(target + ".tmp", target)


if __name__ == "__main__":
    main()
