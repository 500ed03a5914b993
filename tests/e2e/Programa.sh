# The program as a user starts it, for the scripts that source this file: settings and data in a
# folder of their own, the document manager and the 3D control registered there, the online
# services on a port that refuses. kv_iniciar starts it, kv_ventana waits for its window,
# kv_captura leaves a screenshot in the binaries' screenshots folder, kv_terminar ends it by its
# process id.
# Every wait is on a condition (a window, a picture, a file, the program done with its input),
# never for a time: a loaded machine makes a journey slower, never wrong.
# Needs: bin (the binaries' folder).
set -eEuo pipefail
# A command that stops the journey names itself, where a check of ours would say what failed.
trap 'echo "The journey stopped at ${BASH_SOURCE[0]##*/}:$LINENO, status $?: $BASH_COMMAND" >&2' ERR
KV_HOME=$(mktemp -d)
trap 'kv_terminar; rm -rf "$KV_HOME"' EXIT
export OSTRELA_CONFIG_HOME=$KV_HOME/config OSTRELA_DATA_HOME=$KV_HOME/datos/ no_proxy=127.0.0.1
# Unattended: a message box is said on the program's output, where the journeys read it.
export CI=1 LC_ALL=C.UTF-8
mkdir -p "$OSTRELA_CONFIG_HOME" "$OSTRELA_DATA_HOME" "$bin/screenshots"
"$bin/kvregsvr" "$bin/libOstrelaDoc.so"
"$bin/kvregsvr" "$bin/libOstrelaBIM.so"
cat >> "$OSTRELA_CONFIG_HOME/machine.reg" <<'REG'

["SOFTWARE\\Ostrela\\Kelvora"]
"URLCambioDivisas"="http://127.0.0.1:9/"
"ServidorArchivos"="http://127.0.0.1:9/"
"ServidorActualizaciones"="http://127.0.0.1:9/"
REG
KV_PID=
KV_SALIDA=$KV_HOME/salida.txt
# What the program hands to the system's viewer is written down in $KV_ABIERTOS, a path a line,
# and nothing is opened.
KV_ABIERTOS=$KV_HOME/abiertos.txt
: >"$KV_ABIERTOS"
mkdir -p "$KV_HOME/visor"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$KV_ABIERTOS" >"$KV_HOME/visor/xdg-open"
chmod +x "$KV_HOME/visor/xdg-open"
export PATH=$KV_HOME/visor:$PATH

# A value of the settings of the library or program $1, as it keeps them: $2 name, $3 value in
# .reg form.
kv_ajuste() {
  printf '\n["Software\\\\Ostrela\\\\%s\\\\Settings"]\n"%s"=%s\n' "$1" "$2" "$3" >>"$OSTRELA_CONFIG_HOME/user.reg"
}

# A value of the program's settings: $1 name, $2 value in .reg form.
kv_perfil() { kv_ajuste Kelvora "$1" "$2"; }

kv_fallo() {
  echo "$*" >&2
  echo "What Kelvora said:" >&2
  grep -v Gtk-WARNING "$KV_SALIDA" >&2 || true
  exit 1
}

# Starts the program (from the folder $KV_PROGRAMA when set) with the given arguments; what it says
# goes to $KV_SALIDA. A program started while another runs becomes $KV_PID; the earlier ones are
# still ended at exit. Returns once it has a window or has ended; one the display refused as it
# connected (the server resets when its last client leaves) is started once more.
kv_iniciar() {
  local intento
  for intento in 1 2; do
    "${KV_PROGRAMA:-$bin}/Kelvora" "$@" >"$KV_SALIDA" 2>&1 &
    KV_PID=$!
    KV_PIDS="${KV_PIDS:-} $KV_PID"
    KV_LIDER=
    kv_esperar_conexion && return 0
    echo "The display refused Kelvora at attempt $intento: $(grep -v Gtk-WARNING "$KV_SALIDA" | head -3)" >&2
  done
}

# Waits up to about 20 s for a first window of the program, shown or not; false when it ended
# because the toolkit could not reach the display.
kv_esperar_conexion() {
  for _ in $(seq 1 100); do
    xdotool search --pid "$KV_PID" >/dev/null 2>&1 && return 0
    if ! kv_vivo; then
      ! grep -q "^The toolkit could not start" "$KV_SALIDA"
      return
    fi
    sleep 0.2
  done
}

