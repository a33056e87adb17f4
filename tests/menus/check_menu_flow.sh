#!/usr/bin/env bash
# Plays the game from a fresh store with the mouse alone, as a player would: the language
# screen, consent, main menu, side (each of the two), mission 1 to its end and back to the
# mission list; then plays the recording of the first run again and asks for the same report.
# Also: quitting from the menu, and scripts that name an element that is hidden or missing.
set -euo pipefail
# A build of the test programs alone has no game to play: skipped.
[ -x "$1" ] || { echo "no game program at $1"; exit 77; }
program=$(realpath "$1")
flows=$(dirname "$(realpath "$0")")/flows
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run NAME ARGS...: a fresh store per run; exit status in $work/NAME.status
run() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  set +e
  XDG_DATA_HOME=$work/$name ALSOFT_DRIVERS=null "$program" --headless --seed 11 \
    --prefs "$work/$name/prefs.txt" --report "$work/$name/report.json" "$@" \
    >"$work/$name/out.txt" 2>&1
  echo $? >"$work/$name/status"
  set -e
}

run played --seconds 400 --input "$flows/campaign_french_us.json" --record-input "$work/rec.json"
run replayed --seconds 400 --input "$work/rec.json"
run wehrmacht --seconds 400 --input "$flows/campaign_english_wehrmacht.json"
run quit --seconds 30 --input "$flows/quit.json"
run hidden --seconds 5 --input "$flows/hidden_target.json"
run unknown --seconds 5 --input "$flows/unknown_target.json"

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

def report(name):
    with open(f"{work}/{name}/report.json") as f:
        r = json.load(f)
    r.pop("wall_seconds", None)
    return r

def status(name):
    return int(open(f"{work}/{name}/status").read())

def stored(name):
    entries = {}
    for line in open(f"{work}/{name}/prefs.txt").read().splitlines()[1:]:
        parts = line.split("\t")
        if len(parts) == 3:
            entries[parts[0]] = parts[2]
    return entries

def output(name):
    return open(f"{work}/{name}/out.txt").read()

failures = []
def check(ok, what):
    if not ok:
        failures.append(what)

played = report("played")
check(status("played") == 0, f"played run exit {status('played')}")
check(played.get("scene") == "mainmenu", f"played run ended in {played.get('scene')}")
check(played.get("outcome") in ("victory", "defeat"), f"battle outcome {played.get('outcome')}")
check(played.get("menu_screen") == "MissionMenu", f"menu_screen {played.get('menu_screen')}")
store = stored("played")
check(store.get("_Language") == "1", f"stored language {store.get('_Language')}")
check(store.get("_LanguageSet") == "1", "language choice not stored")
check(store.get("ConsentGranted") == "1", "consent not stored")

wehrmacht = report("wehrmacht")
check(wehrmacht.get("scene") == "mainmenu" and wehrmacht.get("menu_screen") == "MissionMenu",
      f"Wehrmacht run ended in {wehrmacht.get('scene')} / {wehrmacht.get('menu_screen')}")
check(wehrmacht.get("outcome") in ("victory", "defeat"), f"Wehrmacht battle {wehrmacht.get('outcome')}")
check(stored("wehrmacht").get("FractionKey") == "1", "the Wehrmacht side was not kept")

check(status("replayed") == 0, f"replayed run exit {status('replayed')}")
check(report("replayed") == played, f"replay differs: {report('replayed')} vs {played}")

quit = report("quit")
check(status("quit") == 0, f"quit run exit {status('quit')}")
check(quit.get("exit_reason") == "quit", f"quit run ended by {quit.get('exit_reason')}")
check(stored("quit").get("_Language") == "2", "quit run lost the language it stored")

for name, why in (("hidden", "MissionMenu/Back\": is not active"),
                  ("unknown", "MainMenu/NoSuchButton\": no interface element")):
    check(status(name) == 2, f"{name} target run exit {status(name)}")
    check(why in output(name), f"{name} target run said: {output(name)[-300:]}")

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
PY
