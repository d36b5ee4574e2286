#!/bin/bash
# End to end: the real program, headless, on its own small scenes and on the game itself.
# usage: smoke.sh path/to/zibrondo repo-root
set -u
exe="$1"; repo="$2"
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
expect_rc() { # what, wanted (0 or nonzero), actual
  if [ "$2" = 0 ]; then [ "$3" = 0 ] || fail "$1: exit $3, wanted 0"
  else [ "$3" != 0 ] || fail "$1: exit 0, wanted an error"; fi
}
has() { grep -qF -- "$2" "$1" || { fail "$3: no \"$2\" in $(basename "$1")"; sed 's/^/    /' "$1"; }; }

mkdir -p "$tmp/data/scenes"
cat > "$tmp/data/scenes/Start.json" <<'JSON'
{"objects": [
  {"name": "sfondo", "sprite": {"picture": "bg", "size": [17.8, 10]}},
  {"name": "vai", "position": [2, 1], "button": {"size": [2, 1], "onClick": {"loadScene": "Next"}},
   "text": {"text": "VAI "}}
]}
JSON
cat > "$tmp/data/scenes/Next.json" <<'JSON'
{"objects": [{"name": "arrivo", "position": [-1.5, 0.25], "scale": [2, 2], "sprite": {"picture": "star", "order": 3}},
             {"name": "torna", "position": [0, -3], "button": {"onClick": {"loadScene": "Start"}, "interactable": false}}]}
JSON
export ZIBRONDO_DATA="$tmp/data"
export ZIBRONDO_SETTINGS="$tmp/settings"

# Bad arguments and bad scripts are refused with a clear message.
"$exe" --headless --bogus >"$tmp/out" 2>"$tmp/err"; expect_rc "unknown option" 1 $?
has "$tmp/err" "--bogus" "unknown option"
"$exe" --headless --seconds soon >"$tmp/out" 2>"$tmp/err"; expect_rc "bad seconds" 1 $?
has "$tmp/err" "soon" "bad seconds"
"$exe" --headless --scene Nowhere >"$tmp/out" 2>"$tmp/err"; expect_rc "missing scene" 1 $?
has "$tmp/err" "Nowhere" "missing scene"
"$exe" --scene Nowhere >"$tmp/out" 2>"$tmp/err"; expect_rc "missing scene, window mode" 1 $?
printf '0 dump\n1 jump vai\n' > "$tmp/bad.txt"
"$exe" --headless --scene Start --script "$tmp/bad.txt" >"$tmp/out" 2>"$tmp/err"; expect_rc "bad script" 1 $?
has "$tmp/err" "line 2" "bad script"
ZIBRONDO_DATA="$tmp/none" "$exe" --headless >"$tmp/out" 2>"$tmp/err"; expect_rc "no data" 1 $?
has "$tmp/err" "ZIBRONDO_DATA" "no data"

# With a picture catalogue, a scene naming a picture it lacks does not load.
mkdir -p "$tmp/pics/scenes" "$tmp/pics/assets/pictures"
echo '{"pictures": {"bg": {"shape": "rect", "color": "#203060"}}}' > "$tmp/pics/assets/pictures/p.json"
echo '{"objects": [{"name": "sfondo", "sprite": {"picture": "bg"}}]}' > "$tmp/pics/scenes/Known.json"
echo '{"objects": [{"name": "sfondo", "sprite": {"picture": "nope"}}]}' > "$tmp/pics/scenes/Unknown.json"
ZIBRONDO_DATA="$tmp/pics" "$exe" --headless --scene Known --seconds 0.1 >"$tmp/out" 2>"$tmp/err"; expect_rc "known picture" 0 $?
ZIBRONDO_DATA="$tmp/pics" "$exe" --headless --scene Unknown --seconds 0.1 >"$tmp/out" 2>"$tmp/err"
expect_rc "unknown picture" 1 $?
has "$tmp/err" 'unknown picture "nope"' "unknown picture"

# A script taps, touches and dumps what is shown.
cat > "$tmp/play.txt" <<'EOF2'
# start, tap through, come back by touch (the way back is not interactable)
0 dump
0.5 tap vai
1 dump
1.5 touch 0 -3 began
1.6 touch 0 -3 ended
2 dump
EOF2
"$exe" --headless --scene Start --seconds 3 --script "$tmp/play.txt" >"$tmp/out" 2>"$tmp/err"; expect_rc "script run" 0 $?
[ "$(grep -c '^dump: ' "$tmp/out")" = 6 ] || { fail "script run: wanted 6 dump lines"; cat "$tmp/out"; }
has "$tmp/out" 'dump: vai pos=2,1 scale=1,1 text="VAI " button interactable=1 enabled=1' "first dump"
has "$tmp/out" 'dump: arrivo pos=-1.5,0.25 scale=2,2 sprite=star order=3' "dump after the tap"
has "$tmp/out" 'dump: torna pos=0,-3 scale=1,1 button interactable=0 enabled=1' "dump after the touch"
[ -s "$tmp/err" ] && { fail "script run wrote to stderr"; cat "$tmp/err"; }

# A second finger is ignored: it presses no button, alone or while touch 0 is down.
cat > "$tmp/second.txt" <<'EOF2'
0.5 touch2 2 1 began
0.6 touch2 2 1 ended
1 touch -6 -4 began
1.1 touch2 2 1 began
1.2 touch2 2 1 moved
1.3 touch2 2 1 ended
1.4 touch -6 -4 ended
2 dump
EOF2
"$exe" --headless --scene Start --seconds 3 --script "$tmp/second.txt" >"$tmp/out" 2>"$tmp/err"; expect_rc "second finger" 0 $?
has "$tmp/out" 'dump: vai pos=2,1' "second finger"
grep -q 'dump: arrivo' "$tmp/out" && fail "second finger: a second finger pressed a button"
printf '0 touch2 1 1 lifted\n' > "$tmp/bad2.txt"
"$exe" --headless --scene Start --script "$tmp/bad2.txt" >"$tmp/out" 2>"$tmp/err"; expect_rc "bad second finger" 1 $?
has "$tmp/err" "line 1" "bad second finger"

# The game itself: the start-up chain runs, logs nothing unexpected and saves its settings.
unset ZIBRONDO_DATA
printf '9 dump\n' > "$tmp/game.txt"
"$exe" --headless --seconds 10 --seed 7 --settings "$tmp/game-settings" --script "$tmp/game.txt" >"$tmp/out" 2>"$tmp/err"
expect_rc "game run" 0 $?
grep -q '^engine: ' "$tmp/err" && { fail "game run: engine diagnostics"; cat "$tmp/err"; }
has "$tmp/out" "dump: inizio=" "game run"
# What the child hears: the music started in the transit scene at 5.5 s, 3.5 s in by 9 s.
has "$tmp/out" "audio clip=music_arith playing=1 paused=0 at=3.5" "game run music"
has "$tmp/game-settings" "inizio=" "game settings file"
"$exe" --headless --seconds 10 --seed 7 --settings "$tmp/game-settings" --script "$tmp/game.txt" >"$tmp/out2" 2>/dev/null
cmp -s "$tmp/out" "$tmp/out2" || fail "two runs with one seed differ"

if [ $fails = 0 ]; then echo "smoke ok"; else echo "$fails smoke check(s) failed"; exit 1; fi
