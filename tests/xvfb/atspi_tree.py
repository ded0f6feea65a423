#!/usr/bin/python3
"""Reads Lacunex's window through AT-SPI, as a screen reader does, and fails on what it
would miss: the controls' names, the loaded positions with their coordinates as children
of the picture, the best rectangle after "Chercher" is pressed through its AT-SPI action
(with the result announced), and one announcement per examined rectangle during a
demonstration started by Ctrl+click, each a notification shown with its sentence.
Usage: atspi_tree.py PID POSITIONS_FILE SEARCH_X SEARCH_Y   (inside dbus-run-session)"""
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

pid, positions_file = int(sys.argv[1]), sys.argv[2]
search_x, search_y = sys.argv[3], sys.argv[4]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, file=sys.stderr)


def find_application(deadline_s=60):
    """The program's application object on the bus, waited for."""
    deadline = time.monotonic() + deadline_s
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.2)
    sys.exit("the program did not appear on the accessibility bus within %d s" % deadline_s)


def walk(node, depth=0):
    """Every node below node, fetched afresh (nothing from the client's cache)."""
    node.clear_cache()
    yield node, depth
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child, depth + 1)


def nodes(app, role=None):
    return [n for n, _ in walk(app) if role is None or n.get_role() == role]


def by_name(app, role, name):
    found = [n for n in nodes(app, role) if n.get_name() == name]
    return found[0] if found else None


def wait_for(what, condition, deadline_s=30):
    deadline = time.monotonic() + deadline_s
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.2)
    check(False, what)
    return None


app = find_application()
app.set_cache_mask(Atspi.Cache.NONE)

# 1. The controls, named as a screen reader says them.
frame = wait_for("no window frame", lambda: next(iter(nodes(app, Atspi.Role.FRAME)), None))
for caption in ("Nouveau", "Chercher", "Ouvrir", "Sauvegarder"):
    check(by_name(app, Atspi.Role.PUSH_BUTTON, caption) is not None, "no button " + caption)
for label in ("Nb de points", "Hauteur mini"):
    check(by_name(app, Atspi.Role.SPIN_BUTTON, label) is not None, "no numeric field " + label)
for node in nodes(app):
    if node.get_role() in (Atspi.Role.PUSH_BUTTON, Atspi.Role.SPIN_BUTTON, Atspi.Role.CANVAS):
        check(node.get_name() != "", "a %s without a name" % node.get_role_name())
        check(node.get_description() != "", "%r without a description" % node.get_name())

# 2. The loaded positions, each a child of the picture with its coordinates.
canvas = wait_for("no picture (canvas)", lambda: next(iter(nodes(app, Atspi.Role.CANVAS)), None))
loaded = []
with open(positions_file) as f:
    for number, line in enumerate(l for l in f if l.strip()):
        x, y = (int(v) for v in line.split(";")[:2])
        loaded.append((number, x, y))


def children_names():
    canvas.clear_cache()
    return [canvas.get_child_at_index(i).get_name() for i in range(canvas.get_child_count())]


names = children_names()
expected = sorted("position %d : x %d, y %d" % p for p in loaded)
check(sorted(n for n in names if n.startswith("position ")) == expected,
      "positions read %r, loaded %r" % (names, expected))
first = canvas.get_child_at_index(0)
extents = first.get_extents(Atspi.CoordType.SCREEN)
check(extents.width > 0 and extents.height > 0, "a position without a place on screen")
print("picture's children:", names)

# 3. "Chercher" pressed through its action: the best rectangle appears, announced.
search = by_name(app, Atspi.Role.PUSH_BUTTON, "Chercher")
# The announcer: a notification named by its latest sentence, each sentence a notification
# among its children.
announcer = [n for n in nodes(app, Atspi.Role.NOTIFICATION)
             if n.get_parent().get_role() != Atspi.Role.NOTIFICATION]
check(len(announcer) == 1, "no announcing object")
added = []


