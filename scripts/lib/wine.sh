# shellcheck shell=bash
# Throwaway Wine prefixes and Xvfb displays for the tests and for scripts/run.
#
# Every prefix is a copy of one cached template (the first wineboot is slow, so
# it is paid once per machine and Wine version). Everything started here is
# recorded and stopped again by wine_cleanup, also when a test fails or times out.

CORVANE_ROOT=${CORVANE_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)}

WINE_PREFIX_DIR=""    # the throwaway prefix of this harness, removed by wine_cleanup
XVFB_PID=""           # the Xvfb this harness started, stopped by wine_cleanup

wine_base_env() {
  export WINEARCH=win32
  export WINEDEBUG=${WINEDEBUG:--all}
  # No Mono/Gecko prompts, no menu entries or file associations on the host.
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  unset WINESERVER
}

wine_cache_dir() {
  echo "${CORVANE_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/corvane}"
}

# One template per Wine version and per set of template settings.
wine_template_dir() {
  local version settings
  version=$(wine --version 2>/dev/null | tr -cs 'A-Za-z0-9.\n' '-')
  settings=$(wine_template_settings_reg | md5sum | cut -c1-8)
  echo "$(wine_cache_dir)/wine-template-${version:-unknown}-${settings}"
}

# Font faces of the window layouts, mapped to metric-compatible free fonts.
wine_template_settings_reg() {
  cat <<'EOF'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
"Times New Roman"="Liberation Serif"
"Courier New"="Liberation Mono"
"MS Serif"="Liberation Serif"
"Lucida Handwriting"="Dancing Script"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"UseXIM"="N"
"Managed"="N"
EOF
}

# Drops the links wineboot makes from the prefix's user folders to the host's
# home folders, so that no program under test can see the user's own files.
wine_template_unlink_home() {
  local prefix=$1 link
  while IFS= read -r -d '' link; do
    rm -f "$link" && mkdir -p "$link"
  done < <(find "$prefix/drive_c/users" -maxdepth 3 -type l -print0 2>/dev/null)
}

wine_build_template() {
  local template=$1 staging
  staging="${template}.staging.$$"
  rm -rf "$staging"
  mkdir -p "$(dirname "$template")"
  echo "wine: creating the prefix template (once per machine) in $template" >&2
  (
    export WINEPREFIX=$staging
    unset DISPLAY
    wineboot -i >/dev/null 2>&1
    local settings="$staging/corvane-settings.reg"
    wine_template_settings_reg >"$settings"
    wine regedit /S "$(winepath -w "$settings" 2>/dev/null)" >/dev/null 2>&1
    rm -f "$settings"
    wineserver -w
  )
  wine_template_unlink_home "$staging"
  [ -f "$staging/system.reg" ] || { echo "wine: wineboot failed to create a prefix" >&2; rm -rf "$staging"; return 1; }
  mv "$staging" "$template"
}

# Prints the template path, building it first when it is missing. Parallel
# harnesses wait for one another on a lock.
wine_template() {
  local template lock
  template=$(wine_template_dir)
  if [ ! -f "$template/system.reg" ]; then
    mkdir -p "$(wine_cache_dir)"
    lock="$(wine_cache_dir)/template.lock"
    (
      flock 9
      [ -f "$template/system.reg" ] || wine_build_template "$template"
    ) 9>"$lock" || return 1
  fi
  echo "$template"
}

