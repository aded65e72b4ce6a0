#!/usr/bin/env bash
# Builds daybook optimised, generates large inputs into a scratch folder
# (BENCH_DIR, build/bench-data by default) and times the real program on each
# as a whole process, against `cat FILE` in the same run; then a walk on
# square grids (bench/grid_walk.cpp) and a program that sums every number of
# mixed text, with numbers() and with a plain loop over the bytes
# (bench/numbers_sum.cpp), and the toolkit's searches, graphs and counters
# beside the plain ways (bench/pieces.cpp), the same way. RUNS runs an
# input (5 by default); SIZES=small skips the 10^7-line inputs, the grid of
# 10^4 x 10^4 cells and the maze of 3000 x 3000; MICRO=1 also runs the
# micro-benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-5}
data=${BENCH_DIR:-build/bench-data}

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
bin=build/bench
mkdir -p "$data"

if [[ ${SIZES:-all} == small ]]; then
  lines=(1000 1000000)
  sides=(1000 3000)
else
  lines=(1000 1000000 10000000)
  sides=(1000 3000 10000)
fi
inputs=()
plain_rows=()
for count in "${lines[@]}"; do
  for kind in pool pool-crlf distinct mixed rows mixed-rows; do inputs+=("$kind $count"); done
done
for count in 10000 100000 1000000 10000000; do inputs+=("long-row $count"); done

printf '%d cores; times are medians of %d runs on one core\n' "$(nproc --all)" "$runs"
printf '%-22s %9s %10s %9s %9s %9s %7s %8s\n' \
  input MB 'time ms' 'peak MB' 'MB/s' 'cat ms' 'x cat' 'x input'
for entry in "${inputs[@]}"; do
  read -r kind count <<<"$entry"
  file=$data/$kind-$count
  [[ -s $file ]] || "$bin/bench/generate" "$kind" "$count" 1 "$file"
  day=1
  [[ $kind == rows || $kind == mixed-rows || $kind == long-row ]] && day=2
  work=$data/work-$kind-$count
  mkdir -p "$work/input"
  ln -sfn "$(realpath "$file")" "$work/input/0$day"
  row=$("$bin/bench/measure" "$runs" "$(realpath "$bin/daybook")" "$work" "$day" \
    "$(realpath "$file")" "$kind $count")
  echo "$row"
  [[ $kind == rows ]] || continue
  # A day written the plain way, on the same rows, beside day 2's reader:
  # with the lazy forms that tools/new-day teaches, and with the lists.
  day2_ms=$(awk '{ print $4 }' <<<"$row")
  for form in lazy lists; do
    plain=$("$bin/bench/measure" "$runs" "$(realpath "$bin/bench/plain_day_$form")" \
      "$work" 2 "$(realpath "$file")" "plain-$form $count")
    echo "$plain"
    plain_rows+=("$(awk -v d="$day2_ms" -v b="$(stat -c %s "$file")" '{
      printf "%-22s %7.2f x day 2 in time, peak %.2f x the file (%.2f less 16 MiB)\n",
        $1 " " $2, $4 / d, $5 * 1048576 / b, ($5 - 16) * 1048576 / b }' <<<"$plain")")
  done
done
# A walk on a square grid of each side, which keeps the cells it has stood
# on in a grid of bool ("walk-bools"), and on the smaller grids also in a
# hash_set ("walk-hash-set") and a std::unordered_set ("walk-std-set"): on
# the largest, the sets of its 5 * 10^7 cells would take gigabytes.
set_rows=()
for side in "${sides[@]}"; do
  file=$data/grid-$side
  [[ -s $file ]] || "$bin/bench/generate" grid "$side" 1 "$file"
  work=$data/work-grid-$side
  mkdir -p "$work/input"
  ln -sfn "$(realpath "$file")" "$work/input/grid"
  forms=(bools)
  ((side <= 3000)) && forms+=(hash-set std-set)
  declare -A walk_ms=()
  for form in "${forms[@]}"; do
    program=grid_walk_grid
    [[ $form == hash-set ]] && program=grid_walk_hash_set
    [[ $form == std-set ]] && program=grid_walk_unordered_set
    row=$("$bin/bench/measure" "$runs" "$(realpath "$bin/bench/$program")" \
      "$work" 0 "$(realpath "$file")" "walk-$form $side")
    echo "$row"
    walk_ms[$form]=$(awk '{ print $4 }' <<<"$row")
  done
  if [[ -n ${walk_ms[std-set]:-} ]]; then
    set_rows+=("$(awk -v s="$side" -v h="${walk_ms[hash-set]}" -v u="${walk_ms[std-set]}" \
      -v b="${walk_ms[bools]}" 'BEGIN {
      printf "walk %-17s std::unordered_set %.2f x hash_set in time; hash_set %.2f x the grid of bool\n",
        s, u / h, h / b }')")
  fi
  unset walk_ms
done

