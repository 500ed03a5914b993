#!/usr/bin/env bash
# The calculated network on the 3D page: the page frames the model as it shows, the view goes to a
# bitmap the viewer is given and to a PDF of the detail template, whose scratch picture is gone
# once the PDF is made.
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
