# Sourced by the benchmark scripts: a temporary folder $TMP with a private home and runtime folder,
# the xcb platform without scaling, and an Xvfb of its own on $DISPLAY; both go when the script
# ends. The caller sets TMP_NAME (the folder's name prefix) first.
TMP=$(mktemp -d "/tmp/${TMP_NAME}.XXXXXX")
XPID=""
aufraeumen() {
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null && wait "$XPID" 2>/dev/null
  rm -rf "$TMP"
}
trap aufraeumen EXIT

mkdir -m 700 "$TMP/laufzeit" "$TMP/heim"
export XDG_RUNTIME_DIR=$TMP/laufzeit HOME=$TMP/heim
export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none
unset QT_SCALE_FACTOR QT_AUTO_SCREEN_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI WAYLAND_DISPLAY

# Xvfb picks a free display number itself and writes it to fd 3 once it accepts clients.
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1280x1024x24 3>"$TMP/anzeige" 2>"$TMP/xvfb.log" &
XPID=$!
for _ in $(seq 100); do [ -s "$TMP/anzeige" ] && break; sleep 0.1; done
[ -s "$TMP/anzeige" ] || { echo "Xvfb startet nicht:"; cat "$TMP/xvfb.log"; exit 1; }
export DISPLAY=:$(head -n1 "$TMP/anzeige")
