# Sourced by ./markal, ./check and scripts/bench: the packages, the build and the project's own Wine.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd -P)
build=$root/build

product_packages=(cmake ninja-build g++-mingw-w64-i686-posix libcli11-dev googletest halibut librsvg2-bin netpbm
  wine wine32:i386 fonts-liberation)
check_packages=(clang-format g++ g++-multilib libchm-bin xvfb xauth)

export WINEPREFIX=$build/wine WINEARCH=win32 WINEDEBUG=-all
# Without its debugger, Wine ends a program that crashes instead of holding it.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=;winedbg.exe=d"

say() { echo "markal: $*" >&2; }

as_root() { if ((EUID == 0)); then "$@"; else sudo "$@"; fi; }

# Shows a command's output only when it fails.
quietly() {
  local output
  output=$("$@" 2>&1) || { echo "$output" >&2 && return 1; }
}

install_packages() {
  local package installed missing=()
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n${db:Status-Status} ${Package}:${Architecture}\n' \
    "$@" 2>/dev/null) || true
  for package; do grep -qxF "installed $package" <<<"$installed" || missing+=("$package"); done
  ((${#missing[@]})) || return 0
  say "installing ${missing[*]}"
  as_root dpkg --add-architecture i386
  quietly as_root apt-get update || true # A broken source that we don't need mustn't stop us.
  quietly as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Sets the commands $wine and $wineserver, and $emulator where the kernel runs no 32-bit programs.
choose_wine() {
  wine=/usr/bin/wine wineserver=/usr/lib/wine/wineserver emulator=''
  /lib/ld-linux.so.2 --version &>/dev/null && return
  wine=$build/emulated/wine wineserver=$build/emulated/lib/wine/wineserver emulator=$build/emulated/lib/wine/wine-preloader
  [[ -x $wine ]] || "$root/scripts/emulate-wine" "$build/emulated"
}

# build_in <folder> <target> <options for its first configuration>...
build_in() {
  # A build folder that was copied or moved with the checkout still names the sources where they were.
  grep -qsxF "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$1/CMakeCache.txt" || rm -f "$1/build.ninja"
  if [[ ! -e $1/build.ninja ]]; then
    say "building ${1#"$root"/}"
    quietly cmake --fresh -S "$root" -B "$1" -G Ninja "${@:3}"
  fi
  quietly ninja -C "$1" "$2"
}

# Starts a Wine server unless one is running. It stays for a minute, which makes the next run quick. Wine's
# background programs inherit the output of whoever starts them, and would keep a caller's pipe open.
start_wine() {
  local running=2 status=0
  "$wineserver" -p60 </dev/null &>"$build/wine.log" || status=$?
  ((status != running)) || return 0
  echo "${DISPLAY-}" >"$build/display"
  ((status == 0)) && "$wine" cmd /c exit </dev/null &>>"$build/wine.log" && return
  rm -f "$WINEPREFIX/whole"
  say "Wine can't start; what it said is in build/wine.log, and the next run sets it up afresh"
  return 1
}

# Wine takes a prefix that it has only begun for a whole one, and saves its registry only when it stops.
set_up_wine() {
  say "setting up Wine in build/wine"
  stop_wine
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX/drive_c"
  start_wine
  stop_wine
  touch "$WINEPREFIX/whole"
}

stop_wine() { "$wineserver" -k &>/dev/null && "$wineserver" -w || true; }

# Wine keeps to the display that its server was started with.
show_wine_on_this_display() {
  [[ $(cat "$build/display" 2>/dev/null) == "$DISPLAY" ]] || stop_wine
  start_wine
}

# Leaves build/dist/ up to date. Two runs at once take turns.
set_up() {
  mkdir -p "$build"
  {
    flock 9
    install_packages "${product_packages[@]}"
    choose_wine
    build_in "$build" all --toolchain "$root/cmake/mingw32.cmake" -DCMAKE_CROSSCOMPILING_EMULATOR="$wine"
    [[ -e $WINEPREFIX/whole ]] || set_up_wine 9>&-
    start_wine 9>&-
  } 9>"$build/lock"
}

# Wine takes file names to be in the locale's encoding.
run_host() { LC_ALL=C.UTF-8 "$wine" "$build/dist/markal-host.exe" "$@"; }
