#!/usr/bin/env bash
# A new project drawn, saved as .kvr through the save dialog and closed; opened again from the
# command line it shows the same drawing and, changed and changed back, saves to the same length,
# taking away the temporary files that saves killed before their rename left beside it. A save
# that cannot put the file in place says it could not save.
# A damaged copy opened from the command line gives the reading's message and a new project
# without a name, and the saved file stays as it was.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_perfil NoShowVideoInfoVersion '"1"'
proyecto=$KV_HOME/Red.kvr
readonly guardar=153 deshacer=772 compresor=320 cerrar_x=947 cerrar_y=686


cerrar() {
  kv_clic_sobre "$hoja" $cerrar_x $cerrar_y
  kv_esperar_fin
}

# The schema's save button, and the wait for the project written and closed.
guardar_con_boton() {
  touch -d '2000-01-01' "$proyecto"
  local antes
  antes=$(stat -c %Y "$proyecto")
  kv_clic_sobre "$hoja" $guardar 31
  for _ in $(seq 1 100); do [ "$(stat -c %Y "$proyecto")" != "$antes" ] && break; sleep 0.2; done
  [ "$(stat -c %Y "$proyecto")" != "$antes" ] || kv_fallo "the save of the reopened project wrote nothing"
  kv_esperar_cerrado "$proyecto"
}

kv_iniciar_atendido
kv_colocar "$hoja" $compresor 700 300
kv_clic_sobre "$hoja" 900 550  # nothing there: the selection goes
kv_captura "$hoja" e2e_guardar_dibujado.png
kv_guardar_como "$hoja" "$proyecto"
cerrar

kv_iniciar_atendido "$proyecto"
kv_ventana "Dravenics - Red.kvr" >/dev/null
kv_captura "$hoja" e2e_guardar_reabierto.png
for captura in dibujado reabierto; do
  convert "$bin/screenshots/e2e_guardar_$captura.png" -crop 780x570+220+58 "$KV_HOME/$captura.png"
done
compare -metric AE "$KV_HOME/dibujado.png" "$KV_HOME/reabierto.png" null: 2>/dev/null ||
  kv_fallo "the drawing opened again differs from the one saved"
# A compressor placed and taken back: the project as read, saved again with the schema's button.
kv_colocar "$hoja" $compresor 700 500
kv_clic_sobre "$hoja" $deshacer 31
cp "$proyecto" "$KV_HOME/primera.kvr"
# Left by hand as saves killed before their rename leave them, and one of another name.
head -c 2000000 /dev/zero >"$proyecto.tmpAb12Cd"
: >"$proyecto.tmpZ9y8X7"
: >"$proyecto.tmp12345"
guardar_con_boton
# The drawing's handles are numbered again on each open: the bytes are compared by length.
[ "$(stat -c %s "$proyecto")" = "$(stat -c %s "$KV_HOME/primera.kvr")" ] ||
  kv_fallo "a project opened and saved again changed its length"
[ ! -e "$proyecto.tmpAb12Cd" ] && [ ! -e "$proyecto.tmpZ9y8X7" ] ||
  kv_fallo "the save left the temporary files of killed saves"
[ -e "$proyecto.tmp12345" ] || kv_fallo "the save removed a file of another name"
cerrar

# Unattended, so that its boxes are said on its output: with a folder where the project was, the
# save cannot put its file there and says it could not save, the folder kept; once the file is
# back, the project still to be saved saves.
kv_iniciar "$proyecto"
hoja=$(kv_ventana "Kelvora: Aire comprimido Dravenics")
kv_pagina "$hoja" 1
kv_colocar "$hoja" $compresor 700 500
kv_clic_sobre "$hoja" $deshacer 31
mv "$proyecto" "$KV_HOME/apartado.kvr"
mkdir "$proyecto"
kv_clic_sobre "$hoja" $guardar 31
kv_esperar_salida "No se pudo guardar el archivo $proyecto :"
[ -d "$proyecto" ] || kv_fallo "the failed save replaced the folder"
rmdir "$proyecto"
mv "$KV_HOME/apartado.kvr" "$proyecto"
guardar_con_boton
cerrar

cp "$proyecto" "$KV_HOME/guardado.kvr"
danado=$KV_HOME/Dañado.kvr
head -c $(($(stat -c %s "$proyecto") / 2)) "$proyecto" >"$danado"
kv_iniciar "$danado"
kv_esperar_salida "No se pudo abrir el archivo $danado"
hoja=$(kv_ventana "Kelvora: Aire comprimido Dravenics")
kv_pagina "$hoja" 1
kv_captura "$hoja" e2e_guardar_danado.png
[ "$(xdotool getwindowname "$hoja")" = "Kelvora: Aire comprimido Dravenics" ] ||
  kv_fallo "the damaged file is named as the open project: $(xdotool getwindowname "$hoja")"
kv_vivo || kv_fallo "Kelvora ended on the damaged file"
cmp "$proyecto" "$KV_HOME/guardado.kvr" || kv_fallo "the saved project changed"
echo "1 passed, 0 failed"
