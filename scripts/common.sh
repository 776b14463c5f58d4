# Shared by the run and test scripts: packages, compiler cache and the build.
set -euo pipefail

DS_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
DS_PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6opengl6-dev libgl-dev libglx-dev
  libcrypto++-dev libxml2-dev libxml2-utils libxslt1-dev libzip-dev liblog4cxx-dev libicu-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcups2-dev poppler-utils openssl
  fonts-liberation xvfb xauth
  clang libclang-rt-14-dev
)

ds_install_missing() {
  local missing=()
  local p
  for p in "${DS_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

ds_setup_ccache() {
  export CCACHE_BASEDIR="$DS_ROOT"
  export CCACHE_NOHASHDIR=true
  export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
}

# ds_build BUILD_DIR [cmake options...]
ds_build() {
  local dir="$1"; shift
  ds_setup_ccache
  cmake -S "$DS_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}
