# shellcheck shell=bash
# Sourced by the journeys in which several devices play on one real clankfray-server. Set `build` first, and `shots`
# (a folder) to play in a window and keep screenshots there, at `size` (1920x1080 unless set). It makes `work`, or
# takes the folder that JOURNEY_WORK names and keeps it, and stops at the end whatever it started.
# `start_server` starts the server; `port` is then its port.

profiles=$(dirname "${BASH_SOURCE[0]}")/../fixtures/profiles
shots=${shots:-}
size=${size:-1920x1080}
work=${JOURNEY_WORK:-$(mktemp -d)}
mkdir -p "$work"
server=
pids=()

stop_all() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [[ -n $server ]]; then
    kill "$server"
    wait "$server" || true
  fi
  [[ -n ${JOURNEY_WORK:-} ]] || rm -rf "$work"
}
trap stop_all EXIT

# fail MESSAGE [DEVICE]: the whole output of the device that failed, and the warnings and errors of the others.
fail() {
  local out device
  echo "FAILED: $1" >&2
  for out in "$work"/*.out; do
    [[ -e $out ]] || continue
    device=$(basename "$out" .out)
    if [[ $device == "${2:-}" ]]; then
      echo "--- $device" >&2
      cat "$out" >&2
    else
      echo "--- $device, last warnings" >&2
      grep -v ' info: ' "$out" | tail -30 >&2
    fi
  done
  exit 1
}

# await TEXT FILE [SECONDS]
await() {
  timeout "${3:-60}" bash -c 'until grep -qs "$0" "$1"; do sleep 0.05; done' "$1" "$2" || fail "no '$1' in $2"
}

start_server() {
  "$build/clankfray-server" serve --database "$work/db" --listen "127.0.0.1:0" >"$work/server.log" 2>&1 3>&- &
  server=$!
  await "Listening on" "$work/server.log"
  port=$(sed -n 's/.*Listening on .*:\([0-9]*\).*/\1/p' "$work/server.log")
}

window_flags() {
  [[ -z $shots ]] || echo "--window --size $size"
}

# play DEVICE [FLAG...], with the script on standard input.
play() {
  # shellcheck disable=SC2046
  "$build/clankfray-drive" --server "http://127.0.0.1:$port" --data-dir "$work/$1" $(window_flags) "${@:2}" \
    >"$work/$1.out" 2>&1 || fail "on the device '$1'" "$1"
}

# start DEVICE SCRIPT_FILE [FLAG...]: plays in real time in the background; `finish DEVICE` waits for it.
start() {
  # shellcheck disable=SC2046
  "$build/clankfray-drive" "$2" --real-time --server "http://127.0.0.1:$port" --data-dir "$work/$1" $(window_flags) \
    "${@:3}" >"$work/$1.out" 2>&1 &
  pids+=($!)
  eval "pid_$1=$!"
}
finish() {
  local pid
  eval "pid=\$pid_$1"
  wait "$pid" || fail "on the device '$1'" "$1"
}

# shot NAME: a driver's step that keeps a screenshot, a second after the pop-ups began to ease in; none without a window.
shot() {
  [[ -z $shots ]] || printf 'wait 1\nscreenshot %s\n' "$shots/$1-$size.png"
}

# verdict DEVICE [FIGHT]: what its vote panel said of that online fight, the last one if none is named.
verdict() {
  grep -o 'OnlineArena/votes/\(victory\|defeat\) ' "$work/$1.out" | sed -n "${2:-\$}p" | sed 's|.*/||; s/ //'
}

# agree DEVICE DEVICE [FIGHT]: the two saw one winner of that fight.
agree() {
  local one other
  one=$(verdict "$1" "${3:-}")
  other=$(verdict "$2" "${3:-}")
  echo "${1^^} saw ${one:-nothing}, ${2^^} saw ${other:-nothing}."
  [[ ($one == victory && $other == defeat) || ($one == defeat && $other == victory) ]] ||
    fail "${1^^} and ${2^^} disagree on the winner"
}
