#!/usr/bin/env bash
# A walk through the real program as a child's hand would do it: the entry
# screen gives way to the menu after 3 s, an icon lights up under the
# pointer, each activity opens from the menu and "Voltar ao Menu" brings the
# menu back; in the fly game, moving the real pointer over the flies swats
# them until the game ends with its message.
GAME_BIN=$1
source "$(dirname "$0")/lib.bash"
assets=$E2E_ASSETS
e2e_own_copy "$GAME_BIN"
same_as() { cmp -s "$tmpgif" "$1"; }

e2e_start_all

# The menu comes by itself after 3 s; the pointer over icon 4 lights it.
sleep 0.8
[ ! -e "$tmpgif" ] && ok "entry screen loads no picture" || fail "a picture was loaded on the entry screen"
sleep 2.8
read -r x y < <(panel 5445 5205)   # centre of icon 4 ("somanimal")
go "$x" "$y"
same_as "$assets/MENU/SOMANIMALS.gif" && ok "icon under the pointer lit" || fail "tmp.gif is not the lit sounds icon"
read -r bx by < <(panel 3700 6900)  # menu background, between the icons
go "$bx" "$by"
same_as "$assets/MENU/SOMANIMAL.gif" && ok "background puts it back" || fail "tmp.gif is not the plain sounds icon"

e2e_screenshot "$E2E_DIR/menu.png"
differs() { # how many pixels of the panel area differ between two screenshots
  { compare -metric AE -crop 719x487+146+104 "$1" "$2" null: 2>&1 || true; } | awk '{print int($1)}'
}

# Every activity from the menu, and back.
for i in 0 1 2 3 4 5; do
  open_icon "$i" 1.0
  shot "open$i"
  d=$(differs "$E2E_DIR/menu.png" "$E2E_DIR/open$i.png")
  [ "$d" -gt 20000 ] && ok "${names[$i]} opens ($d pixels changed)" || fail "${names[$i]} did not open ($d)"
  shown=$(e2e_panel_shown "$E2E_DIR/open$i.png")
  [ "$shown" = "${backdrops[$i]}" ] && ok "icon $i shows the ${names[$i]} panel" || fail "icon $i shows $shown, not ${backdrops[$i]}"
  voltar
  go "$bx" "$by"
  e2e_screenshot "$E2E_DIR/back$i.png"
  d=$(differs "$E2E_DIR/menu.png" "$E2E_DIR/back$i.png")
  [ "$d" -lt 2000 ] && ok "back to the menu from ${names[$i]}" || fail "menu not back after ${names[$i]} ($d)"
done

# The fly game: sweep the real pointer over the panel until every fly is
# swatted and the result text shows (large yellow letters).
open_icon 0 0.9
sweep_flies fly
[ "$ended" -gt 0 ] && ok "all flies swatted with the pointer, the result shows (sweep $ended)" \
  || fail "the fly game did not end (yellow $before -> $now)"
voltar

# Light an icon, then straight to "X": after the program ends the picture
# file still holds that icon's lit picture, the last picture shown.  (The fly
# icon is still lit from its opening: the background puts it back first, or
# putting it back would be the last picture written.)
go "$bx" "$by"
read -r x y < <(panel 9045 3202)   # icon 2 ("peixe")
go "$x" "$y"
close_x
st=$(e2e_wait_exit)
[ "$st" = "0" ] && ok "X ends the program" || fail "exit status $st"
same_as "$assets/MENU/PEIXES.gif" && ok "tmp.gif holds the lit icon after the end" || fail "tmp.gif after the end is not the lit fish icon"
e2e_finish
