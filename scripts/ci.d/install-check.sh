#!/usr/bin/env bash
# Installs the Release build into a scratch directory and checks what lands there: the
# program and its parts library, the desktop entry, the metainfo and the icons, and runs
# the freedesktop and AppStream validators on them. Usage: install-check.sh <repository root>
set -euo pipefail
root=${1:?usage: install-check.sh <repository root>}
build="$root/build/ci-release"
app_id=io.github.lacunex.lacunex

[ -f "$build/CMakeCache.txt" ] || { echo "no Release build at $build" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$stage/install.log" 2>&1 \
    || { cat "$stage/install.log" >&2; exit 1; }
usr="$stage/usr"
desktop="$usr/share/applications/$app_id.desktop"
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
mime="$usr/share/mime/packages/$app_id.xml"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

[ -x "$usr/bin/lacunex" ] || fail "bin/lacunex is missing or not executable"
# The parts library, in the installation's library folder, needs from the program only
# what the program exports: otherwise the help, the lab or an export would fail to load.
parts=$(find "$usr" -path '*/lacunex/lacunex-parts.so' -print -quit)
if [ -z "$parts" ]; then
    fail "lib/lacunex/lacunex-parts.so is missing"
elif [ -x "$usr/bin/lacunex" ]; then
    missing=$(comm -23 \
        <(nm -D --undefined-only "$parts" | awk '$2 ~ /lacunex/ {print $2}' | sort -u) \
        <(nm -D --defined-only "$usr/bin/lacunex" | awk '{print $3}' | sort -u))
    [ -z "$missing" ] || fail "${parts#"$stage"} needs symbols bin/lacunex does not export: $missing"
fi
manpage="$usr/share/man/man1/lacunex.1.gz"
manpage_fr="$usr/share/man/fr/man1/lacunex.1.gz"
expected=("$desktop" "$metainfo" "$mime" "$usr/share/icons/hicolor/scalable/apps/$app_id.svg"
          "$usr/share/doc/lacunex/copyright" "$usr/share/doc/lacunex/changelog.gz" "$manpage"
          "$manpage_fr")
for size in 32 48 64; do
    expected+=("$usr/share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for f in "${expected[@]}"; do
    [ -s "$f" ] || fail "${f#"$stage"} is missing or empty"
done

for size in 32 48 64; do
    png="$usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
    [ -s "$png" ] || continue
    # The icon theme looks a PNG up by its folder's size: the picture must match it.
    actual=$(file -b "$png")
    [[ $actual == "PNG image data, $size x $size,"* ]] \
        || fail "${png#"$stage"} is not a ${size}x$size PNG: $actual"
done

if [ -s "$desktop" ]; then
    # Hints (such as two main categories) are advice; warnings and errors fail.
    if ! out=$(desktop-file-validate "$desktop" 2>&1) || grep -qE ': (warning|error):' <<<"$out"; then
        fail "desktop-file-validate: $out"
    fi
    # Files given by a file manager ("Open with Lacunex" on .csv files) reach the program.
    [ "$(sed -n 's/^Exec=//p' "$desktop")" = "lacunex %f" ] || fail "Exec= is not 'lacunex %f'"
    grep -qx 'MimeType=text/csv;application/x-lacunex-lesson;' "$desktop" \
        || fail "MimeType= does not offer .csv files and lessons"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ -s "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] \
        || fail "Icon=$icon names no installed icon"
fi

# The lesson's type: a valid shared-mime-info package that the MIME database takes, which
# knows a lesson by its suffix and by its first line.
if [ -s "$mime" ]; then
    out=$(xmllint --noout "$mime" 2>&1) || fail "xmllint ${mime#"$stage"}: $out"
    if ! out=$(XDG_DATA_DIRS="$usr/share" update-mime-database "$usr/share/mime" 2>&1) \
        || [ -n "$out" ]; then
        fail "update-mime-database: $out"
    fi
    grep -q 'application/x-lacunex-lesson:\*\.lxlesson' "$usr/share/mime/globs2" 2>/dev/null \
        || fail "the MIME database has no *.lxlesson glob"
    grep -qa 'Lacunex lesson ' "$usr/share/mime/magic" 2>/dev/null \
        || fail "the MIME database does not know a lesson by its first line"
fi

# Each page renders without warnings, names every option and is in its language.
check_manpage() {
    local file=$1 heading=$2 out page
    [ -s "$file" ] || return 0
    if ! out=$(man --warnings -l -Tutf8 "$file" 2>&1 >/dev/null) || [ -n "$out" ]; then
        fail "${file#"$stage"}: $out"
    fi
    page=$(man -l -Tutf8 "$file" 2>/dev/null | col -b)
    for option in --find --min-height --output --help --version; do
        grep -q -- "$option" <<<"$page" || fail "${file#"$stage"} does not describe $option"
    done
    grep -qx "$heading" <<<"$page" || fail "${file#"$stage"} has no $heading section"
}
check_manpage "$manpage" NAME
check_manpage "$manpage_fr" NOM

if [ -s "$metainfo" ]; then
    out=$(appstreamcli validate --no-net --strict "$metainfo" 2>&1) \
        || fail "appstreamcli validate: $out"
    # Checks the metainfo against the installed tree, e.g. that its launchable exists.
    out=$(appstreamcli validate-tree --no-net --strict "$usr" 2>&1) \
        || fail "appstreamcli validate-tree: $out"
fi

if [ "$failures" -gt 0 ]; then
    echo "install check: $failures failure(s)" >&2
    exit 1
fi
echo "install check: ${#expected[@]} files, bin/lacunex and its parts library in place, validators clean"
