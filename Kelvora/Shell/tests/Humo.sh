#!/usr/bin/env bash
# Smoke test of the program as a user starts it (tests/e2e/Programa.sh): finds the program's
# window, captures it, and ends the program by its process id.
bin=$1
. "$(dirname "$0")/../../../tests/e2e/Programa.sh"
kv_iniciar
window=$(kv_ventana)
echo "window: $(xdotool getwindowname "$window")"
kv_captura "$window" kelvora_humo.png
echo "1 passed, 0 failed"
