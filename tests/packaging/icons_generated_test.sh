#!/bin/sh
# The committed icons are what their generator draws today: run it into a scratch folder and
# compare every file, so that an edited image or a script changed without its images fails.
# Usage: icons_generated_test.sh ICON_DIR
set -eu
. "$(dirname "$0")/common.sh"
icons=$1

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
python3 "$icons/generate_icons.py" "$out" || fail "generate_icons.py failed"
(cd "$icons" && find . -name '*.png' -o -name '*.svg' | sort) >"$out/committed.list"
(cd "$out" && find . -name '*.png' -o -name '*.svg' | sort) >"$out/generated.list"
diff "$out/committed.list" "$out/generated.list" ||
  fail "the generator draws other files than are committed (< committed, > generated)"
for file in $(cat "$out/generated.list"); do
  cmp -s "$icons/$file" "$out/$file" || fail "$file differs from what generate_icons.py draws"
done
echo "icons: $(wc -l <"$out/generated.list") files as generate_icons.py draws them"
