#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the checks and the tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
tools/check-includes.sh
find src tests tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run --Werror

cmake --preset release --log-level=WARNING
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
