// A drop line's configuration parts: the valves and fittings its riser configuration lists, in
// order, sized for the drop line or, for a quick coupling, by the distributor or regulator
// listed before it.
#include <algorithm>
#include <iterator>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/ElmValvula.h"
#include "Kelvora/Network/res/Cadenas.h"

namespace {

constexpr int kTipoEnchufeRapido = 36;
// The fitting types whose second dimension sets the size of a quick coupling listed after them.
constexpr int kTiposDistribuidor[] = {14, 16};

}  // namespace

// Reads the configuration line by line and appends a valve for letter V and a fitting for letter
// A; other letters add nothing. A missing catalogue or configuration is an error and returns
// FALSE. A part that cannot be found or sized is left out and the rest still goes in, with TRUE as
// the result.
BOOL CElmMontante::DimensionarBajante(CStringArray* lista) {
  if (!EsBajante()) return TRUE;
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CItemConfBajante* configuracion = DameConfiguracion();
  if (!aplicacion || !configuracion) {
    CString texto;
    texto.Format(CargarCadena(IDS_ERROR_SIN_CONFIGURACION_BAJANTE), DameNombreConfiguracion().GetString());
    AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaError);
    return FALSE;
  }
  // These are warnings, not errors, because the loop goes on to the next part after each of them.
  const auto aviso = [&](UINT id, const CString& modelo) {
    CString texto;
    texto.Format(CargarCadena(id), m_strNombre.GetString(), modelo.GetString());
    AnadirIncidencia(lista, texto, m_idEntidad, kIncidenciaAviso);
  };
  const double exterior = DameDiametroExterior();
  // The parts listed so far are the auxiliaries added from here on.
  const std::size_t primera = std::size_t(m_arrAuxiliares.GetSize());
  // The span is built anew at each call, because it covers just the parts present at that moment.
  const auto piezas = [this, primera] {
    return std::span<CElemento* const>(m_arrAuxiliares.Lee().GetData(), std::size_t(m_arrAuxiliares.GetSize())).subspan(primera);
  };
  for (const CString& linea : configuracion->m_arrComponentes) {
    int codigo = 0;
    CString letra, modelo, referencia, codigoPrecio;
    // A line that cannot be split into its fields is passed over without a warning.
    if (!DescomponerCadenaCampos(linea, codigo, letra, modelo, referencia, codigoPrecio)) continue;
    if (letra == "V") {
      if (!aplicacion->m_baseValvulas.BuscarModelo(modelo)) {
        aviso(IDS_AVISO_CONFIGURACION_SIN_MODELO, modelo);
        continue;
      }
      const CDiametroFigura* tamano = aplicacion->m_baseValvulas.DameDiametroPorDimension(modelo, exterior, TRUE);
      // A known model without a size for this diameter is left out silently, unlike an unknown
      // model.
      if (!tamano) continue;
      auto* valvula = new CElmValvula;
      valvula->AsignaModeloManual(1);
      valvula->AsignaModelo(modelo);
      valvula->AsignaReferencia(tamano->DameReferencia());
      valvula->AsignaTipoValvula(kValvulaCorte);
      valvula->AsignaDescripcion(tamano->DameCodigoPrecio());
      valvula->AsignaValorCatalogo(tamano->DameUnidadesCaja());
      m_arrAuxiliares.Add(valvula);
    } else if (letra == "A") {
      const CModeloFiguras* encontrado = aplicacion->m_baseAccesorios.BuscarModelo(modelo);
      if (!encontrado) {
        aviso(IDS_AVISO_CONFIGURACION_SIN_MODELO, modelo);
        continue;
      }
      const int tipo = encontrado->DameTipo();
      CElmAccesorio* accesorio = nullptr;
      // There are three cases: a type chosen by diameter is looked up in the catalogue, any other
      // type takes the reference and price code written in its line, and one without a price code
      // adds nothing.
      if (EsAccesorioPorDiametro(tipo)) {
        // The order of the lines matters here. A coupling after a distributor with a second
        // dimension of 12 is looked up for 12, while one listed first gets 0 and is reported as
        // out of order.
        const double diametro = tipo == kTipoEnchufeRapido ? DameDiametroConfiguracion(piezas()) : exterior;
        if (diametro <= kTolerancia) {
          aviso(IDS_AVISO_CONFIGURACION_ORDEN, modelo);
          continue;
        }
        const CDiametroFigura* tamano = aplicacion->m_baseAccesorios.DameDiametroPorDimension(modelo, diametro, TRUE);
        if (tamano) accesorio = AnadirAccesorioAuxiliar(m_arrAuxiliares.Cambia(), tipo, *tamano);
      } else if (!codigoPrecio.IsEmpty()) {
        accesorio = new CElmAccesorio;
        accesorio->AsignaTipoAccesorio(tipo);
        accesorio->AsignaReferencia(referencia);
        accesorio->AsignaDescripcion(codigoPrecio);
        m_arrAuxiliares.Add(accesorio);
      }
      // The model is set here for both ways of making the fitting; the pointer is still null when
      // no size was found.
      if (accesorio) accesorio->AsignaModelo(modelo);
    }
  }
  return TRUE;
}

// Walks the whole list without stopping, so the last distributor or regulator with a known size
// wins: a distributor giving 12 followed by a regulator giving 10 yields 10. With none of them the
// result is 0, which DimensionarBajante takes as a wrong order.
double CElmMontante::DameDiametroConfiguracion(std::span<CElemento* const> piezas) const {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return 0;
  double diametro = 0;
  for (const CElemento* pieza : piezas) {
    if (pieza->EsAccesorio()) {
      const int tipo = static_cast<const CElmAccesorio*>(pieza)->DameTipoAccesorio();
      if (std::find(std::begin(kTiposDistribuidor), std::end(kTiposDistribuidor), tipo) == std::end(kTiposDistribuidor))
        continue;
      // If the size is not in the catalogue, the diameter found earlier in the list is kept.
      if (const CDiametroFigura* tamano = aplicacion->m_baseAccesorios.BuscarDiametro(pieza->DameModelo(), pieza->DameReferencia()))
        diametro = tamano->DameDint2();
    } else if (pieza->DameTipoElemento() == kTipoValvula) {
      // A regulator's outlet is its "le"; the catalogue marks the regulating models by their type.
      const CBaseValvulaModelo* modelo = aplicacion->m_baseValvulas.BuscarModelo(pieza->DameModelo());
      // Other valves do not alter the diameter, so a shut-off valve may stand between a
      // distributor and its coupling.
      if (!modelo || modelo->DameTipo() != kTipoValvulaReguladora) continue;
      if (const auto* tamano = static_cast<const CBaseValvulaDiametro*>(
              aplicacion->m_baseValvulas.BuscarDiametro(pieza->DameModelo(), pieza->DameReferencia())))
        diametro = tamano->DameLe();
    }
  }
  return diametro;
}
