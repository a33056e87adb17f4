#!/usr/bin/env bash
# The barracks played with the mouse alone: a kind bought in the shop, dragged into troop
# slot 4, taken into mission 1 and deployed from the fourth card. The Wehrmacht buys a tank
# with 1000 money; the US buys a machine gunner with 150 in Arabic, where the unit cards run
# right to left.
set -euo pipefail
# A build of the test programs alone has no game to play: skipped.
[ -x "$1" ] || { echo "no game program at $1"; exit 77; }
program=$(realpath "$1")
flows=$(dirname "$(realpath "$0")")/flows
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run NAME MONEY FLOW ARGS...: a store holding MONEY that skips the first-run screens
run() {
  local name=$1 money=$2 flow=$3
  shift 3
  mkdir -p "$work/$name"
  printf 'frontline44 preferences 1\n_LanguageSet\tint\t1\nConsentGranted\tint\t1\nPlayedTutorialKey\tint\t1\nMoneyKey\tint\t%s\n' \
    "$money" >"$work/$name/prefs.txt"
  XDG_DATA_HOME=$work/$name ALSOFT_DRIVERS=null "$program" --headless --seed 11 --seconds 9 \
    --prefs "$work/$name/prefs.txt" --report "$work/$name/report.json" \
    --input "$flows/$flow" "$@" >"$work/$name/out.txt" 2>&1 ||
    { tail -5 "$work/$name/out.txt"; exit 1; }
}

run tank 1000 barracks_tank_wehrmacht.json
run machinegunner 150 barracks_machinegunner_arabic_us.json --lang ar

python3 - "$work" <<'PY'
import json, sys
work = sys.argv[1]

failures = []
def check(ok, what):
    if not ok:
        failures.append(what)

# name, side's key prefix, kind, the other side's prefix, battle money left after deploying
for name, side, kind, other, left in (("tank", "GER", 8, "US", 0),
                                      ("machinegunner", "US", 4, "GER", 350)):
    report = json.load(open(f"{work}/{name}/report.json"))
    stored = {}
    for line in open(f"{work}/{name}/prefs.txt").read().splitlines()[1:]:
        parts = line.split("\t")
        if len(parts) == 3:
            stored[parts[0]] = parts[2]
    check(stored.get(f"{side}sold{kind}unlockedKey") == "1", f"{name}: not bought")
    check(stored.get(f"{other}sold{kind}unlockedKey", "0") == "0",
          f"{name}: bought for the other side too")
    check(stored.get("MoneyKey") == "0", f"{name}: money after the purchase {stored.get('MoneyKey')}")
    check(stored.get(f"{side}troop4Key") == str(kind),
          f"{name}: slot 4 holds {stored.get(f'{side}troop4Key')}")
    check(report.get("scene") == "mission1", f"{name}: the run ended in {report.get('scene')}")
    check(report.get("units_deployed") == 1, f"{name}: {report.get('units_deployed')} deployed")
    # 500 at the start of a battle, less the kind's price: the Wehrmacht tank 500, the US
    # machine gunner 150.
    check(report.get("penize") == left, f"{name}: battle money {report.get('penize')}")

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
PY
