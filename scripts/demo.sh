#!/usr/bin/env bash
# Builds the toolset and runs each component on the bundled sample data in
# data/sample/. Every component's part of the demo is one script in
# scripts/demo.d/, run in name order; they work on copies under build/demo/,
# so the sample data stays clean.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
bash scripts/setup.sh
bash scripts/build.sh build
export TOOLSET_TOP="$top" TOOLSET_BUILD="$top/build" TOOLSET_DEMO="$top/build/demo"
rm -rf "$TOOLSET_DEMO"
mkdir -p "$TOOLSET_DEMO"
for part in scripts/demo.d/*.sh; do
  [ -e "$part" ] || continue
  bash "$part"
done
