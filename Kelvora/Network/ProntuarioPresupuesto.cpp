// The budget: the measured elements of the network and the extra concepts priced, written into the
// budget document by value id and, alongside, as a spreadsheet text with its formulas.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "Kelvora/Network/ItemPresto.h"
#include "Kelvora/Network/LineaCsv.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "Kelvora/Catalogues/Carpetas.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

// Value ids of the budget template.
constexpr LONG kValorCarpetaPlantillas = 27, kValorReferencia = 5215, kValorDescripcion = 5216, kValorFecha = 5218,
               kValorDescuento = 5220;
constexpr LONG kValorLineas = 500, kValorCodigo = 501, kValorTexto = 502, kValorCantidad = 503, kValorPrecio = 504,
               kValorNeto = 505, kValorTotal = 506, kValorSuma = 507, kValorSimboloMoneda = 510,
               kValorCodigoMoneda = 520, kValorCajas = 530;
constexpr LONG kValorEquipos = 700, kValorUnidadEquipo = 702, kValorDescripcionEquipo = 703,
               kValorCantidadEquipo = 704;
constexpr LONG kValorIncidencias = 800, kValorHayIncidencias = 801;

// One precision serves the document, the spreadsheet cells and the rounding before the sums; if
// they differed, the totals would no longer match the figures shown.
constexpr int kDecimalesImporte = 2;
constexpr LONG kFormatoValor = 3, kFormatoTexto = 2;
// Rows 1 to 4 hold the budget's data, 5 and 6 are blank, 7 holds the bare semicolons and 8 the
// column headings. A row added or removed above the lines must move this number, as the formulas
// are built from it.
constexpr int kPrimeraFila = 9;  // the spreadsheet row of the first priced line
constexpr unsigned short kUnidadMetros = 0, kUnidadPiezas = 14;
// Travels inside a description to say that its line takes no discount; GenerarPresupuesto strips
// it before the text is shown.
constexpr const char* kSinDescuento = "@@@";
// Placeholder in a price summary for the size, which the element's description carries between two
// kMarcaTexto.
constexpr const char* kMarcaTamano = "[%%%]";
constexpr const char* kMarcaTexto = "##";

// The groups in the order of the budget; the equipment ones are listed, not priced.
struct Grupo {
  const char* nombre;
  bool equipo;
};
// Priced lines are sorted by code afterwards, so this order decides the order of the equipment
// and, among priced lines, that of equal codes. A measurement whose group is not in the table goes
// into neither list.
constexpr Grupo kGrupos[] = {{"COMPRESOR", true},     {"TUBERIA", false},     {"ACCESORIO", false},
                             {"APARATO", false},      {"VALVULA_CORTE", false}, {"VALVULA_REG", true},
                             {"COMPONENTE", true},    {"OTROS", false}};

// One entry of the measured-element list, read whole.
struct Medicion {
  // The description is more than text: it can hold a size between "##", the no-discount mark and,
  // after each "~", a code.
  CString descripcion, grupo;
  unsigned short unidad = kUnidadMetros;
  double cantidad = 0;
};

// The reader is called again with a doubled buffer until the text leaves room to spare: 254
// characters fit the first 256 bytes, while 255 can't be told from a cut text and are read again
// into 512. The reader must therefore give the same text when called twice.
CString LeerTexto(void (*leer)(char*, int)) {
  std::vector<char> buffer(256);
  for (;;) {
    // If the reader writes nothing, the result is an empty text and not the previous contents.
    buffer[0] = '\0';
    leer(buffer.data(), int(buffer.size()));
    const std::size_t largo = strnlen(buffer.data(), buffer.size());
    if (largo + 1 < buffer.size()) return CString(buffer.data(), int(largo));
    buffer.resize(buffer.size() * 2);  // it may have been cut: read again with room to spare
  }
}

std::vector<Medicion> LeerMediciones() {
  std::vector<Medicion> mediciones;
  if (!FIEBDC_PrimerElemento()) return mediciones;
  for (bool mas = true; mas;) {
    // The answer tells whether to go on after this entry, so the entry is stored even when it is
    // false; testing it first would lose the last one.
    mas = FIEBDC_ProximoElemento();
    Medicion medicion;
    medicion.descripcion = LeerTexto(FIEBDC_DameDescripcion);
    medicion.grupo = LeerTexto(FIEBDC_DameGrupo);
    FIEBDC_DameUnidades(&medicion.unidad);
    FIEBDC_DameMedicion(&medicion.cantidad);
    mediciones.push_back(medicion);
  }
  return mediciones;
}

