#!/usr/bin/env bash
# Installs what Pelumar needs to build, test and run on Debian 12, and only
# what is missing. Used by ./run.sh and ./test.sh; pass extra package names
# to install them too (e.g. the fuzzing compiler).
set -euo pipefail

# qt6-svg-dev draws the icon's PNG files at build time; qt6-translations-l10n
# holds Qt's own words in French; dpkg-dev and file let CPack compute the
# package's dependencies; appstream and groff-base check the metainfo and the
# manual pages; lintian checks the Debian package; shared-mime-info checks
# the type of the saved games.
paquets=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libsqlite3-dev
  fonts-comic-neue fonts-open-sans qt6-translations-l10n
  xdg-utils
  poppler-utils desktop-file-utils appstream groff-base shared-mime-info
  dpkg-dev file lintian
  clang-format
  "$@"
)

manquants=()
for p in "${paquets[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    manquants+=("$p")
  fi
done

if [ ${#manquants[@]} -eq 0 ]; then
  exit 0
fi

echo "Pelumar: installing ${manquants[*]}"
sudo_si_besoin=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_si_besoin=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another install running holds apt's lock: wait for it (up to 15 minutes)
# rather than fail.
verrou=(-o DPkg::Lock::Timeout=900)
"${sudo_si_besoin[@]}" apt-get "${verrou[@]}" update -qq
"${sudo_si_besoin[@]}" apt-get "${verrou[@]}" install -y --no-install-recommends "${manquants[@]}"
