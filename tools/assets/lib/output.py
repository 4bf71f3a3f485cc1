"""Writes a step's folders beside the resources root and swaps them in whole, so a failed run
never leaves a half-written folder and a rebuilt folder holds no stale extras."""
import os
import shutil
import sys
from contextlib import contextmanager


def out_dir():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {os.path.basename(sys.argv[0])} OUTDIR")
    return os.path.abspath(sys.argv[1])


@contextmanager
def staged(root, name):
    """Yields a fresh folder; on success it replaces root/name (name may hold a slash)."""
    final = os.path.join(root, name)
    temp = os.path.join(root, ".staging", name)
    shutil.rmtree(temp, ignore_errors=True)
    os.makedirs(temp)
    yield temp
    old = final + ".old"
    shutil.rmtree(old, ignore_errors=True)
    os.makedirs(os.path.dirname(final), exist_ok=True)
    if os.path.exists(final):
        os.rename(final, old)
    os.rename(temp, final)
    shutil.rmtree(old, ignore_errors=True)
