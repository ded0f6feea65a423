#!/usr/bin/env bash
# Checks that the translation files match the texts in src/: lupdate, run into a copy of
# translations/, must change nothing (a new text without its English translation, a text
# gone or changed, fails), must find every text marked in the sources (it skips a call it
# cannot read without a word), and the English file must have no unfinished or obsolete
# entry. Usage: translations.sh <repository root>
set -euo pipefail
root=${1:?usage: translations.sh <repository root>}
cd "$root"
lupdate=$(qtpaths6 --query QT_HOST_BINS)/lupdate

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp translations/*.ts "$scratch/"
bash scripts/update-translations.sh "$scratch" >"$scratch/lupdate.log" 2>&1 \
    || { cat "$scratch/lupdate.log" >&2; exit 1; }
# Every text with the line it stands on, to find calls lupdate did not read.
"$lupdate" -source-language fr_FR -locations absolute -extensions cpp,h src \
    -ts "$scratch/located.ts" >/dev/null 2>&1

python3 - "$scratch" <<'PY'
import pathlib, re, subprocess, sys
import xml.etree.ElementTree as ET

scratch = pathlib.Path(sys.argv[1])
failures = []
log = (scratch / "lupdate.log").read_text()

# lupdate's own complaints (a tr() it cannot use, a class without Q_OBJECT) are failures.
for line in log.splitlines():
    if re.search(r"warning|cannot|error", line, re.IGNORECASE):
        failures.append("lupdate: " + line.strip())

english = ET.parse(scratch / "lacunex_en.ts")
messages = list(english.iter("message"))
found = [int(n) for n in re.findall(r"Found (\d+) source text", log)]
if not found or found[0] == 0:
    failures.append("lupdate found no source text: " + log)
elif found[0] != len(messages):
    failures.append(f"lupdate found {found[0]} texts, the English file holds {len(messages)}")

for m in messages:
    kind = m.find("translation").get("type")
    if kind in ("unfinished", "obsolete", "vanished"):
        failures.append(f"English entry {kind}: {m.find('source').text!r}")

for name in ("lacunex_en.ts", "lacunex_fr.ts"):
    diff = subprocess.run(["diff", "-u", f"translations/{name}", str(scratch / name)],
                          capture_output=True, text=True)
    if diff.returncode != 0:
        failures.append(f"translations/{name} is not up to date (run "
                        f"scripts/update-translations.sh):\n{diff.stdout}")

# Every call with a literal text in the sources must be a location lupdate reports.
located = set()
for loc in ET.parse(scratch / "located.ts").iter("location"):
    path = pathlib.Path(loc.get("filename")).resolve()
    located.add((str(path.relative_to(pathlib.Path.cwd())), int(loc.get("line"))))
# A literal text given with a context that is no literal is one lupdate passes over.
marker = re.compile(r'\btr\(\s*"|\btranslate\(\s*[^,()"]*,\s*"|\btranslate\(\s*"|'
                    r'\bQT_(?:TR|TRANSLATE)(?:_N)?_NOOP3?\s*\(|\bqtTrId\s*\(')
for path in sorted(pathlib.Path("src").rglob("*")):
    if path.suffix not in (".cpp", ".h"):
        continue
    # Comments blanked, lines kept, so that a call may span lines.
    code = re.sub(r"//[^\n]*", "", path.read_text(encoding="utf-8"))
    for match in marker.finditer(code):
        number = code.count("\n", 0, match.start()) + 1
        if (str(path), number) not in located:
            line = code.splitlines()[number - 1].strip()
            failures.append(f"{path}:{number}: a text lupdate did not read: {line}")

for f in failures:
    print("FAIL:", f, file=sys.stderr)
if failures:
    sys.exit(1)
print(f"translations: {len(messages)} texts, all translated into English, files up to date")
PY
