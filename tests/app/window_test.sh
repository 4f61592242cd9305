#!/usr/bin/env bash
# Installs the game, starts it from another folder in a real window, clicks Play and ends it with a signal.
# usage: xvfb-run window_test.sh BUILD_FOLDER
set -euo pipefail
build=$1
work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "$1" >&2
    cat "$work/log" >&2 2>/dev/null || true
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null

# The desktop entry must start the installed program from wherever it went, on the PATH or not, and name an icon that
# is installed.
entry=$work/prefix/share/applications/tibas-nursery.desktop
[[ -f $entry ]] || fail "No desktop entry was installed"
command=$(sed -n 's/^Exec=//p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[[ -n $command && -n $icon ]] || fail "The desktop entry names no program or no icon"
[[ ${command%% *} == "$work/prefix/bin/nursery" ]] || fail "The desktop entry starts $command, not the installed game"
[[ -f $work/prefix/share/icons/hicolor/256x256/apps/$icon.png ]] || fail "The icon $icon was not installed"

read -r x y w h < <(printf 'wait 3\nstate\n' | "$build/drive" |
    sed -nE 's/.*Play","x":([0-9]+),"y":([0-9]+),"w":([0-9]+),"h":([0-9]+).*/\1 \2 \3 \4/p')

cd /
# shellcheck disable=SC2086 # The entry's command is words, as a launcher splits them.
$command --size 1280x720 --data "$work/data" 2>"$work/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name "Tiba's Nursery") || fail "No window opened"

# The house gives the babies their needs as it opens, and those are saved at once.
for ((tries = 0; ; ++tries)); do
    grep -rqs NeedSatisfied "$work/data" && break
    ((tries < 200)) || fail "The house never opened"
    xdotool mousemove --window "$window" $((x + w / 2)) $((y + h / 2)) click 1
    sleep 0.5
done

kill -TERM "$game"
wait "$game" || fail "The game did not quit cleanly"
game=
grep -rqs '<CurentScene>NewSelectionMenu' "$work/data" || fail "Quitting did not save"
! grep -q '^\[error\]' "$work/log" || fail "The game logged an error"
