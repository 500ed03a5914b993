#!/usr/bin/env bash
# Elements copied from one project and pasted into another, each in its own program: the drawing
# and the elements' data travel together, so the pasted network calculates and its budget lists
# the compressor as it was set in the first project, with the priced pipe and bend.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_perfil NoShowVideoInfoVersion '"1"'
readonly pdf=273 plano=780x570+220+58

kv_iniciar
origen=$(kv_ventana "Kelvora: Aire comprimido Dravenics")
kv_red_pequena "$origen" e2e_copiar_compresor.png
antes=$(import -window "$origen" rgb:- | md5sum)
xdotool key ctrl+e  # "Seleccionar todo": the elements show selected
kv_esperar_cambio "$origen" "$antes"
kv_captura "$origen" e2e_copiar_origen.png
xdotool key ctrl+c
kv_atendido
"$bin/kvesperar" portapapeles application/x-ostrela-OstrelaKelvoraClipboardDataFormat ||
  kv_fallo "the copy put no elements on the clipboard"

KV_SALIDA=$KV_HOME/salida_destino.txt
kv_iniciar
destino=$(kv_ventana "Kelvora: Aire comprimido Dravenics")
kv_pagina "$destino" 1
vacio=$(kv_suma_region "$destino" $plano)
kv_clic_sobre "$destino" 600 400
xdotool key ctrl+v
# Once the other program's clipboard is read, the pasted network follows the pointer.
for _ in $(seq 1 100); do
  xdotool mousemove --window "$destino" 500 410
  kv_atendido
  xdotool mousemove --window "$destino" 510 410
  kv_atendido
  [ "$(kv_suma_region "$destino" $plano)" != "$vacio" ] && break
done
kv_clic_sobre "$destino" 510 410  # where the pasted network goes
kv_clic_sobre "$destino" 900 600  # nothing there: the selection goes
[ "$(kv_suma_region "$destino" $plano)" != "$vacio" ] || kv_fallo "nothing was pasted"
kv_captura "$destino" e2e_copiar_pegado.png

kv_calcular "$destino" e2e_copiar_resultados.png
kv_pagina "$destino" 4
kv_esperar_contenido "$destino" 880x600+130+40
kv_captura "$destino" e2e_copiar_presupuesto.png
antes=$(kv_abiertos)
kv_clic_sobre "$destino" $pdf 23
presupuesto=$(kv_esperar_abierto /Presupuesto.pdf "$antes")
pdftotext -layout "$presupuesto" "$KV_HOME/presupuesto.txt"
for linea in "Compresor 1000 l/min" "^KA00123 " "^KT00004 "; do
  grep -q -- "$linea" "$KV_HOME/presupuesto.txt" ||
    kv_fallo "the pasted network's budget lacks \"$linea\": $(cat "$KV_HOME/presupuesto.txt")"
done
pdftoppm -r 60 -f 1 -l 1 -png -singlefile "$presupuesto" "$bin/screenshots/e2e_copiar_presupuesto_pdf"
kv_vivo || kv_fallo "the second Kelvora ended"
echo "1 passed, 0 failed"
