# Shared by scripts/test and scripts/run: install missing Debian packages, configure, build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [list...]: the packages of scripts/packages.txt, or of the lists given.
install_packages() {
  local wanted missing=() lists=("$@")
  [ ${#lists[@]} -eq 0 ] && lists=("$root/scripts/packages.txt")
  wanted=$(cat "${lists[@]}" | grep -v '^#' | grep -v '^$')
  for p in $wanted; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${missing[@]}"
  else
    echo "Kibblet needs these Debian packages. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
}

# build <dir> [cmake options...]
build() {
  local dir=$1; shift
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@"
  cmake --build "$root/$dir" --parallel "$(nproc)"
}