# Starts the program with the given arguments and a person to answer its boxes, as its file
# dialogs need: the exchange rates' box is accepted, the schema page shown. Sets hoja to the
# sheet's window.
kv_iniciar_atendido() {
  CI=0 kv_iniciar "$@"
  local aviso
  hoja=$(kv_ventana "Kelvora: Aire comprimido Dravenics")
  aviso=$(kv_ventana "^Kelvora$")
  kv_clic_sobre "$aviso" 251 72
  kv_esperar_cierre "$aviso"
  kv_pagina "$hoja" 1
}

# Waits up to about 20 s for a visible window of the program whose name matches $1 (any when
# empty) and prints its id.
kv_ventana() {
  local nombre=${1:-} ventana=
  for _ in $(seq 1 100); do
    if [ -n "$nombre" ]; then
      ventana=$(xdotool search --all --onlyvisible --pid "$KV_PID" --name "$nombre" 2>/dev/null | head -1 || true)
    else
      ventana=$(xdotool search --onlyvisible --pid "$KV_PID" 2>/dev/null | head -1 || true)
    fi
    [ -n "$ventana" ] && { echo "$ventana"; return 0; }
    kill -0 "$KV_PID" 2>/dev/null || kv_fallo "Kelvora ended before showing its window${nombre:+ \"$nombre\"}"
    sleep 0.2
  done
  kv_fallo "no window of Kelvora${nombre:+ named \"$nombre\"} found"
}

# Waits up to a minute until the program has handled the input sent to it so far (kvesperar asks
# it through the window that leads its others, which lives as long as the program); a program
# that left the display, as after its "Cerrar", has nothing left to take in.
kv_atendido() {
  local estado=0
  if [ -z "${KV_LIDER:-}" ]; then
    KV_LIDER=$("$bin/kvesperar" lider "$(xdotool search --pid "$KV_PID" 2>/dev/null | head -1)") ||
      kv_fallo "Kelvora has no window to ask"
  fi
  "$bin/kvesperar" atendido "$KV_LIDER" || estado=$?
  [ "$estado" -eq 0 ] || [ "$estado" -eq 3 ] || kv_fallo "Kelvora did not take in its input within a minute"
}

# Waits up to about 20 s, once the program has handled its input, until the picture of the window
# $1 holds still: the same in three looks in a row, so that what the input changed is drawn.
kv_esperar_quieta() {
  local antes= ahora iguales=0
  kv_atendido
  for _ in $(seq 1 100); do
    ahora=$(import -window "$1" rgb:- | md5sum)
    if [ "$ahora" = "$antes" ]; then
      iguales=$((iguales + 1))
      [ "$iguales" -ge 2 ] && return 0
    else
      iguales=0
    fi
    antes=$ahora
  done
  kv_fallo "the window \"$(xdotool getwindowname "$1")\" did not hold still"
}

# Whether the window $1 leaves the screen within $2 looks, 0.2 s apart.
kv_cerrada() {
  for _ in $(seq 1 "$2"); do
    xdotool search --onlyvisible --pid "$KV_PID" 2>/dev/null | grep -qx -- "$1" || return 0
    sleep 0.2
  done
  return 1
}

# Waits up to about 20 s for the window $1 to be gone from the screen.
kv_esperar_cierre() {
  kv_cerrada "$1" 100 || kv_fallo "the window \"$(xdotool getwindowname "$1")\" stayed open"
}

# The window $1 as the capture $2, once it holds still.
kv_captura() {
  kv_esperar_quieta "$1"
  import -window "$1" "$bin/screenshots/$2"
}

