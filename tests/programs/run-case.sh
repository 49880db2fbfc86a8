#!/usr/bin/env bash
# Runs one end-to-end case against the built interpreter and compares its
# exit status, standard output and standard error byte for byte. A case with
# NAME.limit runs under the address-space limit that its first line that is
# no comment gives (ulimit -v, in KiB); the sanitizer build cannot start
# under such a limit, so there the case is skipped (status 77). A case with
# NAME.fsize runs under the file-size limit its first line that is no
# comment gives (ulimit -f, in blocks of 512 bytes). A case with NAME.stdout
# writes its standard output to the path that the first line of that file
# that is no comment names (such as /dev/full), in place of the capture that
# NAME.out is compared with.
set -u
zorv=$1
name=$2
# A line @PORT@ in NAME.args stands for a port that no TCP or UDP socket of
# this host holds now, picked below the ephemeral range, for cases that
# listen on the loopback address.
freeport() {
  local port tries
  for tries in $(seq 100); do
    port=$((20000 + RANDOM % 12000))
    grep -qs "$(printf ':%04X ' "$port")" /proc/net/tcp /proc/net/tcp6 /proc/net/udp /proc/net/udp6 || break
  done
  echo "$port"
}
args=()
if [ -f "$name.args" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    [ "$line" = @PORT@ ] && line=$(freeport)
    args+=("$line")
  done < "$name.args"
else
  args=("$name.zv")
fi
# NAME.env: variables set for the run, one NAME=value a line.
vars=()
if [ -f "$name.env" ]; then
  while IFS= read -r line || [ -n "$line" ]; do vars+=("$line"); done < "$name.env"
fi
# NAME.in: the case's standard input (none by default).
input=/dev/null
[ -f "$name.in" ] && input="$name.in"
limit=
if [ -f "$name.limit" ]; then
  limit=$(grep -v '^#' "$name.limit" | head -n 1)
  if [ -n "${ZORV_SANITIZED:-}" ]; then
    echo "skipped: the sanitizer build cannot start under ulimit -v $limit"
    exit 77
  fi
fi
fsize=
[ -f "$name.fsize" ] && fsize=$(grep -v '^#' "$name.fsize" | head -n 1)
# NAME.setup: a script run in a new temporary folder of the case's own,
# removed when the case ends; the run finds the folder in ZORV_CASE_DIR, and
# every NAME=value line the script prints is added to the run's variables.
casedir=
if [ -f "$name.setup" ]; then
  casedir=$(mktemp -d)
  trap 'rm -rf "$casedir"' EXIT
  script=$(realpath "$name.setup")
  setup=$(cd "$casedir" && bash "$script") || { echo "setup failed"; exit 1; }
  vars+=("ZORV_CASE_DIR=$casedir")
  while IFS= read -r line; do [ -n "$line" ] && vars+=("$line"); done <<< "$setup"
fi
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"; [ -z "$casedir" ] || rm -rf "$casedir"' EXIT
sink=$out
[ -f "$name.stdout" ] && sink=$(grep -v '^#' "$name.stdout" | head -n 1)
(
  if [ -n "$limit" ]; then ulimit -v "$limit" || exit 125; fi
  if [ -n "$fsize" ]; then ulimit -f "$fsize" || exit 125; fi
  exec timeout 60 env "${vars[@]}" "$zorv" "${args[@]}" > "$sink" 2> "$err" < "$input"
)
status=$?
want=$(cat "$name.status")
fail=0
if [ "$status" != "$want" ]; then echo "exit status $status, expected $want"; fail=1; fi
for stream in out err; do
  expected=/dev/null
  [ -f "$name.$stream" ] && expected="$name.$stream"
  actual=$out; [ $stream = err ] && actual=$err
  if ! cmp -s "$actual" "$expected"; then
    echo "std$stream differs:"; diff <(od -c "$expected") <(od -c "$actual") | head -40; fail=1
  fi
done
exit $fail
