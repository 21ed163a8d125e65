#!/bin/sh
# The main road through the real program in a virtual X server: a program
# folder made of small fixtures (template, module library, made-up
# project-file keys) with the messages that come with the program, and a
# refrigeration application written by the model,
# then the program worked from a script. The screenshots of each stage are
# kept as test artefacts (looked at, not compared by pixels); the run writes
# no debug lines.
# A submission file of the same plant lies beside it. With a sixth argument,
# the settings name that file of the work folder as the last one opened, so
# that the program opens it at start-up.
#   $1 the program with its driver, $2 the plant maker, $3 the fixture
#   folder, $4 the script, $5 the artefact folder, [$6 the last file opened]
set -eu
program="$1"
maker="$2"
fixtures="$3"
script="$4"
artefacts="$5"
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is missing (package xvfb): test skipped"
    exit 77
fi
unset QT_LOGGING_RULES
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/work" "$folder/config"
cp "$fixtures/ui/e2e/Vocation.xml" "$folder/"
# The messages are the ones that come with the program, as a user reads them.
cp "$fixtures/../../data/Hints.xml" "$folder/"
cp "$fixtures/models/module_library.txt" "$folder/PMELib.txt"
# Made-up keys, readable by their owner only as the program wants them.
"$(dirname "$0")/../../support/made_up_keys.sh" "$folder"
# The measure listing is written beside the submission file.
printf '[Switches]\nDEBUG Halvek SHOW MESURE = 1\n' >"$folder/Kesto.Application.Config"
"$maker" "$fixtures/models/module_library.txt" "$folder/work/Entrepot.orvipr"
"$maker" --submission "$fixtures/models/module_library.txt" "$folder/work/Soumis.orvvpr"
if [ $# -ge 6 ]; then
    printf '[Options]\nSavePref=1\n[MRU]\n1=%s\n' "$folder/work/$6" >"$folder/$(basename "$program").INI"
fi
rm -rf "$artefacts"
mkdir -p "$artefacts"
status=0
ORVIPR_PROGRAM_FOLDER="$folder" XDG_CONFIG_HOME="$folder/config" XDG_DATA_HOME="$folder/share" \
    XDG_RUNTIME_DIR="$folder" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
    timeout 120 xvfb-run -a -s "-screen 0 1280x900x24" \
    "$program" "$script" "$folder/work" "$artefacts" 2>"$folder/errors" || status=$?
cat "$folder/errors" >&2
if [ "$status" -ne 0 ]; then
    echo "the main road failed with status $status (screenshots in $artefacts)"
    exit 1
fi
# Opening a project binds its forms: their developer debug lines stay off
# unless asked for.
if grep -q "Saving on Load" "$folder/errors"; then
    echo "debug lines written to the error output"
    exit 1
fi
echo "screenshots kept in $artefacts"
