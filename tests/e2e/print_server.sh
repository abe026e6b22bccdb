# A private print server for tests, sourced by their scripts: a CUPS daemon with a server root,
# spool and socket of its own inside a fresh temporary folder, and one PDF queue ("quickspy-pdf",
# the default) whose finished files land in $print_out. The daemon sees that folder as /etc/cups
# through a mount namespace of its own, since the PDF backend reads its settings only from there;
# the machine's own /etc/cups and any system daemon are never touched. Clients reach it through
# CUPS_SERVER. stop_print_server stops it by its process id; nothing is left running. Where no
# mount namespace can be made (a user without the right to), the test is skipped (exit 77).

print_queue=quickspy-pdf
print_pid=

# Answers whether a CUPS daemon answers on the socket $1.
print_server_answers() { CUPS_SERVER=$1 lpstat -r 2>/dev/null | grep -q 'is running'; }

# start_print_server: sets print_root, print_out, print_log and exports CUPS_SERVER.
start_print_server() {
  if ! unshare --mount true 2>/dev/null; then
    echo "SKIP: the print server needs a mount namespace of its own, and unshare --mount fails here"
    exit 77
  fi
  print_root=$(mktemp -d "${TMPDIR:-/tmp}/quickspy-cups.XXXXXX")
  # The filters run as the daemon's unprivileged user and must reach the spool.
  chmod 755 "$print_root"
  local etc=$print_root/etc socket=$print_root/cups.sock
  print_out=$print_root/out
  print_log=$print_root/log/error_log
  mkdir -p "$etc/ppd" "$print_root"/{spool/tmp,cache,state,log,pdf-spool} "$print_out"
  chmod 1777 "$print_out" "$print_root/pdf-spool"
  cat >"$etc/cups-files.conf" <<CONF
ServerRoot $etc
RequestRoot $print_root/spool
TempDir $print_root/spool/tmp
CacheDir $print_root/cache
StateDir $print_root/state
ErrorLog $print_root/log/error_log
AccessLog $print_root/log/access_log
PageLog $print_root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
FileDevice No
Sandboxing Relaxed
CONF
  cat >"$etc/cupsd.conf" <<CONF
Listen $socket
LogLevel debug
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$etc/cups-pdf.conf" <<CONF
Out $print_out
AnonDirName $print_out
Spool $print_root/pdf-spool
Log $print_root/log
LogType 7
UserUMask 0022
CONF
  # exec keeps the process id: the one started here is the daemon itself.
  unshare --mount --propagation private sh -c \
    'mount --bind "$1" /etc/cups && exec cupsd -f -c "$1/cupsd.conf" -s "$1/cups-files.conf"' \
    sh "$etc" >"$print_root/log/cupsd.out" 2>&1 &
  print_pid=$!
  export CUPS_SERVER=$socket
  local k
  for ((k = 0; k < 100; k++)); do
    print_server_answers "$socket" && break
    kill -0 "$print_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! print_server_answers "$socket"; then
    echo "the print server did not start: $(cat "$print_root/log/cupsd.out" "$print_log" 2>/dev/null | tail -n 20)" >&2
    return 1
  fi
  lpadmin -p "$print_queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null &&
    lpadmin -d "$print_queue" || { echo "the PDF queue could not be set up: $(tail -n 20 "$print_log")" >&2; return 1; }
}

stop_print_server() {
  if [[ -n $print_pid ]]; then
    kill "$print_pid" 2>/dev/null || true
    kill -CONT "$print_pid" 2>/dev/null || true  # a stopped daemon takes the signal once it goes on
    wait "$print_pid" 2>/dev/null || true
    print_pid=
  fi
  [[ -n ${print_root:-} && -d $print_root ]] && rm -rf "$print_root"
  unset CUPS_SERVER
}

# Waits up to $1 seconds for $2 finished PDF files; sets print_files.
wait_for_printed() {
  local seconds=$1 count=$2 k
  for ((k = 0; k < seconds * 10; k++)); do
    mapfile -t print_files < <(find "$print_out" -name '*.pdf' -size +0 2>/dev/null | sort)
    ((${#print_files[@]} >= count)) && [[ -z $(CUPS_SERVER=$CUPS_SERVER lpstat -o 2>/dev/null) ]] && return 0
    sleep 0.1
  done
  return 1
}
