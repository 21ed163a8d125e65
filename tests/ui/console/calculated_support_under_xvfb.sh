#!/bin/sh
# Calculates the authored building of type 12 with the
# console program and the DOE-2 stand-in, then opens the calculated file in
# the real program in a virtual X server and keeps a screenshot of its
# support estimate tab as a test artefact (not compared by pixels).
#   $1 orvipr-calc, $2 orvipr, $3 the DOE-2 stand-in folder, $4 the
#   installation files (data/), $5 the building fixture, $6 the screenshot
set -eu
calc="$1"
program="$2"
standins="$3"
data="$4"
building="$5"
screenshot="$6"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is missing (package xvfb): test skipped"
    exit 77
fi
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/prog/Ressources" "$folder/engine/meteo" "$folder/runtime"
chmod 700 "$folder/runtime"
cp -R "$data/." "$folder/prog/"
for library in doelib.txt varlib.txt epluslib.txt doe22lib.txt; do
    cp "$data/$library" "$folder/prog/Ressources/"
done
"$(dirname "$0")/../../support/made_up_keys.sh" "$folder/prog"
printf '[Options]\nDOEPath=%s/engine/\n' "$folder" >"$folder/prog/orvipr-calc.INI"
printf '[Options]\nDOEPath=%s/engine/\nDisableAbout=1\n' "$folder" >"$folder/prog/orvipr.INI"
cp "$standins/doebdl" "$standins/doesim" "$folder/engine/"
for library in hdrfil.bin bdllib.bin bdlkey.bin w4lib.dat; do
    echo "library of the stand-in" >"$folder/engine/$library"
done
for station in 94795w BCO 04772w MIR 14639w 04770w 04708w 04752w 15619w 77912w 04785w STH STJ 04730w 04790w; do
    echo "weather" >"$folder/engine/meteo/w$station.bin"
done
cp "$building" "$folder/Batiment.orvipr"
export ORVIPR_PROGRAM_FOLDER="$folder/prog" XDG_RUNTIME_DIR="$folder/runtime" \
    XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/share"
status=0
"$calc" "$folder/Batiment.orvipr" || status=$?
if [ "$status" -ne 0 ]; then
    echo "orvipr-calc ended with status $status"
    exit 1
fi
mkdir -p "$(dirname "$screenshot")"
rm -f "$screenshot"
ORVIPR_SCREENSHOT="$screenshot" ORVIPR_SCREENSHOT_TAB=tsIncentive \
    timeout 60 xvfb-run -a -s "-screen 0 1280x900x24" "$program" "$folder/Batiment.orvipr" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the program ended with status $status"
    exit 1
fi
if [ ! -s "$screenshot" ]; then
    echo "no screenshot written to $screenshot"
    exit 1
fi
echo "screenshot of the calculated file's support tab: $screenshot"
