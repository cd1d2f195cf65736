#!/bin/sh
# Places the numbers of every scene again on the pictures the build paints, and writes what
# they measure into docs/difficulty.md. Run after the pictures change (a theme, a seed, a
# picture size); the same pictures give the same scenes, byte for byte.
#   tools/sceneplace/place-all.sh [BUILD_DIR]      (default build/default)
# Scenes with fixed tints (art.suitTints, the tabled scene of episode 5) are only measured.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/default}
episodes="2 4 5 6 7 8 9"
movies=""
for e in $episodes; do movies="$movies zorvik_movie_$e"; done

# The pictures (the movies paint them) and the placer.
cmake --build "$build" --target sceneplace $movies
for e in $episodes; do
  "$build/tools/sceneplace/sceneplace" "$root/content/ep$e/episode.json" "$build/content/ep$e/pictures"
done
# The movies again with the new scenes, and their measures.
cmake --build "$build" --target zorvik-difficulty
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$build/bin/zorvik-difficulty" "$out" > "$out/numbers.txt"
cp "$out/difficulty.md" "$root/docs/difficulty.md"
echo "docs/difficulty.md written; every number's measures: run $build/bin/zorvik-difficulty OUTDIR"
