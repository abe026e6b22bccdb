#!/usr/bin/env bash
# The checked-in clips and icons are what tools/make_assets.py makes, byte for byte:
# assets_regenerate.sh SOURCE_DIR SCRATCH_DIR.
set -euo pipefail
source_dir=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
python3 "$source_dir/tools/make_assets.py" --out "$scratch" >"$scratch/made.txt"
status=0
while read -r made; do
  file=${made%%:*}
  cmp -s "$scratch/$file" "$source_dir/$file" || { echo "FAIL: $file differs from what make_assets.py makes" >&2; status=1; }
done <"$scratch/made.txt"
# And nothing checked in beside them is left over from an older generator.
for folder in res/sounds res/icons data/icons; do
  for file in "$source_dir/$folder"/*; do
    [[ -e $scratch/$folder/${file##*/} ]] || { echo "FAIL: $folder/${file##*/} is not made by make_assets.py" >&2; status=1; }
  done
done
((status == 0)) && echo "assets: $(wc -l <"$scratch/made.txt") files as make_assets.py makes them"
exit $status
