#!/usr/bin/env bash
# Installs the Debian packages that Quickspy needs, when any is missing:
# install-deps.sh play (build and run the game), install-deps.sh test (also every test tier) or
# install-deps.sh latency (also what bench/latency/run.sh builds its probe with).
set -euo pipefail

packages=(
  g++ cmake ninja-build dpkg-dev                   # the build, and Debian's hardening flags for it
  qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins  # Qt: widgets, X11/offscreen, audio output
  qt6-wayland                                      # Qt's Wayland platform plugin
  fonts-liberation                                 # the metric twins of Arial and Courier New
  qt6-l10n-tools qt6-translations-l10n             # the catalogues' lrelease, and Qt's own catalogues
)
# Printing: Qt's print support comes with qt6-base-dev; the CUPS client library tells whether
# the print server took a job.
packages+=(libcups2-dev)
# The display check's handshake with the X server before Qt starts, and the XInput events a press
# on the game view is taken from.
packages+=(libxcb1-dev libxcb-xinput-dev)
# The player's record: Qt SQL's SQLite driver, a plugin the game loads when it runs, and the
# statistics window's charts (Debian's Charts config asks for the OpenGL one).
packages+=(libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev)
if [[ ${1:-test} == test || $1 == latency ]]; then
  packages+=(
    libgtest-dev libgmock-dev libbenchmark-dev     # tests and benchmarks
    clang libclang-rt-14-dev                       # the clip reader's fuzzer
    pulseaudio pulseaudio-utils                    # a sound server and parec for the audio tests
    xvfb openbox xdotool x11-utils                 # the real game on an X server, driven as a player would
    weston                                         # and as a Wayland client, in weston nested on that server
    dbus-daemon at-spi2-core python3-pyatspi       # a private accessibility bus and a reader of its tree
  )
fi
if [[ ${1:-test} == test ]]; then
  packages+=(
    # the package tier: the launcher entry's and metadata's validators, the Debian package's
    # checks, the installed program's hardening check, the manual page's formatter, and the asset
    # generator (dpkg-dev, above, scans the package's dependencies)
    desktop-file-utils appstream lintian devscripts groff-base python3
  )
fi
if [[ ${1:-test} == test ]]; then
  # A private print server with a PDF queue, and pdftoppm and pdfinfo to read what it printed.
  packages+=(cups printer-driver-cups-pdf poppler-utils)
fi
if [[ ${1:-test} == latency ]]; then
  packages+=(gcc libx11-dev libxext-dev libxtst-dev libxdamage-dev)  # the latency probe: XTest, XDamage, MIT-SHM
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}"
sudo=()
((EUID == 0)) || sudo=(sudo)
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
