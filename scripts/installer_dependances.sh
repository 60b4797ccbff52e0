#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Équipe Pelumar
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Pelumar needs to build, test and run on Debian 12, and only
# what is missing. Used by ./run.sh and ./test.sh; pass extra package names
# to install them too (e.g. the fuzzing compiler).
#
# What the build and its tests need is the Build-Depends of debian/control,
# installed by `apt-get build-dep`; below are only the developer's tools that
# the Debian package's own build does not use.
set -euo pipefail
sources="$(cd "$(dirname "$0")/.." && pwd)"

# Google Benchmark for the benches; lintian and dpkg-dev to build and check
# the Debian package (docs_paquet); clang-format for the sources' layout;
# xdg-utils for "Aide ?" to open the rules with the desktop's viewer.
outils=(
  libbenchmark-dev
  dpkg-dev lintian
  clang-format
  xdg-utils
  "$@"
)

# The Build-Depends field, one package a relation: the first of alternatives,
# without version, architecture nor build profile (debhelper-compat is
# debhelper's).
dependances_de_construction() {
  awk '
    /^Build-Depends:/ { dedans = 1; sub(/^Build-Depends:/, ""); print; next }
    dedans && /^[ \t]/ { print; next }
    { dedans = 0 }
  ' "$sources/debian/control" | tr ',' '\n' | sed -e 's/|.*//' -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' \
    -e 's/<[^>]*>//g' -e 's/[[:space:]]//g' -e 's/^debhelper-compat$/debhelper/' | grep -v '^$'
}

installe() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

manque_construction=no
while read -r p; do
  installe "$p" || manque_construction=yes
done < <(dependances_de_construction)
manquants=()
for p in "${outils[@]}"; do
  installe "$p" || manquants+=("$p")
done

if [ "$manque_construction" = no ] && [ ${#manquants[@]} -eq 0 ]; then
  exit 0
fi

sudo_si_besoin=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_si_besoin=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
# Another install running holds apt's lock: wait for it (up to 15 minutes)
# rather than fail.
apt=("${sudo_si_besoin[@]}" apt-get -o DPkg::Lock::Timeout=900)
"${apt[@]}" update -qq
if [ "$manque_construction" = yes ]; then
  echo "Pelumar: installing the build dependencies of debian/control"
  "${apt[@]}" build-dep -y --no-install-recommends "$sources"
fi
if [ ${#manquants[@]} -gt 0 ]; then
  echo "Pelumar: installing ${manquants[*]}"
  "${apt[@]}" install -y --no-install-recommends "${manquants[@]}"
fi
