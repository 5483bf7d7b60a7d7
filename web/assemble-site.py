#!/usr/bin/env python3
"""Puts the web site together: the page's own files, the program and its data, the icons,
build.json (the sizes the loader's progress bar counts) and sw.js with this build's file
list and version (a hash of every file, so a new build replaces the cached one).

    assemble-site.py SITE PAGE_DIR PROGRAM_DIR ICON_DIR
"""
import hashlib
import json
import shutil
import sys
from pathlib import Path

PAGE_FILES = ["index.html", "loader.js", "page.css", "manifest.webmanifest"]
PROGRAM_FILES = ["shiftline.js", "shiftline.wasm", "shiftline-data.js", "shiftline.data"]
ICON_FILES = ["icon-180.png", "icon-192.png", "icon-512.png", "maskable-512.png"]


def main(site, page, program, icons):
    site, page, program, icons = map(Path, (site, page, program, icons))
    if site.exists():
        shutil.rmtree(site)
    (site / "icons").mkdir(parents=True)
    for name in PAGE_FILES:
        shutil.copy2(page / name, site / name)
    for name in PROGRAM_FILES:
        shutil.copy2(program / name, site / name)
    for name in ICON_FILES:
        shutil.copy2(icons / name, site / "icons" / name)
    sizes = {name: (site / name).stat().st_size for name in ("shiftline.wasm", "shiftline.data")}
    (site / "build.json").write_text(json.dumps({"sizes": sizes}) + "\n")
    files = sorted(str(path.relative_to(site)) for path in site.rglob("*") if path.is_file())
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + (site / name).read_bytes())
    cached = ["./"] + files
    worker = (page / "sw.js").read_text()
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(cached))
    (site / "sw.js").write_text(worker)


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
