#!/usr/bin/env bash
# Runs clang-tidy-16 over the game's and the tools' sources, or over the files given, with the release build's
# compile commands. It takes some minutes for everything, so ./test.sh leaves it out.
set -euo pipefail
cd "$(dirname "$0")/.."

[[ -f build/release/compile_commands.json ]] || cmake --preset release --log-level=WARNING
if (($#)); then
    exec clang-tidy-16 -p build/release --quiet "$@"
fi
exec run-clang-tidy-16 -quiet -p build/release -j "$(nproc)" "$PWD/(src|tools)/"
