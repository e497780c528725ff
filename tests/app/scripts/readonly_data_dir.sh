#!/bin/sh
# A run whose data folder cannot be written says so and exits 1; 77 (skipped) where no folder can be
# made read-only (root without the immutable flag).
nestwick="$1"
dir="$2"
rm -rf "$dir"
mkdir -p "$dir"
if [ "$(id -u)" = 0 ]; then chattr +i "$dir" 2>/dev/null; else chmod 500 "$dir"; fi
if touch "$dir/probe" 2>/dev/null; then
  rm -f "$dir/probe"
  exit 77
fi
"$nestwick" --headless --frames 5 --data-dir "$dir" >"$dir.out" 2>&1
rc=$?
chattr -i "$dir" 2>/dev/null
chmod 700 "$dir"
grep -q "^error: progress cannot be saved: .*prefs.db" "$dir.out" || { cat "$dir.out"; exit 1; }
test "$rc" -eq 1
