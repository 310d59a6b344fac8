#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tempora need, if missing.
# With --web it also installs what the web build needs (emscripten, the tools that unpack and
# build Debian source packages, chromium and node for its tests) and lists the archive's source
# packages beside the binary ones, so the WebAssembly libraries can be built from them.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libsqlite3-dev libyaml-cpp-dev libyaml-dev libutf8proc-dev
  libespeak-ng-dev espeak-ng-data
  libpng-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  verbiste fonts-noto-color-emoji python3
  xvfb xdotool x11-apps x11-utils imagemagick
)
web=0
[ "${1:-}" = --web ] && web=1
# node may come with its own npm, which conflicts with the archive's npm package
[ $web -eq 1 ] && packages+=(emscripten dpkg-dev tcl chromium nodejs librsvg2-bin)
[ $web -eq 1 ] && ! command -v npm >/dev/null && packages+=(npm)

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

# Source packages come from the same archive as the binary ones: a deb-src twin of the
# system's own deb822 list.
if [ $web -eq 1 ] && ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  twin=/etc/apt/sources.list.d/tempora-deb-src.sources
  "${sudo_cmd[@]}" sh -c "sed 's/^Types: deb\$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > $twin"
  "${sudo_cmd[@]}" apt-get update -qq
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
