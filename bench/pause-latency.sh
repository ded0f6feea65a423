#!/usr/bin/env bash
# Measures, under Xvfb, how fast the window answers while a demonstration pauses at x1/4
# speed (1 s pauses), the key or resize landing at a random point of a pause:
#  space:  ms from sending Space (xdotool) until the caption "pause · étape N" is on screen;
#  resize: ms from enlarging the window (xdotool windowsize) until the newly exposed strip
#          is painted the window's grey 0x808080.
# Each figure includes the start of the xdotool process (printed as "xdotool"). The screen
# is read with XGetImage by a small Python poller; its mean polling period, the resolution,
# is printed as "poll". Prints one line per run.
# Usage: pause-latency.sh PROGRAM [RUNS]
set -euo pipefail
program=$(readlink -f "${1:?usage: pause-latency.sh PROGRAM [RUNS]}")
runs=${2:-10}
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/tests/xvfb/xvfb.sh"
start_xvfb 1700x1200

# poll MODE X Y W H COMMAND...: grabs the screen region, runs COMMAND and polls the region
# until MODE holds: "white" = more near-white pixels than before COMMAND (the caption's
# text), "grey" = 90 % of the pixels are 0x808080. Prints the ms from COMMAND's start.
poll() {
    /usr/bin/python3 - "$@" <<'PY'
import ctypes as C, subprocess, sys, time
mode, (x, y, w, h), cmd = sys.argv[1], map(int, sys.argv[2:6]), sys.argv[6:]
X = C.CDLL("libX11.so.6")
X.XOpenDisplay.restype, X.XOpenDisplay.argtypes = C.c_void_p, [C.c_char_p]
X.XDefaultRootWindow.restype, X.XDefaultRootWindow.argtypes = C.c_ulong, [C.c_void_p]
X.XGetImage.restype = C.c_void_p
X.XGetImage.argtypes = [C.c_void_p, C.c_ulong, C.c_int, C.c_int, C.c_uint, C.c_uint, C.c_ulong, C.c_int]
X.XDestroyImage.argtypes = [C.c_void_p]
display = X.XOpenDisplay(None)
root = X.XDefaultRootWindow(display)

def pixels():  # (blue, green, red) of each pixel of the region
    image = X.XGetImage(display, root, x, y, w, h, 0xFFFFFFFF, 2)  # ZPixmap, 32 bits a pixel
    data = C.string_at(C.c_void_p.from_address(image + 16).value, w * h * 4)
    X.XDestroyImage(image)
    return [data[i:i + 3] for i in range(0, len(data), 4)]

def whites(p): return sum(min(q) >= 0xC0 for q in p)
before = whites(pixels())
done = {"white": lambda p: whites(p) > before,
        "grey": lambda p: p.count(b"\x80\x80\x80") >= 0.9 * len(p)}[mode]
start = time.monotonic()
key = subprocess.Popen(cmd)
polls, exited, seen = 0, None, None
while seen is None and time.monotonic() - start < 5:
    t = time.monotonic()
    polls += 1
    if done(pixels()):
        seen = t
    if exited is None and key.poll() is not None:
        exited = time.monotonic()
key.wait()
end = time.monotonic()
ms = lambda t: "%.0f" % ((t - start) * 1000) if t else "-"
print("%s %s ms (xdotool %s ms, poll %.1f ms)" % (mode, ms(seen) if seen else "timeout",
      ms(exited or end), (end - start) * 1000 / polls))
PY
}

random_wait() { sleep "0.$((100 + RANDOM % 701))"; }   # 0.100 to 0.800 s

for run in $(seq "$runs"); do
    start_program
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --sync "$search_x" "$search_y"
    xdotool keydown ctrl click 1 keyup ctrl
    xdotool key minus minus
    random_wait
    # The caption's left part, before "×¼", at the picture's top-right corner.
    space=$(poll white $((X + WIDTH - 229)) $((Y + 42)) 165 26 xdotool key space)
    xdotool key space
    random_wait
    # A strip at the right edge of the enlarged window, left of the old width.
    resize=$(poll grey $((X + WIDTH + 180)) $((Y + 300)) 8 300 \
        xdotool windowsize "$window" $((WIDTH + 200)) $((HEIGHT + 70)))
    echo "run $run: $space; $resize"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done
