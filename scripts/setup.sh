# Shared by ./run and ./test: install what is missing, then configure and build: the tests
# in build/ (Debug), the programs a user runs in build-release/ (optimised, with symbols).
# Sourced, not run; expects to be called from the repository's top folder.

packages() { grep -v -e '^#' -e '^[[:space:]]*$' packages.txt; }

# The packages given, or those of packages.txt.
install_packages() {
  local missing=() p wanted
  if [ $# -gt 0 ]; then wanted=("$@"); else mapfile -t wanted < <(packages); fi
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
      echo "These Debian packages are missing: ${missing[*]}" >&2
      echo "Install them as root (apt-get install ${missing[*]}) or install sudo, then try again." >&2
      exit 1
    fi
  fi
  echo "Installing: ${missing[*]}"
  if ! { "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
         "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; }; then
    echo "Could not install: ${missing[*]}" >&2
    exit 1
  fi
}

# CI builds with sanitizers and turns warnings into errors; a desktop build does neither.
build() {
  local ci=OFF
  [ -n "${CI:-}" ] && ci=ON
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUIZ_SANITIZE=$ci -DQUIZ_WERROR=$ci >/dev/null
  cmake --build build "$@"
}

# What ./run opens and the start-up benchmark measures: an optimised build of its own.
build_release() {
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build-release "$@"
}

# Xvfb on display $1 at a common school screen's size, with openbox, for the benchmarks that
# drive the programs on a real X server; both end with the calling script. Sets DISPLAY.
start_x_session() {
  export DISPLAY=$1
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  local _
  for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 &
  sleep 1
}

# Median and quartiles of the numbers on standard input, one a line: "MEDIAN Q1 Q3"
# (quartiles by linear interpolation between the ranks).
spread() {
  sort -g | awk '
    function q(p,   h, l) { h = (NR - 1) * p + 1; l = int(h); return v[l] + (h - l) * (v[l + 1] - v[l]) }
    { v[NR] = $1 }
    END { if (NR) { v[NR + 1] = v[NR]; printf "%g %g %g\n", q(0.5), q(0.25), q(0.75) } }'
}
