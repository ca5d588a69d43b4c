#!/usr/bin/env bash
# Smoke test of the real program's window in a virtual X server: started without arguments from a
# temporary program folder, its window is found by its title, a screenshot is taken and kept as
# OUTPUT/zorvanelle-window.png and checked not to be blank, then the window is closed as its close box
# does it, and the program must end with status 0 after writing its ini file.
# Usage: window-smoke-test.sh PROGRAM OUTPUT_FOLDER
set -euo pipefail

program=$(realpath "$1")
output=$(realpath -m "$2")
title="Zorvanelle 15.1: Startdata"

for tool in xvfb-run xwininfo xwd xwdtopnm pnmtopng python3; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run tools/install-build-deps.sh" >&2; exit 1; }
done
mkdir -p "$output"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
# The program, the window's program it starts and its data folder, linked into a folder of their own (the
# close writes the ini there).
for file in zorvanelle zorvanelle.window; do
  cp -l "$(dirname "$program")/$file" "$folder/$file" 2>/dev/null || cp "$(dirname "$program")/$file" "$folder/$file"
done
cp -rl "$(dirname "$program")/Zorvanelle Data" "$folder/" 2>/dev/null || cp -r "$(dirname "$program")/Zorvanelle Data" "$folder/"

# Sends the window the close request of the window manager (WM_DELETE_WINDOW), as its close box and
# Alt+F4 do.
cat >"$folder/close_window.py" <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]
display = x.XOpenDisplay(None)
window = int(sys.argv[1], 16)
event = Event()
event.client.type = 33  # ClientMessage
event.client.window = window
event.client.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.client.format = 32
event.client.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x.XFlush(display)
x.XCloseDisplay(display)
PY

# A screenshot is blank when one colour covers nearly all of it (an unpainted or black window).
cat >"$folder/not_blank.py" <<'PY'
import collections, sys
data = open(sys.argv[1], "rb").read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace(): pos += 1
    start = pos
    while not data[pos:pos + 1].isspace(): pos += 1
    fields.append(data[start:pos])
magic, width, height, maxval = fields[0], int(fields[1]), int(fields[2]), int(fields[3])
pixels = data[pos + 1:]
if magic != b"P6" or maxval != 255: sys.exit("not a P6 picture")
counts = collections.Counter(pixels[i:i + 3] for i in range(0, len(pixels), 3))
share = counts.most_common(1)[0][1] / (width * height)
print(f"screenshot {width}x{height}, {len(counts)} colours, largest colour share {share:.2f}")
if width < 600 or height < 400 or len(counts) < 16 or share > 0.95: sys.exit("the window looks blank")
PY

cat >"$folder/run.sh" <<'SH'
set -euo pipefail
cd "$FOLDER"
./zorvanelle 2>"$FOLDER/stderr.txt" &
pid=$!
id=""
for _ in $(seq 1 200); do
  id=$(xwininfo -root -tree | awk -v t="\"$TITLE\":" 'index($0, t) { print $1; exit }')
  [ -n "$id" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before its window showed" >&2; cat "$FOLDER/stderr.txt" >&2; exit 1; }
  sleep 0.1
done
[ -n "$id" ] || { echo "no window titled \"$TITLE\"" >&2; kill "$pid"; exit 1; }
sleep 1  # the first activation and the first paint
xwd -silent -id "$id" | xwdtopnm 2>/dev/null >"$FOLDER/shot.ppm"
pnmtopng "$FOLDER/shot.ppm" >"$OUTPUT/zorvanelle-window.png"
python3 "$FOLDER/not_blank.py" "$FOLDER/shot.ppm"
python3 "$FOLDER/close_window.py" "$id"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the window did not close" >&2; kill -9 "$pid"; exit 1; fi
wait "$pid" || { echo "the program ended with status $?" >&2; cat "$FOLDER/stderr.txt" >&2; exit 1; }
[ -f "$FOLDER/zorvanelle.ini" ] || { echo "the close did not write the ini file" >&2; exit 1; }
echo "window \"$TITLE\" shown, screenshot $OUTPUT/zorvanelle-window.png, closed cleanly"
SH

FOLDER="$folder" OUTPUT="$output" TITLE="$title" \
  xvfb-run -a -s "-screen 0 1440x900x24" bash "$folder/run.sh"
