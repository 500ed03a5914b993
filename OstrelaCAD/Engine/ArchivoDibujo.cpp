// The drawing archive: the drawing stored inside the host's own file, at the file's position.
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>
#include <optional>
#include <set>

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/DibujoAparte.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/IndiceSimbolos.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Archive.h"
#include "Platform/Ui/Clipboard.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kTamanoBufferArchivo = 8192;
constexpr DWORD kUltimaVersionTablaPlumas = 0x02030000;
constexpr DWORD kPrimeraVersionEstilosAcotacion = 0x03000500;
constexpr DWORD kUltimaVersionEnlacesAntiguos = 0x0300FFFF;
constexpr DWORD kFlagsCapaCero = 0x30;
constexpr double kPi = 3.14159265358979323846;
constexpr double kToleranciaAngulo = 1e-6;

// Every part of the drawing that a load fills, read into a fresh holder before the engine takes it.
struct DibujoLeido {
  DWORD flags = 0;
  DWORD version = 0;
  RectanguloMundo papel;
  double angulos[2] = {0, kPi / 2};
  CSize tamanoTotal;
  CPoint scroll;
  double origenRejilla[2] = {0, 0};
  double espaciadoRejilla[2] = {1, 1};
  DWORD ids[3] = {1, 1, 1};
  CColorTable tabla;
  bool tablaAntigua = false;
  tagLOGPRINT impresion;
  std::vector<std::unique_ptr<CSimbolo>> simbolos;
  CTablaEstilosAcotacion estilos;
  std::vector<std::unique_ptr<CCapa>> capas;
  int tipos[kNumeroTipos] = {};  // entities of each type, for the id maps' sizes
  int vinculos = 0;              // links to other drawings
};

void CorrigeAngulosRejilla(double angulos[2]) {
  if (std::fabs(angulos[1] - angulos[0]) <= kToleranciaAngulo) angulos[1] = angulos[0] + kPi / 2;
  const double limite = kPi / 2 + kToleranciaAngulo;
  if (std::fabs(angulos[0]) > limite || std::fabs(angulos[1]) > limite) {
    angulos[0] = 0;
    angulos[1] = kPi / 2;
  }
}

template <typename T>
void LeeCrudo(CArchive& ar, T& valor) {
  ar.EnsureRead(&valor, sizeof valor);  // a short read is the end-of-file error
}

void LeeCapas(CArchive& ar, std::vector<std::unique_ptr<CCapa>>& capas, CDatosGraficos* motor,
              const cad::IndiceSimbolos::Lista& simbolos) {
  cad::BibliotecaLeida biblioteca(simbolos);
  const CCapa::MotorDeCarga motorDeCarga(motor, &biblioteca);
  const ULONGLONG cuenta = ar.ReadCount();
  ar.CheckCount(cuenta, 2);
  for (ULONGLONG i = 0; i < cuenta; ++i) {
    auto* capa = static_cast<CCapa*>(ar.ReadObject(RUNTIME_CLASS(CCapa)));
    if (capa) capas.emplace_back(capa);  // empty entries are dropped
  }
}

// The next entity, layer and symbol ids must lie above every id the file stores: a new object
// numbered like a stored one is filed twice, and one numbered 0 ("none") is lost while its layer
// still holds it. A damaged file's counters are raised; one whose ids leave none free is refused,
// and so is one without a layer "0" whose layer counter is spent: the load numbers that layer
// itself, and the largest id is one no reader takes back. The entities of each type, and the
// links, are summed from what each layer noted as it read them.
void AjustaSiguientesIds(DibujoLeido& d) {
  constexpr DWORD kMayorId = std::numeric_limits<DWORD>::max();
  DWORD mayores[3] = {0, 0, 0};
  bool conCapaCero = false;
  for (const auto& capa : d.capas) {
    mayores[1] = std::max(mayores[1], capa->m_id);
    conCapaCero = conCapaCero || capa->m_nombre == "0";
    const CCapa::EntidadesLeidas& leidas = capa->Leidas();
    mayores[0] = std::max(mayores[0], leidas.mayorId);
    for (int tipo = 0; tipo < kNumeroTipos; ++tipo) d.tipos[tipo] += leidas.tipos[tipo];
    d.vinculos += leidas.vinculos;
  }
  for (const auto& simbolo : d.simbolos) mayores[2] = std::max(mayores[2], simbolo->m_id);
  for (int i = 0; i < 3; ++i) {
    if (mayores[i] == kMayorId) AfxThrowArchiveException(CArchiveException::badIndex);
    d.ids[i] = std::max(d.ids[i], mayores[i] + 1);
  }
  if (!conCapaCero && d.ids[1] == kMayorId) AfxThrowArchiveException(CArchiveException::badIndex);
}

