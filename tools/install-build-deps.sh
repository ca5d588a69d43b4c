#!/usr/bin/env bash
# Installs the Debian packages the build needs, when they are missing.
set -euo pipefail
# The build and its tests; the window (Qt 6 Widgets, its X11 platform plugin, the fonts it is laid out
# with); the window's smoke test in a virtual X server (xvfb, xauth, xwininfo, xwd, netpbm); PDF checks
# of the printed report (poppler-utils); the spreadsheet import's .xlsx reader (libzip for the archive,
# expat for its XML parts, both found through pkg-config; libexpat1-dev also holds the static libexpat.a
# the batch program is linked with); libacl for the file writer, which gives a replaced file's ACL to the
# new file (libacl1-dev, with the static libacl.a the batch program is linked with); the locale sources
# a test makes a locale with a decimal comma from (locales); libxcb, with which the window's program asks
# the X server before the toolkit starts (libxcb1-dev); the Unicode Character Database that the table of
# characters a message escapes is made from and checked against (unicode-data).
packages=(cmake ninja-build g++ make python3 libgtest-dev googletest libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins fonts-liberation2
  xvfb xauth x11-utils x11-apps netpbm poppler-utils pkgconf libzip-dev libexpat1-dev libacl1-dev locales libxcb1-dev
  unicode-data)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update
  $sudo_cmd apt-get install -y "${missing[@]}"
fi
