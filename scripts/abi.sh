#!/usr/bin/env bash
# The public ABI of the shared libraries, recorded in abi/ (xz-compressed abidw output of each
# library, its public headers deciding which types are public, abi/public.suppr which symbols).
#   abi.sh record BUILD_DIR   writes the record from the shared libraries of BUILD_DIR (a build
#                             with -DBUILD_SHARED_LIBS=ON): do it on purpose, when the ABI is
#                             meant to change
#   abi.sh check BUILD_DIR    compares them with the record (abidiff); exits 1 with the report
#                             when any differs
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
action=${1:?record or check}
build=$(cd "${2:?build folder}" && pwd)
status=0
for layer in platform utils components dialogs qtwidgets; do
  lib="$build/$layer/libdecorlabel_$layer.so"
  record="$root/abi/libdecorlabel_$layer.abi.xz"
  headers=(--headers-dir "$root/$layer/include" --headers-dir "$build/$layer/include")
  common=(--suppressions "$root/abi/public.suppr" --drop-private-types)
  case $action in
    record)
      abidw "${common[@]}" "${headers[@]}" --no-corpus-path --no-show-locs --no-comp-dir-path \
        --type-id-style hash "$lib" | xz -9 >"$record"
      ;;
    check)
      recorded=$(mktemp)
      xz -dc "$record" >"$recorded"
      if ! report=$(abidiff "${common[@]}" --hd2 "$root/$layer/include" --hd2 "$build/$layer/include" \
          "$recorded" "$lib"); then
        echo "The ABI of libdecorlabel_$layer.so differs from abi/libdecorlabel_$layer.abi.xz:"
        echo "$report" | head -60
        status=1
      fi
      rm -f "$recorded"
      ;;
    *) echo "abi.sh: record or check, not '$action'"; exit 2 ;;
  esac
done
[ "$status" -eq 0 ] || echo "If the change is meant, record it: bash scripts/abi.sh record $build"
exit "$status"