# Waits up to about 10 s for a window of the program named $1, short-lived as a progress
# dialog is, and once it drew more than its background (or went), leaves the screen where it
# stands as the capture $2 (the screen, not the window, which may be gone by then).
kv_captura_fugaz() {
  local ventana= WIDTH HEIGHT X Y SCREEN WINDOW
  for _ in $(seq 1 200); do
    ventana=$(xdotool search --all --onlyvisible --pid "$KV_PID" --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$ventana" ] && break
    sleep 0.05
  done
  [ -n "$ventana" ] || kv_fallo "no window \"$1\" showed"
  eval "$(xdotool getwindowgeometry --shell "$ventana")"
  # The screen where it stands, taken again until it shows more than a background or it went.
  for _ in $(seq 1 100); do
    # A loaded machine can keep a look past its limit: then the screen is looked at again.
    timeout 10 import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$bin/screenshots/$2" &&
      [ "$(convert "$bin/screenshots/$2" -format %k info:)" -gt 8 ] && break
    xdotool search --onlyvisible --pid "$KV_PID" 2>/dev/null | grep -qx -- "$ventana" || break
  done
}

# The sum of the region $2 (WxH+X+Y) of the window $1, as kv_esperar_contenido compares.
kv_suma_region() {
  import -window "$1" png:- | convert - -crop "$2" rgb:- | md5sum
}

# Waits up to about 20 s until the region $2 (WxH+X+Y) of the window $1 shows more than a plain
# background and, given its sum $3, something else than before, and then holds still: a page
# the browser fills in after it showed.
kv_esperar_contenido() {
  for _ in $(seq 1 100); do
    if [ "$(import -window "$1" png:- | convert - -crop "$2" -format %k info:)" -gt 8 ] &&
      [ "$(kv_suma_region "$1" "$2")" != "${3:-}" ]; then
      kv_esperar_quieta "$1"
      return 0
    fi
    sleep 0.2
  done
  kv_fallo "the window showed nothing new in $2"
}

# Clicks at ($2, $3) in the window $1 and waits until its picture changes, as a page change or
# a drawn element shows, and holds still.
kv_clic() {
  local antes
  antes=$(import -window "$1" rgb:- | md5sum)
  kv_aparte
  xdotool mousemove --window "$1" "$2" "$3" click 1
  kv_esperar_cambio "$1" "$antes"
  kv_esperar_quieta "$1"
}

# Waits until the picture of the window $1 differs from the sum $2.
kv_esperar_cambio() {
  for _ in $(seq 1 100); do
    [ "$(import -window "$1" rgb:- | md5sum)" != "$2" ] && return 0
    sleep 0.1
  done
  kv_fallo "the window did not change"
}

# The start-up video's window $1 as the capture $2 while its clip plays (never still), then
# closed by Escape.
kv_capturar_y_cerrar_video() {
  kv_esperar_cambio "$1" "$(import -window "$1" rgb:- | md5sum)"
  import -window "$1" "$bin/screenshots/$2"
  # The dialog may be gone before the key's release reaches it: its closing is what is checked.
  xdotool key --window "$1" Escape 2>/dev/null || true
  kv_esperar_cierre "$1"
}

# The sheet's page $2 (0 general, 1 schema, 2 detail, 3 3D view, 4 listings, 5 catalogue,
# 6 about) by a click on the sheet's page bar.
kv_pagina() {
  kv_clic "$1" 60 $((32 + 63 * $2))
}

# A click at ($2, $3) in the window $1 after the pointer came over it, as a hand moves there;
# returns once the program handled it.
kv_clic_sobre() {
  kv_pulsar "$@"
  kv_atendido
}

# As kv_clic_sobre, returning as soon as the button is up, for what shows only for a moment.
kv_pulsar() {
  xdotool mousemove --window "$1" $(($2 - 10)) "$3"
  kv_atendido
  xdotool mousemove --window "$1" "$2" "$3"
  kv_atendido
  kv_aparte
  xdotool click 1
}

# Waits until a press now makes no double click with the one before, however fast the journey
# runs: past the toolkit's double-click time of 400 ms since that press, and a little more, as
# the display stamps the presses with a clock of its own.
kv_aparte() {
  local anterior
  anterior=$(cat "$KV_HOME/ultimo_clic" 2>/dev/null || echo 0)
  while [ $(($(date +%s%3N) - anterior)) -le 450 ]; do sleep 0.05; done
  date +%s%3N >"$KV_HOME/ultimo_clic"
}

# The schema page's symbol tool $2 (its tool-bar button's x) placed at ($3, $4) in the window
# $1, pointing right: the tool's two clicks, where and the direction.
kv_colocar() {
  kv_clic_sobre "$1" "$2" 31
  kv_clic_sobre "$1" "$3" "$4"
  kv_clic_sobre "$1" $(($3 + 50)) "$4"
}

# The compressor just placed in the window $1 given by hand a flow of $2 l/min and a pressure of
# $3 bar in its properties dialog; with $4, the filled dialog is captured under that name.
kv_compresor_manual() {
  local ventana=$1 captura=${4:-} dialogo fila
  local -A valores=([107]=$2 [136]=$3)  # the fields' rows
  kv_clic_sobre "$ventana" 857 31  # "Editar"
  dialogo=$(kv_ventana "Propiedades del compresor")
  kv_clic_sobre "$dialogo" 150 79  # "Establecer manualmente los valores del compresor"
  for fila in 107 136; do
    kv_clic_sobre "$dialogo" 456 "$fila"
    xdotool key ctrl+a
    xdotool type "${valores[$fila]}"
  done
  [ -z "$captura" ] || kv_captura "$dialogo" "$captura"
  kv_clic_sobre "$dialogo" 390 371
  kv_esperar_cierre "$dialogo"
}

# "Calcular" on the schema page of the sheet $1; the results window that opens is captured as $2
# when given, then closed.
kv_calcular() {
  local resultados
  kv_clic_sobre "$1" 204 31
  resultados=$(kv_ventana "Resultados del cálculo")
  [ -z "${2:-}" ] || kv_captura "$resultados" "$2"
  kv_clic_sobre "$resultados" 552 436
  kv_esperar_cierre "$resultados"
}

# The project of the window $1 saved as $2 through the schema page's save button and the save
# dialog (which needs the attended start); waits until the file is written.
kv_guardar_como() {
  local dialogo
  kv_clic_sobre "$1" 153 31
  dialogo=$(kv_ventana "Guardar archivo")
  # On a loaded machine the file chooser can drop what is typed before its name field is ready:
  # while it stays open, the name is typed again.
  for _ in 1 2 3; do
    kv_clic_sobre "$dialogo" 574 19
    xdotool key ctrl+a type "$2"
    kv_clic_sobre "$dialogo" 1045 801
    kv_cerrada "$dialogo" 40 && break
  done
  kv_esperar_cierre "$dialogo"
  kv_esperar_archivo "$2" /dev/null
}

# Waits up to about 20 s for the file $1 to differ from the file $2.
kv_esperar_archivo() {
  for _ in $(seq 1 100); do
    [ -f "$1" ] && ! cmp -s "$1" "$2" && { kv_esperar_cerrado "$1"; return 0; }
    sleep 0.2
  done
  kv_fallo "$1 was not written"
}

# Waits up to about 20 s until the program holds the file $1 open no more: written whole.
kv_esperar_cerrado() {
  local ruta
  ruta=$(readlink -f "$1")
  for _ in $(seq 1 100); do
    find "/proc/$KV_PID/fd" -lname "$ruta" 2>/dev/null | grep -q . || return 0
    sleep 0.2
  done
  kv_fallo "Kelvora kept $1 open"
}

# Waits up to about 20 s for the program to end, as after its "Cerrar".
kv_esperar_fin() {
  for _ in $(seq 1 100); do
    kv_vivo || { wait "$KV_PID" || kv_fallo "Kelvora ended with status $?"; KV_PID=; return 0; }
    sleep 0.2
  done
  kv_fallo "Kelvora did not end"
}

# Waits up to about 60 s for the program to hand its viewer a path ending in $1, the first after
# the $2 paths it handed before, and prints it.
kv_esperar_abierto() {
  local ruta
  for _ in $(seq 1 300); do
    ruta=$(tail -n +$(($2 + 1)) "$KV_ABIERTOS" | grep -- "$1\$" | head -1 || true)
    [ -n "$ruta" ] && { echo "$ruta"; return 0; }
    kv_vivo || kv_fallo "Kelvora ended while making its $1 file"
    sleep 0.2
  done
  kv_fallo "Kelvora opened no $1 file"
}

# The number of paths the program handed its viewer so far.
kv_abiertos() {
  wc -l <"$KV_ABIERTOS"
}

# Waits up to about 20 s for the program to say a text matching $1.
kv_esperar_salida() {
  for _ in $(seq 1 100); do
    grep -q -- "$1" "$KV_SALIDA" && return 0
    kv_vivo || kv_fallo "Kelvora ended while waiting for \"$1\""
    sleep 0.2
  done
  kv_fallo "Kelvora did not say \"$1\""
}

kv_vivo() {
  kill -0 "$KV_PID" 2>/dev/null
}

kv_terminar() {
  local pid
  for pid in ${KV_PIDS:-}; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  KV_PIDS=
  KV_PID=
}

# The small network of the calculation journeys, drawn as a user draws it on the schema page of the
# sheet $1: a compressor of 1000 l/min at 7 bar (its dialog captured as $2), a point of consumption,
# and the pipe runs the pipe tool lays between the two; the selection then goes.
kv_red_pequena() {
  local hoja=$1
  kv_pagina "$hoja" 1
  kv_colocar "$hoja" 320 700 300  # the compressor tool
  kv_compresor_manual "$hoja" 1000 7 "$2"
  kv_colocar "$hoja" 710 420 500  # the point of consumption tool
  xdotool key Escape Escape
  # Both ends selected, the pipe tool joins them with runs.
  kv_clic_sobre "$hoja" 606 280
  xdotool keydown shift
  kv_clic_sobre "$hoja" 426 502
  xdotool keyup shift
  kv_clic_sobre "$hoja" 361 31  # the pipe tool
  kv_clic_sobre "$hoja" 900 600  # nothing there: the selection goes
}