# Makes a fresh prefix from the template. The Windows folder and the program
# files (about 600 MB of libraries, programs and data that Wine only reads)
# are hard-linked: the folders are the prefix's own, so files made, replaced or
# deleted there leave the template alone. What Wine writes in place is copied:
# the registry, the users' folders and the Windows folder's .ini files.
wine_new_prefix() {
  local template parent
  wine_base_env
  template=$(wine_template) || return 1
  parent="${CORVANE_PREFIX_ROOT:-${TMPDIR:-/tmp}}"
  mkdir -p "$parent"
  WINE_PREFIX_DIR=$(mktemp -d "$parent/corvane-wine.XXXXXX")
  (
    cd "$template" || exit 1
    find . -mindepth 1 -maxdepth 1 ! -name drive_c -exec cp -a {} "$WINE_PREFIX_DIR/" \;
    mkdir -p "$WINE_PREFIX_DIR/drive_c"
    find drive_c -mindepth 1 -maxdepth 1 ! -name windows ! -name 'Program Files' \
      -exec cp -a {} "$WINE_PREFIX_DIR/drive_c/" \;
    cp -al drive_c/windows "drive_c/Program Files" "$WINE_PREFIX_DIR/drive_c/"
    find drive_c/windows -maxdepth 1 -type f -iname '*.ini' -exec cp --remove-destination {} \
      "$WINE_PREFIX_DIR/drive_c/windows/" \;
  ) || return 1
  export WINEPREFIX=$WINE_PREFIX_DIR
}

# Chooses the Windows personality Wine shows to one executable (by file name).
# Written straight into the prefix's user hive before the wineserver starts.
wine_set_version() {
  local exe_name version
  exe_name=$(basename "$1")
  version=$2
  case "$version" in
    win95|win98|winme|nt40|win2k|win10) ;;
    *) echo "wine: unknown Windows personality '$version'" >&2; return 1 ;;
  esac
  printf '\n[Software\\\\Wine\\\\AppDefaults\\\\%s] %s\n"Version"="%s"\n' \
    "$exe_name" "$(date +%s)" "$version" >>"$WINEPREFIX/user.reg"
}

# Keeps one wineserver up for the whole test: keys under HKLM\HARDWARE are
# volatile and live only as long as it does.
wine_start_server() {
  wineserver -p || return 1
  # The first process of a session runs the prefix's boot step; do it now so
  # that it cannot overwrite fixtures imported afterwards.
  wine cmd /c exit >/dev/null 2>&1
}

wine_import_reg() {
  local reg
  for reg in "$@"; do
    if [ ! -f "$reg" ]; then
      echo "wine: registry fixture not found: $reg" >&2
      return 1
    fi
    wine regedit /S "$(winepath -w "$reg" 2>/dev/null)" >/dev/null 2>&1 || {
      echo "wine: importing $reg failed" >&2
      return 1
    }
  done
}

# Starts Xvfb on a free display with the given WIDTHxHEIGHTxDEPTH and exports DISPLAY.
xvfb_start() {
  local screen=${1:-1024x768x24} ready_file waited=0
  ready_file=$(mktemp "${TMPDIR:-/tmp}/corvane-xvfb.XXXXXX")
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
    3>"$ready_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  while [ ! -s "$ready_file" ]; do
    if ! kill -0 "$XVFB_PID" 2>/dev/null || [ $waited -ge 100 ]; then
      echo "xvfb: could not start a display ($screen)" >&2
      rm -f "$ready_file"
      return 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  export DISPLAY=":$(head -n 1 "$ready_file")"
  rm -f "$ready_file"
}

wine_cleanup() {
  if [ -n "$WINE_PREFIX_DIR" ]; then
    # Stops every process of the prefix (a test may have started its own server).
    WINEPREFIX=$WINE_PREFIX_DIR wineserver -k >/dev/null 2>&1 &&
      WINEPREFIX=$WINE_PREFIX_DIR timeout 10 wineserver -w >/dev/null 2>&1
    if [ -z "${CORVANE_KEEP_PREFIX:-}" ]; then
      rm -rf "$WINE_PREFIX_DIR"
    else
      echo "wine: prefix kept in $WINE_PREFIX_DIR" >&2
    fi
    WINE_PREFIX_DIR=""
  fi
  if [ -n "$XVFB_PID" ]; then
    kill "$XVFB_PID" 2>/dev/null
    wait "$XVFB_PID" 2>/dev/null
    XVFB_PID=""
  fi
}
