#!/usr/bin/env bash
# tools/check-arrows.sh on small trees of its own: one that keeps every rule passes, and one
# that breaks each rule once fails and names each break, and nothing else.
set -euo pipefail
check=$(cd "$(dirname "$0")/../../tools" && pwd)/check-arrows.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Writes a source at the path (under the tree) that includes each header given.
Source() {
  local path=$1
  shift
  mkdir -p "$(dirname "$path")"
  printf '#include "%s"\n' "$@" >"$path"
}

good=$work/good
Source "$good/src/platform/a.h" "platform/b.h"
Source "$good/src/chat/a.cpp" "player/a.h" "aolwin/a.h" "id3tag/a.h" "platform/a.h"
Source "$good/src/sim/a.cpp" "posix/a.h" "platform/a.h"
echo "#include <filesystem>" >>"$good/src/sim/a.cpp"
Source "$good/src/programs/client/a.cpp" "sim/win32_api.h" "programs/protocol/a.h" \
  "programs/shared/a.h" "platform/a.h"
Source "$good/src/programs/protocol/a.cpp" "programs/protocol/b.h"
Source "$good/src/world/a.cpp" "programs/protocol/a.h" "app/a.h" "chat/a.h" "sim/a.h" \
  "posix/a.h"
Source "$good/src/ui/terminal/a.cpp" "ui/headless/a.h" "app/a.h" "player/a.h"
Source "$good/src/ui/a.cpp" "app/a.h" "platform/a.h"
Source "$good/src/ui/win32/a.cpp" "ui/headless/a.h" "win32/a.h" "app/a.h"
Source "$good/apps/jelt/a.cpp" "programs/client/a.h" "world/a.h" "sim/a.h"
if ! report=$("$check" "$good" 2>&1); then
  echo "a tree that keeps every rule failed:" >&2
  echo "$report" >&2
  exit 1
fi

bad=$work/bad
cp -r "$good" "$bad"
# Each break, and the start of the line that must name it.
breaks=(
  "src/platform/c.h|app/a.h|src/platform/c.h includes \"app/a.h\""
  "src/posix/c.cpp|sim/a.h|src/posix/c.cpp includes \"sim/a.h\""
  "src/player/c.cpp|chat/a.h|src/player/c.cpp includes \"chat/a.h\""
  "src/programs/aim/c.cpp|sim/desktop.h|src/programs/aim/c.cpp includes \"sim/desktop.h\""
  "src/programs/protocol/c.cpp|programs/client/a.h|src/programs/protocol/c.cpp includes"
  "src/chat/c.cpp|programs/protocol/a.h|src/chat/c.cpp includes \"programs/protocol/a.h\""
  "src/world/c.cpp|programs/client/a.h|src/world/c.cpp includes \"programs/client/a.h\""
  "src/world/d.cpp|ui/headless/a.h|src/world/d.cpp includes \"ui/headless/a.h\""
  "src/ui/terminal/c.cpp|sim/a.h|src/ui/terminal/c.cpp includes \"sim/a.h\""
  "src/ui/headless/c.cpp|world/a.h|src/ui/headless/c.cpp includes \"world/a.h\""
  "src/ui/c.cpp|sim/a.h|src/ui/c.cpp includes \"sim/a.h\""
  "src/ui/terminal/d.cpp|win32/a.h|src/ui/terminal/d.cpp includes \"win32/a.h\""
  "src/stray/c.cpp|platform/a.h|src/stray has no arrows"
  "src/player/d.cpp|<filesystem>|src/player/d.cpp includes <filesystem>"
)
for one in "${breaks[@]}"; do
  IFS='|' read -r path include _ <<<"$one"
  if [[ "$include" == "<"* ]]; then
    mkdir -p "$(dirname "$bad/$path")"
    echo "#include $include" >"$bad/$path"
  else
    Source "$bad/$path" "$include"
  fi
done
if report=$("$check" "$bad" 2>&1); then
  echo "a tree that breaks every rule passed" >&2
  exit 1
fi
status=0
for one in "${breaks[@]}"; do
  IFS='|' read -r _ _ named <<<"$one"
  if ! grep -qF -- "$named" <<<"$report"; then
    echo "not named: $named" >&2
    status=1
  fi
done
if [[ $(wc -l <<<"$report") -ne ${#breaks[@]} ]]; then
  echo "named more than the breaks:" >&2
  echo "$report" >&2
  status=1
fi
exit $status
