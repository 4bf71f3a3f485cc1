"""How alike two animal pictures look at the size a phone shows a tile (about 64 px), on a plate, in
full colour and dimmed as a covered tile is drawn: the structure of their grey images (SSIM), the
overlap of their colour histograms and the overlap of their silhouettes, averaged, either way round."""
import numpy as np
from PIL import Image

SIZE = 64
# SSIM compares the grey images at half the tile's pixels: what a glance resolves, and tolerant of
# the few pixels by which two drawings' parts sit apart.
STRUCTURE_SIZE = 32
# The mean face colour of the five tile plates, which the pictures are seen on.
PLATE = np.array([226, 228, 212], dtype=np.float32) / 255
# A covered tile's plate and picture are both multiplied by this grey.
DIM = 0.6
VIEWS = {"colour": 1.0, "dimmed": DIM}
# A pair at or over its view's threshold reads as one animal; dimming makes every pair more alike.
THRESHOLD = {"colour": 0.64, "dimmed": 0.68}
PARTS = ("structure", "colour", "silhouette")

HUE_BINS = 12
# Chromatic pixels are binned by hue and by value, so that tan and brown differ; greyish ones by value.
VALUE_LEVELS = (0.2, 0.55, 0.9)
GREY_LEVELS = (0.0, 0.33, 0.66, 1.0)


def _gaussian_matrix(size, sigma=1.5, radius=5):
    """Blurring along one axis as a matrix, with each row normalised so the edges are not darkened."""
    offsets = np.arange(size)[:, None] - np.arange(size)[None, :]
    weights = np.exp(-(offsets**2) / (2 * sigma**2)) * (np.abs(offsets) <= radius)
    return (weights / weights.sum(axis=1, keepdims=True)).astype(np.float32)


BLUR = _gaussian_matrix(STRUCTURE_SIZE)


def _blur(images):
    """The Gaussian window's local means, for one image or a stack of them: a pass along the rows
    and one along the columns, each a single matrix product over the whole stack."""
    size = STRUCTURE_SIZE
    rows = (images.reshape(-1, size) @ BLUR.T).reshape(images.shape)
    columns = np.swapaxes(rows, -1, -2).reshape(-1, size) @ BLUR.T
    return np.swapaxes(columns.reshape(images.shape), -1, -2)


def _spread(position, weight, count, circular):
    """A histogram of `count` bins, each weight shared between the two bins nearest its fractional
    position, so nothing jumps at a bin edge."""
    histogram = np.zeros(count)
    low = np.floor(position).astype(int)
    share = position - low
    high = (low + 1) % count if circular else np.minimum(low + 1, count - 1)
    low = low % count if circular else np.maximum(low, 0)
    np.add.at(histogram, low, weight * (1 - share))
    np.add.at(histogram, high, weight * share)
    return histogram


def _colour_histogram(rgb, alpha):
    """Coloured pixels by hue and value, greyish ones by value, each weighted by its opacity."""
    rgb, alpha = rgb.reshape(-1, 3), alpha.ravel()
    top, bottom = rgb.max(axis=1), rgb.min(axis=1)
    chroma = top - bottom
    r, g, b = rgb.T
    safe = np.where(chroma > 0, chroma, 1)
    hue = np.where(top == r, (g - b) / safe % 6, np.where(top == g, (b - r) / safe + 2, (r - g) / safe + 4)) / 6
    colourful = np.clip((chroma - 0.06) / 0.12, 0, 1) * alpha
    value = np.interp(top, VALUE_LEVELS, np.arange(len(VALUE_LEVELS)))
    by_hue = [_spread(hue * HUE_BINS, colourful * np.clip(1 - np.abs(value - level), 0, 1), HUE_BINS, circular=True) for level in range(len(VALUE_LEVELS))]
    greys = _spread(np.interp(top, GREY_LEVELS, np.arange(len(GREY_LEVELS))), alpha - colourful, len(GREY_LEVELS), circular=False)
    histogram = np.concatenate(by_hue + [greys])
    return histogram / max(histogram.sum(), 1e-6)


