#!/bin/sh
# Shows a test form in a virtual X server and keeps its screenshot as a test
# artefact (not compared by pixels).
#   $1 the program, $2 the screenshot to write
set -eu
program="$1"
screenshot="$2"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is missing (package xvfb): test skipped"
    exit 77
fi
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir -p "$(dirname "$screenshot")"
rm -f "$screenshot"
status=0
XDG_RUNTIME_DIR="$folder" QT_QPA_PLATFORM=xcb \
    timeout 60 xvfb-run -a -s "-screen 0 1024x768x24" "$program" "$screenshot" || status=$?
if [ "$status" -ne 0 ]; then
    echo "the window ended with status $status"
    exit 1
fi
if [ ! -s "$screenshot" ]; then
    echo "no screenshot written to $screenshot"
    exit 1
fi
echo "screenshot kept: $screenshot"