// Pieces show as they are priced: whole counts without decimals, others with two.
CString TextoPiezas(double cantidad) {
  if (std::fabs(cantidad - std::round(cantidad)) <= kTolerancia) {
    CString texto;
    texto.Format("%.0f", cantidad);
    return texto;
  }
  return nuConvertFltToIntlStr(cantidad, kDecimalesImporte, kFormatoValor);
}

// The pieces as their text shows them: whole counts, others to the hundredth.
double PiezasMostradas(double cantidad) {
  // Must follow the same rule as TextoPiezas, or the totals would be computed from a quantity
  // other than the one shown: 2.346 becomes 2.35 in both.
  const double entera = std::round(cantidad);
  return std::fabs(cantidad - entera) <= kTolerancia ? entera : nuRoundFlt(cantidad, kDecimalesImporte);
}

// The next whole number from a value that may carry rounding noise.
double Entero(double valor) { return std::ceil(valor - kTolerancia); }

// The fields of a description after its text, one per "~".
std::vector<CString> Codigos(const CString& descripcion) {
  // "Codo##25##~A1~B2" gives A1 and B2. A trailing "~" gives an empty code, and a description
  // without "~" gives an empty list, hence no priced line.
  std::vector<CString> codigos;
  int marca = descripcion.Find('~');
  while (marca >= 0) {
    const int siguiente = descripcion.Find('~', marca + 1);
    codigos.push_back(siguiente < 0 ? descripcion.Mid(marca + 1) : descripcion.Mid(marca + 1, siguiente - marca - 1));
    marca = siguiente;
  }
  return codigos;
}

// The text between the first two "##" of a description; empty without them.
CString TextoMarcado(const CString& descripcion) {
  const int inicio = descripcion.Find(kMarcaTexto);
  if (inicio < 0) return CString();
  // The search skips the opening mark by its length of two; a longer or shorter kMarcaTexto would
  // need these offsets changed.
  const int fin = descripcion.Find(kMarcaTexto, inicio + 2);
  return fin < 0 ? CString() : descripcion.Mid(inicio + 2, fin - inicio - 2);
}

// "3b" or "3b - 5u" for the boxes of a quantity; empty without a box size or boxes.
CString TextoCajas(double cantidad, double porCaja) {
  // Also keeps the division below from a zero box size.
  if (porCaja <= kTolerancia) return CString();
  const double cajas = Entero(cantidad / porCaja);
  if (cajas < 1 - kTolerancia) return CString();
  // The pieces left over in the last box, not loose pieces to add: 25 pieces in boxes of 10 need 3
  // boxes, 30 - 25 = 5 remain, and the text is "3b - 5u".
  const double sobrantes = cajas * porCaja - cantidad;
  if (sobrantes <= kTolerancia) return nuConvertFltToIntlStr(cajas, 0, kFormatoTexto) + "b";
  return nuConvertFltToIntlStr(cajas, 0, kFormatoTexto) + "b - " + nuConvertFltToIntlStr(sobrantes, 0, kFormatoTexto) + "u";
}

}  // namespace

// Has to run before GenerarPresupuesto, which appends to the same text: the formulas count on
// these rows being the first ones.
void CProntuario::EscribirDatosPresupuesto() {
  COstrelaDoc& documentos = DameControlDocumentos();
  documentos.SetString(kValorCarpetaPlantillas, DameCarpetaPlantillas());
  const std::pair<LONG, const CString*> datos[] = {
      {kValorReferencia, &m_strReferencia}, {kValorDescripcion, &m_strDescripcion}, {kValorFecha, &m_strFecha}};
  // The index picks both the value and its label, so the order of the table must be that of the
  // label strings.
  for (std::size_t i = 0; i < std::size(datos); ++i) {
    documentos.SetString(datos[i].first, *datos[i].second);
    m_strTextoListado += CLineaCsv().Texto(CargarCadena(IDS_PRESUPUESTO_ETIQUETAS + UINT(i))).Texto(*datos[i].second).Linea();
  }
  documentos.SetDoubleFix(kValorDescuento, kDecimalesImporte, m_dDescuento);
  // The discount is the fourth line, cell B4 of the formulas.
  m_strTextoListado += CLineaCsv()
                           .Texto(CargarCadena(IDS_PRESUPUESTO_ETIQUETAS + 3))
                           .Numero(nuConvertFltToIntlStr(m_dDescuento, kDecimalesImporte, kFormatoTexto))
                           .Linea() +
                       "\n\n";
}

