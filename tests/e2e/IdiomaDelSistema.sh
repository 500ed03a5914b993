#!/usr/bin/env bash
# One language per start, the system's when the user chose none: under the C locale ($2 "C") every
# window of the start speaks English, the start-up video's and the exchange rates' message too, and
# under es_ES.UTF-8 ($2 "es") Spanish. The start's video and two pages are captured.
bin=$1
. "$(dirname "$0")/Programa.sh"
case $2 in
  C) localizacion=C.UTF-8 titulo="Kelvora: Dravenics compressed air" video="New way of drawing pipes"
     aviso="No valid currency exchange data could be obtained" ;;
  es) localizacion=es_ES.UTF-8 titulo="Kelvora: Aire comprimido Dravenics" video="Nuevo método de trazado de tubería"
      aviso="No se pudieron obtener datos válidos para el cambio de monedas" ;;
  *) kv_fallo "no case \"$2\"" ;;
esac
LC_ALL=$localizacion kv_iniciar
hoja=$(kv_ventana "$titulo")
kv_esperar_salida "$aviso"
ventana=$(kv_ventana "$video")
kv_capturar_y_cerrar_video "$ventana" "e2e_idioma_sistema_video_$2.png"
kv_pagina "$hoja" 0
kv_captura "$hoja" "e2e_idioma_sistema_general_$2.png"
kv_pagina "$hoja" 6
kv_captura "$hoja" "e2e_idioma_sistema_acerca_de_$2.png"
kv_vivo || kv_fallo "Kelvora ended after its start-up"
echo "1 passed, 0 failed"
