#!/usr/bin/env bash
# Fails when a folder of src/ includes from one that stands above it.
set -euo pipefail
cd "$(dirname "$0")/../src"

layers=(app devtools ui services server battle player runtime protocol foundation platform widgets engine constants)
status=0
above=none
for layer in "${layers[@]}"; do
    forbidden=$above
    # The server knows the protocol and nothing of the game.
    [[ $layer != server ]] || forbidden+='|battle|player|runtime'
    if grep -rnsE "#include \"(\.\.|$forbidden)/" "$layer"; then
        echo "src/$layer includes from a folder above it." >&2
        status=1
    fi
    above+="|$layer"
done
exit $status
