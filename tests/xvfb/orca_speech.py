#!/usr/bin/python3
"""Drives Lacunex's window with the keyboard while Orca runs, and fails unless Orca's debug
log shows it speaking what a blind student needs: each button and field on Tab with a
field's value, a field's change, a search's answer, the status bar on Orca's "read status
bar" command, an exercise's questions, feedback, list of the interval and positions
walked with X, a demonstration's speed, pause, resumption and end, an interrupted
demonstration said as such, never as the answer, a position moved with the keyboard on
the picture, a position added with A, and the demonstration paced for speech, chosen in
the panel, waiting at each step for →.
Prints the sentences heard.
Usage: orca_speech.py ORCA_LOG WINDOW fr|en"""
import re
import subprocess
import sys
import time

log_path, window, language = sys.argv[1], sys.argv[2], sys.argv[3]

AREA = {"fr": r"aire \d+ : gauche \d+, haut \d+, droite \d+, bas \d+",
        "en": r"area \d+: left \d+, top \d+, right \d+, bottom \d+"}[language]
# What Orca must say after each key, per language: Orca's own words ("push button",
# "spin button", "notification", "statusbar") are English in both.
SPOKEN = {
    "fr": {
        "start": r"^Chercher push button",
        "tab": [r"^Nouveau push button", r"^Sauvegarder push button", r"^Ouvrir push button",
                r"^Nb de points 5 spin button", r"^Hauteur mini 20 spin button"],
        "back to a button": r"^Ouvrir push button",
        "up": r"^21$",
        "search key": "alt+c",
        "answer": r"^notification " + AREA + r"\.?$",
        "status bar": r"ms statusbar",
        "question": r"^notification Question 1 / \d+ : Cet intervalle est-il assez haut \? "
                    r"G : le bord gauche.*Intervalle : haut y = 0, bas y = 799 ; dYmin = \d+",
        "feedback": r"^notification Non : hauteur 799 > dYmin \d+ : l'intervalle est examiné "
                    r"\(ligne 7\)\. Score : 0 / 1",
        "right side": r"^notification Question 2 / \d+ : Quelle position arrête le rectangle à "
                      r"droite \? G : .*Intervalle : haut y = 0, bas y = 799",
        "list": r"^notification Dans l'intervalle y = 0 … 799, par x : la position .*G est à "
                r"x = 0",
        "walk": r"^notification la position \d+ \(\d+, \d+\), dans l'intervalle",
        "border": r"^notification Non : .*Score : 0 / 2, 1 indice",
        "step": r"^notification rectangle n° (\d+) : \d+ × \d+, aire \d+, "
                r"(nouveau meilleur|pas meilleur)",
        "faster": r"^notification vitesse ×2 : un rectangle toutes les 125 ms",
        "pause": r"^notification pause",
        "resume": r"^notification reprise",
        "end": r"^notification fin : \d+ rectangles, \d+ itérations ; réponse : " + AREA,
        "interrupted": r"^notification interrompue : pas forcément la réponse\.?$",
        "selected": r"^position (\d+) : x (\d+), y (\d+)",
        "moved": r"^notification position {number} : x {x}, y {y}",
        "added": r"^notification position (\d+) ajoutée : x \d+, y \d+",
        "panel": "^Explications$",
        "pace key": "alt+t",
        "paced": r"^notification rythme de la démonstration : attendre : chaque rectangle "
                 r"attend → ou Espace",
        "first step": r"^notification rectangle n° 1 :",
        "second step": r"^notification rectangle n° 2 :",
    },
    "en": {
        "start": r"^Search push button",
        "tab": [r"^New push button", r"^Save push button", r"^Open push button",
                r"^Points 5 spin button", r"^Min height 20 spin button"],
        "back to a button": r"^Open push button",
        "up": r"^21$",
        "search key": "alt+r",
        "answer": r"^notification " + AREA + r"\.?$",
        "status bar": r"ms statusbar",
        "question": r"^notification Question 1 / \d+: Is this interval tall enough\? "
                    r"G: the left border.*Interval: top y = 0, bottom y = 799; dYmin = \d+",
        "feedback": r"^notification No: height 799 > dYmin \d+: the interval is examined "
                    r"\(line 7\)\. Score: 0 / 1",
        "right side": r"^notification Question 2 / \d+: Which position stops the rectangle on "
                      r"the right\? G: .*Interval: top y = 0, bottom y = 799",
        "list": r"^notification Inside the interval y = 0 … 799, by x: position .*G is at x = 0",
        "walk": r"^notification position \d+ \(\d+, \d+\), inside the interval",
        "border": r"^notification No: .*Score: 0 / 2, 1 hint",
        "step": r"^notification rectangle no\. (\d+): \d+ × \d+, area \d+, "
                r"(new best|not better)",
        "faster": r"^notification speed ×2: one rectangle every 125 ms",
        "pause": r"^notification paused",
        "resume": r"^notification resumed",
        "end": r"^notification end: \d+ rectangles, \d+ iterations; answer: " + AREA,
        "interrupted": r"^notification interrupted: not necessarily the answer\.?$",
        "selected": r"^position (\d+): x (\d+), y (\d+)",
        "moved": r"^notification position {number}: x {x}, y {y}",
        "added": r"^notification position (\d+) added: x \d+, y \d+",
        "panel": "^Explanations$",
        "pace key": "alt+w",
        "paced": r"^notification demonstration pace: wait: each rectangle waits for → or Space",
        "first step": r"^notification rectangle no\. 1:",
        "second step": r"^notification rectangle no\. 2:",
    },
}[language]

