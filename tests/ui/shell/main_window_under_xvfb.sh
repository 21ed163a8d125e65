#!/bin/sh
# Starts the real program in a virtual X server with an example project, in
# a program folder made of the installation files that come with it and
# made-up project-file keys; keeps a screenshot of its main window as a test
# artefact (not compared by pixels) and checks that the run ends cleanly.
#   $1 the program, $2 the fixture folder, $3 the screenshot to write,
#   $4 the installation files (data/)
set -eu
program="$1"
fixtures="$2"
screenshot="$3"
data="$4"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is missing (package xvfb): test skipped"
    exit 77
fi
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
cp -R "$data/." "$folder/"
cp "$fixtures/Exemple.orvipr" "$folder/"
"$(dirname "$0")/../../support/made_up_keys.sh" "$folder"
mkdir -p "$(dirname "$screenshot")"
rm -f "$screenshot"
status=0
ORVIPR_PROGRAM_FOLDER="$folder" ORVIPR_SCREENSHOT="$screenshot" XDG_CONFIG_HOME="$folder/config" \
    XDG_DATA_HOME="$folder/share" XDG_RUNTIME_DIR="$folder" \
    timeout 60 xvfb-run -a -s "-screen 0 1280x900x24" "$program" "$folder/Exemple.orvipr" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the program ended with status $status"
    exit 1
fi
if [ ! -s "$screenshot" ]; then
    echo "no screenshot written to $screenshot"
    exit 1
fi
echo "screenshot of the main window: $screenshot"
