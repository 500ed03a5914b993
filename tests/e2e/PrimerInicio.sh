#!/usr/bin/env bash
# First start on a clean settings home, in Spanish: the sheet opens on its general page, filled with
# the catalogues' defaults; the start-up video of the new pipe-drawing method is offered, the
# exchange rates fail with their message and the program stays up; the schema page shows its drawing.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_iniciar
hoja=$(kv_ventana "Kelvora: Aire comprimido Dravenics")
kv_esperar_salida "No se pudieron obtener datos válidos para el cambio de monedas"
video=$(kv_ventana "Nuevo método de trazado de tubería")
kv_capturar_y_cerrar_video "$video" e2e_inicio_video.png
kv_pagina "$hoja" 0
kv_captura "$hoja" e2e_inicio_general.png
# The page is filled after the catalogues are read: the pipe series combo shows the default series.
colores=$(convert "$bin/screenshots/e2e_inicio_general.png" -crop 170x14+762+234 -format %k info:)
[ "$colores" -gt 20 ] || kv_fallo "the general page shows no pipe series: it was filled before the catalogues were read"
kv_pagina "$hoja" 1
kv_captura "$hoja" e2e_inicio_esquema.png
kv_vivo || kv_fallo "Kelvora ended after its start-up"
mensajes=$(grep -c "^Message box" "$KV_SALIDA" || true)
[ "$mensajes" -eq 1 ] || kv_fallo "the start-up said $mensajes messages: $(grep '^Message box' "$KV_SALIDA")"
echo "1 passed, 0 failed"
