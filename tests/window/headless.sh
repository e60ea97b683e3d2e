#!/bin/bash
# Without any display the app says so in one line and stops with a failure, instead of hanging or crashing.
set -uo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$program" --data "$work/data" >"$work/out.txt" 2>&1
status=$?
((status != 0 && status != 124)) || { echo "headless: exit status $status"; cat "$work/out.txt"; exit 1; }
grep -q "no display" "$work/out.txt" || { echo "headless: no word of the missing display"; cat "$work/out.txt"; exit 1; }
(($(wc -l <"$work/out.txt") == 1)) || { echo "headless: more than one line"; cat "$work/out.txt"; exit 1; }
echo "headless: stopped with status $status and one line"
