"""The content types the page's files need from a server: the wasm one for streaming compilation,
the manifest's for installing, the packs as plain bytes. scripts/web/serve answers with them and
scripts/web/bundle writes them down for static hosts."""

CONTENT_TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".pack": "application/octet-stream",
    ".png": "image/png",
    ".txt": "text/plain; charset=utf-8",
}
