# A private accessibility bus for the end-to-end tests, sourced after x_session.sh:
#   start_a11y_bus      a dbus-daemon on a socket in $E2E_DIR and the accessibility registry on
#                       it; exports what makes a program started after it (start_game) publish
#                       its accessibility tree there. Both are stopped with the X session, by pid.
#   a11y_tree [PID]     prints the accessibility tree of the program PID (default $game_pid), one
#                       node a line: indent, role, name, description, states, key binding, each
#                       field after a tab; line feeds inside a text are written as \n.
#   wait_for_a11y SECONDS PATTERN   waits until a line of a11y_tree matches the extended regular
#                       expression PATTERN; sets a11y_lines to the last tree read.
#   watch_a11y_changes FILE   from now on writes the changes of names and descriptions that the
#                       program $game_pid announces to FILE, one a line: the change
#                       (accessible-name, accessible-description), the role, the new text.
# The tree is read by a11y_tree.py beside this file, through Debian's python3 (python3-pyatspi).

readonly a11y_python=/usr/bin/python3
readonly a11y_dir=$(dirname "${BASH_SOURCE[0]}")

# The name $1 has an owner on the private bus.
a11y_name_owned() {
  dbus-send --bus="$DBUS_SESSION_BUS_ADDRESS" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:"$1" 2>/dev/null | grep -q 'boolean true'
}

# The bus serves as the session bus too, so that nothing starts a bus of its own on demand.
# It starts no services: the registry is started here, by pid.
start_a11y_bus() {
  local config=$E2E_DIR/a11y-bus.conf address_file=$E2E_DIR/a11y-bus.address
  rm -f "$address_file" "$E2E_DIR/a11y-bus" "$E2E_DIR/a11y-reader.log"
  cat >"$config" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$E2E_DIR/a11y-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$config" --nofork --nopidfile --print-address=3 \
    3>"$address_file" 2>"$E2E_DIR/a11y-bus.log" &
  e2e_pids+=($!)
  wait_until 10 test -s "$address_file" || fail "the accessibility bus did not start: $(cat "$E2E_DIR/a11y-bus.log")"
  # The bus's address goes to the programs through its accessibility service, never through
  # AT_SPI_BUS_ADDRESS: Qt, given that, connects before it listens and publishes nothing.
  export DBUS_SESSION_BUS_ADDRESS
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$address_file")
  unset AT_SPI_BUS_ADDRESS
  "$a11y_python" "$a11y_dir/a11y_bus.py" "$DBUS_SESSION_BUS_ADDRESS" >"$E2E_DIR/a11y-service.log" 2>&1 &
  e2e_pids+=($!)
  wait_until 10 a11y_name_owned org.a11y.Bus || fail "the accessibility service did not start: $(cat "$E2E_DIR/a11y-service.log")"
  # Qt publishes its tree only when asked to, and then even with no screen reader announced.
  export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  /usr/libexec/at-spi2-registryd >"$E2E_DIR/a11y-registry.log" 2>&1 &
  e2e_pids+=($!)
  wait_until 10 a11y_name_owned org.a11y.atspi.Registry || fail "the accessibility registry did not start: $(cat "$E2E_DIR/a11y-registry.log")"
}

a11y_tree() { "$a11y_python" "$a11y_dir/a11y_tree.py" "${1:-$game_pid}"; }

wait_for_a11y() {
  local seconds=$1 pattern=$2
  a11y_matches() { a11y_lines=$(a11y_tree 2>>"$E2E_DIR/a11y-reader.log") && grep -qE -- "$pattern" <<<"$a11y_lines"; }
  wait_until "$seconds" a11y_matches
}

watch_a11y_changes() {
  local file=$1
  : >"$file"
  "$a11y_python" "$a11y_dir/a11y_tree.py" --changes "$game_pid" >"$file" 2>"$file.log" &
  e2e_pids+=($!)
  wait_until 10 grep -q listening "$file.log" || fail "the change watcher did not start: $(cat "$file.log")"
}
