#!/usr/bin/env bash
# Whole-program probe: runs the program and a bare Qt window (one empty
# QWidget shown, bench/bare_window.cpp) under the same Xvfb in one run and
# prints, side by side:
#   - time from start to the first window mapped (median of RUNS starts),
#   - peak RSS (VmHWM just before quitting),
#   - private memory: the dirty pages of USS (Private_Dirty in smaps_rollup:
#     the heap, stacks, written data), which no other process shares and
#     which only the program's end gives back; and USS whole, beside it. The
#     target is stated on the dirty part: USS also counts the clean pages of
#     libraries and files that nothing else has mapped at that moment, and
#     PSS a share of those that others have, so both move with whatever
#     else runs on the machine; a clean page is dropped and read again
#     under pressure, and on a desktop it is shared with every Qt program;
#   - over IDLE seconds each: CPU seconds and wakeups (voluntary context
#     switches summed over all threads), with the clock display off and, after
#     a click on its check box Проверка2, on.
# A third column, the bare window with one line of text, shows what starting
# the font system costs, which any window with text pays; a fourth, the bare
# form (a label, a line edit and a push button), is the yardstick of start-up
# time and private memory: the least a window with controls can cost. The
# starts are interleaved, one of each a round, so that a machine busy with
# other work slows all alike; each figure is the median of its rounds.
# Usage: bench/probe.sh            (RUNS=21 IDLE=10 SETTLE=12 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${RUNS:-21}
IDLE=${IDLE:-10}
# Rest before each idle period of the program: its text caret blinks, and it
# counts down to stopping the blinking, for 10 s after the last input.
SETTLE=${SETTLE:-12}

scripts/deps.sh bench
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DZORKUN_TESTS=OFF -DZORKUN_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)" --target zorkun zorkun_bare_window zorkun_first_map >/dev/null

# A file just written keeps dirty pages in the page cache until written
# back, and a process mapping it counts them as its own Private_Dirty.
sync

ours=build/bench/start/zorkun
bare=build/bench/bench/zorkun_bare_window
first_map=build/bench/bench/zorkun_first_map

tmp=$(mktemp -d)
running=()
cleanup() {
  for pid in "${running[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_xvfb
  [ -n "${KEEP:-}" ] && echo "kept $tmp" >&2 || rm -rf "$tmp"
}
trap cleanup EXIT

# The program's log goes to a folder of the probe's own.
export XDG_DATA_HOME=$tmp/data XDG_RUNTIME_DIR=$tmp/run XDG_CONFIG_HOME=$tmp/config
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# A display number of Xvfb's own choosing, so a second probe or a test run
# beside this one does not collide.
source scripts/xvfb.sh
XVFB_LOG=$tmp/xvfb.log start_xvfb 1280x1024x24

# Starts a program under the map timer; sets $pid, $ms and $helper.
launch() {
  exec {out}< <(exec "$first_map" "$@")
  helper=$!
  read -r -u "$out" pid ms || { echo "probe: $1 mapped no window" >&2; exit 1; }
  exec {out}<&-
  running+=("$pid")
}
quit() {
  kill "$pid"
  wait "$helper" 2>/dev/null || true
  running=()
}