// The layers' entities are given the engine they are read for, and their blocks the symbols of
// the library read before them, as they are read (see CCapa::MotorDeCarga); the engine takes them
// only once the whole drawing was read.
void LeeDibujo(CArchive& ar, DibujoLeido& d, CDatosGraficos* motor) {
  // Every object of a drawing has one owner: a record naming an object read before is damage, and
  // taking it would give the object two owners (freed twice when the load fails or ends).
  ar.RefuseObjectReferences();
  DWORD reservado = 0;
  ar >> reservado >> d.flags >> d.version;
  if (d.version > cad::kVersionDibujo) {
    CString texto;
    texto.LoadString(cad::IDS_VERSION_POSTERIOR);
    CString mensaje;
    mensaje.Format(texto.GetString(), unsigned(d.version), unsigned(cad::kVersionDibujo));
    AfxMessageBox(mensaje, MB_ICONERROR | MB_OK);
    AfxThrowArchiveException(CArchiveException::badSchema);
  }
  cad::VersionArchivoScope versionArchivo(d.version);
  double ignorado = 0;
  ar >> d.papel.xmin >> d.papel.ymax >> d.papel.xmax >> d.papel.ymin;
  ar >> ignorado >> ignorado;
  ar >> d.angulos[0] >> d.angulos[1];
  CorrigeAngulosRejilla(d.angulos);
  LeeCrudo(ar, d.tamanoTotal);
  LeeCrudo(ar, d.scroll);
  ar >> d.origenRejilla[0] >> d.origenRejilla[1] >> d.espaciadoRejilla[0] >> d.espaciadoRejilla[1];
  ar >> d.ids[0] >> d.ids[1] >> d.ids[2];
  if (d.version <= kUltimaVersionTablaPlumas) {
    BYTE registro[cad::kTamanoTablaPlumasAntigua];
    ar.EnsureRead(registro, sizeof registro);
    cad::CargaTablaPlumasAntigua(registro, d.tabla);
    d.tablaAntigua = true;
  } else {
    d.tabla.Serialize(ar);
  }
  WORD tipoArea = 0, flagsEscala = 0;
  ar >> tipoArea >> flagsEscala;
  d.impresion.tipoArea = tipoArea;
  d.impresion.flagsEscala = flagsEscala;
  ar >> d.impresion.origenX >> d.impresion.origenY >> d.impresion.escalaUnidades >> d.impresion.escalaMilimetros;
  ar >> d.impresion.ventanaIzquierda >> d.impresion.ventanaSuperior >> d.impresion.ventanaDerecha >> d.impresion.ventanaInferior;
  CDatosGraficos::LeeSimbolos(ar, d.simbolos);
  // Older drawings have no styles: they get the standard one, as a table that lacks it does.
  if (d.version >= kPrimeraVersionEstilosAcotacion) d.estilos.Serialize(ar);
  d.estilos.AseguraEstiloEstandar();
  LeeCapas(ar, d.capas, motor, d.simbolos);
  AjustaSiguientesIds(d);
}

// A layer whose name an earlier one has is kept under a new name at the end, or dropped when it
// is empty and not current.
void RenombraCapasRepetidas(std::vector<std::unique_ptr<CCapa>>& capas, DWORD siguienteIdCapa) {
  std::set<CString> nombres;
  std::vector<std::unique_ptr<CCapa>> conservadas, repetidas;
  for (auto& capa : capas) {
    if (nombres.insert(capa->m_nombre).second) conservadas.push_back(std::move(capa));
    else repetidas.push_back(std::move(capa));
  }
  DWORD numero = siguienteIdCapa + 1000;
  for (auto& capa : repetidas) {
    if (capa->m_entidades.IsEmpty() && !(capa->m_flags & kCFlagActual)) continue;
    CString sufijo;
    sufijo.Format("_NomRep_%09u_", unsigned(numero++));
    capa->m_nombre += sufijo;
    conservadas.push_back(std::move(capa));
  }
  capas = std::move(conservadas);
}

}  // namespace