def on_children(event):
    if not event.type.startswith("object:children-changed:add"):
        return
    # The picture's new child; its name is read at once, and may be gone already when the
    # picture changed again meanwhile (then the event itself is what counts).
    from_picture = event.source is not None and event.source.get_role() == Atspi.Role.CANVAS
    name = ""
    try:
        name = event.any_data.get_name() if event.any_data is not None else ""
    except GLib.Error:
        pass
    added.append((from_picture, name or ""))


children_listener = Atspi.EventListener.new(on_children)
children_listener.register("object:children-changed")
search.do_action(0)
best = wait_for("no best rectangle after Chercher",
                lambda: [n for n in children_names() if n.startswith("meilleur rectangle")])
said = announcer[0].get_name() if announcer else ""
# The bus was told of the new child.
context = GLib.MainContext.default()
deadline = time.monotonic() + 10
def best_added():
    return any(from_picture and (not n or n.startswith("meilleur rectangle"))
               or n.startswith("meilleur rectangle") for from_picture, n in added)


while not best_added() and time.monotonic() < deadline:
    context.iteration(False) or time.sleep(0.05)
children_listener.deregister("object:children-changed")
check(best_added(), "no children-changed event for the best rectangle: %r" % added)
print("after Chercher:", best, "| announced:", said)
m = re.fullmatch(r"aire (\d+) : gauche (\d+), haut (\d+), droite (\d+), bas (\d+)", said)
check(m is not None, "the result was not announced: %r" % said)
if m and best:
    area, left, top, right, bottom = (int(v) for v in m.groups())
    check(best[0] == "meilleur rectangle : gauche %d, haut %d, droite %d, bas %d, aire %d"
          % (left, top, right, bottom, area), "announced %r, shown %r" % (said, best[0]))
    check(area == (right - left) * (bottom - top), "area and sides disagree: " + said)
    inside = [p for p in loaded if left < p[1] < right and top < p[2] < bottom]
    check(not inside, "positions inside the best rectangle: %r" % inside)

# 4. A demonstration: every examined rectangle announced, numbered 1, 2, 3 ... then its
#    end with the answer.
heard = []


def on_shown(event):
    if (event.source is not None and event.detail1 == 1
            and event.source.get_role() == Atspi.Role.NOTIFICATION):
        heard.append(event.source.get_name())


listener = Atspi.EventListener.new(on_shown)
listener.register("object:state-changed:showing")
subprocess.run(["xdotool", "mousemove", "--sync", search_x, search_y], check=True)
subprocess.run(["xdotool", "keydown", "ctrl", "click", "1", "keyup", "ctrl"], check=True)
loop = GLib.MainLoop()
deadline = time.monotonic() + 90


def finished():
    done = any(s.startswith("fin : ") for s in heard)
    if done or time.monotonic() > deadline:
        loop.quit()
        return False
    return True


GLib.timeout_add(100, finished)
loop.run()
listener.deregister("object:state-changed:showing")
steps = [int(m.group(1)) for s in heard if (m := re.match(r"rectangle n° (\d+) : ", s))]
print("demonstration heard:", len(heard), "sentences;", heard[:3], "...", heard[-2:])
check(len(steps) >= 3, "fewer than 3 examined rectangles announced: %r" % heard)
check(steps == list(range(1, len(steps) + 1)), "steps announced out of order or missed: %r" % steps)
check(any(re.fullmatch(r"fin : \d+ rectangles, \d+ itérations ; réponse : aire \d+ : .*", s)
          for s in heard), "the demonstration's end and answer were not announced")
check(all(re.fullmatch(r"rectangle n° \d+ : \d+ × \d+, aire \d+, (nouveau meilleur|pas meilleur)",
                       s) for s in heard if s.startswith("rectangle")),
      "an examined rectangle's sentence lacks its size, area or verdict")

if failures:
    sys.exit("%d check(s) failed" % len(failures))
print("AT-SPI: controls named, %d positions, the result and %d demonstration steps heard"
      % (len(loaded), len(steps)))
