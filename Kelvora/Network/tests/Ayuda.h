#pragma once
// What every network test needs: the program's resources current, the units read, an application
// context with the fixture catalogues, the real drawing engine bound to peerless host windows with
// the fixture symbols, and a project made current. The 3D control, when a test asks for it, is the
// recording control registered under the 3D control's class id.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/tests/Unidades.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Network/CuadroIncidencias.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "Kelvora/Network/controles/OstrelaDoc.h"
#include "Kelvora/Network/tests/EntornoPrueba.h"
#include "Kelvora/Network/elementos/ElmAccesorio.h"
#include "Kelvora/Network/res/Cadenas.h"
#include "Kelvora/Network/tests/ControlRegistro.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "Platform/Com/ControlClass.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/Window.h"

// A branch of the elements, nearest its end first, with the source's pressure, added to the
// project's branches.
inline CRamal* AnadeRamal(CProntuario& proyecto, const std::vector<CElemento*>& elementos, double presionFuente) {
  auto* ramal = new CRamal;
  for (auto elemento = elementos.rbegin(); elemento != elementos.rend(); ++elemento)
    ramal->m_pPrimero = proyecto.m_caminosRamales.Anadir(*elemento, ramal->m_pPrimero);
  ramal->m_dPresionFuente = presionFuente;
  proyecto.m_arrRamales.Add(ramal);
  return ramal;
}

// How many lines of a calculation's incidence list start with the prefix.
inline int CuentaIncidencias(const CStringArray& lista, const char* prefijo) {
  int veces = 0;
  for (const CString& linea : lista) veces += linea.Find(prefijo) == 0;
  return veces;
}

// The incidences window as a recorder: a row as "kind entity text", emptying as "--".
struct CuadroRegistro : CCuadroIncidencias {
  explicit CuadroRegistro(std::vector<CString>* filas) : m_filas(filas) {}
  void AnadirIncidencia(int tipo, DWORD id, const CString& texto) override {
    CString fila;
    fila.Format("%d %u %s", tipo, unsigned(id), texto.GetString());
    m_filas->push_back(fila);
  }
  void Vaciar() override { m_filas->push_back("--"); }
  int DameNumeroIncidencias() const override { return 0; }
  void Mostrar(BOOL mostrar) override { m_filas->push_back(mostrar ? "+" : "-"); }
  std::vector<CString>* m_filas;
};

// The measured elements of the price library in their order: description, group and quantity.
struct Partida {
  CString descripcion, grupo;
  double medicion;
};
inline std::vector<Partida> Partidas() {
  std::vector<Partida> partidas;
  if (!FIEBDC_PrimerElemento()) return partidas;
  for (bool mas = true; mas;) {
    mas = FIEBDC_ProximoElemento();  // makes the next one current
    char descripcion[256] = {}, grupo[64] = {};
    double medicion = 0;
    FIEBDC_DameDescripcion(descripcion, sizeof descripcion);
    FIEBDC_DameGrupo(grupo, sizeof grupo);
    FIEBDC_DameMedicion(&medicion);
    partidas.push_back({descripcion, grupo, medicion});
  }
  return partidas;
}

// The kind and designation of each fitting an element made as a sub-element, in order.
using Piezas = std::vector<std::pair<int, CString>>;
inline Piezas Auxiliares(const CElemento& elemento) {
  Piezas piezas;
  for (const CElemento* auxiliar : elemento.m_arrAuxiliares)
    piezas.emplace_back(static_cast<const CElmAccesorio*>(auxiliar)->DameTipoAccesorio(), auxiliar->DameReferencia());
  return piezas;
}

// The drawing the engine stores now.
inline std::vector<BYTE> DibujoActual() {
  const CString ruta = kv::CreateTempFile(CString(), "kvrtest");
  {
    CFile archivo(ruta, CFile::modeWrite);
    sgSerialize(archivo.m_hFile, 0);
  }
  std::vector<BYTE> bytes = *kv::ReadWholeFile(ruta);
  std::filesystem::remove(ruta.GetString());
  return bytes;
}

// An element's record as it stores it, and read back into another.
inline std::vector<BYTE> Guarda(CElemento& elemento) {
  CMemFile fichero;
  {
    CArchive ar(&fichero, CArchive::store);
    elemento.Serialize(ar);
  }
  return fichero.Detach();
}
inline void Carga(CElemento& elemento, const std::vector<BYTE>& bytes) {
  CMemFile fichero(bytes.data(), UINT(bytes.size()));
  CArchive ar(&fichero, CArchive::load);
  elemento.Serialize(ar);
}

class RedTest : public ::testing::Test {
 protected:
  RedTest() : ambito(ModuloRed()) {
    LeeUnidadesEnviadas();
    AsignaAplicacion(&aplicacion);
  }
  ~RedTest() override {
    AsignaProyecto(nullptr);
    proyecto.reset();
    AsignaAplicacion(nullptr);
  }