void CDatosGraficos::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // In block-definition edit mode the drawing's own layers, set aside, are stored (and the
    // symbol under edit as it was before the mode).
    struct CapasPropias {
      CDatosGraficos& m;
      explicit CapasPropias(CDatosGraficos& motor) : m(motor) { Intercambia(); }
      ~CapasPropias() { Intercambia(); }
      void Intercambia() {
        if (!m.m_modoEdicionBloques) return;
        std::swap(m.m_capas, m.m_capasApartadas);
        std::swap(m.m_capaActual, m.m_capaActualApartada);
      }
    } capasPropias(*this);
    cad::VersionArchivoScope versionArchivo(cad::kVersionDibujo);
    ar.RefuseObjectReferences();  // every object has one owner, as the load requires
    ar << DWORD(0) << m_gFlags << cad::kVersionDibujo;
    ar << m_papel.xmin << m_papel.ymax << m_papel.xmax << m_papel.ymin;
    ar << 0.0 << 0.0;
    ar << m_angulosRejilla[0] << m_angulosRejilla[1];
    ar.Write(&m_tamanoTotal, sizeof m_tamanoTotal);
    ar.Write(&m_posicionScroll, sizeof m_posicionScroll);
    ar << m_origenRejilla[0] << m_origenRejilla[1] << m_espaciadoRejilla[0] << m_espaciadoRejilla[1];
    ar << m_siguienteIdEntidad << m_siguienteIdCapa << m_siguienteIdSimbolo;
    m_tablaColores.Serialize(ar);
    ar << WORD(m_impresion.tipoArea) << WORD(m_impresion.flagsEscala);
    ar << m_impresion.origenX << m_impresion.origenY << m_impresion.escalaUnidades << m_impresion.escalaMilimetros;
    ar << m_impresion.ventanaIzquierda << m_impresion.ventanaSuperior << m_impresion.ventanaDerecha
       << m_impresion.ventanaInferior;
    GuardaSimbolos(ar, EstadoGFlag(cad::kGFlagAllSymbols));
    m_estilosAcotacion.Serialize(ar);
    ar.WriteCount(m_capas.size());
    for (const auto& capa : m_capas) ar << static_cast<const CObject*>(capa.get());
    return;
  }
  Cargar(ar, nullptr);
}

