# Sourced by the end-to-end scripts.
# wait_for SECONDS COMMAND...: runs the command until it succeeds, for at most SECONDS.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
