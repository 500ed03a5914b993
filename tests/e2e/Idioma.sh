#!/usr/bin/env bash
# A second language: with "LanguageCode" set to English the program takes its English library,
# and its title, pages and messages are in English.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000809
kv_perfil NoShowVideoInfoVersion '"1"'
kv_iniciar
hoja=$(kv_ventana "Kelvora: Dravenics compressed air")
kv_esperar_salida "No valid currency exchange data could be obtained"
kv_pagina "$hoja" 0
kv_captura "$hoja" e2e_idioma_general.png
kv_pagina "$hoja" 1
kv_captura "$hoja" e2e_idioma_esquema.png
kv_vivo || kv_fallo "Kelvora ended after its start-up"
echo "1 passed, 0 failed"