void CDatosGraficos::Cargar(CArchive& ar, const std::function<bool()>* confirmar) {
  // Everything goes into a fresh holder first: a refused or broken file leaves the engine as it was.
  // A damaged record may fail beyond the archive's own checks (an allocation it asks for): that is
  // the archive's error too, never an exception the host does not expect.
  DibujoLeido d;
  try {
    const CBloque::LecturaSinSimbolo sinSimbolo;
    LeeDibujo(ar, d, this);
  } catch (const CException&) {
    throw;
  } catch (const std::exception&) {
    AfxThrowArchiveException(CArchiveException::genericException);
  }
  if (confirmar) {
    ar.Flush();  // the host reads on from the drawing's last byte
    if (!(*confirmar)()) AfxThrowArchiveException(CArchiveException::genericException);
  }
  RenderClipboardFormatsOf(this);  // a copy's pictures still to be drawn, with the drawing they were copied from
  AbandonaEdicionBloques();
  cad::VersionArchivoScope versionArchivo(d.version);  // the rebuilding below still reads it

  m_gFlags = d.flags;
  m_papel = d.papel;
  m_angulosRejilla[0] = d.angulos[0];
  m_angulosRejilla[1] = d.angulos[1];
  m_tamanoTotal = d.tamanoTotal;
  m_posicionScroll = d.scroll;
  m_origenRejilla[0] = d.origenRejilla[0];
  m_origenRejilla[1] = d.origenRejilla[1];
  m_espaciadoRejilla[0] = d.espaciadoRejilla[0];
  m_espaciadoRejilla[1] = d.espaciadoRejilla[1];
  RecalculaEjesRejilla();
  m_siguienteIdEntidad = d.ids[0];
  m_siguienteIdCapa = d.ids[1];
  m_siguienteIdSimbolo = d.ids[2];
  m_tablaColores = d.tabla;
  if (d.tablaAntigua) AsignaColorFondo(m_colorFondo);
  const int frameCapa = m_impresion.capaMarco;
  const double marcoUnidades = m_impresion.escalaMarcoUnidades, marcoMm = m_impresion.escalaMarcoMilimetros;
  m_impresion = d.impresion;
  m_impresion.capaMarco = frameCapa;
  m_impresion.escalaMarcoUnidades = marcoUnidades;
  m_impresion.escalaMarcoMilimetros = marcoMm;

  // Its pictures on the clipboard were drawn above: the replaced drawing goes to another thread
  // when it can, and VaciaDibujo frees on the spot what did not.
  cad::LiberarDibujoAparte(m_capas, m_simbolos);
  VaciaDibujo();
  m_simbolos = std::move(d.simbolos);
  m_estilosAcotacion.Copiar(d.estilos);
  m_estilosAcotacion.nVersionTabla = d.estilos.nVersionTabla;
  m_capas = std::move(d.capas);
  CambiaDibujo();

  if (!BuscaCapaPorNombre("0")) NuevaCapa("0", kFlagsCapaCero);
  RecuperaCapaActual();
  if (!m_capaActual) m_capaActual = BuscaCapaPorNombre("0");
  ModificaGFlag(cad::kGFlagSilent, 0);
  RenombraCapasRepetidas(m_capas, m_siguienteIdCapa);
  if (m_capaActual && std::none_of(m_capas.begin(), m_capas.end(), [&](const auto& c) { return c.get() == m_capaActual; }))
    m_capaActual = BuscaCapaPorNombre("0");

  AjustaTablasEntidades(d.tipos);
  for (const auto& simbolo : m_simbolos) simbolo->AsignarMotor(this);
  // The entities with work left after the load were picked up as they were read, so the drawing
  // is walked once more only to join the engine.
  std::vector<CEntidad*> pendientes;
  for (const auto& capa : m_capas) capa->UnirLeidas(this, pendientes);
  AsignaColorFondo(m_colorFondo);
  for (CEntidad* entidad : pendientes)
    if (entidad->EsGrafica() || entidad->EsEsquema()) ActualizaGrafica(*entidad);
  // Dimensions and leaders whose style is not in the table take the current one, and their extents
  // are measured again. Their feet stay as read: derived again on every load, their last bits
  // drifted, and a drawing loaded and stored again changed.
  for (CEntidad* entidad : pendientes)
    if (AsignaEstiloAcotacionVigente(*entidad)) entidad->CalcularExtension(entidad->m_extension);
  // Hatches follow their boundaries as loaded.
  for (CEntidad* entidad : pendientes)
    if (entidad->EsSombreado()) entidad->ActualizarContorno();
  if (d.version <= kUltimaVersionEnlacesAntiguos) ConvierteEnlacesAntiguos();
  ActualizaBarraTrasCarga();
  // Links read their files as their records load; the bound engine's drawing tells the user. This
  // drawing, read without links, has none to tell of when it is that engine's.
  if (d.vinculos || cad::g_motor != this) cad::AvisaVinculosNoCargados(*this);
  MarcaPanelHerramientas();
}

namespace {
bool g_serializacionCorrecta = true;  // the outcome sgSerialize swallows, for its host to ask

// The drawing stored into or loaded from the file, its outcome kept for sgSerializeCorrecto.
void SerializaDibujo(CFile& archivo, int cargar, const std::function<bool()>* confirmar = nullptr) {
  g_serializacionCorrecta = false;
  cad::ExportacionContadaSinResultado([&] {
    if (!cad::g_motor) return;  // no engine yet: nothing to store or to load into
    CArchive ar(&archivo, (cargar ? CArchive::load : CArchive::store) | CArchive::bNoFlushOnDelete,
                kTamanoBufferArchivo);
    if (cargar) cad::g_motor->Cargar(ar, confirmar);
    else cad::g_motor->Serialize(ar);
    ar.Close();
    g_serializacionCorrecta = true;
  });
}

}  // namespace

void sgSerialize(int hFile, int cargar) {
  CFile archivo(hFile);  // the host's file; not closed here
  SerializaDibujo(archivo, cargar);
}

void sgSerializeArchivo(CFile& archivo, int cargar) { SerializaDibujo(archivo, cargar); }

void sgSerializeConfirmado(int hFile, const std::function<int()>& confirmar) {
  kv::Module* anfitrion = kv::CurrentModule();
  std::exception_ptr error;
  // The host's check runs in the host's module, and what it throws goes back to the host, past the
  // export's frame, which keeps framework errors to itself.
  const std::function<bool()> pregunta = [&] {
    std::optional<kv::ModuleScope> modulo;
    if (anfitrion) modulo.emplace(*anfitrion);
    try {
      return confirmar() != 0;
    } catch (...) {
      error = std::current_exception();
      return false;
    }
  };
  CFile archivo(hFile);  // the host's file; not closed here
  SerializaDibujo(archivo, 1, &pregunta);
  if (error) std::rethrow_exception(error);
}

int sgSerializeCorrecto() { return g_serializacionCorrecta ? 1 : 0; }