class Thumbnails:
    """The pictures of a set at tile size: their silhouettes, and per view their grey images and
    colour histograms."""

    def __init__(self, paths):
        rgba = np.stack([np.asarray(Image.open(p).convert("RGBA").resize((SIZE, SIZE), Image.BOX), dtype=np.float32) / 255 for p in paths])
        self.alpha = rgba[..., 3]
        rgb = rgba[..., :3]
        on_plate = rgb * self.alpha[..., None] + PLATE * (1 - self.alpha[..., None])
        grey = on_plate @ np.array([0.299, 0.587, 0.114], dtype=np.float32)
        small = np.stack([np.asarray(Image.fromarray(g).resize((STRUCTURE_SIZE, STRUCTURE_SIZE), Image.BOX)) for g in grey])
        self.grey = {view: small * light for view, light in VIEWS.items()}
        self.histogram = {view: np.stack([_colour_histogram(rgb[i] * light, self.alpha[i]) for i in range(len(paths))]) for view, light in VIEWS.items()}


def _structure(grey, other):
    """Pairwise mean SSIM of grey[i] and other[j]. Symmetric, because other is grey itself or its
    mirror image, and mirroring both pictures of a pair keeps their SSIM."""
    c1, c2 = 0.01**2, 0.03**2
    n = len(grey)
    mean, other_mean = _blur(grey), _blur(other)
    variance, other_variance = _blur(grey * grey) - mean * mean, _blur(other * other) - other_mean * other_mean
    result = np.ones((n, n))
    for i in range(n):
        others = np.arange(i, n)
        cov = _blur(grey[i] * other[others]) - mean[i] * other_mean[others]
        ssim = ((2 * mean[i] * other_mean[others] + c1) * (2 * cov + c2)) / ((mean[i] ** 2 + other_mean[others] ** 2 + c1) * (variance[i] + other_variance[others] + c2))
        result[i, others] = result[others, i] = ssim.mean(axis=(1, 2))
    return result


def _silhouette(alpha, other):
    """Pairwise overlap of the opacity masks: the shared part over the joint part (min and max of the
    two masks, both from their sums and the sum of their difference)."""
    flat, other = alpha.reshape(len(alpha), -1), other.reshape(len(other), -1)
    sums = flat.sum(axis=1)[:, None] + other.sum(axis=1)[None, :]
    apart = np.stack([np.abs(row - other).sum(axis=1) for row in flat])
    return (sums - apart) / np.maximum(sums + apart, 1e-6)


def _parts(structure, colour, silhouette):
    parts = {"structure": structure, "colour": colour, "silhouette": silhouette}
    parts["likeness"] = sum(parts[p] for p in PARTS) / len(PARTS)
    return parts


def measure(thumbs):
    """Per view, the symmetric matrices of pairwise likeness in [0, 1] (1 on the diagonal): each part
    and their mean under "likeness", for whichever way round the pair looks more alike, since a
    player does not go by which way an animal faces."""
    alpha = thumbs.alpha
    silhouette, silhouette_turned = _silhouette(alpha, alpha), _silhouette(alpha, alpha[..., ::-1])
    result = {}
    for view in VIEWS:
        h, grey = thumbs.histogram[view], thumbs.grey[view]
        colour = np.minimum(h[:, None, :], h[None, :, :]).sum(axis=2)
        same = _parts(_structure(grey, grey), colour, silhouette)
        turned = _parts(_structure(grey, grey[..., ::-1]), colour, silhouette_turned)
        closer = turned["likeness"] > same["likeness"]
        result[view] = {part: np.where(closer, turned[part], same[part]) for part in same}
    return result


def describe(figures, pair, labels):
    """One line for a pair: its pictures' labels and its likeness in each view."""
    a, b = pair
    views = ", ".join(f"{view} {figures[view]['likeness'][a, b]:.3f}" for view in VIEWS)
    return f"{labels[a]} / {labels[b]}: {views}"


def look_alikes(figures, labels):
    """A line for every pair at or over the threshold in either view."""
    over = np.logical_or.reduce([figures[v]["likeness"] >= THRESHOLD[v] for v in VIEWS])
    return [describe(figures, pair, labels) for pair in zip(*np.nonzero(np.triu(over, 1)))]
