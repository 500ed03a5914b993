// What an entity tells about itself: its description, its rows in the information trees, the
// summary of a set of entities and the colours it paints with.
#include <bit>

#include "OstrelaCAD/Engine/ArbolInformacion.h"
#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/NumberText.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/Entities/Geometria2D.h"
#include "OstrelaCAD/Entities/Nudo.h"
#include "OstrelaCAD/res/Strings.h"

namespace {

// Images of the information trees.
constexpr int kImagenId = 39;
constexpr int kImagenCapa = 34;
constexpr int kImagenPuntosConexion = 2;
constexpr int kImagenPrimerPunto = 46;
constexpr int kImagenPunto = 45;
constexpr int kImagenHipervinculo = 43;
constexpr int kImagenExtension = 25;
constexpr int kImagenTotal = 32;

HTREEITEM Inserta(CTreeCtrl& arbol, const CString& texto, int imagen, HTREEITEM padre) {
  return arbol.InsertItem(texto, imagen, imagen, padre);
}

}  // namespace

void CEntidad::DameDescripcion(CString& out) const { out.LoadString(UINT(cad::IDS_PRIMER_NOMBRE_TIPO + DameTipo())); }

HTREEITEM CEntidad::InformacionEnArbol(CTreeCtrl& arbol, HTREEITEM padre, int detalles) const {
  CString texto;
  DameDescripcion(texto);
  const HTREEITEM raiz = Inserta(arbol, texto, DameImagen(), padre);
  texto.Format("%d", int(m_id));
  Inserta(arbol, texto, kImagenId, raiz);
  if (m_capa) {
    texto.Format("Capa «%s»", m_capa->m_nombre.GetString());
    Inserta(arbol, texto, m_capa->DameImagen(kImagenCapa), raiz);
  }
  if (detalles) InformacionEnArbolClase(arbol, raiz);

  const int conexiones = DameNumeroPuntosConexion();
  if (conexiones > 0 && !(m_flags & kEFlagCerrada)) {
    CString formato;
    formato.LoadString(cad::IDS_PUNTOS_CONEXION);
    texto.Format(formato, conexiones);
    const HTREEITEM puntos = Inserta(arbol, texto, kImagenPuntosConexion, raiz);
    for (int i = 0; i < conexiones; ++i) {
      double p[4] = {0, 0, 0, 1};
      if (!DamePuntoConexion(p, i)) continue;
      CString etiqueta;
      etiqueta.Format("%02d", i);
      cad::InsertarPuntoEnArbol({p[0], p[1], p[2], 1}, etiqueta, i == 0 ? kImagenPrimerPunto : kImagenPunto, arbol,
                                puntos);
    }
  }
  if (!m_hipervinculo.IsEmpty()) {
    texto.Format("Hipervínculo «%s»", m_hipervinculo.GetString());
    Inserta(arbol, texto, kImagenHipervinculo, raiz);
  }

  texto.LoadString(cad::IDS_EXTENSION_MINIMA);
  const HTREEITEM extension = Inserta(arbol, texto, kImagenExtension, raiz);
  const double* e = m_extension;
  const double valores[6] = {e[0], e[1], e[2], e[3], e[2] - e[0], e[1] - e[3]};
  for (int i = 0; i < 6; ++i) Inserta(arbol, cad::TextoNumero(valores[i], 4, 2), kImagenExtension + 1 + i, extension);

  cad::InsertaPropiedadesDibujoEnArbol(m_props, arbol, raiz);
  return raiz;
}

int CEntidad::AnadirColoresUsados(MapaColores& colores) const {
  if (!m_capa) return 1;
  cad::AnadirColorUsado(m_capa->m_props.colorLinea, m_props.colorLinea, colores, m_motor);
  cad::AnadirColorUsado(m_capa->m_props.colorRelleno, m_props.colorRelleno, colores, m_motor);
  return 1;
}

