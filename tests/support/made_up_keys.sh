#!/bin/sh
# Writes made-up project-file keys into the program folder $1, readable by
# their owner only, as the program wants its key settings file.
set -eu
keys="$1/ProjectFileKeys.ini"
printf '[ProjectFileKeys]\n' >"$keys"
for i in 1 2 3 4 5 6 7 8 9 10 11 12 13; do
    printf 'Key%d=00112233445566778899AABBCCDDEE%02d\n' "$i" "$i" >>"$keys"
done
chmod 600 "$keys"
