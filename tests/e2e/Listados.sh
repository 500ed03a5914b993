#!/usr/bin/env bash
# The listings of a calculated network as a user takes them out: the budget to PDF, its
# conversion showing its progress dialog, and to a spreadsheet; the PDF's lines are the CSV's,
# each line's total is its units by its net price and the budget's total is the sum of the lines.
# The calculation report goes to PDF as well.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_perfil NoShowVideoInfoVersion '"1"'
readonly memoria=166 pdf=273 hoja_calculo=294 listado=880x600+130+40

# Exports the listing shown to PDF, keeping the conversion's dialog as the capture $2 and the
# PDF's first page as the capture $3; prints the PDF's path, which ends in $1.
exportar_pdf() {
  local antes ruta
  antes=$(kv_abiertos)
  kv_pulsar "$hoja" $pdf 23
  kv_captura_fugaz "Generando archivo PDF" "$2"
  [ "$(convert "$bin/screenshots/$2" -format %k info:)" -gt 8 ] ||
    kv_fallo "the PDF conversion's progress dialog showed nothing"
  ruta=$(kv_esperar_abierto "$1" "$antes")
  pdftoppm -r 60 -f 1 -l 1 -png -singlefile "$ruta" "$bin/screenshots/${3%.png}"
  echo "$ruta"
}

kv_iniciar
hoja=$(kv_ventana "Kelvora: Aire comprimido Dravenics")
kv_red_pequena "$hoja" e2e_listados_compresor.png
kv_calcular "$hoja"

kv_pagina "$hoja" 4
kv_esperar_contenido "$hoja" $listado
kv_captura "$hoja" e2e_listados_presupuesto.png
presupuesto=$(exportar_pdf /Presupuesto.pdf e2e_listados_progreso_pdf.png e2e_listados_presupuesto_pdf.png)
antes=$(kv_abiertos)
kv_clic_sobre "$hoja" $hoja_calculo 23
csv=$(kv_esperar_abierto /Presupuesto.csv "$antes")

# The budget's lines as "code units price net total", from the PDF and from the CSV, whose net
# and total are formulas over the discount in B4 (a line free of discount takes its price as net).
pdftotext -layout "$presupuesto" "$KV_HOME/presupuesto.txt"
awk '$1 ~ /^K[A-Z][0-9]+$/ && NF >= 6 { print $1, $(NF-3), $(NF-2), $(NF-1), $NF }' \
  "$KV_HOME/presupuesto.txt" >"$KV_HOME/lineas_pdf.txt"
total_pdf=$(sed -n 's/.*TOTALES: *\([0-9.]*\) €.*/\1/p' "$KV_HOME/presupuesto.txt")
iconv -f CP1252 -t UTF-8 "$csv" | tr -d '\r' >"$KV_HOME/presupuesto.csv"
awk -F';' '
  $1 == "\"Descuento:\"" { descuento = $2 }
  $5 ~ /^=D[0-9]+(\*\(1-B4\/100\))?$/ {
    gsub(/"/, "", $1)
    neto = $5 ~ /B4/ ? $4 * (1 - descuento / 100) : $4
    printf "%s %s %.2f %.2f %.2f\n", $1, $3, $4, neto, $3 * neto
  }' "$KV_HOME/presupuesto.csv" >"$KV_HOME/lineas_csv.txt"
[ -s "$KV_HOME/lineas_csv.txt" ] || kv_fallo "the CSV has no budget lines: $(cat "$KV_HOME/presupuesto.csv")"
diff "$KV_HOME/lineas_pdf.txt" "$KV_HOME/lineas_csv.txt" ||
  kv_fallo "the PDF's budget lines differ from the CSV's"
filas=$(wc -l <"$KV_HOME/lineas_csv.txt")
grep -q "^;;;;\"TOTALES:\";=SUMA(F9:F$((8 + filas)))$" "$KV_HOME/presupuesto.csv" ||
  kv_fallo "the CSV's total does not add its $filas lines: $(grep TOTALES "$KV_HOME/presupuesto.csv")"
suma=$(awk '{ suma += $5 } END { printf "%.2f", suma }' "$KV_HOME/lineas_csv.txt")
[ "$total_pdf" = "$suma" ] || kv_fallo "the budget's total $total_pdf is not the sum of its lines, $suma"
awk -v t="$suma" 'BEGIN { exit !(t > 0) }' || kv_fallo "the budget priced nothing"

antes=$(kv_suma_region "$hoja" $listado)
kv_clic_sobre "$hoja" $memoria 23
kv_esperar_contenido "$hoja" $listado "$antes"
kv_captura "$hoja" e2e_listados_memoria.png
memoria_pdf=$(exportar_pdf /Memoria.pdf e2e_listados_progreso_memoria.png e2e_listados_memoria_pdf.png)
pdftotext -layout "$memoria_pdf" "$KV_HOME/memoria.txt"
grep -q "1000" "$KV_HOME/memoria.txt" || kv_fallo "the report does not give the compressor's 1000 l/min"
kv_vivo || kv_fallo "Kelvora ended"
echo "1 passed, 0 failed"