# Every number of mixed text summed, with numbers() and with a plain loop
# over the bytes, on the same file.
numbers_rows=()
for count in "${lines[@]}"; do
  file=$data/mixed-text-$count
  [[ -s $file ]] || "$bin/bench/generate" mixed-text "$count" 1 "$file"
  work=$data/work-mixed-text-$count
  mkdir -p "$work/input"
  ln -sfn "$(realpath "$file")" "$work/input/01"
  times=()
  for form in view plain; do
    row=$("$bin/bench/measure" "$runs" "$(realpath "$bin/bench/numbers_sum_$form")" \
      "$work" 1 "$(realpath "$file")" "numbers-$form $count")
    echo "$row"
    times+=("$(awk '{ print $4 }' <<<"$row")")
  done
  numbers_rows+=("$(awk -v v="${times[0]}" -v p="${times[1]}" -v c="$count" 'BEGIN {
    printf "%-22s %7.2f x the plain loop in time\n", "numbers-view " c, v / p }')")
done
# The searches, graphs and counters of the toolkit, each beside the plain
# way with the standard library (bench/piece_forms.hpp), as programs timed
# whole: on mazes of each side, the cheapest path over the poses of the
# cells (a step costs 1, a turn 1000) and the fewest steps over the cells,
# with distances in a vector and in a hash table, against a
# std::priority_queue or std::queue with a std::vector or a
# std::unordered_map (the tables only on the side of 1000: on the larger
# they would take gigabytes); the triangles of links and their largest
# clique; the counts of every number of day 1's files of 10^6 lines, in a
# counter, a std::unordered_map ("umap") and a std::map.
piece_rows=()
piece() {  # LABEL PROGRAM INPUT FILE: prints the row, keeps its time
  local row
  mkdir -p "$data/work-pieces/input"
  ln -sfn "$(realpath "$4")" "$data/work-pieces/input/$3"
  row=$("$bin/bench/measure" "$runs" "$(realpath "$bin/bench/pieces_$2")" \
    "$data/work-pieces" 0 "$(realpath "$4")" "$1")
  echo "$row"
  piece_ms[$1]=$(awk '{ print $4 }' <<<"$row")
}
beside() {  # LABEL OTHER: the time of OTHER over that of LABEL
  piece_rows+=("$(awk -v a="${piece_ms[$1]}" -v b="${piece_ms[$2]}" -v l="$1" -v o="$2" \
    'BEGIN { printf "%-22s %-26s %6.2f x its time\n", l, o, b / a }')")
}
declare -A piece_ms=()
maze_sides=(1000)
[[ ${SIZES:-all} == small ]] || maze_sides+=(3000)
for side in "${maze_sides[@]}"; do
  file=$data/maze-$side
  [[ -s $file ]] || "$bin/bench/generate" maze "$side" 1 "$file"
  forms=(dense vector)
  ((side <= 1000)) && forms+=(hashed map)
  for search in cheapest steps; do
    for form in "${forms[@]}"; do
      piece "$search-$form $side" "${search}_$form" maze "$file"
    done
    beside "$search-dense $side" "$search-vector $side"
    if ((side <= 1000)); then
      beside "$search-hashed $side" "$search-map $side"
      beside "$search-dense $side" "$search-hashed $side"
    fi
  done
done
for count in 100000 1000000; do
  file=$data/links-$count
  [[ -s $file ]] || "$bin/bench/generate" links "$count" 1 "$file"
  piece "triangles-graph $count" triangles_graph links "$file"
  piece "triangles-std $count" triangles_std links "$file"
  beside "triangles-graph $count" "triangles-std $count"
done
# The largest clique, the least by name, of 40,000 links among 5,000 nodes,
# and among 80,000 (most nodes with a link or two): there the plain search
# from every node at once took 41 s, a pair of nodes at a time, and is left
# out.
for kind in links sparse-links; do
  file=$data/$kind-40000
  [[ -s $file ]] || "$bin/bench/generate" "$kind" 40000 1 "$file"
  piece "clique-graph $kind" clique_graph links "$file"
  if [[ $kind == links ]]; then
    piece "clique-std $kind" clique_std links "$file"
    beside "clique-graph $kind" "clique-std $kind"
  fi
done
for kind in pool distinct; do
  file=$data/$kind-1000000
  piece "counter $kind" counter numbers "$file"
  piece "counter-umap $kind" counter_unordered_map numbers "$file"
  piece "counter-map $kind" counter_map numbers "$file"
  beside "counter $kind" "counter-umap $kind"
  beside "counter $kind" "counter-map $kind"
done

# Start-up alone: a day number that runs nothing.
mkdir -p "$data/work-none"
"$bin/bench/measure" "$runs" "$(realpath "$bin/daybook")" "$data/work-none" 26 \
  "$(realpath "$bin/bench/measure")" "no day (start-up)"

printf '\nA plain day beside day 2 on the same rows, in this run:\n'
printf '%s\n' "${plain_rows[@]}"
printf '\nThe sets of a walk beside each other, in this run:\n'
printf '%s\n' "${set_rows[@]}"
printf '\nnumbers() beside a plain loop over the bytes, in this run:\n'
printf '%s\n' "${numbers_rows[@]}"
printf '\nThe searches, graphs and counters beside the plain ways, in this run:\n'
printf '%s\n' "${piece_rows[@]}"

if [[ ${MICRO:-0} == 1 ]]; then
  "$bin/bench/micro"
fi