failures = []
heard_upto = 0  # sentences of the log already matched against


def spoken():
    """Every sentence in Orca's log so far."""
    with open(log_path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    # A sentence ends at the quote before the voice Orca would use ({...}).
    return [s.strip() for s in re.findall(r"SPEECH OUTPUT: '(.*?)' ?(?:voice=\w+)?\{", text,
                                           re.S)]


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def hear(what, pattern, deadline_s=10):
    """Waits for a sentence matching pattern, spoken after the last one heard."""
    global heard_upto
    deadline = time.monotonic() + deadline_s
    while True:
        sentences = spoken()
        for i in range(heard_upto, len(sentences)):
            if re.search(pattern, sentences[i]):
                heard_upto = i + 1
                print("  heard (%s): %s" % (what, sentences[i].replace("\n", " / ")))
                return sentences[i]
        if time.monotonic() > deadline:
            failures.append("%s: nothing like %r among %r" % (what, pattern,
                                                              sentences[heard_upto:]))
            print("FAIL:", failures[-1], file=sys.stderr)
            return None
        time.sleep(0.1)


# The window, active, with the keyboard on "Chercher".
subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
hear("the window's first control", SPOKEN["start"], 20)

# 1. Tab through the bar: each button and field by its name, a field with its value.
for expected in SPOKEN["tab"]:
    key("Tab")
    hear("Tab", expected)
# 2. A field's change.
key("Up")
hear("a field's new value", SPOKEN["up"])
key("Down", "Return")
# Back to a button: a field keeps + and - for itself.
key("shift+Tab", "shift+Tab")
hear("Shift+Tab", SPOKEN["back to a button"])
# 3. A search's answer, then Orca's "read status bar" (Insert+KP_Enter twice in its
#    desktop layout; the first press reads the title).
key(SPOKEN["search key"])
hear("the search's answer", SPOKEN["answer"])
key("KP_Insert+KP_Enter")
time.sleep(0.15)
key("KP_Insert+KP_Enter")
hear("the status bar", SPOKEN["status bar"])
# 4. An exercise's first question, a height test, answered wrongly (N): the rule that
#    decides and the score; then the right side: L lists the interval, X says the first
#    position, and the border (End) is wrong with a hint counted.
key("F4")
hear("the exercise's question", SPOKEN["question"])
key("n")
hear("the exercise's feedback", SPOKEN["feedback"])
key("space")
hear("the exercise's next question", SPOKEN["right side"])
key("l")
hear("the positions inside the interval", SPOKEN["list"])
key("x")
hear("the first position in the sweep's order", SPOKEN["walk"])
key("End")
hear("the feedback on the border", SPOKEN["border"])
key("Escape")
time.sleep(1)
# 5. A demonstration: its steps, a faster speed, a pause and a resumption, its end.
mark = heard_upto
key("F5")
hear("a demonstration's first step", SPOKEN["step"])
key("plus")
hear("a faster speed", SPOKEN["faster"])
key("period")
hear("a pause", SPOKEN["pause"])
key("period")
hear("a resumption", SPOKEN["resume"])
hear("the demonstration's end", SPOKEN["end"], 60)
demonstration = spoken()[mark:heard_upto]
steps = [int(m.group(1)) for s in demonstration if (m := re.search(SPOKEN["step"], s))]
if steps != sorted(set(steps)):
    failures.append("steps said twice or out of order: %r" % steps)
repeated = [a for a, b in zip(demonstration, demonstration[1:])
            if a == b and a.startswith("notification")]
if repeated:
    failures.append("a sentence spoken twice in a row: %r" % repeated)
# 6. An interrupted demonstration: said as such, and no area spoken as if the answer.
key("minus")
key("F5")
hear("a second demonstration's step", SPOKEN["step"])
key("Escape")
hear("the interruption", SPOKEN["interrupted"])
time.sleep(1.5)
after = spoken()[heard_upto:]
if any(re.search(AREA, s) for s in after):
    failures.append("after Escape an area was spoken like the answer: %r" % after)

# 7. On the picture, the keyboard's selection, then that position moved: its new place
#    spoken (Qt 6.4's name change for it would reach Orca as "bad content").
key("Tab", "Tab", "Tab")
time.sleep(0.5)
# (Down: after a demonstration Left and Right walk through its steps.)
key("Down")
selected = hear("the selected position", SPOKEN["selected"])
if selected:
    number, x, y = re.search(SPOKEN["selected"], selected).groups()
    key("shift+Right")
    hear("the position moved", SPOKEN["moved"].format(number=number, x=int(x) + 1, y=y))

# 8. A adds a position beside the selected one: Insert is Orca's own key.
key("a")
hear("a position added with A", SPOKEN["added"])

# 9. The demonstration paced for speech, chosen in the panel (F2) by its button's letter:
#    each step waits for → (or Space) however long it takes.
key("F2")
time.sleep(1)
panels = subprocess.run(["xdotool", "search", "--name", SPOKEN["panel"]], capture_output=True,
                        text=True).stdout.split()
if not panels:
    failures.append("no panel window after F2")
else:
    subprocess.run(["xdotool", "windowactivate", "--sync", panels[0]], check=True)
    time.sleep(0.5)
    key(SPOKEN["pace key"])
    hear("the pace waiting for a key, chosen", SPOKEN["paced"])
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=True)
    time.sleep(0.5)
    key("F5")
    hear("a paced demonstration's first step", SPOKEN["first step"])
    time.sleep(2)
    early = [s for s in spoken()[heard_upto:] if re.search(SPOKEN["step"], s)]
    if early:
        failures.append("a paced step came without a key: %r" % early)
    key("Right")
    hear("the paced step after →", SPOKEN["second step"])
    key("Escape")
    hear("the paced demonstration's interruption", SPOKEN["interrupted"])

with open(log_path, encoding="utf-8", errors="replace") as f:
    log = f.read()
if "bad content sent to speak()" in log:
    failures.append("Orca was sent something it could not speak (bad content sent to speak())")
if failures:
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    sys.exit("%d check(s) failed" % len(failures))
print("Orca (%s): the bar, a field, the answer, the status bar, the exercise, the "
      "demonstration, an added position and a paced demonstration were spoken" % language)
