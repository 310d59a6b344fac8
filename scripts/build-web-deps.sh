#!/usr/bin/env bash
# Builds the WebAssembly static libraries the web build links (SDL2, SDL2_ttf with HarfBuzz,
# SDL2_image with PNG and SVG, SDL2_mixer with WAV, SQLite, yaml-cpp with exceptions, utf8proc)
# from Debian source packages with Debian's emscripten. Emscripten's own ports are never used:
# they download at build time, which a machine without that network cannot do.
# Usage: bash scripts/build-web-deps.sh OUTDIR   (OUTDIR/prefix receives the libraries; each
# library that built is stamped, so a run that stopped resumes where it failed)
set -euo pipefail
R=$(realpath -m "${1:?usage: build-web-deps.sh OUTDIR}")
mkdir -p "$R/src" "$R/build" "$R/logs" "$R/stamps"
P=$R/prefix
J=$(nproc)

# One step per library; its log stays in OUTDIR/logs, and a failure names it and stops.
step() {
  local name=$1; shift
  [ -f "$R/stamps/$name" ] && return 0
  local started=$(date +%s)
  if ! "$@" > "$R/logs/$name.log" 2>&1; then
    echo "web libraries: $name FAILED, last lines of $R/logs/$name.log:" >&2
    tail -n 30 "$R/logs/$name.log" >&2
    exit 1
  fi
  touch "$R/stamps/$name"
  echo "web libraries: $name built in $(( $(date +%s) - started )) s"
}

# emcc's JS optimizer needs Debian's node-acorn; pkg-config must see only the wasm prefix, or the
# host's .pc files leak into the build.
export NODE_PATH=/usr/share/nodejs
export PKG_CONFIG_LIBDIR=$P/lib/pkgconfig
export EM_PKG_CONFIG_PATH=$P/lib/pkgconfig
export CFLAGS=-O2 CXXFLAGS=-O2
EMC="emcmake cmake -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=$P -DCMAKE_FIND_ROOT_PATH=$P -DCMAKE_PREFIX_PATH=$P -DBUILD_SHARED_LIBS=OFF"
# Without this the sysroot's sdl2-config.cmake asks for SDL2 as a port.
SDLD="-DSDL2_DIR=$P/lib/cmake/SDL2"

# The archive's security suite does not serve these two source versions; bookworm's are pinned.
fetch_sources() {
  cd "$R/src"
  apt-get source libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3 yaml-cpp utf8proc \
    freetype harfbuzz libpng1.6=1.6.39-2+deb12u5 zlib=1:1.2.13.dfsg-1
}
src_dir() { local d; d=$(ls -d "$R/src/$1"*/ 2>/dev/null | head -n1); echo "${d%/}"; }

step sources fetch_sources
cd "$R"
step zlib bash -c "rm -rf build/zlib && cp -a '$(src_dir zlib-)' build/zlib && cd build/zlib && emconfigure ./configure --static --prefix=$P && emmake make -j$J libz.a && emmake make install"
step libpng bash -c "$EMC -S '$(src_dir libpng1.6-)' -B build/libpng -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_INCLUDE_DIR=$P/include -DZLIB_LIBRARY=$P/lib/libz.a && cmake --build build/libpng -j$J && cmake --install build/libpng"
step freetype bash -c "$EMC -S '$(src_dir freetype-)' -B build/freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR=$P/include -DZLIB_LIBRARY=$P/lib/libz.a && cmake --build build/freetype -j$J && cmake --install build/freetype"
step harfbuzz bash -c "$EMC -S '$(src_dir harfbuzz-)' -B build/harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DFREETYPE_INCLUDE_DIRS=$P/include/freetype2 -DFREETYPE_LIBRARY=$P/lib/libfreetype.a && cmake --build build/harfbuzz -j$J && cmake --install build/harfbuzz"
step sdl2 bash -c "$EMC -S '$(src_dir libsdl2-2)' -B build/sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF && cmake --build build/sdl2 -j$J && cmake --install build/sdl2"
step sdl2image bash -c "$EMC $SDLD -S '$(src_dir libsdl2-image-)' -B build/sdl2image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DPNG_PNG_INCLUDE_DIR=$P/include -DPNG_LIBRARY=$P/lib/libpng16.a -DZLIB_INCLUDE_DIR=$P/include -DZLIB_LIBRARY=$P/lib/libz.a && cmake --build build/sdl2image -j$J && cmake --install build/sdl2image"
step sdl2ttf bash -c "$EMC $SDLD -S '$(src_dir libsdl2-ttf-)' -B build/sdl2ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -Dharfbuzz_INCLUDE_DIR=$P/include/harfbuzz -Dharfbuzz_LIBRARY=$P/lib/libharfbuzz.a -DFREETYPE_INCLUDE_DIRS=$P/include/freetype2 -DFREETYPE_LIBRARY=$P/lib/libfreetype.a && cmake --build build/sdl2ttf -j$J && cmake --install build/sdl2ttf"
step sdl2mixer bash -c "$EMC $SDLD -S '$(src_dir libsdl2-mixer-)' -B build/sdl2mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF && cmake --build build/sdl2mixer -j$J && cmake --install build/sdl2mixer"
step sqlite bash -c "mkdir -p build/sqlite-host && cd build/sqlite-host && '$(src_dir sqlite3-)/configure' --disable-tcl && make sqlite3.c && emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c -o sqlite3.o && emar rcs $P/lib/libsqlite3.a sqlite3.o && cp sqlite3.h sqlite3ext.h $P/include/"
step yamlcpp bash -c "$EMC -S '$(src_dir yaml-cpp-)' -B build/yamlcpp -DCMAKE_CXX_FLAGS='-O2 -fexceptions' -DYAML_BUILD_SHARED_LIBS=OFF -DYAML_CPP_BUILD_TESTS=OFF -DYAML_CPP_BUILD_TOOLS=OFF -DYAML_CPP_BUILD_CONTRIB=OFF && cmake --build build/yamlcpp -j$J && cmake --install build/yamlcpp"
step utf8proc bash -c "$EMC -S '$(src_dir utf8proc-)' -B build/utf8proc -DUTF8PROC_ENABLE_TESTING=OFF && cmake --build build/utf8proc -j$J && cmake --install build/utf8proc"

# Static SDL2_* builds and the hand-built SQLite write no .pc file; the app's CMake finds every
# library through pkg-config, as on the desktop.
pc() {
  printf 'prefix=%s\nlibdir=${prefix}/lib\nincludedir=${prefix}/include\nName: %s\nDescription: %s\nVersion: %s\nRequires: %s\nLibs: -L${libdir} %s\nCflags: %s\n' \
    "$P" "$1" "$1" "$2" "$3" "$4" "$5" > "$P/lib/pkgconfig/$1.pc"
}
mkdir -p "$P/lib/pkgconfig"
pc SDL2_image 2.6.3 sdl2 "-lSDL2_image -lpng16 -lz" '-I${includedir}/SDL2'
pc SDL2_ttf 2.20.1 sdl2 "-lSDL2_ttf -lharfbuzz -lfreetype -lz" '-I${includedir}/SDL2'
pc SDL2_mixer 2.6.2 sdl2 "-lSDL2_mixer" '-I${includedir}/SDL2'
pc sqlite3 3.40.1 "" "-lsqlite3" '-I${includedir}'
[ -f "$P/lib/pkgconfig/libutf8proc.pc" ] || pc libutf8proc 2.8.0 "" "-lutf8proc" '-I${includedir} -DUTF8PROC_STATIC'
echo "web libraries ready: $P"
