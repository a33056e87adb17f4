#!/usr/bin/env bash
# The options that start a run somewhere other than the menus, as a player types them: each
# case gives the arguments, the exit status wanted and a text the output must hold.
set -euo pipefail
# A build of the test programs alone has no game to run: skipped.
[ -x "$1" ] || { echo "no game program at $1"; exit 77; }
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cases=(
  '0|"scene": "mission24"|--mission 24 --side de --seconds 1 --report -'
  '2|mission25.json: cannot be read|--mission 25 --side us --seconds 1'
  '2|mission9999.json: cannot be read|--mission 9999 --seconds 1'
  '2|--side and --autoplay need --mission N|--side us --seconds 1'
)
failed=0
for entry in "${cases[@]}"; do
  IFS='|' read -r want text args <<<"$entry"
  printf 'frontline44 preferences 1\n_LanguageSet\tint\t1\nConsentGranted\tint\t1\n' >"$work/prefs.txt"
  set +e
  # shellcheck disable=SC2086
  XDG_DATA_HOME=$work/home ALSOFT_DRIVERS=null "$program" --headless --prefs "$work/prefs.txt" \
    $args >"$work/out.txt" 2>&1
  status=$?
  set -e
  if [ "$status" != "$want" ] || ! grep -qF -- "$text" "$work/out.txt"; then
    echo "frontline $args: exit $status (wanted $want), output:"
    tail -5 "$work/out.txt"
    failed=1
  fi
done
exit $failed
