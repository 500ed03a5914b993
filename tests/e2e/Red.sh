#!/usr/bin/env bash
# A network drawn as a user draws it, one element of each kind from the schema page's tools and
# their drop-down menus: a compressor given its flow and pressure in its dialog, a tank, a dryer, a
# filter, a shut-off valve, a tee, an elbow level change and two points of consumption, joined two
# by two with pipe runs; a drop line hung on a run. The drop line and a point of consumption are
# given their flows in their dialogs. The saved project holds every element and symbol, "Calcular"
# sizes the runs and labels the plan, and the results table saved with it carries the edited flows.
# The plan exported as DXF reads and audits clean in ezdxf and reads back the same in our reader.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_perfil NoShowVideoInfoVersion '"1"'
proyecto=$KV_HOME/Red.kvr
readonly compresor=320 tuberia=361 nivel=418 accesorio=475 componente=532 \
  valvula=589 bajante=646 aparato=703
readonly deposito=0 filtro=1 secador=3 corte=0 te=2 consumo=0 codo_a_90=2

# Item $3 of the drop-down menu of the tool-bar button at x $2, placed at ($4, $5) pointing right.
colocar_de_menu() {
  kv_clic_sobre "$1" $(($2 + 28)) 31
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

# The selected element's dialog named $1, opened with "Editar"; prints its window.
editar() {
  kv_clic_sobre "$hoja" 857 31
  kv_ventana "$1"
}

# The field at ($2, $3) of the dialog $1 typed over with $4.
escribir() {
  kv_clic_sobre "$1" "$2" "$3"
  xdotool key ctrl+a
  xdotool type "$4"
}

# The dialog $1 captured as $2 and accepted with its button at ($3, $4).
aceptar() {
  kv_captura "$1" "$2"
  kv_clic_sobre "$1" "$3" "$4"
  kv_esperar_cierre "$1"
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
kv_colocar "$hoja" $bajante 746 220  # on the run from the filter to the valve
dialogo=$(editar "Propiedades del bajante")
# A configuration of its own, the second: a distributor leads its parts.
kv_clic_sobre "$dialogo" 17 282
kv_clic_sobre "$dialogo" 345 282
xdotool key Down
kv_atendido
xdotool key Return
escribir "$dialogo" 234 250 200  # "Consumo (l/min):"
aceptar "$dialogo" e2e_red_bajante.png 500 497
xdotool key Escape Escape
kv_clic_sobre "$hoja" 606 571  # the first consumer
dialogo=$(editar "Propiedades del aparato")
escribir "$dialogo" 428 154 300  # "Consumo (l/min):"
aceptar "$dialogo" e2e_red_aparato.png 381 224
xdotool key Escape Escape
kv_captura "$hoja" e2e_red_unida.png

kv_guardar_como "$hoja" "$proyecto"
for nombre in CElmCompresor CElmComponente CElmValvula CElmAccesorio CElmMontante CElmAparato CElmConducto \
  KVRF_DEPOSITO KVRF_SECADOR KVRF_FILTRO KVRF_VALVULA_CORTE KVRF_ACCES03 KVRF_MONT03 KVRF_BAJA01 BAJ-02; do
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

# Saved again, the results table's values are texts of the drawing: the 200 and 300 l/min of the
# two dialogs make the required air, and with 20 % for extensions and 10 % for leaks the minimum.
cp "$proyecto" "$KV_HOME/antes.kvr"
kv_clic_sobre "$hoja" 153 31
kv_esperar_archivo "$proyecto" "$KV_HOME/antes.kvr"
for valor in "Consumo de aire requerido:" "500 l/min" "Caudal mínimo necesario:" "650 l/min"; do
  LC_ALL=C grep -aqF "$(printf '%s' "$valor" | iconv -f UTF-8 -t CP1252)" "$proyecto" ||
    kv_fallo "the saved results table holds no \"$valor\""
done

# The network's drawing out as DXF through the 2D engine's export, from the saved project (the
# program has no button for it): ezdxf reads and audits the file clean, and our own reader reads
# back the same layers, blocks and entities, the network's symbols among them.
dxf=$KV_HOME/Red.dxf
"$bin/kvdxf" exporta "$proyecto" "$dxf" || kv_fallo "the 2D engine did not export the network's drawing"
/usr/bin/python3 "$(dirname "$0")/dxf_entidades.py" "$dxf" >"$KV_HOME/ezdxf.txt" ||
  kv_fallo "ezdxf did not read and audit the network's DXF clean"
"$bin/kvdxf" lee "$dxf" >"$KV_HOME/nuestro.txt" || kv_fallo "our reader refused the network's DXF"
diff "$KV_HOME/ezdxf.txt" "$KV_HOME/nuestro.txt" >&2 || kv_fallo "our reader read another drawing than ezdxf"
for simbolo in KVRF_DEPOSITO KVRF_SECADOR KVRF_FILTRO KVRF_VALVULA_CORTE KVRF_ACCES03; do
  grep -aq "^ENTIDAD \*Model_Space INSERT .* $simbolo\$" "$KV_HOME/nuestro.txt" ||
    kv_fallo "the network's DXF places no $simbolo"
done
for valor in "500 l/min" "650 l/min"; do
  grep -aq "^ENTIDAD \*Model_Space TEXT .* $valor\$" "$KV_HOME/nuestro.txt" ||
    kv_fallo "the network's DXF holds no text \"$valor\" of the results table"
done
kv_vivo || kv_fallo "Kelvora ended"
echo "1 passed, 0 failed"
