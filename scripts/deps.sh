#!/usr/bin/env bash
# Installs every Debian package the project needs, only when something is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  liblua5.1-0-dev libtolua++5.1-dev
  libprotobuf-dev protobuf-compiler
  libcurl4-openssl-dev libssl-dev
  libtinyxml-dev libtinyxml2-dev libminizip-dev zlib1g-dev
  libwebp-dev libpng-dev libjpeg-dev libtiff-dev
  libsqlite3-dev sqlite3 libfreetype-dev fonts-dejavu-core
  nlohmann-json3-dev zip unzip
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
