"""Turns SVG drawings into PNG files with rsvg-convert, on every core at once."""
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor


def svg_document(width, height, content, view=None):
    view = view or f"0 0 {width} {height}"
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="{view}">{content}</svg>'
    )


def _render(index, job, scratch):
    svg, png_path, width, height = job
    source = os.path.join(scratch, f"{index}.svg")
    with open(source, "w", encoding="utf-8") as f:
        f.write(svg)
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    result = subprocess.run(
        ["rsvg-convert", "-w", str(width), "-h", str(height), "-o", png_path, source],
        capture_output=True,
        text=True,
    )
    if result.returncode != 0:
        raise RuntimeError(f"rsvg-convert failed for {png_path}: {result.stderr.strip()}")


def render_all(jobs):
    """jobs: (svg text, png path, width, height) tuples; raises on the first failure."""
    with tempfile.TemporaryDirectory(prefix="ts-assets-") as scratch:
        with ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
            for future in [pool.submit(_render, i, job, scratch) for i, job in enumerate(jobs)]:
                future.result()
