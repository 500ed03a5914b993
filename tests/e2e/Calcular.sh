#!/usr/bin/env bash
# A small network drawn as a user draws it: a compressor given its flow and pressure in its
# dialog, a point of consumption, the pipe runs joining the two; "Calcular" opens the results
# window and puts its labels on the plan, and one undo takes the labels back.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_perfil NoShowVideoInfoVersion '"1"'
readonly calcular=204 deshacer=772

# The drawing area of the capture $1, cut out to $2.
dibujo() {
  convert "$bin/screenshots/$1" -crop 780x570+220+58 "$2"
}

kv_iniciar
hoja=$(kv_ventana "Kelvora: Aire comprimido Dravenics")
kv_pagina "$hoja" 1
kv_dibujar_red "$hoja" e2e_calcular_compresor.png
kv_captura "$hoja" e2e_calcular_red.png

kv_clic_sobre "$hoja" $calcular 31
resultados=$(kv_ventana "Resultados del cálculo")
kv_captura "$resultados" e2e_calcular_resultados.png
kv_clic_sobre "$resultados" 552 436
kv_esperar_cierre "$resultados"
kv_clic_sobre "$hoja" 900 600
kv_captura "$hoja" e2e_calcular_calculada.png
dibujo e2e_calcular_red.png "$KV_HOME/red.png"
dibujo e2e_calcular_calculada.png "$KV_HOME/calculada.png"
compare -metric AE "$KV_HOME/red.png" "$KV_HOME/calculada.png" null: 2>/dev/null &&
  kv_fallo "the calculation put nothing on the plan"

kv_clic_sobre "$hoja" $deshacer 31
kv_clic_sobre "$hoja" 900 600
kv_captura "$hoja" e2e_calcular_deshecha.png
dibujo e2e_calcular_deshecha.png "$KV_HOME/deshecha.png"
# The labels go with the one undo; the results table and the consumer's sized symbol stay.
compare -metric AE "$KV_HOME/calculada.png" "$KV_HOME/deshecha.png" null: 2>/dev/null &&
  kv_fallo "the undo took nothing of the calculation back"
kv_vivo || kv_fallo "Kelvora ended"
echo "1 passed, 0 failed"
