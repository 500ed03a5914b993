#!/usr/bin/env bash
# Projects under names the file system holds in any bytes: characters Windows-1252 lacks (Greek,
# Cyrillic, Japanese), bytes that are no UTF-8, a Windows-1252 name, the longest name a folder
# takes, and a plain name in a folder named Ωdir. Each, given on the command line, opens with its
# name in the window's title, is changed, saved under its own name with the schema's button, and
# opens again as the profile's last project showing the same drawing. A plan chosen in the image
# dialog from the folder Ωdir is saved with the project there and shows when it opens again. A
# name too long for the system is refused with a message naming it, and a new project starts;
# nothing ends the program.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_perfil NoShowVideoInfoVersion '"1"'
readonly guardar=153 plantilla=250 compresor=320 cerrar_x=947 cerrar_y=686 plano_vista=780x570+220+58
readonly titulo="Kelvora: Aire comprimido Dravenics"

cerrar() {
  kv_clic_sobre "$hoja" $cerrar_x $cerrar_y
  kv_esperar_fin
}

# The name $1 as a window shows it: each byte that is no UTF-8 as U+FFFD.
mostrado() {
  python3 -c 'import os, sys; print(os.fsencode(sys.argv[1]).decode("utf-8", "replace"))' "$1"
}

# Starts the program with the arguments given, unattended, and waits for its sheet on the schema
# page; fails unless its title names the project $1 (none when empty).
abrir() {
  local nombre=$1 esperado=$titulo
  shift
  kv_iniciar "$@"
  hoja=$(kv_ventana "$titulo")
  kv_pagina "$hoja" 1
  [ -z "$nombre" ] || esperado="$titulo - $(mostrado "$nombre")"
  [ "$(xdotool getwindowname "$hoja")" = "$esperado" ] ||
    kv_fallo "the title is \"$(xdotool getwindowname "$hoja")\", not \"$esperado\""
}

# Whether the drawing's view is the same in the screenshots e2e_nombres_$1 and e2e_nombres_$2.
misma_vista() {
  for captura in "$1" "$2"; do
    convert "$bin/screenshots/e2e_nombres_$captura.png" -crop $plano_vista "$KV_HOME/$captura.png"
  done
  compare -metric AE "$KV_HOME/$1.png" "$KV_HOME/$2.png" null: 2>/dev/null
}

# A project with one compressor, saved through the save dialog, that each name below starts from.
kv_iniciar_atendido
kv_colocar "$hoja" $compresor 700 300
kv_clic_sobre "$hoja" 900 550  # nothing there: the selection goes
kv_guardar_como "$hoja" "$KV_HOME/base.kvr"
cerrar

largo=$(printf 'n%.0s' $(seq 1 250)).kvr
omega=$'\xce\xa9'
caso=0
for ruta in "$omega"mega.kvr $'\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82'.kvr $'\xe6\x97\xa5\xe6\x9c\xac'.kvr \
  $'\xff\xfe'.kvr $'A\xf1o'.kvr $'A\xc3\xb1o'.kvr "$largo" "$omega"dir/Red.kvr; do
  caso=$((caso + 1))
  carpeta=$KV_HOME/caso$caso/$(dirname "$ruta")
  nombre=$(basename "$ruta")
  proyecto=$carpeta/$nombre
  mkdir -p "$carpeta"
  cp "$KV_HOME/base.kvr" "$proyecto"
  echo "Case $caso: $(mostrado "$ruta")"

  abrir "$nombre" "$proyecto"
  # A second compressor placed: the change to be saved.
  kv_colocar "$hoja" $compresor 700 500
  kv_clic_sobre "$hoja" 900 550
  kv_captura "$hoja" e2e_nombres_cambiado.png
  kv_clic_sobre "$hoja" $guardar 31
  kv_esperar_archivo "$proyecto" "$KV_HOME/base.kvr"
  cerrar
  # Under its own name and no other, the temporary file renamed over it.
  [ "$(find "$carpeta" -maxdepth 1 -type f)" = "$proyecto" ] ||
    kv_fallo "the save left other files than the project: $(find "$carpeta" -maxdepth 1 -type f)"

  # Opened again as the last project, from the profile.
  abrir "$nombre"
  kv_captura "$hoja" e2e_nombres_reabierto.png
  misma_vista cambiado reabierto || kv_fallo "the project $(mostrado "$ruta") opened again differs from the one saved"
  cerrar
done

# A plan from that folder named Ωdir, through the image dialog, into the project there: saved and
# opened again, it shows as it was.
plano=$carpeta/plano.png
convert -size 300x200 xc:'#2050c0' -fill '#f0c000' -draw 'rectangle 40,40 140,120' "$plano"
cp "$proyecto" "$KV_HOME/sin_plano.kvr"
kv_iniciar_atendido "$proyecto"
kv_clic_sobre "$hoja" $plantilla 31
dialogo=$(kv_ventana "Insertar imagen")
# The chooser may drop what is typed before its location field is ready: typed again while open.
for _ in 1 2 3; do
  xdotool key ctrl+l
  kv_atendido
  xdotool key ctrl+a type "$plano"
  xdotool key Return
  kv_cerrada "$dialogo" 40 && break
done
kv_esperar_cierre "$dialogo"
kv_clic_sobre "$hoja" 900 550
kv_captura "$hoja" e2e_nombres_con_plano.png
kv_clic_sobre "$hoja" $guardar 31
kv_esperar_archivo "$proyecto" "$KV_HOME/sin_plano.kvr"
cerrar
abrir "$nombre"
kv_captura "$hoja" e2e_nombres_con_plano_reabierto.png
misma_vista con_plano con_plano_reabierto || kv_fallo "the project with its plan opened again differs from the one saved"
misma_vista con_plano reabierto && kv_fallo "the plan does not show"
cerrar

# A name past the system's limit of 255 bytes: said, by its characters, and a new project starts.
demasiado=$KV_HOME/$(for _ in $(seq 1 128); do printf '%s' "$omega"; done).kvr
abrir "" "$demasiado"
kv_esperar_salida "No se pudo abrir el archivo $demasiado"
kv_vivo || kv_fallo "Kelvora ended on a name too long"
cerrar
echo "1 passed, 0 failed"
