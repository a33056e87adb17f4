#!/usr/bin/env bash
# The barracks played with the mouse alone: with 1000 money the Wehrmacht buys a tank in the
# shop, drags it into troop slot 4, starts mission 1 and deploys it from the fourth card.
set -euo pipefail
# A build of the test programs alone (the sanitizer run) has no game to play: skipped.
[ -x "$1" ] || { echo "no game program at $1"; exit 77; }
program=$(realpath "$1")
flows=$(dirname "$(realpath "$0")")/flows
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'frontline44 preferences 1\n_LanguageSet\tint\t1\nConsentGranted\tint\t1\nPlayedTutorialKey\tint\t1\nMoneyKey\tint\t1000\n' \
  >"$work/prefs.txt"
XDG_DATA_HOME=$work ALSOFT_DRIVERS=null "$program" --headless --seed 11 --seconds 9 \
  --prefs "$work/prefs.txt" --report "$work/report.json" \
  --input "$flows/barracks_tank_wehrmacht.json" >"$work/out.txt" 2>&1 ||
  { tail -5 "$work/out.txt"; exit 1; }

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]
report = json.load(open(f"{work}/report.json"))
stored = {}
for line in open(f"{work}/prefs.txt").read().splitlines()[1:]:
    parts = line.split("\t")
    if len(parts) == 3:
        stored[parts[0]] = parts[2]

failures = []
def check(ok, what):
    if not ok:
        failures.append(what)

check(stored.get("GERsold8unlockedKey") == "1", "the tank was not bought")
check(stored.get("USsold8unlockedKey", "0") == "0", "the tank was bought for the US too")
check(stored.get("MoneyKey") == "0", f"money after the purchase {stored.get('MoneyKey')}")
check(stored.get("GERtroop4Key") == "8", f"slot 4 holds {stored.get('GERtroop4Key')}")
check(report.get("scene") == "mission1", f"the run ended in {report.get('scene')}")
check(report.get("units_deployed") == 1, f"{report.get('units_deployed')} units deployed")
# The Wehrmacht's tank costs 500, all of a battle's starting money.
check(report.get("penize") == 0, f"battle money {report.get('penize')} after the deployment")

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
PY
