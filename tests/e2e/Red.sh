#!/usr/bin/env bash
# A network drawn as a user draws it, one element of each kind from the schema page's tools and
# their drop-down menus: a compressor given its flow and pressure in its dialog, a tank, a dryer, a
# filter, a shut-off valve, a tee, an elbow level change and two points of consumption, joined two
# by two with pipe runs. The saved project holds every element and symbol, and "Calcular" sizes the
# runs and labels the plan.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_perfil NoShowVideoInfoVersion '"1"'
proyecto=$KV_HOME/Red.kvr
readonly compresor=320 tuberia=361 nivel=418 accesorio=475 componente=532 \
  valvula=589 aparato=703
readonly deposito=0 filtro=1 secador=3 corte=0 te=2 consumo=0 codo_a_90=2

# Item $3 of the drop-down menu of the tool-bar button at x $2, placed at ($4, $5) pointing right.
colocar_de_menu() {
  kv_clic_sobre "$1" $(($2 + 28)) 31
  sleep 0.4
  kv_clic_sobre "$1" $(($2 + 10)) $((65 + 25 * $3))
  kv_clic_sobre "$1" "$4" "$5"
  kv_clic_sobre "$1" $(($4 + 50)) "$5"
}

# The elements under ($1, $2) and ($3, $4) selected together, the pipe tool joins them.
unir() {
  xdotool key Escape Escape
  kv_clic_sobre "$hoja" "$1" "$2"
  xdotool keydown shift
  kv_clic_sobre "$hoja" "$3" "$4"
  xdotool keyup shift
  kv_clic_sobre "$hoja" $tuberia 31
  kv_clic_sobre "$hoja" 960 620  # nothing there: the selection goes
}

kv_iniciar_atendido  # the save dialog needs a person to answer it
kv_colocar "$hoja" $compresor 300 150
kv_compresor_manual "$hoja" 2000 8
colocar_de_menu "$hoja" $componente $deposito 450 150
colocar_de_menu "$hoja" $componente $secador 600 150
colocar_de_menu "$hoja" $componente $filtro 750 150
colocar_de_menu "$hoja" $valvula $corte 750 300
colocar_de_menu "$hoja" $accesorio $te 750 450
colocar_de_menu "$hoja" $aparato $consumo 600 560
colocar_de_menu "$hoja" $nivel $codo_a_90 900 450
colocar_de_menu "$hoja" $aparato $consumo 900 560
xdotool key Escape Escape
kv_captura "$hoja" e2e_red_colocada.png

# Each pair by a point on a line of its symbols, where a click selects it.
unir 206 160 432 143  # compressor, tank
unir 432 143 596 133  # tank, dryer
unir 596 133 736 133  # dryer, filter
unir 736 133 731 303  # filter, valve
unir 731 303 740 443  # valve, tee
unir 740 443 606 571  # tee, first consumer
unir 740 443 906 432  # tee, level change
unir 906 432 906 571  # level change, second consumer
kv_captura "$hoja" e2e_red_unida.png

kv_guardar_como "$hoja" "$proyecto"
sleep 0.5
for nombre in CElmCompresor CElmComponente CElmValvula CElmAccesorio CElmMontante CElmAparato CElmConducto \
  KVRF_DEPOSITO KVRF_SECADOR KVRF_FILTRO KVRF_VALVULA_CORTE KVRF_ACCES03 KVRF_MONT03; do
  grep -aq "$nombre" "$proyecto" || kv_fallo "the saved project holds no $nombre"
done

kv_calcular "$hoja" e2e_red_resultados.png
kv_clic_sobre "$hoja" 960 620
kv_captura "$hoja" e2e_red_calculada.png
for captura in unida calculada; do
  convert "$bin/screenshots/e2e_red_$captura.png" -crop 780x570+220+58 "$KV_HOME/$captura.png"
done
compare -metric AE "$KV_HOME/unida.png" "$KV_HOME/calculada.png" null: 2>/dev/null &&
  kv_fallo "the calculation put no sizes or labels on the plan"
kv_vivo || kv_fallo "Kelvora ended"
echo "1 passed, 0 failed"