// Adds the user's extra concepts to the same FIEBDC list as the measured elements, so that both
// are priced by one path. It stops at the first concept of unknown type or refused by the list;
// the ones before it stay added.
BOOL CProntuario::AnadirConceptosPresupuesto() {
  for (POSITION pos = m_arrLineasPresupuesto.GetHeadPosition(); pos;) {
    int numero = 0;
    CString textos[6];
    LeerLineaPresupuesto(m_arrLineasPresupuesto.GetNext(pos), numero, textos);
    const CString& tipo = textos[0];
    const CString& codigo = textos[1];
    const double cantidad = nuConvertIntlStrToFlt(textos[2]);
    CString descripcion = textos[3];
    // The mark goes in before the "~" of the code, so it belongs to the text and does not end up
    // inside the code.
    if (nuConvertIntlStrToFlt(textos[5]) >= 1 - kTolerancia) descripcion += kSinDescuento;
    const char* grupo = nullptr;
    unsigned short unidad = kUnidadPiezas;
    if (tipo == "T") {
      grupo = "TUBERIA";
      unidad = kUnidadMetros;
    } else if (tipo == "A") {
      grupo = "ACCESORIO";
    } else if (tipo == "V") {
      grupo = "VALVULA_CORTE";
    } else if (tipo == "O") {
      grupo = "OTROS";
    } else {
      return FALSE;
    }
    if (!codigo.IsEmpty()) {
      if (tipo == "T") {
        // Two codes: the long bar's first, the short bar's second.
        const int barra = codigo.Find('/');
        const CString primero = barra < 0 ? codigo : codigo.Left(barra);
        const CString segundo = barra < 0 ? CString() : codigo.Mid(barra + 1);
        // With "L6/L3" the result is L6 when m_nTipoLongTub is set and L3 otherwise. A lone code,
        // or one with nothing after the bar, serves for both lengths.
        descripcion += "~" + (m_nTipoLongTub || segundo.IsEmpty() ? primero : segundo);
      } else if (tipo == "O") {
        // A free concept has its price in no base, so it travels behind the code: price "12,50"
        // adds "^12,50", which GenerarPresupuesto takes apart again.
        descripcion += "~" + codigo + "^" + textos[4];
      } else {
        descripcion += "~" + codigo;
      }
    }
    if (!FIEBDC_NuevoElemento(descripcion, grupo, unidad, cantidad)) return FALSE;
  }
  return TRUE;
}

