# Sourced by end-to-end scripts: whether the start screen has finished loading. Once the
# pictures are loaded, the "Click to start" strip (rows 480-539 of the start picture) is shown
# 70 rows higher, over the loading bar; a mean colour cannot tell the two apart, so the
# window's strip is compared with the picture's pixel by pixel.
start_screen_loaded() {  # window start-picture
  local shown wanted error
  shown=$(mktemp --suffix=.png) wanted=$(mktemp --suffix=.png)
  import -window "$1" -crop 400x40+120+415 +repage "$shown" 2>/dev/null &&
    convert "$2" -crop 400x40+120+485 +repage "$wanted" &&
    error=$(compare -metric RMSE "$shown" "$wanted" null: 2>&1 | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
  rm -f "$shown" "$wanted"
  [ -n "${error:-}" ] && awk -v e="$error" 'BEGIN { exit !(e < 0.06) }'
}

# Waits up to 30 s for it.
wait_start_screen_loaded() {  # window start-picture
  for _ in $(seq 120); do
    start_screen_loaded "$1" "$2" && return 0
    sleep 0.25
  done
  return 1
}