  void SetUp() override {
    ASSERT_TRUE(aplicacion.m_baseAccesorios.Cargar(Fixture("Kelvora03.xml")));
    ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(Fixture("Kelvora02.xml")));
    ASSERT_TRUE(aplicacion.m_baseValvulas.Cargar(Fixture("Kelvora04.xml")));
    ASSERT_TRUE(aplicacion.m_baseSecadores.Cargar(Fixture("Kelvora05.xml")));
    ASSERT_TRUE(aplicacion.m_baseDepositos.Cargar(Fixture("Kelvora06.xml")));
    sgOnCreateMainFrame(marco.GetSafeHwnd());
    sgOnInitialUpdate(vista.GetSafeHwnd());
    sgDeleteContents();
    sgOnNewDocument();
    proyecto = std::make_unique<CProntuario>();
    AsignaProyecto(proyecto.get());
    proyecto->CrearCategorias();
    ASSERT_TRUE(sgImportaSBL(Fixture("Componentes.sbl")));
  }


  // A new element of the kind on a reference to the symbol, in the project's list.
  template <typename Elemento>
  Elemento* Nuevo(const char* simbolo, double x = 0, double y = 0, double grados = 0, const char* nombre = "E") {
    const DWORD id = simbolo ? sgSimbolo(simbolo, x, y, grados, 1.0) : 0;
    auto* elemento = new Elemento;
    elemento->m_strNombre = nombre;
    elemento->m_idEntidad = id;
    proyecto->m_arrElementos.Add(elemento);
    return elemento;
  }

  // Takes the last elements made out of the project and deletes them, so the next case starts afresh.
  void QuitaUltimos(int cuantos) {
    CListaElementos& elementos = proyecto->m_arrElementos;
    for (INT_PTR i = elementos.GetSize() - cuantos; i < elementos.GetSize(); ++i) delete elementos[i];
    elementos.RemoveAt(elementos.GetSize() - cuantos, cuantos);
  }

  // Hangs hijo below padre in the tree.
  static void Enlaza(CElemento* padre, CElemento* hijo) {
    hijo->m_pAnterior = padre;
    padre->m_lstSiguientes.AddTail(hijo);
  }

  kv::ModuleScope ambito;
  CContextoAplicacion aplicacion;
  CVentanaAnfitriona marco;
  CVentanaAnfitriona vista;
  std::unique_ptr<CProntuario> proyecto;
};

// The recording control registered as the 3D control and as the program's document manager, with
// the 3D one created: a test's fixture makes them in its set-up and drops them in its tear-down.
struct ControlesRegistro {
  void Crea() {
    for (const kv::ControlClassInfo& clase : kClases)
      ASSERT_TRUE(kv::RegisterControlClass(kv::Hive::CurrentUser, clase, KV_CONTROL_REGISTRO_PATH));
    CString error;
    ASSERT_TRUE(control.Create(&error)) << error;
    ASSERT_TRUE(DameControlDocumentos().Create(&error)) << error;
  }
  void Libera() {
    control.ReleaseDispatch();
    DameControlDocumentos().ReleaseDispatch();
    for (const kv::ControlClassInfo& clase : kClases) kv::UnregisterControlClass(kv::Hive::CurrentUser, clase);
  }
  // The calls recorded since the last read.
  CString Registro() { return control.InvokeHelper(kDispRegistro).Text(); }
  CString RegistroDocumentos() { return DameControlDocumentos().InvokeHelper(kDispRegistro).Text(); }
  // From now on the 3D control refuses every block and line (or takes them again).
  void Rechazar(bool rechazar) { control.InvokeHelper(kDispRechazar, {CComVariant::Bool(rechazar)}); }

  static inline const kv::ControlClassInfo kClases[] = {
      {kClaseOstrelaBIM, kProgIdOstrelaBIM, "Recording 3D control"},
      {kClaseOstrelaDoc, kProgIdOstrelaDoc, "Recording document manager"}};
  COstrelaBIM control;
};

// A test with the recording controls.
class Red3DTest : public RedTest {
 protected:
  void SetUp() override {
    RedTest::SetUp();
    controles.Crea();
  }
  void TearDown() override { controles.Libera(); }
  CString Registro() { return controles.Registro(); }
  CString RegistroDocumentos() { return controles.RegistroDocumentos(); }
  // True when the calls since the last read asked for entities and touched none: what an element
  // may do with a control that refuses them.
  bool SoloPeticiones() {
    const CString registro = Registro();
    for (const char* sobreEntidad : {"SetEntity", "ComputeEntity", "SetLine", "TransformEntity"})
      if (registro.Find(sobreEntidad) != -1) return false;
    return registro.Find("Create") != -1;
  }

  ControlesRegistro controles;
  COstrelaBIM& control = controles.control;
};
