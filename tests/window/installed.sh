#!/bin/bash
# The package as a family gets it: built, unpacked into an empty folder, and started from there in a real window.
# Takes the program that the build made; its build folder holds the packaging rules.
set -euo pipefail
build=$(dirname "$(dirname "$1")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/orvel_*.deb)
dpkg-deb -x "$deb" "$work/root"
for file in usr/bin/orvel usr/share/applications/org.example.orvel.desktop usr/lib/systemd/user/orvel-reminders.timer \
    usr/share/icons/hicolor/512x512/apps/org.example.orvel.png usr/share/orvel/assets/scenes; do
    [[ -e $work/root/$file ]] || { echo "the package lacks $file"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q fonts-quicksand || { echo "the package does not depend on its font"; exit 1; }

program=$work/root/usr/bin/orvel
"$program" --version | grep -q '^orvel ' || { echo "the installed program gives no version"; exit 1; }
"$program" --deliver-reminders --data "$work/data" || { echo "delivering reminders failed"; exit 1; }

# Started from elsewhere, it must take its assets from beside itself, and run without a fault.
cd "$work"
set +e
timeout 4 "$program" --data "$work/data" --verbose 2>"$work/log.txt"
status=$?
set -e
[[ $status == 124 ]] || { echo "the installed app stopped by itself ($status)"; cat "$work/log.txt"; exit 1; }
grep -qF "Assets from $work/root/usr/share/orvel/assets" "$work/log.txt" || {
    echo "the installed app did not take its own assets"; grep -i assets "$work/log.txt"; exit 1; }
if grep -E '\[(error|critical)\]' "$work/log.txt"; then echo "the installed app logged errors"; exit 1; fi
echo "the installed package starts and runs"
