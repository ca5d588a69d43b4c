#!/usr/bin/env bash
# Smoke test of the real program's window in a virtual X server: started without arguments from a
# temporary program folder, its window is found by its title, a screenshot is taken and kept as
# OUTPUT/zorvanelle-window.png and checked not to be blank; the tree's first node must be selected. Then,
# as a user with mouse and keyboard: a click on that node (Demand > Electricity), the keys Tab to the
# first "Change distribution" button and Space must open the picker's file dialog (kept as
# OUTPUT/zorvanelle-picker-dialog.png), which Escape closes. Last the window is closed as its close box
# does it, and the program must end with status 0 after writing its ini file.
# Usage: window-smoke-test.sh PROGRAM OUTPUT_FOLDER
set -euo pipefail

program=$(realpath "$1")
output=$(realpath -m "$2")
title="Zorvanelle 15.1: Startdata"

for tool in xvfb-run xdpyinfo xwininfo xwd xwdtopnm pnmtopng python3; do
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

# The user's mouse and keyboard through the XTest extension: "click:X,Y" (root coordinates), "sleep:S",
# or a key's name ("Tab", "space", "Escape").
cat >"$folder/user_input.py" <<'PY'
import ctypes, sys, time
x = ctypes.CDLL("libX11.so.6")
t = ctypes.CDLL("libXtst.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XStringToKeysym.restype = ctypes.c_ulong
x.XStringToKeysym.argtypes = [ctypes.c_char_p]
x.XKeysymToKeycode.restype = ctypes.c_ubyte
x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
t.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
t.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
t.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
display = x.XOpenDisplay(None)
def send(pause):
    x.XFlush(display)
    time.sleep(pause)
for step in sys.argv[1:]:
    if step.startswith("click:"):
        px, py = (int(v) for v in step[6:].split(","))
        t.XTestFakeMotionEvent(display, -1, px, py, 0); send(0.1)
        t.XTestFakeButtonEvent(display, 1, 1, 0); send(0.05)
        t.XTestFakeButtonEvent(display, 1, 0, 0); send(0.3)
    elif step.startswith("sleep:"):
        time.sleep(float(step[6:]))
    else:
        code = x.XKeysymToKeycode(display, x.XStringToKeysym(step.encode()))
        if code == 0: sys.exit("no key " + step)
        t.XTestFakeKeyEvent(display, code, 1, 0); send(0.05)
        t.XTestFakeKeyEvent(display, code, 0, 0); send(0.15)
x.XCloseDisplay(display)
PY

# A screenshot as xwdtopnm writes it (P6, 8 bits a channel): width, height and the RGB bytes.
cat >"$folder/ppm.py" <<'PY'
import sys
def read(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace(): pos += 1
        start = pos
        while not data[pos:pos + 1].isspace(): pos += 1
        fields.append(data[start:pos])
    if fields[0] != b"P6" or int(fields[3]) != 255: sys.exit("not a P6 picture")
    return int(fields[1]), int(fields[2]), data[pos + 1:]
PY

# The middle row of the tree's selected node in a screenshot of the window: the row where the selection's
# colour fills the tree panel (its left 180 px).
cat >"$folder/selected_node.py" <<'PY'
import collections, sys, ppm
width, height, pixels = ppm.read(sys.argv[1])
rows = []
for y in range(height):
    line = pixels[3 * y * width:3 * (y * width + 170)]
    colour, count = collections.Counter(line[i:i + 3] for i in range(12, len(line), 3)).most_common(1)[0]
    r, g, b = colour
    if count > 100 and r + g + b < 450 and b > r + 40: rows.append(y)
if not rows: sys.exit("no tree node is selected")
print((rows[0] + rows[-1]) // 2)
PY

# A screenshot is blank when one colour covers nearly all of it (an unpainted or black window).
cat >"$folder/not_blank.py" <<'PY'
import collections, sys, ppm
width, height, pixels = ppm.read(sys.argv[1])
counts = collections.Counter(pixels[i:i + 3] for i in range(0, len(pixels), 3))
share = counts.most_common(1)[0][1] / (width * height)
print(f"screenshot {width}x{height}, {len(counts)} colours, largest colour share {share:.2f}")
if width < 600 or height < 400 or len(counts) < 16 or share > 0.95: sys.exit("the window looks blank")
PY

cat >"$folder/run.sh" <<'SH'
set -euo pipefail
cd "$FOLDER"
# The virtual X server answers first (on a loaded machine it may not yet): status 3 when it never does.
for _ in $(seq 1 100); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || { echo "the virtual X server $DISPLAY does not answer" >&2; exit 3; }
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
node=$(python3 "$FOLDER/selected_node.py" "$FOLDER/shot.ppm")
# The selected first node shows Demand > Electricity; its first field, then its first picker.
python3 "$FOLDER/user_input.py" "click:90,$node" sleep:0.5 Tab Tab Tab Tab space
picker=""
for _ in $(seq 1 50); do
  picker=$(xwininfo -root -tree | awk '/"Choose Distribution File":/ { print $1; exit }')
  [ -n "$picker" ] && break
  sleep 0.1
done
[ -n "$picker" ] || { echo "the picker opened no file dialog" >&2; kill "$pid"; exit 1; }
sleep 0.5  # the folder listed
xwd -silent -id "$picker" | xwdtopnm 2>/dev/null >"$FOLDER/picker.ppm"
pnmtopng "$FOLDER/picker.ppm" >"$OUTPUT/zorvanelle-picker-dialog.png"
python3 "$FOLDER/not_blank.py" "$FOLDER/picker.ppm"
python3 "$FOLDER/user_input.py" Escape sleep:0.3
if xwininfo -root -tree | grep -q '"Choose Distribution File":'; then
  echo "Escape did not close the picker's dialog" >&2; kill "$pid"; exit 1
fi
python3 "$FOLDER/close_window.py" "$id"
for _ in $(seq 1 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "the window did not close" >&2; kill -9 "$pid"; exit 1; fi
wait "$pid" || { echo "the program ended with status $?" >&2; cat "$FOLDER/stderr.txt" >&2; exit 1; }
[ -f "$FOLDER/zorvanelle.ini" ] || { echo "the close did not write the ini file" >&2; exit 1; }
echo "window \"$TITLE\" shown, screenshot $OUTPUT/zorvanelle-window.png, picker dialog opened and closed, closed cleanly"
SH

# A virtual X server that never answers is no fault of the program: one more is started then. The server
# runs with -noreset: by default an X server resets when its last client leaves, and the program, whose
# connection follows the check's (xdpyinfo) at once, could meet the server in its reset on a loaded machine
# ("could not connect to display").
for attempt in 1 2; do
  status=0
  FOLDER="$folder" OUTPUT="$output" TITLE="$title" \
    xvfb-run -a -s "-screen 0 1440x900x24 -noreset" bash "$folder/run.sh" || status=$?
  [ "$status" -eq 3 ] && [ "$attempt" -eq 1 ] && continue
  exit "$status"
done
