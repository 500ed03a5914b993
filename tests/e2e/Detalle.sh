#!/usr/bin/env bash
# The detail sheet of a calculated network as a user takes it out: to PDF, which without a
# background template is the sheet drawn as SVG on an A3 page (vector, no picture in it), its
# conversion showing its progress dialog; and to a bitmap 1920 pixels wide. Both are handed to the
# system's viewer and nothing of the export is left behind.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_perfil NoShowVideoInfoVersion '"1"'
readonly pdf=153 mapa_bits=190 hoja_detalle=860x560+140+60

kv_iniciar
hoja=$(kv_ventana "Kelvora: Aire comprimido Dravenics")
kv_red_pequena "$hoja" e2e_detalle_compresor.png
kv_calcular "$hoja"
esquema=$(kv_suma_region "$hoja" $hoja_detalle)
kv_pagina "$hoja" 2
kv_esperar_contenido "$hoja" $hoja_detalle "$esquema"
kv_captura "$hoja" e2e_detalle_hoja.png

antes=$(kv_abiertos)
kv_pulsar "$hoja" $pdf 32
kv_captura_fugaz "Generando archivo PDF" e2e_detalle_progreso_pdf.png
[ "$(convert "$bin/screenshots/e2e_detalle_progreso_pdf.png" -format %k info:)" -gt 8 ] ||
  kv_fallo "the PDF conversion's progress dialog showed nothing"
pdf_detalle=$(kv_esperar_abierto "/Kelvora_Esquema_de_instalación.pdf" "$antes")
pdfinfo "$pdf_detalle" >"$KV_HOME/pdfinfo.txt"
awk '/^Page size:/ { w = $3 * 25.4 / 72; h = $5 * 25.4 / 72; ok = w > 419 && w < 421 && h > 296 && h < 298 }
  END { exit !ok }' "$KV_HOME/pdfinfo.txt" ||
  kv_fallo "the detail's PDF is not an A3 landscape page: $(grep 'Page size' "$KV_HOME/pdfinfo.txt")"
[ "$(pdfimages -list "$pdf_detalle" | tail -n +3 | wc -l)" -eq 0 ] ||
  kv_fallo "the detail's PDF holds a picture instead of the drawing"
pdftoppm -r 60 -f 1 -l 1 -png -singlefile "$pdf_detalle" "$bin/screenshots/e2e_detalle_pdf"
[ "$(convert "$bin/screenshots/e2e_detalle_pdf.png" -format %k info:)" -gt 8 ] ||
  kv_fallo "the detail's PDF page is empty"

antes=$(kv_abiertos)
kv_clic_sobre "$hoja" $mapa_bits 32
mapa=$(kv_esperar_abierto "/Kelvora.bmp" "$antes")
[ "$(identify -format %w "$mapa")" = 1920 ] || kv_fallo "the detail's bitmap is not 1920 pixels wide"
convert "$mapa" "$bin/screenshots/e2e_detalle_mapa_bits.png"
sobrantes=$(find "$(dirname "$pdf_detalle")" -name 'KvrF*')
[ -z "$sobrantes" ] || kv_fallo "the export left behind: $sobrantes"
kv_vivo || kv_fallo "Kelvora ended"
echo "1 passed, 0 failed"