int CEntidad::AnadirNudoUnico(CNudo* nudo) {
  if (!nudo || m_nudos.Find(nudo)) return 0;
  m_nudos.AddTail(nudo);
  return 1;
}

void CEntidad::SoltarDelArbol() {
  if (m_padre)
    if (POSITION pos = m_padre->m_hijos.Find(this)) m_padre->m_hijos.RemoveAt(pos);
  for (POSITION pos = m_hijos.GetHeadPosition(); pos;) {
    CEntidad* hijo = m_hijos.GetNext(pos);
    if (hijo->m_padre == this) hijo->m_padre = nullptr;
  }
  m_padre = nullptr;
  m_hijos.RemoveAll();
  m_nudos.RemoveAll();
}

namespace cad {

int AnadirColorUsado(short valorCapa, short valorEntidad, MapaColores& colores, const CDatosGraficos* motor) {
  const short indice = valorEntidad == kPorCapa || valorEntidad == kPorBloque ? valorCapa : valorEntidad;
  if (!colores.contains(indice)) colores[indice] = motor ? ColorDePluma(*motor, indice) : 0;
  return 1;
}

HTREEITEM InsertarResumenEntidadesEnArbol(const std::vector<const CEntidad*>& lista, CTreeCtrl& arbol,
                                          HTREEITEM padre) {
  struct Fila {
    DWORD bit;  // 0: unidentified kinds
    UINT texto;
    int imagen;
  };
  // In the order the summary lists them; the null entries come last.
  constexpr Fila kFilas[] = {{0x1, IDS_CUENTA_LINEAS, 4},
                             {0x2, IDS_CUENTA_POLILINEAS, 5},
                             {0x4, IDS_CUENTA_ENLACES, 6},
                             {0x8, IDS_CUENTA_CIRCULOS, 7},
                             {0x10, IDS_CUENTA_ARCOS, 8},
                             {0x20, IDS_CUENTA_SIMBOLOS, 9},
                             {0x40, IDS_CUENTA_TEXTOS, 10},
                             {0x8000, IDS_CUENTA_TEXTOS_MULTILINEA, 19},
                             {0x80, IDS_CUENTA_ETIQUETAS, 11},
                             {0x200, IDS_CUENTA_COTAS_LINEALES, 13},
                             {0x400, IDS_CUENTA_PUNTEROS, 14},
                             {0x100, IDS_CUENTA_MAPAS_BITS, 12},
                             {0x800, IDS_CUENTA_GRAFICAS, 15},
                             {0x1000, IDS_CUENTA_SOMBREADOS, 16},
                             {0x2000, IDS_CUENTA_ESQUEMAS, 17},
                             {0x4000, IDS_CUENTA_VINCULOS, 18},
                             {0, IDS_CUENTA_NO_IDENTIFICADAS, 40}};
  constexpr int kImagenNulas = 38;
  unsigned porBit[32] = {}, desconocidas = 0, nulas = 0;
  for (const CEntidad* entidad : lista) {
    if (!entidad) {
      ++nulas;
      continue;
    }
    const DWORD bit = entidad->DameBitTipo();
    if (std::has_single_bit(bit) && bit <= 0x8000) ++porBit[std::countr_zero(bit)];
    else ++desconocidas;
  }
  CString formato, texto;
  formato.LoadString(IDS_ENTIDADES);
  texto.Format(formato, long(lista.size()));
  const HTREEITEM total = Inserta(arbol, texto, kImagenTotal, padre);
  auto fila = [&](UINT id, unsigned cuenta, int imagen) {
    if (cuenta == 0) return;
    formato.LoadString(id);
    texto.Format(formato, cuenta);
    Inserta(arbol, texto, imagen, total);
  };
  for (const Fila& f : kFilas) fila(f.texto, f.bit ? porBit[std::countr_zero(f.bit)] : desconocidas, f.imagen);
  fila(IDS_CUENTA_NULAS, nulas, kImagenNulas);
  return total;
}

}  // namespace cad
