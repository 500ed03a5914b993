#!/usr/bin/env bash
# The calculated network on the 3D page: the page frames the model as it shows, the pointer resting
# on an element shows its results as a tip, the view goes to a bitmap the viewer is given and to a
# PDF of the detail template, whose scratch picture is gone once the PDF is made.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_perfil NoShowVideoInfoVersion '"1"'
readonly vista=860x600+140+40 pdf=146 mapa_bits=166

kv_iniciar
hoja=$(kv_ventana "Kelvora: Aire comprimido Dravenics")
kv_red_pequena "$hoja" e2e_vista3d_compresor.png
kv_calcular "$hoja"

kv_pagina "$hoja" 3
kv_esperar_contenido "$hoja" $vista
kv_captura "$hoja" e2e_vista3d.png

# The pointer brought to rest at points about the middle of the view until one is over an element:
# a window of the program's shows its tip.
ventanas=$(xdotool search --onlyvisible --pid "$KV_PID" | sort)
punta=
for punto in "570 340" "540 340" "600 340" "570 310" "570 370" "510 340" "630 340" "570 280" "570 400"; do
  read -r x y <<<"$punto"
  xdotool mousemove --window "$hoja" $((x - 6)) "$y"
  kv_atendido
  xdotool mousemove --window "$hoja" "$x" "$y"
  for _ in $(seq 1 30); do
    punta=$(comm -13 <(echo "$ventanas") <(xdotool search --onlyvisible --pid "$KV_PID" | sort) | head -1)
    [ -n "$punta" ] && break 2
    sleep 0.1
  done
done
[ -n "$punta" ] || kv_fallo "no element of the 3D view showed its results"
eval "$(xdotool getwindowgeometry --shell "$punta")"
import -window root -crop "$((WIDTH + 200))x$((HEIGHT + 120))+$((X - 100))+$((Y - 60))" "$bin/screenshots/e2e_vista3d_punta.png"
xdotool mousemove --window "$hoja" 20 300

antes=$(kv_abiertos)
kv_clic_sobre "$hoja" $mapa_bits 23
mapa=$(kv_esperar_abierto .bmp "$antes")
[ "$(head -c 2 "$mapa")" = BM ] || kv_fallo "the view's bitmap $mapa is no bitmap"

antes=$(kv_abiertos)
kv_pulsar "$hoja" $pdf 23
documento=$(kv_esperar_abierto .pdf "$antes")
pdftoppm -r 60 -f 1 -l 1 -png -singlefile "$documento" "$bin/screenshots/e2e_vista3d_pdf"
ls "$(dirname "$documento")" | grep -q '^KvrF' && kv_fallo "the PDF's scratch picture stayed"
kv_vivo || kv_fallo "Kelvora ended"
echo "1 passed, 0 failed"
