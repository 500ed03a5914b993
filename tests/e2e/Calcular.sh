#!/usr/bin/env bash
# A small network drawn as a user draws it: a compressor given its flow and pressure in its
# dialog, a point of consumption, the pipe runs joining the two; "Calcular" opens the results
# window and puts its labels on the plan; one undo takes the labels back, a second the rest of the
# calculation, and two redos bring the calculated plan again.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_perfil NoShowVideoInfoVersion '"1"'
readonly deshacer=772 rehacer=810

# The drawing area of the capture $1, cut out to $2.
dibujo() {
  convert "$bin/screenshots/$1" -crop 780x570+220+58 "$2"
}

kv_iniciar
hoja=$(kv_ventana "Kelvora: Aire comprimido Dravenics")
kv_red_pequena "$hoja" e2e_calcular_compresor.png
kv_captura "$hoja" e2e_calcular_red.png

kv_calcular "$hoja" e2e_calcular_resultados.png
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

# A second undo takes back the rest of the calculation: the plan is the drawn network again.
kv_clic_sobre "$hoja" $deshacer 31
kv_clic_sobre "$hoja" 900 600
kv_captura "$hoja" e2e_calcular_sin_calculo.png
dibujo e2e_calcular_sin_calculo.png "$KV_HOME/sin_calculo.png"
compare -metric AE "$KV_HOME/red.png" "$KV_HOME/sin_calculo.png" null: 2>/dev/null ||
  kv_fallo "two undos did not bring the plan back to the drawn network"
# Redo brings both steps again.
kv_clic_sobre "$hoja" $rehacer 31
kv_clic_sobre "$hoja" $rehacer 31
kv_clic_sobre "$hoja" 900 600
kv_captura "$hoja" e2e_calcular_rehecha.png
dibujo e2e_calcular_rehecha.png "$KV_HOME/rehecha.png"
compare -metric AE "$KV_HOME/calculada.png" "$KV_HOME/rehecha.png" null: 2>/dev/null ||
  kv_fallo "two redos did not bring the calculated plan back"
kv_vivo || kv_fallo "Kelvora ended"
echo "1 passed, 0 failed"
