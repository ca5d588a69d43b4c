#!/bin/sh
# Benchmark of the batch modes as the README recommends them on one machine: many data sets, eight
# processes at a time, either one process per data set (-i ... -asciihoff) or one -spoolhoff process per
# chunk of names. A temporary program folder gets the program, its "Zorvanelle Data" and COUNT data sets
# made from the start-up data set (each with its own wind capacity, 800 + N MW for data set N, and an
# electricity demand of 18 to 22 TWh/year); the folder is removed at the end. The script fails unless the
# COUNT data sets and their COUNT reports all differ, and unless both ways give each data set the same
# report.
#
#   bench/batch-processes.sh [BIN] [COUNT] [PROCESSES] [CHUNK]
#
# BIN is the folder of the built program (build/release/bin); COUNT 1000, PROCESSES 8 and CHUNK 50 by
# default. Prints wall, user and system time of each way and the machine's load before and after it:
# other work on the machine lengthens the wall times.
set -eu

bin=${1:-build/release/bin}
count=${2:-1000}
processes=${3:-8}
chunk=${4:-50}

bin=$(cd "$bin" && pwd)
[ -x "$bin/zorvanelle" ] || { echo "no program at $bin/zorvanelle" >&2; exit 1; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/zorvanelle-batch-XXXXXX")
trap 'rm -rf "$folder"' EXIT INT TERM

# The program and what ships next to it (the window's program too, where the build has one).
for file in "$bin"/zorvanelle*; do
  cp "$file" "$folder/"
done
cp -R "$bin/Zorvanelle Data" "$folder/"
mkdir -p "$folder/spool/results" "$folder/sets"

# COUNT data sets: the start-up data set with the value line after two keys changed. Its lines end with
# CR LF, which the patterns allow for and the new value lines keep; awk fails unless it changed both.
start="$bin/Zorvanelle Data/Data/Startdata.txt"
i=1
while [ "$i" -le "$count" ]; do
  awk -v wind=$((800 + i)) -v demand=$((18 + i % 5)) '
    { print }
    /^input_RES1_capacity=\r?$/ { getline; print wind "\r"; changed++; next }
    /^Input_el_demand_Twh=\r?$/ { getline; print demand "\r"; changed++; next }
    END { if (changed != 2) { print FILENAME ": the two keys were not found" > "/dev/stderr"; exit 1 } }
  ' "$start" >"$folder/sets/set$i.txt"
  i=$((i + 1))
done
# Different data sets: COUNT different files.
differ() {
  what=$1
  shift
  distinct=$(for file in "$@"; do grep -av "^RESULT: Data-set:" "$file" | cksum; done | sort -u | wc -l)
  [ "$distinct" -eq "$count" ] || { echo "only $distinct of $count $what differ" >&2; exit 1; }
}
differ "data sets" "$folder"/sets/set*.txt
cp "$folder"/sets/*.txt "$folder/spool/"

timed() {
  what=$1
  shift
  load=$(cut -d' ' -f1-3 /proc/loadavg)
  /usr/bin/time -f "%e %U %S" -o "$folder/time" "$@"
  read -r wall user sys <"$folder/time"
  printf '%-34s wall %6.2f s  user %6.2f s  sys %6.2f s  (load before %s, after %s)\n' "$what" "$wall" "$user" \
    "$sys" "$load" "$(cut -d' ' -f1-3 /proc/loadavg)"
}

cd "$folder/sets"
timed "$count data sets, one process each" sh -c \
  "ls set*.txt | xargs -P $processes -I{} ../zorvanelle -i {} -asciihoff {}.out"
made=$(ls "$folder"/sets/*.out | wc -l)
[ "$made" -eq "$count" ] || { echo "only $made of $count results written" >&2; exit 1; }

cd "$folder/spool"
timed "$count data sets, chunks of $chunk" sh -c \
  "ls set*.txt | xargs -P $processes -n $chunk sh -c '../zorvanelle -spoolhoff \$# \"\$@\" -ascii x' _"
made=$(ls "$folder"/spool/results/*.txt | wc -l)
[ "$made" -eq "$count" ] || { echo "only $made of $count results written" >&2; exit 1; }

# Each data set's report is its own (the line naming the data set left out), and both ways give the same.
differ "reports" "$folder"/sets/*.out
for out in "$folder"/sets/*.out; do
  name=$(basename "$out" .out)
  cmp -s "$out" "$folder/spool/results/$name.txt" || { echo "$name: the two ways differ" >&2; exit 1; }
done
echo "every data set's report is the same both ways"
