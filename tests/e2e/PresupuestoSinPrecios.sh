#!/usr/bin/env bash
# The budget of a calculated network while the price base cannot be read: the reader's message is
# said, and the listing still holds every line, with its own description and no price. Once the
# base can be read, the next budget takes its prices. The program runs from a folder of its own,
# the build's files linked into it, so that its price base can be spoiled and mended.
bin=$1
. "$(dirname "$0")/Programa.sh"
kv_perfil LanguageCode dword:00000c0a
kv_perfil NoShowVideoInfoVersion '"1"'
readonly listado=880x600+130+40

KV_PROGRAMA=$KV_HOME/programa
mkdir -p "$KV_PROGRAMA/BDatos"
for archivo in "$bin"/*; do
  [ "$(basename "$archivo")" = BDatos ] || ln -s "$archivo" "$KV_PROGRAMA/"
done
ln -s "$bin"/BDatos/* "$KV_PROGRAMA/BDatos/"
rm "$KV_PROGRAMA/Kelvora"
cp "$bin/Kelvora" "$KV_PROGRAMA/Kelvora"  # its own folder is where it looks for its data
base=$KV_PROGRAMA/BDatos/Kelvora.bc3
rm -f "$base"  # a link into the build's folder is dropped, never written through
printf 'Esto no es una base de precios.\r\n' >"$base"

# The priced rows of the budget in the listing $1, one a line: code, description, quantity, price,
# net and total, separated by "|" (the equipment's rows have three cells). Byte by byte: the
# listing is in the program's code page.
filas() {
  LC_ALL=C sed 's|</tr>|&\n|g' "$1" | LC_ALL=C grep -o '<tr><td>.*</td></tr>' |
    LC_ALL=C sed -e 's|</td><td[^>]*>|\||g' -e 's|<tr><td>||' -e 's|</td></tr>||' | LC_ALL=C awk -F'|' 'NF == 6'
}

kv_iniciar
hoja=$(kv_ventana "Kelvora: Aire comprimido Dravenics")
kv_red_pequena "$hoja" e2e_presupuesto_compresor.png
kv_calcular "$hoja"

kv_pagina "$hoja" 4
kv_esperar_salida "El fichero .*Kelvora.bc3 no se puede abrir"
kv_esperar_contenido "$hoja" $listado
kv_captura "$hoja" e2e_presupuesto_sin_precios.png
presupuesto=$(find "$KV_HOME/datos" -name Presupuesto.htm | head -1)
[ -n "$presupuesto" ] || kv_fallo "no budget was written"
kv_esperar_cerrado "$presupuesto"
filas "$presupuesto" >"$KV_HOME/sin_precios.txt"
[ -s "$KV_HOME/sin_precios.txt" ] || kv_fallo "the budget lost its lines"
echo "Without prices:"; cat "$KV_HOME/sin_precios.txt"
while IFS='|' read -r codigo descripcion cantidad precio neto total; do
  [ -n "$codigo" ] && [ -n "$descripcion" ] && [ -n "$cantidad" ] || kv_fallo "a line lost its code, text or quantity: $codigo|$descripcion|$cantidad"
  [ "$precio" = "0.00" ] && [ "$total" = "0.00" ] || kv_fallo "$codigo was priced from an unreadable base: $precio, $total"
done <"$KV_HOME/sin_precios.txt"

# A readable base pricing every code of the budget at 12.5; the next budget reads it again.
{
  printf '~V|Kelvora|FIEBDC-3/2020|Prueba||ANSI|\r\n'
  cut -d'|' -f1 "$KV_HOME/sin_precios.txt" | sort -u | while read -r codigo; do
    printf '~C|%s|u|Articulo %s de la base|12.5||0|\r\n' "$codigo" "$codigo"
  done
} >"$KV_HOME/Kelvora.bc3"
rm "$base"
cp "$KV_HOME/Kelvora.bc3" "$base"
# The listing is made again when it shows once its 300 ms period has passed since the last: the
# page is left and shown again until the budget is written anew.
cp "$presupuesto" "$KV_HOME/sin_precios.htm"
for _ in $(seq 1 20); do
  kv_pagina "$hoja" 0
  kv_pagina "$hoja" 4
  ! cmp -s "$presupuesto" "$KV_HOME/sin_precios.htm" && break
done
kv_esperar_archivo "$presupuesto" "$KV_HOME/sin_precios.htm"
kv_esperar_contenido "$hoja" $listado
kv_captura "$hoja" e2e_presupuesto_con_precios.png
filas "$presupuesto" >"$KV_HOME/con_precios.txt"
echo "With prices:"; cat "$KV_HOME/con_precios.txt"
[ "$(cut -d'|' -f1 "$KV_HOME/con_precios.txt")" = "$(cut -d'|' -f1 "$KV_HOME/sin_precios.txt")" ] ||
  kv_fallo "the lines changed with the prices"
# The maker's price list, when it knows a code, still wins over the base.
del_archivo=0
while IFS='|' read -r codigo descripcion cantidad precio neto total; do
  [ "$precio" != "0.00" ] && [ "$total" != "0.00" ] || kv_fallo "$codigo is still unpriced: $precio, $total"
  if [[ "$descripcion" == "Articulo $codigo de la base" ]]; then
    [ "$precio" = "12.50" ] || kv_fallo "$codigo has the base's text but not its price: $precio"
    del_archivo=$((del_archivo + 1))
  fi
done <"$KV_HOME/con_precios.txt"
[ "$del_archivo" -gt 0 ] || kv_fallo "no line was priced from the mended base"
kv_vivo || kv_fallo "Kelvora ended"
echo "1 passed, 0 failed"
