#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/tools/install-packages.sh"
(cd "$root" && cmake --preset release --log-level=WARNING && cmake --build --preset release --target ruvenhall)
exec "$root/build/release/bin/ruvenhall" "$@"
