#!/usr/bin/env bash
# The 3D page follows the plan: a point of consumption and its run deleted on the schema page are
# gone from the model the page shows next, and undone they are back, the model as it was; the
# project saved, closed and opened again shows the same model.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_perfil NoShowVideoInfoVersion '"1"'
# The control's floating tool bar, shown again wherever it was when the program last closed, kept
# off the sheet: a capture of the sheet has no picture of a window over it.
kv_ajuste OstrelaBIM FloatingBarPos '"0,1,-1,-1,-1,-1,1350,100,1542,292"'
proyecto=$KV_HOME/Modelo.kvr
readonly vista=860x600+140+40 deshacer=772 borrar=932 cerrar_x=947 cerrar_y=686

# The 3D page shown, once it drew something else than the view summed as $1 (anything when
# empty), captured as $2; its view cut out to $KV_HOME/$3.png.
modelo() {
  kv_pagina "$hoja" 3
  kv_esperar_contenido "$hoja" $vista "${1:-}"
  kv_captura "$hoja" "$2"
  convert "$bin/screenshots/$2" -crop $vista "$KV_HOME/$3.png"
}

mismo_modelo() {
  compare -metric AE "$KV_HOME/$1.png" "$KV_HOME/$2.png" null: 2>/dev/null
}

kv_iniciar_atendido  # the save dialog needs a person to answer it
kv_red_pequena "$hoja" e2e_modelo3d_compresor.png
modelo "" e2e_modelo3d.png red
suma_red=$(kv_suma_region "$hoja" $vista)

# The point of consumption and the run to it selected and deleted.
kv_pagina "$hoja" 1
kv_clic_sobre "$hoja" 560 503
xdotool keydown shift
kv_clic_sobre "$hoja" 426 515
xdotool keyup shift
kv_clic_sobre "$hoja" $borrar 31
kv_clic_sobre "$hoja" 900 600
kv_captura "$hoja" e2e_modelo3d_plano_sin_tramo.png
modelo "$suma_red" e2e_modelo3d_sin_tramo.png sin_tramo
mismo_modelo red sin_tramo && kv_fallo "the model kept the run deleted on the plan"

kv_pagina "$hoja" 1
kv_clic_sobre "$hoja" $deshacer 31
kv_clic_sobre "$hoja" 900 600
modelo "$(kv_suma_region "$hoja" $vista)" e2e_modelo3d_deshecho.png deshecho
mismo_modelo red deshecho || kv_fallo "the undone deletion did not bring the model back as it was"

kv_pagina "$hoja" 1
kv_guardar_como "$hoja" "$proyecto"
kv_clic_sobre "$hoja" $cerrar_x $cerrar_y
kv_esperar_fin

kv_iniciar_atendido "$proyecto"
kv_ventana "Dravenics - Modelo.kvr" >/dev/null
modelo "" e2e_modelo3d_reabierto.png reabierto
mismo_modelo red reabierto || kv_fallo "the project opened again shows another model"
kv_vivo || kv_fallo "Kelvora ended"
echo "1 passed, 0 failed"
