#!/bin/bash
# Builds the fuzz targets and runs each for a while (300 s unless given), four at a time. Each starts from samples of
# the input it reads, taken from the stand-in maker server's site; what a run learns is kept in build/fuzz/corpus,
# and an input that fails is left in build/fuzz/findings with the target's log beside it.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/../.."
seconds=${1:-300}
cmake --preset fuzz --log-level WARNING
cmake --build --preset fuzz

site=tools/maker-server/site
corpus=build/fuzz/corpus
findings=build/fuzz/findings
mkdir -p "$findings"
seed() {  # seed TARGET FILE...
    mkdir -p "$corpus/$1"
    local file
    for file in "${@:2}"; do cp "$file" "$corpus/$1/seed-$(basename "$(dirname "$file")")-$(basename "$file")"; done
}
seed Shelf $(find $site/shelf -name '*.json')
seed VersionReply $(find $site/version-manager -name '*.json')
seed ParentsContent $(find $site/apps-parents-page -name '*.json')
seed Experiments $(find $site/apps/ab-testing -name '*.json')
mkdir -p "$corpus/Checksums" "$corpus/RichText" "$corpus/StoredAudio" "$corpus/Bundle"
echo '[{"name": "orvel.bundle", "crc": "3f2a9c11"}, {"name": "garden.bundle", "crc": "0"}]' >"$corpus/Checksums/seed"
echo 'Tap <b>the <color=#ff8800>orange</color></b> fish<br><size=150%><link="faq">More</link></size><alpha=#80>!' \
    >"$corpus/RichText/seed"
printf 'AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=' >"$corpus/StoredAudio/seed-bool"
printf 'AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==' >"$corpus/StoredAudio/seed-float"
/usr/bin/python3 - "$corpus/Bundle/seed.zip" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as bundle:
    bundle.writestr("manifest.json", '{"name": "garden", "scenes": ["scenes/Garden.yaml"]}')
    bundle.writestr("scenes/Garden.yaml", "- name: Garden\n")
    bundle.writestr("art/garden/", "")
PY

status=0
run() {
    local name=$1
    if build/fuzz/bin/fuzz-"$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/$name-" "$corpus/$name" >"$findings/$name.log" 2>&1; then
        echo "$name: $(grep -E '^Done [0-9]+ runs' "$findings/$name.log" | tail -1), $(ls "$corpus/$name" | wc -l) inputs kept"
    else
        echo "$name: FAILED, see $findings/$name.log"
        return 1
    fi
}
names=(Shelf VersionReply ParentsContent Experiments Checksums RichText StoredAudio Bundle)
for name in "${names[@]}"; do
    while (($(jobs -rp | wc -l) >= 4)); do wait -n || status=1; done
    run "$name" &
done
while (($(jobs -rp | wc -l) > 0)); do wait -n || status=1; done
exit $status