// Collects the measured elements and the extra concepts in the FIEBDC list, reads it back, prices
// and sorts the lines in memory, and then writes each one to the document and to the spreadsheet
// text, so both share order and figures. FALSE means that an element could not give its lines; no
// priced line has been written by then.
BOOL CProntuario::GenerarPresupuesto() {
  m_strTextoListado += ";;;;;\n";
  CLineaCsv cabecera;
  for (UINT i = 0; i < 6; ++i) cabecera.Texto(CargarCadena(IDS_PRESUPUESTO_COLUMNAS + i));
  m_strTextoListado += cabecera.Linea();

  // The list is shared state of the library: it is emptied here and on both ways out, so no
  // element is counted again in a later budget.
  FIEBDC_InicializaLista();
  for (CElemento* elemento : m_arrElementos) {
    if (!sgPerteneceACapaDeCalculo(elemento->DameIdEntidad())) continue;
    if (!elemento->DameLineasPresupuesto(1)) {
      FIEBDC_InicializaLista();
      return FALSE;
    }
  }
  AnadirConceptosPresupuesto();
  // A successful load is kept for later budgets; a failed one is tried again next time. Without a
  // base the lines still come out, with their own descriptions and, except for free concepts,
  // price zero.
  if (!m_bBasePreciosCargada) m_bBasePreciosCargada = CargarBasePrecios(DameRutaBasePrecios());

  COstrelaDoc& documentos = DameControlDocumentos();
  // Read after the extra concepts are added, or they would be left out of the budget.
  const std::vector<Medicion> mediciones = LeerMediciones();
  const double factor = m_bParidadEuro ? 1.0 : m_dTipoCambio;
  // The spreadsheet discounts by its cell B4, which shows the discount to the hundredth.
  const double descuentoMostrado = nuRoundFlt(m_dDescuento, kDecimalesImporte);
  std::vector<std::unique_ptr<CItemPresto>> lineas;
  double suma = 0;
  LONG equipos = 0;
  for (const Grupo& grupo : kGrupos) {
    for (const Medicion& medicion : mediciones) {
      if (medicion.grupo != grupo.nombre) continue;
      const CString& d = medicion.descripcion;
      // Equipment goes straight to the document: it has no price, does not enter the sum and gets
      // no row in the spreadsheet.
      if (grupo.equipo) {
        char unidad[64] = {};
        FIEBDC_UdLiteral(medicion.unidad, unidad, sizeof unidad);
        documentos.SetString(kValorUnidadEquipo, unidad);
        documentos.SetString(kValorDescripcionEquipo, d);
        documentos.SetString(kValorCantidadEquipo,
                             medicion.unidad == kUnidadPiezas
                                 ? TextoPiezas(medicion.cantidad)
                                 : nuConvertFltToIntlStr(medicion.cantidad, kDecimalesImporte, kFormatoValor));
        ++equipos;
        continue;
      }
      double cantidad = medicion.cantidad;
      CString textoCantidad;
      if (medicion.unidad == kUnidadPiezas) {
        cantidad = PiezasMostradas(cantidad);  // the spreadsheet multiplies the quantity its cell shows
        textoCantidad = TextoPiezas(cantidad);
      } else {
        // 12.3 metres become 13, while 12 with rounding noise within kTolerancia stays 12 and does
        // not cost a metre more.
        cantidad = Entero(cantidad);  // pipe is bought by the whole metre
        textoCantidad = nuConvertFltToIntlStr(cantidad, 0, kFormatoValor);
      }
      bool sinDescuento = false;
      // Each code makes a line of its own with the full quantity, so an element with two codes is
      // priced as two articles.
      for (CString codigo : Codigos(d)) {
        double precio = 0;
        CString texto;
        if (m_bBasePreciosCargada && !codigo.IsEmpty()) {
          if (m_bBasePreciosUsuario) {
            if (!DamePrecioUsuario(codigo, precio)) precio = 0;
          } else if (const auto encontrado = m_mapPrecios.find(codigo); encontrado != m_mapPrecios.end()) {
            precio = encontrado->second;
          }
          texto = DameResumenPrecio(codigo);
          if (texto.Find(kMarcaTamano) >= 0) {
            // "Tubo [%%%]" with "##25##" in the description reads "Tubo 25 mm"; without a marked
            // size the placeholder is just removed.
            const CString tamano = TextoMarcado(d);
            texto.Replace(kMarcaTamano, tamano.IsEmpty() ? CString() : tamano + " mm");
          }
        }
        // No summary was found, so the element's description stands in and any price found is
        // dropped; a free concept then takes the price from its own code.
        if (texto.IsEmpty()) {
          texto = d;
          precio = 0;
          if (codigo.Find(kCodigoConceptoLibre) >= 0) {
            // Must come before the code is replaced below, as it needs the whole field to cut it
            // from the text.
            texto.Replace("~" + codigo, "");
            CString importe = codigo;
            // Peels the field in order: first the kCodigoConceptoLibre prefix, then the "^", and
            // what remains, such as "12,50", is read as the price.
            if (importe.Find(kCodigoConceptoLibre) == 0) importe = importe.Mid(int(std::strlen(kCodigoConceptoLibre)));
            if (importe.Find('^') == 0) importe = importe.Mid(1);
            precio = nuConvertIntlStrToFlt(importe);
            // The price is dropped from the code, so the free concepts share one code and end up
            // together after the sort.
            codigo = kCodigoConceptoLibre;
          }
        }
        // Both texts are searched: when a price summary has replaced the description, the mark is
        // still found in the description alone.
        if (d.Find(kSinDescuento) >= 0 || texto.Find(kSinDescuento) >= 0) {
          texto.Replace(kSinDescuento, "");
          sinDescuento = true;
        }
        const double descuento = sinDescuento ? 0 : descuentoMostrado;
        auto linea = std::make_unique<CItemPresto>();
        linea->m_bSinDescuento = sinDescuento;
        linea->m_strCodigo = codigo;
        linea->m_strDescripcion = texto;
        linea->m_strCantidad = textoCantidad;
        // The spreadsheet computes from the price as its cell shows it: so do the document's totals.
        linea->m_dPrecio = nuRoundFlt(factor * precio, kDecimalesImporte);
        // The net price is left unrounded, as in the spreadsheet formula. A price of 10.05 less 15
        // % is 8.5425, and 100 pieces total 854.25; rounding the net to 8.54 first would give
        // 854.00.
        linea->m_dNeto = linea->m_dPrecio * (1 - descuento / 100);
        linea->m_dTotal = cantidad * linea->m_dNeto;
        if (m_nNumCajas) linea->m_strCajas = TextoCajas(cantidad, DameUnidadesCaja(codigo));
        suma += linea->m_dTotal;
        lineas.push_back(std::move(linea));
      }
    }
  }
  // Stable, so lines with the same code keep the order of the groups. They are not merged: each
  // keeps its own row.
  std::stable_sort(lineas.begin(), lineas.end(),
                   [](const auto& a, const auto& b) { return a->m_strCodigo.Compare(b->m_strCodigo) < 0; });

  int fila = kPrimeraFila;
  for (const auto& linea : lineas) {
    documentos.SetString(kValorCodigo, linea->m_strCodigo);
    documentos.SetString(kValorTexto, linea->m_strDescripcion);
    documentos.SetString(kValorCantidad, linea->m_strCantidad);
    if (m_nNumCajas) documentos.SetString(kValorCajas, linea->m_strCajas);
    documentos.SetDoubleFix(kValorPrecio, kDecimalesImporte, linea->m_dPrecio);
    documentos.SetDoubleFix(kValorNeto, kDecimalesImporte, linea->m_dNeto);
    documentos.SetDoubleFix(kValorTotal, kDecimalesImporte, linea->m_dTotal);
    CString neto, total;
    // Columns are A code, B text, C quantity, D price, E net and F total. Row 9 gets
    // "=D9*(1-B4/100)" and "=C9*E9"; a line without discount gets "=D9".
    neto.Format(linea->m_bSinDescuento ? "=D%d" : "=D%d*(1-B4/100)", fila);
    total.Format("=C%d*E%d", fila, fila);
    m_strTextoListado += CLineaCsv()
                             .Texto(linea->m_strCodigo)
                             .Texto(linea->m_strDescripcion)
                             .Numero(linea->m_strCantidad)
                             .Numero(nuConvertFltToIntlStr(linea->m_dPrecio, kDecimalesImporte, kFormatoTexto))
                             .Numero(neto)
                             .Numero(total)
                             .Linea();
    ++fila;
  }
  CString formulaSuma;
  // The row counter is already one past the last line: three lines leave it at 12 and the sum
  // covers F9 to F11.
  formulaSuma.Format("=SUMA(F%d:F%d)", kPrimeraFila, fila - 1);
  // Four empty cells bring the label under column E and the sum under F, below the totals it adds.
  m_strTextoListado += "\n\n" + CLineaCsv()
                                    .Numero("")
                                    .Numero("")
                                    .Numero("")
                                    .Numero("")
                                    .Texto(CargarCadena(IDS_PRESUPUESTO_COLUMNAS + 5))
                                    .Numero(formulaSuma)
                                    .Linea();

  // One counter is handed from element to element. This pass covers the elements not to be
  // budgeted, without the layer filter used for measuring.
  int incidencias = 0;
  for (CElemento* elemento : m_arrElementos)
    if (!elemento->DamePresupuestar()) elemento->EscribirIncidencias(&incidencias);

  documentos.SetLong(kValorLineas, LONG(lineas.size()));
  documentos.SetLong(kValorEquipos, equipos);
  documentos.SetLong(kValorIncidencias, incidencias);
  documentos.SetControl(kValorHayIncidencias, incidencias > 0);
  documentos.StepIt(LONG(lineas.size()));
  // Adds the line totals before they are cut to two decimals, as the spreadsheet sum does with its
  // formula cells.
  documentos.SetDoubleFix(kValorSuma, kDecimalesImporte, suma);
  documentos.SetString(kValorSimboloMoneda, DameSimboloMoneda());
  documentos.SetString(kValorCodigoMoneda, DameCodigoMoneda(m_nTipoMoneda));
  FIEBDC_InicializaLista();
  return TRUE;
}
