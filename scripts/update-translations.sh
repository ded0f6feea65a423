#!/usr/bin/env bash
# Brings the translation files up to date with the texts in src/: the English file gets
# every text (new ones unfinished, vanished ones dropped), the French one only the plural
# forms, since French is the language the texts are written in.
# Usage: update-translations.sh [folder]   (default: translations/; the CI gives a copy)
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-translations}
lupdate=$(qtpaths6 --query QT_HOST_BINS)/lupdate
common=(-source-language fr_FR -locations none -no-obsolete -extensions cpp,h src)

"$lupdate" "${common[@]}" -target-language en -ts "$folder/lacunex_en.ts"
"$lupdate" "${common[@]}" -target-language fr -pluralonly -ts "$folder/lacunex_fr.ts"