# CPU ticks (user + system, all threads) and voluntary context switches summed
# over the threads alive now.
snapshot() {
  local stat ticks switches=0 n
  stat=$(<"/proc/$pid/stat")
  stat=${stat##*) }
  read -r -a fields <<<"$stat"
  ticks=$((fields[11] + fields[12]))
  for task in /proc/"$pid"/task/*/status; do
    n=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task" 2>/dev/null || echo 0)
    switches=$((switches + ${n:-0}))
  done
  echo "$ticks $switches"
}
# Idle for $IDLE seconds after $1 seconds of rest; prints "CPU-seconds
# wakeups".
idle() {
  local before after
  sleep "$1"
  before=$(snapshot)
  sleep "$IDLE"
  after=$(snapshot)
  read -r t0 s0 <<<"$before"
  read -r t1 s1 <<<"$after"
  awk -v t="$((t1 - t0))" -v hz="$(getconf CLK_TCK)" -v s="$((s1 - s0))" \
    'BEGIN {printf "%.2f %d\n", t / hz, s}'
}
peak_rss_mb() {
  awk '/^VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status"
}
# The private memory, MB: "DIRTY USS".
private_mb() {
  awk '/^Private_Dirty:/ {d = $2} /^Private_(Clean|Dirty):/ {u += $2}
       END {printf "%.2f %.2f\n", d / 1024, u / 1024}' "/proc/$pid/smaps_rollup"
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# Clicks Проверка2: the window's client area is its lowest 218 px (3270
# twips), below the menu bar, and the check box lies at (20, 184), 13 × 15 px.
click_clock_box() {
  local id x y h
  id=$(xdotool search --onlyvisible --pid "$pid" | head -n1)
  eval "$(xdotool getwindowgeometry --shell "$id")"
  x=$((X + 20 + 6))
  y=$((Y + HEIGHT - 218 + 184 + 7))
  xdotool mousemove "$x" "$y" click 1
  xdotool mousemove 1000 900 # away, so no hover repaint counts
}

# Warm-up: font caches and the like, not counted.
for prog in "$bare" "$ours"; do launch "$prog"; sleep 0.5; quit; done

bare_ms=() label_ms=() form_ms=() ours_ms=() label_rss=() form_rss=() ours_rss_runs=()
form_dirty=() form_uss=() ours_dirty=() ours_uss=()
for _ in $(seq "$RUNS"); do
  launch "$bare"; bare_ms+=("$ms"); sleep 0.2; quit
  launch "$bare" --label; label_ms+=("$ms"); sleep 0.2; label_rss+=("$(peak_rss_mb)"); quit
  launch "$bare" --form; form_ms+=("$ms"); sleep 0.2; form_rss+=("$(peak_rss_mb)")
  read -r dirty uss < <(private_mb); form_dirty+=("$dirty"); form_uss+=("$uss"); quit
  launch "$ours"; ours_ms+=("$ms"); sleep 0.2; ours_rss_runs+=("$(peak_rss_mb)")
  read -r dirty uss < <(private_mb); ours_dirty+=("$dirty"); ours_uss+=("$uss"); quit
done
bare_start=$(printf '%s\n' "${bare_ms[@]}" | median)
label_start=$(printf '%s\n' "${label_ms[@]}" | median)
label_peak=$(printf '%s\n' "${label_rss[@]}" | median)
form_start=$(printf '%s\n' "${form_ms[@]}" | median)
form_peak=$(printf '%s\n' "${form_rss[@]}" | median)
ours_start=$(printf '%s\n' "${ours_ms[@]}" | median)
ours_peak=$(printf '%s\n' "${ours_rss_runs[@]}" | median)
form_private=$(printf '%s\n' "${form_dirty[@]}" | median)
ours_private=$(printf '%s\n' "${ours_dirty[@]}" | median)
form_whole_uss=$(printf '%s\n' "${form_uss[@]}" | median)
ours_whole_uss=$(printf '%s\n' "${ours_uss[@]}" | median)

launch "$bare"
read -r bare_cpu_off bare_wake_off < <(idle "$SETTLE")
read -r bare_cpu_on bare_wake_on < <(idle 2) # no clock: the same idle again
bare_rss=$(peak_rss_mb)
quit

launch "$ours"
read -r ours_cpu_off ours_wake_off < <(idle "$SETTLE")
click_clock_box
read -r ours_cpu_on ours_wake_on < <(idle "$SETTLE") # the click was input too
ours_rss=$(peak_rss_mb)
quit

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", b / a}'; }
row() { printf '%-38s %12s %12s %12s   %s\n' "$@"; }
echo "Probe on $(nproc) cores, $(awk -F': ' '/model name/ {print $2; exit}' /proc/cpuinfo), Xvfb $DISPLAY"
row "" "bare window" "zorkun" "bare+label" "zorkun / bare (target)"
row "start to first window mapped, ms" "$bare_start" "$ours_start" "$label_start" \
  "$(ratio "$bare_start" "$ours_start") (<= 1.2); / bare+label $(ratio "$label_start" "$ours_start")"
row "peak RSS, MB" "$bare_rss" "$ours_rss" "$label_peak" \
  "$(ratio "$bare_rss" "$ours_rss") (<= 1.2); / bare+label $(ratio "$label_peak" "$ours_rss")"
row "" "bare form" "zorkun" "" "zorkun / bare form (target)"
row "start, ms (median of $RUNS rounds)" "$form_start" "$ours_start" "" "$(ratio "$form_start" "$ours_start") (<= 1.05)"
row "peak RSS at start, MB (median)" "$form_peak" "$ours_peak" "" "$(ratio "$form_peak" "$ours_peak")"
row "private (USS dirty) at start, MB" "$form_private" "$ours_private" "" "$(ratio "$form_private" "$ours_private") (<= 1.05)"
row "USS at start, MB (median)" "$form_whole_uss" "$ours_whole_uss" "" "$(ratio "$form_whole_uss" "$ours_whole_uss")"
row "idle ${IDLE} s, clock off: CPU s" "$bare_cpu_off" "$ours_cpu_off" ""
row "idle ${IDLE} s, clock off: wakeups" "$bare_wake_off" "$ours_wake_off" "" \
  "+$((ours_wake_off - bare_wake_off)) (<= +0)"
row "idle ${IDLE} s, clock on: CPU s" "$bare_cpu_on" "$ours_cpu_on" ""
row "idle ${IDLE} s, clock on: wakeups" "$bare_wake_on" "$ours_wake_on" "" \
  "+$((ours_wake_on - bare_wake_on)) (<= +${IDLE}, one a second)"
echo "start-up runs, ms: bare       ${bare_ms[*]}"
echo "                   zorkun     ${ours_ms[*]}"
echo "                   bare+label ${label_ms[*]}"
echo "                   bare form  ${form_ms[*]}"
