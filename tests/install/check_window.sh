#!/usr/bin/env bash
# Opens the game in a real X window under Xvfb (not the offscreen driver), lets the title
# screen come up and checks the screenshot of it shows a rendered scene.
set -euo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A player who has chosen a language lands on the title screen.
printf 'frontline44 preferences 1\n_LanguageSet\tint\t1\nend\t1\n' >"$work/prefs.txt"
XDG_DATA_HOME=$work/home SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null \
  xvfb-run -a -s "-screen 0 1280x720x24" \
  "$program" --window 960x540 --prefs "$work/prefs.txt" --screenshot "$work/title.png@2"
python3 - "$work/title.png" <<'PY'
# Decodes the PNG (8-bit RGB or RGBA, not interlaced) and asks for a picture, not a blank.
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, idat, width, height, channels = 8, b"", 0, 0, 0
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
        assert depth == 8 and colour in (2, 6), "unexpected PNG format"
        channels = 3 if colour == 2 else 4
    elif kind == b"IDAT":
        idat += body
    pos += 12 + length
raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
for y in range(height):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - channels] if i >= channels else 0
        b, c = prev[i], prev[i - channels] if i >= channels else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
colours = {bytes(r[x * channels:x * channels + 3]) for r in rows[::8] for x in range(0, width, 8)}
assert (width, height) == (960, 540), f"window was {width}x{height}"
assert len(colours) > 50, f"only {len(colours)} colours: nothing was rendered"
print(f"check_window: {width}x{height}, {len(colours)} colours sampled")
PY
