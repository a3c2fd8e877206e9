#!/usr/bin/env bash
# Runs zenarch-server and `zenarch-sim load` on loopback and prints the room service's
# figures: the game's rate at 10,000 connections, the heavier rate's largest client count
# under a p99 of 20 ms, memory per idle connection, relayed messages per CPU second.
# Usage: bench/room_load.sh [BUILD_DIR] (an optimised build; default build/bench).
# Bounded: every run has a fixed length, each under a minute.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/bench}"
server_bin="$build/server/zenarch-server"
sim_bin="$build/tools/zenarch-sim"
[ -x "$server_bin" ] && [ -x "$sim_bin" ] || { echo "build $build first (Release)" >&2; exit 1; }
log="$(mktemp)"
trap 'rm -f "$log"' EXIT

# run_load ARGS...: a fresh server for each run, stopped with SIGTERM afterwards.
run_load() {
  "$server_bin" --port 0 2>"$log" &
  local pid=$!
  local port=""
  for _ in $(seq 100); do
    port=$(grep -o 'listening on 127.0.0.1:[0-9]*' "$log" | cut -d: -f2 || true)
    [ -n "$port" ] && break
    sleep 0.05
  done
  "$sim_bin" load --server "127.0.0.1:$port" --server-pid "$pid" "$@" | grep -v '^  error:' || true
  kill -TERM "$pid"
  wait "$pid" || true
}

echo "machine: $(nproc) cores"
echo
echo "== game rate: 2,500 rooms of 4, 1 call and 3 stream writes per client per second"
run_load --rooms 2500 --seconds 30 --threads 4 --spin
echo
echo "== heavier rate: 10 calls and 3 stream writes per client per second"
echo "   (200 messages per room per second counting each one sent and each one received)"
best=0
for rooms in 250 500 750 1000 1250; do
  out=$(run_load --rooms "$rooms" --seconds 15 --threads 4 --spin --calls-per-second 10)
  echo "$out" | grep -E '^(load|relay|server|errors)'
  p99=$(echo "$out" | sed -n 's/.*p99 \([0-9.]*\) ms.*/\1/p')
  errors=$(echo "$out" | sed -n 's/^errors: //p')
  if [ -n "$p99" ] && awk "BEGIN{exit !($p99 < 20)}" && [ "$errors" = "0" ]; then best=$((rooms * 4)); fi
done
echo "clients held with p99 below 20 ms: $best"
echo
echo "== memory per idle connection: 10,000 connections"
run_load --idle-connections 10000
