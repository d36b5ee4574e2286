#!/bin/sh
# Fails when a file includes a layer it may not see (see the layer table in README.md).
root="$1"; cd "$root" || exit 2
status=0
check() { # folder, allowed prefixes...
  dir="$1"; shift
  [ -d "$dir" ] || return 0
  for f in $(find "$dir" -maxdepth 1 -name '*.h' -o -maxdepth 1 -name '*.cpp'); do
    grep -o '#include "[^"]*"' "$f" | sed 's/#include "\(.*\)"/\1/' | while read -r inc; do
      ok=0
      for p in "$@"; do case "$inc" in "$p"/*) ok=1;; esac; done
      case "$inc" in */*) ;; *) ok=1;; esac   # same-folder includes
      [ $ok = 1 ] || { echo "$f includes $inc"; echo x >> /tmp/zb_layering.$$; }
    done
  done
}
rm -f /tmp/zb_layering.$$
check engine engine
check engine/sdl engine
check common engine common
check common/countdown engine common
check frame/audio engine common frame/audio
check frame engine common frame
for g in games/counting games/addition games/subtraction games/space; do check "$g" engine common frame/audio "$g"; done
check memory engine common frame/audio memory
if [ -f /tmp/zb_layering.$$ ]; then rm -f /tmp/zb_layering.$$; exit 1; fi
echo "layering ok"
