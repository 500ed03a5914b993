// The project file: files of every version written here byte by byte open to exact values, a
// saved project opens equal and writes the same bytes, and no damaged file, failed save or
// missing file changes the project, the drawing or the path.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Network/ProyectoCerrado.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/elementos/ElmMontante.h"
#include "Kelvora/Network/elementos/ElmValvula.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "Kelvora/Network/tests/ElementosVigilados.h"
#include "Platform/Core/AtomicFile.h"
#include "Platform/Core/Encoding.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<BYTE>;

// Writes the archive's forms one value at a time.
struct Escritor {
  Bytes b;
  template <typename T>
  Escritor& Crudo(T valor) {
    const auto* p = reinterpret_cast<const BYTE*>(&valor);
    b.insert(b.end(), p, p + sizeof valor);
    return *this;
  }
  Escritor& I32(int v) { return Crudo(int32_t(v)); }
  Escritor& F64(double v) { return Crudo(v); }
  Escritor& Texto(const std::string& t) {
    if (t.size() < 0xFF) Crudo(BYTE(t.size()));
    else if (t.size() < 0xFFFE) Crudo(BYTE(0xFF)).Crudo(WORD(t.size()));
    else Crudo(BYTE(0xFF)).Crudo(WORD(0xFFFF)).Crudo(DWORD(t.size()));
    b.insert(b.end(), t.begin(), t.end());
    return *this;
  }
  Escritor& TextoUtf16(const std::u16string& t) {
    Crudo(BYTE(0xFF)).Crudo(WORD(0xFFFE));
    if (t.size() < 0xFF) Crudo(BYTE(t.size()));
    else if (t.size() < 0xFFFE) Crudo(BYTE(0xFF)).Crudo(WORD(t.size()));
    else Crudo(BYTE(0xFF)).Crudo(WORD(0xFFFF)).Crudo(DWORD(t.size()));
    for (char16_t c : t) Crudo(WORD(c));
    return *this;
  }
  Escritor& Cuenta(DWORD n) { return n < 0xFFFF ? Crudo(WORD(n)) : Crudo(WORD(0xFFFF)).Crudo(n); }
  Escritor& Cabecera(SHORT version) { return Crudo(WORD(0x4F56)).Crudo(version); }
  Escritor& Clase(const std::string& nombre) {
    Crudo(WORD(0xFFFF)).Crudo(WORD(0)).Crudo(WORD(nombre.size()));
    b.insert(b.end(), nombre.begin(), nombre.end());
    return *this;
  }
  Escritor& Todo(const Bytes& otros) {
    b.insert(b.end(), otros.begin(), otros.end());
    return *this;
  }
};

void EscribeArchivo(const fs::path& ruta, const Bytes& bytes) {
  std::ofstream(ruta, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

Bytes LeeArchivo(const fs::path& ruta) { return *kv::ReadWholeFile(ruta.string().c_str()); }

// An element record of the base class, version 4: entity, name, model, mark and two label values.
void Elemento(Escritor& e, DWORD entidad, const std::string& nombre, int tipo, const std::string& modelo,
              DWORD marca = 0) {
  e.Cabecera(4).Crudo(entidad).Texto(nombre).I32(0).I32(0).I32(tipo).Texto("S").Texto(modelo).Texto("R").I32(0)
      .Crudo(marca).I32(150).I32(1).I32(2).I32(3).I32(4).Cuenta(1).Crudo(DWORD(77));
}

// A pipe run's record of the version (the forced-length flag from version 3 on): a forced 2.5 m
// run of type 2 with one fixing entry.
void Conducto(Escritor& e, SHORT version) {
  e.Cabecera(version).F64(2.5).I32(1).I32(1).F64(10).I32(0).F64(8).I32(0).I32(1).I32(2);
  if (version >= 3) e.I32(1);
  e.I32(0).Texto("").Texto("").Texto("").I32(0).Cuenta(1).Texto("3~#~a~#~1,5~#~b~#~~#~c~#~");
}

// A riser's record of the version: a drop line of 3 m, its fixing entry from version 2 on and its
// horizontal piece from version 3 on.
void Montante(Escritor& e, SHORT version) {
  e.Cabecera(version).F64(3).I32(0).I32(0).F64(10).I32(0).F64(8).I32(0).I32(5).Texto("").Texto("").Texto("");
  e.I32(1).F64(400).F64(6).I32(1).Texto("CB1");
  if (version >= 2) e.I32(1);
  if (version >= 3) e.I32(1).F64(0.5).I32(0);
  if (version >= 2) e.Cuenta(1).Texto("1~#~x~#~");
}

// A compressor's record: a main room of typed-in values with one catalogue entry of two units.
void Compresor(Escritor& e) {
  e.Cabecera(1).I32(1).I32(1).F64(60).F64(7.5).F64(8).I32(1).F64(2.5).I32(1);
  e.Cuenta(1).Texto("Tornillo#CT60").Cuenta(1).Crudo(DWORD(2)).Cuenta(1).Crudo(DWORD(0));
}

// A valve's record of the version: a regulating valve of 6.5 with the user's model, mounted from
// version 2 on.
void Valvula(Escritor& e, SHORT version) {
  e.Cabecera(version).I32(1).F64(6.5).I32(1);
  if (version >= 2) e.I32(1);
}

// Where each block of a written file starts, to cut it there.
struct Archivo {
  Bytes bytes;
  std::vector<size_t> cortes;
  size_t inicioDibujo = 0, finDibujo = 0;
};

// Fitting models held by a file of the version.
int Modelos(int version) { return version <= 7 ? 44 : version == 8 ? 51 : version == 9 ? 52 : version == 10 ? 54 : 55; }

// What a file holds besides its version and drawing.
struct Contenido {
  std::string descripcion = "Nave 3";
  int flags = 0x2 | 0x20;
  bool nulo = true;      // a null element entry at the end
  bool deposito = true;  // a tank entry from version 9
  std::string familiaDeposito = "Horizontales", modeloDeposito = "H100";
  SHORT versionTramo = 2;  // of the second pipe run's record
  SHORT versionValvula = 2;
  SHORT versionMontante = 3;
};

// A file of the version with distinctive values, every element class (the second pipe naming its
// class by index), the drawing given.
Archivo ConstruyeArchivo(int version, const Bytes& dibujo, const Contenido& c = {}) {
  Escritor e;
  Archivo a;
  e.Cabecera(SHORT(version));
  a.cortes.push_back(e.b.size());
  e.Texto(c.descripcion);
  for (const char* texto : {"Autor", "2026-12-14", "Extra1", "REF-9", "Titular", "B123", "Calle 1", "28001", "Extra2",
                            "España"})
    e.Texto(texto);
  a.cortes.push_back(e.b.size());
  e.I32(c.flags);
  for (double d : {8.5, 3.5, 7.0, 25.0, 12.0, 11.0, 14.0, 30.0, 5.0}) e.F64(d);
  e.I32(2).F64(15.0).I32(0).F64(25.0).F64(80.0).F64(-2.5).Texto("CB1").I32(1).F64(7.5);
  if (version >= 3) e.I32(2);
  if (version >= 4) e.F64(40.0);
  e.Texto("Aluminio").Texto("Corte").Texto("Reg");
  a.cortes.push_back(e.b.size());
  for (int i = 0; i < Modelos(version); ++i) e.Texto("M" + std::to_string(i));
  if (version >= 5) e.I32(0).F64(1.25).I32(0);
  if (version >= 6) e.I32(1).Texto("Mi base");
  e.F64(1).F64(2).F64(30).F64(20);
  if (version >= 7) e.F64(0.15).F64(0.3).Texto("Courier").Texto("Helvetica").I32(1);
  if (version >= 8) e.I32(3);
  e.Cuenta(2).Texto("Abrazadera").Texto("Soporte");
  if (version >= 2) e.Cuenta(1).Texto("Linea 1");
  e.I32(1).F64(0).F64(10).F64(20).F64(0);
  e.I32(0).F64(0).F64(0).F64(0).F64(0);
  a.cortes.push_back(e.b.size());
  // Elements: classes are numbered with the objects in order of appearance.
  const char* clases[] = {"CElmCompresor", "CElmConducto", "CElmMontante", "CElmAccesorio", "CElmComponente",
                          "CElmValvula", "CElmAparato"};
  e.Cuenta(c.nulo ? 9 : 8);
  for (int i = 0; i < 7; ++i) {
    e.Clase(clases[i]);
    Elemento(e, DWORD(100 + i), "E" + std::to_string(i), 5002 + i, "F#M" + std::to_string(i));
    if (std::string(clases[i]) == "CElmCompresor") Compresor(e);
    if (std::string(clases[i]) == "CElmAparato") e.Cabecera(1).I32(1).F64(40).F64(6).I32(36);
    if (std::string(clases[i]) == "CElmValvula") Valvula(e, c.versionValvula);
    if (std::string(clases[i]) == "CElmComponente") e.Cabecera(1).F64(0.25);
    if (std::string(clases[i]) == "CElmConducto") Conducto(e, 3);
    if (std::string(clases[i]) == "CElmMontante") Montante(e, c.versionMontante);
    if (std::string(clases[i]) == "CElmAccesorio") e.Cabecera(1).I32(22);
    a.cortes.push_back(e.b.size());
  }
  e.Crudo(WORD(0x8000 | 3));  // CElmConducto again: index 3 (its class 3, after compressor 1 and its object 2)
  Elemento(e, 200, "E7", 5003, "F#M7");
  Conducto(e, c.versionTramo);
  if (c.nulo) e.Crudo(WORD(0));
  a.cortes.push_back(e.b.size());
  a.inicioDibujo = e.b.size();
  e.Todo(dibujo);
  a.finDibujo = e.b.size();
  if (version >= 9) {
    e.Cuenta(0);
    a.cortes.push_back(e.b.size());
    if (!c.deposito) {
      e.Cuenta(0).Cuenta(0).Cuenta(0);
      a.bytes = std::move(e.b);
      return a;
    }
    e.Cuenta(1).Clase("CItemBDDeposito").Cabecera(1).Crudo(SHORT(1)).Texto(c.familiaDeposito).Texto(c.modeloDeposito)
        .F64(100).I32(1).F64(11).F64(900).F64(400).F64(400).F64(45).I32(31).Texto("H100");
    a.cortes.push_back(e.b.size());
    e.Cuenta(0).Cuenta(0);
  }
  a.bytes = std::move(e.b);
  return a;
}

// Answers the boxes shown in order and keeps them, leaving aside the warnings about the symbol
// libraries the test's program folder does not ship (every opened project imports them).
class Cajas {
 public:
  Cajas()
      : m_anterior(kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& caja) {
          if (caja.text.Find("No se puede abrir el archivo <") == 0) return IDOK;
          m_cajas.push_back(caja);
          if (m_siguiente < m_respuestas.size()) return m_respuestas[m_siguiente++];
          ADD_FAILURE() << "unexpected box: " << caja.text.GetString();
          return kv::DefaultMessageBoxAnswer(caja.type);
        })) {}
  ~Cajas() { kv::SetMessageBoxHook(m_anterior); }
  Cajas& Answer(int respuesta) {
    m_respuestas.push_back(respuesta);
    return *this;
  }
  const std::vector<kv::MessageBoxRequest>& Boxes() const { return m_cajas; }
  void Limpia() {
    m_cajas.clear();
    m_respuestas.clear();
    m_siguiente = 0;
  }

 private:
  std::vector<kv::MessageBoxRequest> m_cajas;
  std::vector<int> m_respuestas;
  std::size_t m_siguiente = 0;
  kv::MessageBoxAnswerer m_anterior;
};

// The profile values a save writes, put back as they were when the test ends.
class PerfilGuardado {
 public:
  PerfilGuardado() {
    for (const char* nombre : kNombres)
      m_valores.push_back(DamePerfilPrograma().GetProfileString(kSeccionPerfil, nombre, kAusente));
  }
  ~PerfilGuardado() {
    for (std::size_t i = 0; i < std::size(kNombres); ++i)
      DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kNombres[i],
                                              m_valores[i] == kAusente ? nullptr : m_valores[i].GetString());
  }

 private:
  static constexpr const char* kAusente = "\x01";
  static constexpr const char* kNombres[] = {
      "LongBajante", "TipoLongTub",      "TipoMoneda", "BasePreciosUsuario", "BasePreciosUsuarioNombre",
      "ParidadEuro", "NumBox",           "PresDescuento", "CuadroIncidencia", "TablaT1",
      "TablaL1",     "TablaF1",          "RotulaT1",   "RotulaTF1",          "RotulaF1"};
  std::vector<CString> m_valores;
};

class ArchivoProyecto : public RedTest {
 protected:
  void SetUp() override {
    RedTest::SetUp();
    carpeta = fs::path(kv::CreateTempFile(CString(), "kvrcarpeta").GetString());
    fs::remove(carpeta);
    fs::create_directories(carpeta);
    // A drawing of its own: a plan layer with a line in it.
    sgNuevaCapaEx("Kelvora. Plantilla", 0x10, -1, -1, -1, -1);
    sgAsignaCapaActual(sgDameIdenCapa("Kelvora. Plantilla"));
    sgLinea(0, 0, 5, 5);
    dibujo = DibujoActual();
    // The user's data folder holds the tank catalogue the tests offer entries to.
    datos = carpeta.parent_path() / (carpeta.filename().string() + "-datos");
    fs::create_directories(datos / "BDatos");
    fs::copy_file(Fixture("Kelvora06.xml").GetString(), datos / "BDatos" / "Kelvora06.xml");
    ::setenv("OSTRELA_DATA_HOME", (datos.string() + "/").c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("OSTRELA_DATA_HOME");
    std::error_code error;
    fs::remove_all(datos, error);
    fs::permissions(carpeta, fs::perms::owner_all, error);
    fs::remove_all(carpeta, error);
  }

  // Opens the file without the dialog; the boxes shown are answered and kept.
  int Abre(const fs::path& ruta, CString& actual) {
    actual = ruta.string().c_str();
    return proyecto->Abrir(actual, 0);
  }

  PerfilGuardado perfil;
  fs::path carpeta, datos;
  Bytes dibujo;
  Cajas cajas;
};

TEST_F(ArchivoProyecto, AVersion11FileOpensToItsExactValues) {
  const Archivo a = ConstruyeArchivo(11, dibujo);
  const fs::path ruta = carpeta / "v11.kvr";
  EscribeArchivo(ruta, a.bytes);
  sgDeleteContents();
  proyecto->m_bModificado = 1;
  CString actual;
  ASSERT_EQ(Abre(ruta, actual), 1);
  EXPECT_TRUE(cajas.Boxes().empty());  // the tank is in the catalogue: nothing asked
  const CProntuario& p = *proyecto;
  EXPECT_EQ(p.m_strDescripcion, "Nave 3");
  EXPECT_EQ(p.m_strPais, "España");
  EXPECT_EQ(p.m_nFlags & ~0x2, 0x20);  // the grid layer decides nothing from version 2 on
  EXPECT_DOUBLE_EQ(p.m_dPresionTrabajo, 8.5);
  EXPECT_DOUBLE_EQ(p.m_dMargenFugas, 5.0);
  EXPECT_EQ(p.m_nMarcaArchivo, 2);
  EXPECT_DOUBLE_EQ(p.m_dMayoracion, 15.0);
  EXPECT_EQ(p.m_bHomogenizarAguasArriba, 0);
  EXPECT_DOUBLE_EQ(p.m_dLongBajante, -2.5);
  EXPECT_EQ(p.m_strConfBajante, "CB1");
  EXPECT_EQ(p.m_nTipoLongTub, 1);
  EXPECT_DOUBLE_EQ(p.m_dDescuento, 7.5);
  EXPECT_EQ(p.m_nTipoMoneda, 2);
  EXPECT_DOUBLE_EQ(p.m_dCaudalAnillos, 40.0);
  EXPECT_EQ(p.m_strSerieValvulasReguladoras, "Reg");
  EXPECT_EQ(p.m_arrModelosAccesorios[54], "M54");
  EXPECT_EQ(p.m_bParidadEuro, 0);
  EXPECT_DOUBLE_EQ(p.m_dTipoCambio, 1.25);
  EXPECT_EQ(p.m_bHomogenizarAnillos, 0);
  EXPECT_EQ(p.m_strBasePreciosUsuario, "Mi base");
  EXPECT_DOUBLE_EQ(p.m_dRejillaAncho, 30);
  EXPECT_DOUBLE_EQ(p.m_dAlturaRotuloFina, 0.15);
  EXPECT_EQ(p.m_arrFuentes[0], "Courier");
  EXPECT_EQ(p.m_arrFuentes[1], "Helvetica");
  EXPECT_EQ(p.m_nFondoRotulos, 1);
  EXPECT_EQ(p.m_nNumCajas, 3);
  EXPECT_EQ(p.m_arrFijaciones.GetCount(), 2);
  EXPECT_EQ(p.m_arrLineasPresupuesto.GetHead(), "Linea 1");
  EXPECT_EQ(p.m_vistaEsquema.m_bValida, 1);
  EXPECT_DOUBLE_EQ(p.m_vistaEsquema.m_dVentana[1], 10);
  ASSERT_EQ(p.m_arrElementos.GetSize(), 8);  // the null entry is dropped
  EXPECT_TRUE(p.m_arrElementos[0]->EsCompresor());
  const auto& compresor = static_cast<const CElmCompresor&>(*p.m_arrElementos[0]);
  EXPECT_TRUE(compresor.EsCompresorPrincipal());
  EXPECT_DOUBLE_EQ(compresor.DameCaudalAportado(), 60);
  EXPECT_DOUBLE_EQ(compresor.m_dCotaReferencia, 2.5);
  EXPECT_EQ(compresor.DameModeloCompresor(), "Tornillo#CT60");
  EXPECT_EQ(compresor.m_arrCantidades[0], 2u);
  const auto& valvula = static_cast<const CElmValvula&>(*p.m_arrElementos[5]);
  EXPECT_TRUE(valvula.EsValvulaReguladora());
  EXPECT_DOUBLE_EQ(valvula.DamePresionRegulacion(), 6.5);
  EXPECT_EQ(valvula.m_bModeloManual, 1);
  EXPECT_EQ(valvula.m_bMontada, 1);
  const auto& aparato = static_cast<const CElmAparato&>(*p.m_arrElementos[6]);
  EXPECT_DOUBLE_EQ(aparato.m_dConsumo, 40);
  EXPECT_DOUBLE_EQ(aparato.m_dPresionMinima, 6);
  EXPECT_EQ(aparato.m_nTipoConexion, 36);
  EXPECT_TRUE(p.m_arrElementos[7]->EsConducto());
  EXPECT_EQ(p.m_arrElementos[7]->DameNombre(), "E7");
  const auto& tramo = static_cast<const CElmConducto&>(*p.m_arrElementos[1]);
  EXPECT_EQ(tramo.m_bLongitudForzada, 1);
  EXPECT_DOUBLE_EQ(tramo.DameLongitud(), 2.5);
  EXPECT_EQ(tramo.m_nTipoTramo, 2);
  EXPECT_EQ(tramo.m_arrFijaciones[0], "3~#~a~#~1,5~#~b~#~~#~c~#~");
  const auto& antiguo = static_cast<const CElmConducto&>(*p.m_arrElementos[7]);
  EXPECT_EQ(antiguo.m_bLongitudForzada, 0);  // a version 2 record has no flag
  EXPECT_EQ(antiguo.m_arrFijaciones.GetSize(), 1);
  EXPECT_EQ(p.m_arrElementos[4]->m_nOpcionDimensionado2, 4);
  const auto& bajante = static_cast<const CElmMontante&>(*p.m_arrElementos[2]);
  EXPECT_TRUE(bajante.EsBajante());
  EXPECT_DOUBLE_EQ(bajante.m_dCaudalConsumo, 400);
  EXPECT_EQ(bajante.m_strConfiguracion, "CB1");
  EXPECT_DOUBLE_EQ(bajante.DameLongitudHorizontal(), 0.5);
  EXPECT_EQ(bajante.m_bHorizontalAlInicio, 0);
  EXPECT_EQ(bajante.m_arrFijaciones[0], "1~#~x~#~");
  EXPECT_DOUBLE_EQ(static_cast<CElmComponente*>(p.m_arrElementos[4])->m_dPerdidaFija, 0.25);
  EXPECT_EQ(p.m_arrElementos[1]->m_arrRotulos[0], 77u);
  EXPECT_EQ(actual, ruta.string().c_str());
  EXPECT_EQ(p.m_bModificado, 0);
  EXPECT_EQ(sgDameNumeroEntidadesCapa(sgDameIdenCapa("Kelvora. Plantilla")), 1);
}

// The records are read under the project of the file: a pipe run starts from the file's minimum
// diameter, not from that of the project the open replaces.
TEST_F(ArchivoProyecto, ElementsReadTakeTheDefaultsOfTheProjectInTheFile) {
  proyecto->m_dDiametroMinPrincipal = 40;
  const fs::path ruta = carpeta / "diametro.kvr";
  EscribeArchivo(ruta, ConstruyeArchivo(11, dibujo).bytes);
  CString actual;
  ASSERT_EQ(Abre(ruta, actual), 1);
  EXPECT_DOUBLE_EQ(proyecto->m_dDiametroMinPrincipal, 25);
  EXPECT_DOUBLE_EQ(static_cast<const CElmConducto&>(*proyecto->m_arrElementos[1]).DameDiametroInterior(), 25);
  EXPECT_EQ(DameProyecto(), proyecto.get());
}

// Each version holds its blocks; the others keep the values an emptied project has.
// A valve record of version 1 has no mounted flag: the valve is not mounted, the rest read on.
TEST_F(ArchivoProyecto, AFirstVersionValveReadsAsNotMounted) {
  const fs::path ruta = carpeta / "valvula1.kvr";
  EscribeArchivo(ruta, ConstruyeArchivo(11, dibujo, {.versionValvula = 1}).bytes);
  CString actual;
  ASSERT_EQ(Abre(ruta, actual), 1);
  const auto& valvula = static_cast<const CElmValvula&>(*proyecto->m_arrElementos[5]);
  EXPECT_EQ(valvula.m_bMontada, 0);
  EXPECT_DOUBLE_EQ(valvula.DamePresionRegulacion(), 6.5);
  EXPECT_TRUE(proyecto->m_arrElementos[6]->EsAparato());
}

TEST_F(ArchivoProyecto, OlderRiserRecordsOpenWithTheirLaterMembersAtTheirDefaults) {
  for (SHORT version : {1, 2}) {
    SCOPED_TRACE(version);
    const fs::path ruta = carpeta / ("montante" + std::to_string(version) + ".kvr");
    EscribeArchivo(ruta, ConstruyeArchivo(11, dibujo, {.versionMontante = version}).bytes);
    CString actual;
    ASSERT_EQ(Abre(ruta, actual), 1);
    ASSERT_EQ(proyecto->m_arrElementos.GetSize(), 8);
    const auto& bajante = static_cast<const CElmMontante&>(*proyecto->m_arrElementos[2]);
    EXPECT_DOUBLE_EQ(bajante.m_dCaudalConsumo, 400);
    EXPECT_EQ(bajante.m_strConfiguracion, "CB1");
    EXPECT_EQ(bajante.m_bTramoHorizontal, 0);
    EXPECT_EQ(bajante.m_bHorizontalAlInicio, 1);
    EXPECT_EQ(bajante.m_arrFijaciones.GetSize(), version >= 2 ? 1 : 0);
    EXPECT_TRUE(proyecto->m_arrElementos[3]->EsAccesorio());  // the records after it read in step
  }
}

TEST_F(ArchivoProyecto, EveryVersionReadsItsBlocksAndLeavesTheRestAtTheirDefaults) {
  for (int version = 1; version <= 11; ++version) {
    SCOPED_TRACE(version);
    const fs::path ruta = carpeta / ("v" + std::to_string(version) + ".kvr");
    EscribeArchivo(ruta, ConstruyeArchivo(version, dibujo).bytes);
    CString actual;
    ASSERT_EQ(Abre(ruta, actual), 1);
    const CProntuario& p = *proyecto;
    EXPECT_EQ(p.m_nTipoMoneda, version >= 3 ? 2 : 0);
    EXPECT_DOUBLE_EQ(p.m_dCaudalAnillos, version >= 4 ? 40.0 : 50.0);
    const int modelos = Modelos(version);
    EXPECT_EQ(p.m_arrModelosAccesorios[modelos - 1], ("M" + std::to_string(modelos - 1)).c_str());
    for (int i = modelos; i < kNumeroTiposAccesorio; ++i) EXPECT_TRUE(p.m_arrModelosAccesorios[i].IsEmpty()) << i;
    EXPECT_EQ(p.m_bParidadEuro, version >= 5 ? 0 : 1);
    EXPECT_DOUBLE_EQ(p.m_dTipoCambio, version >= 5 ? 1.25 : 1.0);
    EXPECT_EQ(p.m_bBasePreciosUsuario, version >= 6 ? 1 : 0);
    EXPECT_DOUBLE_EQ(p.m_dAlturaRotulo, version >= 7 ? 0.3 : 0.2);
    EXPECT_EQ(p.m_arrFuentes[1], version >= 7 ? "Helvetica" : "Arial");
    EXPECT_EQ(p.m_nNumCajas, version >= 8 ? 3 : 0);
    EXPECT_EQ(p.m_arrLineasPresupuesto.GetCount(), version >= 2 ? 1 : 0);
    EXPECT_EQ(p.m_arrElementos.GetSize(), 8);
    EXPECT_EQ(p.m_nMarcaArchivo, 2);
    // Version 1 takes the plan and grid switches from the layers: the plan layer holds a line and
    // shows, the grid layer is not in the drawing.
    if (version == 1) EXPECT_EQ(p.m_nFlags, 0x1 | 0x20);
    else EXPECT_EQ(p.m_nFlags, 0x2 | 0x20);
  }
}

TEST_F(ArchivoProyecto, TextsOfEveryLengthPrefixAndUtf16Read) {
  for (size_t largo : {size_t(254), size_t(255), size_t(65533), size_t(65534)}) {
    const std::string texto(largo, 'x');
    const fs::path ruta = carpeta / "textos.kvr";
    EscribeArchivo(ruta, ConstruyeArchivo(11, dibujo, {.descripcion = texto}).bytes);
    CString actual;
    ASSERT_EQ(Abre(ruta, actual), 1) << largo;
    EXPECT_EQ(proyecto->m_strDescripcion.GetLength(), int(largo));
    // Saved and read again, the same text.
    ASSERT_EQ(proyecto->Guardar(actual, 0), 1);
    proyecto->m_strDescripcion.Empty();
    ASSERT_EQ(Abre(ruta, actual), 1);
    EXPECT_EQ(proyecto->m_strDescripcion, texto.c_str()) << largo;
  }
  // A UTF-16 text of each length prefix reads into the 8-bit code page; what it lacks becomes "?".
  const struct {
    std::u16string utf16;
    std::string leido;
  } casos[] = {{u"A\u00f1\u00f3", "A\xf1\xf3"},
               {u"\u20ac\u4e2d\U0001F600", "\x80??"},
               {std::u16string(300, u'\u00e9'), std::string(300, '\xe9')},
               {std::u16string(65534, u'z'), std::string(65534, 'z')}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.utf16.size());
    Archivo a = ConstruyeArchivo(11, dibujo, {.descripcion = ""});
    Escritor utf16;
    utf16.TextoUtf16(caso.utf16);
    a.bytes.erase(a.bytes.begin() + 4);  // the empty text's length byte
    a.bytes.insert(a.bytes.begin() + 4, utf16.b.begin(), utf16.b.end());
    const fs::path ruta = carpeta / "utf16.kvr";
    EscribeArchivo(ruta, a.bytes);
    CString actual;
    ASSERT_EQ(Abre(ruta, actual), 1);
    EXPECT_EQ(proyecto->m_strDescripcion, caso.leido.c_str());
    EXPECT_EQ(proyecto->m_strAutor, "Autor");  // the next text reads in step
  }
}

// The entries after the drawing go on the archive's one index sequence: the elements took 1 to 15
// (seven classes and their objects, then a pipe run naming its class by index), so the tank class
// is 16, its first entry 17, and a second entry names the class by index 16.
TEST_F(ArchivoProyecto, EntriesAfterTheDrawingNameTheirClassesInTheArchivesOneSequence) {
  const Archivo a = ConstruyeArchivo(11, dibujo, {.familiaDeposito = "Verticales", .modeloDeposito = "V900"});
  Escritor e;
  e.Todo(Bytes(a.bytes.begin(), a.bytes.begin() + long(a.finDibujo))).Cuenta(0).Cuenta(3).Clase("CItemBDDeposito");
  auto tanque = [&e](const std::string& modelo) {
    e.Cabecera(1).Crudo(SHORT(1)).Texto("Verticales").Texto(modelo).F64(100).I32(1).F64(11).F64(900).F64(400)
        .F64(400).F64(45).I32(31).Texto(modelo);
  };
  tanque("V900");
  e.Crudo(WORD(0));  // a null entry among them
  e.Crudo(WORD(0x8000 | 16));
  tanque("V950");
  e.Cuenta(0).Cuenta(0);
  const fs::path ruta = carpeta / "indices.kvr";
  EscribeArchivo(ruta, e.b);
  CString actual;
  cajas.Answer(IDNO).Answer(IDNO);
  ASSERT_EQ(Abre(ruta, actual), 1);
  ASSERT_EQ(cajas.Boxes().size(), 2u);
  EXPECT_EQ(cajas.Boxes()[0].text, "¿Desea añadir el elemento Verticales/V900 a la base de datos?");
  EXPECT_EQ(cajas.Boxes()[1].text, "¿Desea añadir el elemento Verticales/V950 a la base de datos?");
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 8);
}

// Opened and saved again, a file gives the same bytes before and after its drawing; opened again,
// the same project. A large record puts the drawing past the first pieces the save writes.
TEST_F(ArchivoProyecto, SavingWritesTheBytesItReadAndOpensEqual) {
  for (const std::string& descripcion : {std::string("Nave 3"), std::string(3 << 20, 'n')}) {
    SCOPED_TRACE(descripcion.size());
    // As this program writes it: its language's flag, no null entry, no entry the catalogues give.
    const Archivo a = ConstruyeArchivo(
        11, dibujo, {.descripcion = descripcion, .flags = 0x2 | 0x10, .nulo = false, .deposito = false, .versionTramo = 3});
    const fs::path ruta = carpeta / "ida.kvr";
    EscribeArchivo(ruta, a.bytes);
    CString actual;
    ASSERT_EQ(Abre(ruta, actual), 1);
    proyecto->m_bModificado = 1;
    const Bytes dibujoAbierto = DibujoActual();
    const fs::path copia = carpeta / "vuelta.kvr";
    CString destino = copia.string().c_str();
    ASSERT_EQ(proyecto->Guardar(destino, 0), 1);
    EXPECT_EQ(destino, copia.string().c_str());
    EXPECT_EQ(proyecto->m_bModificado, 0);
    Escritor esperado;
    esperado.Todo(Bytes(a.bytes.begin(), a.bytes.begin() + long(a.inicioDibujo))).Todo(dibujoAbierto);
    esperado.Todo(Bytes(a.bytes.begin() + long(a.finDibujo), a.bytes.end()));
    EXPECT_EQ(LeeArchivo(copia), esperado.b);

    proyecto->m_strDescripcion = "otra";
    ASSERT_EQ(Abre(copia, actual), 1);
    EXPECT_EQ(proyecto->m_strDescripcion, descripcion.c_str());
    EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 8);
    EXPECT_EQ(proyecto->m_nMarcaArchivo, 2);
    // The drawing came back (a load then adds the project's own layers and grid again).
    EXPECT_EQ(sgDameNumeroEntidadesCapa(sgDameIdenCapa("Kelvora. Plantilla")), 1);
  }
}

// Nothing of a file that cannot be read whole is taken: project, drawing and path stay.
TEST_F(ArchivoProyecto, ABadFileShowsWhyAndChangesNothing) {
  proyecto->m_strDescripcion = "Antes";
  proyecto->m_arrElementos.Add(new CElmConducto("T1", 5));
  const Bytes dibujoAntes = DibujoActual();

  const Archivo bueno = ConstruyeArchivo(11, dibujo);
  std::vector<std::pair<std::string, Bytes>> casos;
  for (size_t corte : bueno.cortes) casos.emplace_back("cut at " + std::to_string(corte), Bytes(bueno.bytes.begin(), bueno.bytes.begin() + long(corte)));
  casos.emplace_back("cut in the drawing", Bytes(bueno.bytes.begin(), bueno.bytes.begin() + long(bueno.inicioDibujo + 50)));
  casos.emplace_back("cut after the drawing", Bytes(bueno.bytes.begin(), bueno.bytes.begin() + long(bueno.finDibujo + 1)));
  {
    Escritor e;
    e.Cabecera(12);
    casos.emplace_back("version 12", e.b);
  }
  // Element entries of a class unknown here, of a registered class that is no element, of the base.
  for (const char* clase : {"CNoExiste", "CItemBDDeposito", "CElemento"}) {
    Escritor e;
    e.Todo(Bytes(bueno.bytes.begin(), bueno.bytes.begin() + long(bueno.cortes[3]))).Cuenta(1).Clase(clase);
    Elemento(e, 1, "X", 5002, "F#M");
    e.Todo(dibujo).Cuenta(0).Cuenta(0).Cuenta(0).Cuenta(0);
    casos.emplace_back(clase, e.b);
  }
  {
    // The same element twice, the second time by its object's index (2, after its class): two
    // owners of one element are refused.
    Escritor e;
    e.Todo(Bytes(bueno.bytes.begin(), bueno.bytes.begin() + long(bueno.cortes[3]))).Cuenta(2).Clase("CElmCompresor");
    Elemento(e, 1, "X", 5002, "F#M");
    Compresor(e);
    e.Crudo(WORD(2)).Todo(dibujo).Cuenta(0).Cuenta(0).Cuenta(0).Cuenta(0);
    casos.emplace_back("an element named twice", e.b);
  }
  {
    Archivo a = ConstruyeArchivo(11, dibujo);
    Bytes grande(a.bytes.begin(), a.bytes.begin() + long(a.cortes[3]));
    Escritor e;
    e.Cuenta(0x7FFFFFFF);
    grande.insert(grande.end(), e.b.begin(), e.b.end());
    casos.emplace_back("huge count", grande);
  }
  for (const auto& [nombre, bytes] : casos) {
    SCOPED_TRACE(nombre);
    const fs::path ruta = carpeta / "malo.kvr";
    EscribeArchivo(ruta, bytes);
    CString actual = "anterior.kvr";
    cajas.Limpia();
    cajas.Answer(IDOK);
    CString elegida = ruta.string().c_str();
    auto anterior = kv::SetFileDialogHook([&](CFileDialog& d) {
      d.SetChosenPaths({elegida});
      return INT_PTR(IDOK);
    });
    EXPECT_EQ(proyecto->Abrir(actual, 1), 0);
    kv::SetFileDialogHook(anterior);
    ASSERT_EQ(cajas.Boxes().size(), 1u);
    EXPECT_EQ(cajas.Boxes()[0].text.Find("No se pudo abrir el archivo " + elegida + " :\r\n"), 0);
    EXPECT_EQ(cajas.Boxes()[0].type & MB_ICONERROR, UINT(MB_ICONERROR));
    EXPECT_EQ(actual, "anterior.kvr");
    EXPECT_EQ(proyecto->m_strDescripcion, "Antes");
    ASSERT_EQ(proyecto->m_arrElementos.GetSize(), 1);
    EXPECT_EQ(proyecto->m_arrElementos[0]->DameNombre(), "T1");
    EXPECT_EQ(DibujoActual(), dibujoAntes);
  }
  CString actual = (carpeta / "no-existe.kvr").string().c_str();
  const CString antes = actual;
  cajas.Limpia();
  cajas.Answer(IDOK);
  EXPECT_EQ(proyecto->Abrir(actual, 0), 0);
  ASSERT_EQ(cajas.Boxes().size(), 1u);
  EXPECT_NE(cajas.Boxes()[0].text.Find("No se encuentra el fichero"), -1);
  EXPECT_EQ(proyecto->m_strDescripcion, "Antes");
  EXPECT_EQ(DibujoActual(), dibujoAntes);
}

// The blocks after the drawing are read before the engine takes it: one that fails leaves the
// drawing the engine had, and its own reason is the one shown; the good file then opens.
TEST_F(ArchivoProyecto, ABlockAfterTheDrawingThatFailsLeavesTheDrawingAndSaysWhy) {
  proyecto->m_strDescripcion = "Antes";
  const DWORD linea = sgLinea(1, 1, 2, 2);  // the file's drawing has a line the engine's has not
  Contenido sinEquipos;
  sinEquipos.deposito = false;
  const Archivo bueno = ConstruyeArchivo(11, DibujoActual(), sinEquipos);
  sgBorrar(linea);
  const Bytes dibujoAntes = DibujoActual();
  const Bytes hastaDibujo(bueno.bytes.begin(), bueno.bytes.begin() + long(bueno.finDibujo));
  Escritor claseAjena;
  claseAjena.Todo(hastaDibujo).Cuenta(1).Clase("CItemBDDeposito");
  const struct {
    const char* nombre;
    Bytes bytes;
    const char* motivo;
  } casos[] = {{"cut", hastaDibujo, "Fin de archivo inesperado."},
               {"a tank among the compressors", claseAjena.b, "Objeto inesperado en el archivo."}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    EscribeArchivo(carpeta / "malo.kvr", caso.bytes);
    CString actual;
    cajas.Limpia();
    cajas.Answer(IDOK);
    EXPECT_EQ(Abre(carpeta / "malo.kvr", actual), 0);
    ASSERT_EQ(cajas.Boxes().size(), 1u);
    EXPECT_NE(cajas.Boxes()[0].text.Find(caso.motivo), -1) << cajas.Boxes()[0].text.GetString();
    EXPECT_EQ(proyecto->m_strDescripcion, "Antes");
    EXPECT_EQ(DibujoActual(), dibujoAntes);
  }
  EscribeArchivo(carpeta / "bueno.kvr", bueno.bytes);
  CString actual;
  cajas.Limpia();
  EXPECT_EQ(Abre(carpeta / "bueno.kvr", actual), 1);
  EXPECT_EQ(proyecto->m_strDescripcion, "Nave 3");
  EXPECT_EQ(sgDameNumeroEntidadesCapa(sgDameIdenCapa("Kelvora. Plantilla")), 2);
}

// Found by the fuzz target: a file whose drawing gives 0 as its next entity id. The grid the open
// draws gets ids of its own (a line numbered 0 was freed while its layer still held it), so the
// drawing stores, and the file opens again over it.
TEST_F(ArchivoProyecto, ADrawingWhoseNextIdIsZeroOpensSound) {
  for (int vez = 0; vez < 2; ++vez) {
    CString ruta = Fixture("DibujoSiguienteIdCero.kvr");
    ASSERT_EQ(proyecto->Abrir(ruta, 0), 1);
  }
  const DWORD entidades = sgDameNumeroEntidades();
  const DWORD linea = sgLinea(0, 0, 1, 1);
  EXPECT_NE(linea, 0u);
  EXPECT_EQ(sgDameNumeroEntidades(), entidades + 1);
  EXPECT_FALSE(DibujoActual().empty());
}

// A file cut at any length before the end of its last block is refused as a damaged one is, and
// nothing of it is taken: the fuzz target's file at every length, a file of this version from the
// start of its drawing on. The fuzz target's file ends its last block at byte 1,933; the 1,624
// bytes the fuzzer left after it are read by no block, so the file opens with them or without.
TEST_F(ArchivoProyecto, AFileCutBeforeItsEndIsRefused) {
  constexpr size_t kFinBloquesFuzz = 1933;
  const Bytes fuzz = LeeArchivo(Fixture("DibujoSiguienteIdCero.kvr").GetString());
  const Archivo propio = ConstruyeArchivo(11, dibujo);
  const fs::path ruta = carpeta / "cortado.kvr";
  const struct {
    const Bytes* entero;
    size_t desde, fin;
  } casos[] = {{&propio.bytes, propio.inicioDibujo, propio.bytes.size()}, {&fuzz, 0, kFinBloquesFuzz}};
  for (const auto& [entero, desde, fin] : casos) {
    const CString descripcion = proyecto->m_strDescripcion;
    const Bytes dibujoAntes = DibujoActual();
    for (size_t largo = desde; largo < fin; ++largo) {
      SCOPED_TRACE("cut at " + std::to_string(largo) + " of " + std::to_string(entero->size()));
      EscribeArchivo(ruta, Bytes(entero->begin(), entero->begin() + long(largo)));
      CString actual;
      cajas.Limpia();
      cajas.Answer(IDOK);
      ASSERT_EQ(Abre(ruta, actual), 0);
      ASSERT_EQ(cajas.Boxes().size(), 1u);
      ASSERT_EQ(cajas.Boxes()[0].text.Find("No se pudo abrir el archivo " + actual + " :\r\n"), 0);
      ASSERT_EQ(proyecto->m_strDescripcion, descripcion);
    }
    EXPECT_EQ(DibujoActual(), dibujoAntes);
    for (size_t largo : {fin, entero->size()}) {
      EscribeArchivo(ruta, Bytes(entero->begin(), entero->begin() + long(largo)));
      CString actual;
      EXPECT_EQ(Abre(ruta, actual), 1) << largo;
    }
  }
}

// Elements read from a file or a clipboard block name marks of their own drawing: freeing them (the
// file refused, the block damaged or emptied after a paste, the project an open replaced) deletes
// nothing of the drawing the engine holds.
TEST_F(ArchivoProyecto, MarksOfElementsFromElsewhereAreNeverDeleted) {
  const DWORD linea = sgLinea(1, 1, 2, 2);
  auto sigue = [linea] {
    unsigned tipo = 0;
    return sgDameTipo(linea, &tipo) != 0;
  };
  const Archivo bueno = ConstruyeArchivo(11, DibujoActual());
  const Bytes antesDeElementos(bueno.bytes.begin(), bueno.bytes.begin() + long(bueno.cortes[3]));
  Escritor entero, cortado;
  // A whole pipe run, then the file ends; a filter cut inside its own part.
  entero.Todo(antesDeElementos).Cuenta(2).Clase("CElmConducto");
  Elemento(entero, 7, "T", 5003, "F#M", linea);
  Conducto(entero, 3);
  cortado.Todo(antesDeElementos).Cuenta(1).Clase("CElmComponente");
  Elemento(cortado, 8, "F", 5006, "F#M", linea);
  for (const Bytes* bytes : {&entero.b, &cortado.b}) {
    const fs::path ruta = carpeta / "malo.kvr";
    EscribeArchivo(ruta, *bytes);
    CString actual;
    cajas.Limpia();
    cajas.Answer(IDOK);
    EXPECT_EQ(Abre(ruta, actual), 0);
    EXPECT_TRUE(sigue());
  }

  // The block of a copy, pasted and emptied, and damaged.
  Escritor bloque;
  bloque.Cuenta(1).Clase("CElmConducto");
  Elemento(bloque, 7, "T", 5003, "F#M", linea);
  Conducto(bloque, 3);
  EXPECT_TRUE(proyecto->LeerPegado(bloque.b.data(), bloque.b.size()));
  proyecto->VaciarPegado();
  EXPECT_TRUE(sigue());
  EXPECT_FALSE(proyecto->LeerPegado(bloque.b.data(), bloque.b.size() - 4));
  EXPECT_TRUE(sigue());

  // The project an open replaces: its element's mark named an entity of the old drawing, whose id
  // the new drawing's line has.
  auto* conducto = new CElmConducto("T1", 5);
  conducto->m_idMarca = linea;
  proyecto->m_arrElementos.Add(conducto);
  const fs::path ruta = carpeta / "bueno.kvr";
  EscribeArchivo(ruta, bueno.bytes);
  CString actual;
  ASSERT_EQ(Abre(ruta, actual), 1);
  EXPECT_TRUE(sigue());
}

// The project an open replaces is freed apart from the open, and the next open begins with it freed:
// the open in a row hands its own replaced elements over as the first did.
TEST_F(ArchivoProyecto, TheReplacedProjectIsFreedApartAndTheNextOpenBeginsAfterIt) {
  Borrados borrados;
  for (int i = 0; i < 50; ++i) proyecto->m_arrElementos.Add(new Vigilado<CElmConducto>(borrados));
  const fs::path ruta = carpeta / "dos.kvr";
  EscribeArchivo(ruta, ConstruyeArchivo(11, dibujo).bytes);
  CString actual;
  ASSERT_EQ(Abre(ruta, actual), 1);
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 8);
  ASSERT_EQ(Abre(ruta, actual), 1);
  EXPECT_EQ(borrados.Aparte(), 50u);
  EXPECT_EQ(proyecto->m_arrElementos.GetSize(), 8);
}

// A tank the local catalogue lacks is offered after the project was taken, and on "Sí" goes to
// the user's copy of the catalogue, which is read again.
TEST_F(ArchivoProyecto, AnEntryTheCatalogueLacksIsOfferedAndAddedToTheUsersCopy) {
  const fs::path ruta = carpeta / "nuevo-tanque.kvr";
  EscribeArchivo(ruta, ConstruyeArchivo(10, dibujo, {.familiaDeposito = "Verticales", .modeloDeposito = "V900"}).bytes);
  ASSERT_EQ(aplicacion.m_baseDepositos.BuscarModelo("V900"), nullptr);
  CString actual;
  cajas.Answer(IDYES);
  ASSERT_EQ(Abre(ruta, actual), 1);
  ASSERT_EQ(cajas.Boxes().size(), 1u);
  EXPECT_EQ(cajas.Boxes()[0].text, "¿Desea añadir el elemento Verticales/V900 a la base de datos?");
  EXPECT_EQ(proyecto->m_strDescripcion, "Nave 3");  // the question came after the project was taken
  const CBaseDepositoModelo* modelo = aplicacion.m_baseDepositos.BuscarModelo("V900");
  ASSERT_NE(modelo, nullptr);
  EXPECT_DOUBLE_EQ(modelo->DameCapacidad(), 100);
  EXPECT_NE(aplicacion.m_baseDepositos.BuscarModelo("H100"), nullptr);
}

TEST_F(ArchivoProyecto, CancellingTheOpenDialogChangesNothing) {
  proyecto->m_strDescripcion = "Antes";
  CString actual = "a.kvr";
  auto anterior = kv::SetFileDialogHook([&](CFileDialog& d) {
    EXPECT_STREQ(d.m_ofn.lpstrTitle, "Abrir archivo");
    return INT_PTR(IDCANCEL);
  });
  EXPECT_EQ(proyecto->Abrir(actual, 1), 0);
  kv::SetFileDialogHook(anterior);
  EXPECT_EQ(actual, "a.kvr");
  EXPECT_EQ(proyecto->m_strDescripcion, "Antes");
}

// Never the program folder, which is read-only once installed.
TEST_F(ArchivoProyecto, TheFileDialogsOpenInTheLastProjectsFolderElseInTheUsersDocuments) {
  std::vector<CString> carpetas;
  auto anterior = kv::SetFileDialogHook([&](CFileDialog& d) {
    carpetas.push_back(d.m_ofn.lpstrInitialDir ? d.m_ofn.lpstrInitialDir : "");
    return INT_PTR(IDCANCEL);
  });
  const CString aqui = (carpeta.string() + "/").c_str();
  const fs::path otra = carpeta / "otra";
  fs::create_directories(otra);
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilArchivo, "");
  CString nueva;
  EXPECT_EQ(proyecto->Guardar(nueva, 0), 0);  // a new project in a first run: the documents
  EXPECT_EQ(proyecto->Abrir(nueva, 1), 0);
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, kPerfilArchivo, (otra.string() + "/Nave.kvr").c_str());
  EXPECT_EQ(proyecto->Guardar(nueva, 0), 0);  // the project the program kept from its last run
  RecordarProyectoCerrado((carpeta.string() + "/Cerrado.kvr").c_str());
  EXPECT_EQ(proyecto->Guardar(nueva, 0), 0);  // the project closed by "Nuevo" in this run
  RecordarProyectoCerrado("");
  CString actual = (carpeta.string() + "/Actual.kvr").c_str();
  EXPECT_EQ(proyecto->Abrir(actual, 1), 0);  // the project in hand
  EXPECT_EQ(proyecto->Guardar(actual, 1), 0);
  fs::remove_all(otra);
  EXPECT_EQ(proyecto->Abrir(nueva, 1), 0);  // the kept project's folder is gone
  kv::SetFileDialogHook(anterior);
  const CString documentos = DameCarpetaDocumentos();
  EXPECT_EQ(carpetas,
            (std::vector<CString>{documentos, documentos, (otra.string() + "/").c_str(), aqui, aqui, aqui, documentos}));
  for (const CString& inicial : carpetas) EXPECT_NE(inicial, kv::ProgramFolder());
}

// A save that cannot be written keeps the old file, the changes flag and the profile.
TEST_F(ArchivoProyecto, AFailedSaveKeepsTheOldFileAndTheChanges) {
  const fs::path ruta = carpeta / "guardado.kvr";
  const Bytes viejo = ConstruyeArchivo(11, dibujo).bytes;
  EscribeArchivo(ruta, viejo);
  DamePerfilPrograma().WriteProfileString(kSeccionPerfil, "PresDescuento", "0");
  proyecto->m_dDescuento = 9;
  for (int i = 0; i < 3000; ++i) proyecto->m_arrFijaciones.AddTail("Una fijacion larga para llenar el archivo");

  auto compruebaFallo = [&](const char* caso, const char* causa) {
    SCOPED_TRACE(caso);
    proyecto->m_bModificado = 1;
    CString actual = ruta.string().c_str();
    cajas.Limpia();
    cajas.Answer(IDOK);
    EXPECT_EQ(proyecto->Guardar(actual, 0), 0);
    ASSERT_EQ(cajas.Boxes().size(), 1u);
    // The save's own message, then the cause.
    EXPECT_EQ(cajas.Boxes()[0].text.Find("No se pudo guardar el archivo " + actual + " :\r\n" + causa), 0)
        << cajas.Boxes()[0].text.GetString();
    EXPECT_EQ(cajas.Boxes()[0].type, UINT(MB_ICONERROR | MB_OK));
    EXPECT_EQ(LeeArchivo(ruta), viejo);
    EXPECT_EQ(proyecto->m_bModificado, 1);
    EXPECT_EQ(DamePerfilPrograma().GetProfileString(kSeccionPerfil, "PresDescuento", ""), "0");
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()), 1);
    // So the question before a new or opened project stops them.
    cajas.Limpia();
    cajas.Answer(IDYES).Answer(IDOK);
    EXPECT_EQ(proyecto->GuardarModificado(actual, nullptr), 0);
  };

  if (::geteuid() != 0) {
    fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec);
    compruebaFallo("read-only folder", "Acceso denegado");
    fs::permissions(carpeta, fs::perms::owner_all);
  }
  // A disk that fills up mid-file: writes past this size fail.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit antes{};
  ::getrlimit(RLIMIT_FSIZE, &antes);
  rlimit lleno = antes;
  lleno.rlim_cur = 20000;
  ::setrlimit(RLIMIT_FSIZE, &lleno);
  // A file over the size limit (EFBIG) is no error of its own kind in the file causes.
  compruebaFallo("full disk", "Error de fichero.");
  ::setrlimit(RLIMIT_FSIZE, &antes);
}

// A save killed before its rename leaves its temporary file, named after the project, beside it;
// the next save of the project removes such files that no writer holds, and nothing else.
TEST_F(ArchivoProyecto, ASaveRemovesWhatEarlierSavesKilledBeforeTheirRenameLeft) {
  const fs::path ruta = carpeta / "Nave.kvr";
  EscribeArchivo(ruta, ConstruyeArchivo(11, dibujo).bytes);
  const std::vector<std::string> dejados = {"Nave.kvr.tmpAb12Cd", "Nave.kvr.tmpZZZZZZ", "Nave.kvr.tmp000000"};
  for (const std::string& nombre : dejados) EscribeArchivo(carpeta / nombre, Bytes(nombre == dejados[0] ? 0 : 200000, 7));
  // A save of the same project at work in another process, or in this one: its file is locked.
  const fs::path enCurso = carpeta / "Nave.kvr.tmpEnCurs";
  EscribeArchivo(enCurso, Bytes(10, 1));
  const int bloqueo = ::open(enCurso.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(bloqueo, LOCK_EX | LOCK_NB), 0);
  kv::AtomicFileWriter otraEscritura((carpeta / "Nave.kvr").string().c_str());
  ASSERT_TRUE(otraEscritura.IsOpen());
  // Names of other patterns, of other projects, and what is no file.
  const std::vector<std::string> ajenos = {"Nave.kvr.tmpAb12C", "Nave.kvr.tmpAb12Cde", "Nave.kvr.tmpAb-2Cd",
                                           "Otra.kvr.tmpAb12Cd", "Nave.kvr.bak", "xNave.kvr.tmpAb12Cd"};
  for (const std::string& nombre : ajenos) EscribeArchivo(carpeta / nombre, Bytes(3, 2));
  fs::create_directory(carpeta / "Nave.kvr.tmpCarpet");
  fs::create_symlink(carpeta / "Otra.kvr.tmpAb12Cd", carpeta / "Nave.kvr.tmpEnlace");
  auto nombres = [&] {
    std::set<std::string> hay;
    for (const auto& entrada : fs::directory_iterator(carpeta)) hay.insert(entrada.path().filename().string());
    return hay;
  };
  std::set<std::string> quedan = nombres();
  for (const std::string& nombre : dejados) quedan.erase(nombre);

  CString actual = ruta.string().c_str();
  proyecto->m_bModificado = 1;
  ASSERT_EQ(proyecto->Guardar(actual, 0), 1);
  EXPECT_TRUE(cajas.Boxes().empty());
  EXPECT_EQ(nombres(), quedan);
  // The writer at work finishes its own save.
  const Bytes suyos(5000, 9);
  ASSERT_TRUE(otraEscritura.Write(suyos.data(), suyos.size()));
  ASSERT_TRUE(otraEscritura.Commit());
  EXPECT_EQ(LeeArchivo(ruta), suyos);
  // Once let go, the file a writer held goes with the next save.
  ::close(bloqueo);
  ASSERT_EQ(proyecto->Guardar(actual, 0), 1);
  EXPECT_FALSE(fs::exists(enCurso));
}

// A folder, or a pipe, named like a project is no project: the open says so and changes nothing.
TEST_F(ArchivoProyecto, AFolderOrAPipeNamedLikeAProjectIsNoProjectFile) {
  proyecto->m_strDescripcion = "La de antes";
  fs::create_directory(carpeta / "x.kvr");
  ASSERT_EQ(::mkfifo((carpeta / "tuberia.kvr").c_str(), 0600), 0);
  for (const char* nombre : {"x.kvr", "tuberia.kvr"}) {
    SCOPED_TRACE(nombre);
    cajas.Limpia();
    cajas.Answer(IDOK);
    CString actual;
    EXPECT_EQ(Abre(carpeta / nombre, actual), 0);
    ASSERT_EQ(cajas.Boxes().size(), 1u);
    EXPECT_EQ(cajas.Boxes()[0].text,
              "No se pudo abrir el archivo " + CString((carpeta / nombre).c_str()) + " :\r\nNo es un archivo de proyecto.");
    EXPECT_EQ(proyecto->m_strDescripcion, "La de antes");
  }
}

// Names the file system holds in any bytes (characters Windows-1252 lacks, bytes that are no
// UTF-8, the longest name a folder takes, a folder of such a name): each project opens, saves
// under its own name (its temporary file renamed over it) and opens again with its change. A name
// too long for the system is refused with a message that names it; the project stays.
TEST_F(ArchivoProyecto, AProjectOfAnyNameOpensSavesAndOpensAgain) {
  fs::create_directory(carpeta / "\xCE\xA9" "dir");
  const std::string nombres[] = {
      "\xCE\xA9mega.kvr",                                      // Ωmega
      "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.kvr",  // Привет
      "\xE6\x97\xA5\xE6\x9C\xAC.kvr",                          // 日本
      "\xFF\xFE.kvr",                                          // no UTF-8
      "A\xF1o.kvr",                                            // Latin-1
      "A\xC3\xB1o.kvr",                                        // Año
      std::string(250, 'n') + ".kvr",                          // 254 bytes
      "\xCE\xA9" "dir/Red.kvr",                                // in Ωdir
  };
  for (const std::string& nombre : nombres) {
    SCOPED_TRACE(nombre);
    const fs::path ruta = carpeta / nombre;
    EscribeArchivo(ruta, ConstruyeArchivo(11, dibujo, {.descripcion = "Nave"}).bytes);
    CString actual = kv::FromNativePath(ruta.string());
    ASSERT_EQ(proyecto->Abrir(actual, 0), 1);
    EXPECT_EQ(proyecto->m_strDescripcion, "Nave");
    proyecto->m_strDescripcion = "Nave cambiada";
    proyecto->m_bModificado = 1;
    ASSERT_EQ(proyecto->Guardar(actual, 0), 1);
    EXPECT_EQ(kv::NativePath(actual), ruta.string());
    std::vector<std::string> entradas;
    for (const auto& entrada : fs::directory_iterator(ruta.parent_path()))
      if (entrada.is_regular_file()) entradas.push_back(entrada.path().filename().string());
    EXPECT_EQ(entradas, std::vector<std::string>{ruta.filename().string()});
    proyecto->m_strDescripcion = "otra";
    ASSERT_EQ(proyecto->Abrir(actual, 0), 1);
    EXPECT_EQ(proyecto->m_strDescripcion, "Nave cambiada");
    fs::remove(ruta);
  }
  EXPECT_TRUE(cajas.Boxes().empty());

  std::string largo;
  for (int i = 0; i < 128; ++i) largo += "\xCE\xA9";
  CString ruta = kv::FromNativePath((carpeta / (largo + ".kvr")).string());
  proyecto->m_strDescripcion = "La de antes";
  cajas.Answer(IDOK).Answer(IDOK);
  EXPECT_EQ(proyecto->Abrir(ruta, 0), 0);
  proyecto->m_bModificado = 1;
  EXPECT_EQ(proyecto->Guardar(ruta, 0), 0);
  ASSERT_EQ(cajas.Boxes().size(), 2u);
  EXPECT_EQ(cajas.Boxes()[0].text.Find("No se pudo abrir el archivo " + ruta + " :"), 0)
      << cajas.Boxes()[0].text.GetString();
  EXPECT_EQ(cajas.Boxes()[1].text.Find("No se pudo guardar el archivo " + ruta + " :"), 0)
      << cajas.Boxes()[1].text.GetString();
  // Shown with its own characters.
  EXPECT_NE(kv::Cp1252ToShownUtf8(cajas.Boxes()[0].text.GetString()).find(largo + ".kvr"), std::string::npos);
  EXPECT_EQ(proyecto->m_strDescripcion, "La de antes");
  EXPECT_EQ(proyecto->m_bModificado, 1);
}

TEST_F(ArchivoProyecto, TheSaveQuestionGoesOnStopsOrSaves) {
  const fs::path ruta = carpeta / "pregunta.kvr";
  CString actual = ruta.string().c_str();
  proyecto->m_bModificado = 0;
  EXPECT_EQ(proyecto->GuardarModificado(actual, nullptr), 1);  // nothing asked
  proyecto->m_bModificado = 1;
  {
    cajas.Answer(IDCANCEL);
    EXPECT_EQ(proyecto->GuardarModificado(actual, nullptr), 0);
    ASSERT_EQ(cajas.Boxes().size(), 1u);
    EXPECT_EQ(cajas.Boxes()[0].text, "¿Desea guardar los cambios realizados en el archivo actual?.");
    EXPECT_EQ(cajas.Boxes()[0].type, UINT(MB_YESNOCANCEL | MB_ICONQUESTION));
  }
  {
    cajas.Limpia();
    cajas.Answer(IDNO);
    EXPECT_EQ(proyecto->GuardarModificado(actual, nullptr), 1);
    EXPECT_FALSE(fs::exists(ruta));
  }
  cajas.Limpia();
  cajas.Answer(IDYES);
  EXPECT_EQ(proyecto->GuardarModificado(actual, nullptr), 1);
  EXPECT_TRUE(fs::exists(ruta));
  EXPECT_EQ(proyecto->m_bModificado, 0);
}

// Save-as asks for the name; a name without extension gets ".kvr".
TEST_F(ArchivoProyecto, SaveAsAsksForTheNameAndAddsTheExtension) {
  CString actual = (carpeta / "uno.kvr").string().c_str();
  const CString elegida = (carpeta / "dos").string().c_str();
  auto anterior = kv::SetFileDialogHook([&](CFileDialog& d) {
    EXPECT_STREQ(d.m_ofn.lpstrTitle, "Guardar archivo");
    d.SetChosenPaths({elegida});
    return INT_PTR(IDOK);
  });
  EXPECT_EQ(proyecto->Guardar(actual, 1), 1);
  kv::SetFileDialogHook(anterior);
  EXPECT_EQ(actual, elegida + ".kvr");
  EXPECT_TRUE(fs::exists((carpeta / "dos.kvr")));
  EXPECT_FALSE(fs::exists((carpeta / "uno.kvr")));
}

// Adds the hand-made files of every record version (the pipe run's 1 to 3, the valve's 1 and 2, the
// project's 1 to 11) to the seeds of the project fuzz target. Run it alone when the formats change:
//   KelvoraNetworkTests --gtest_also_run_disabled_tests --gtest_filter=*GeneraSemillasVersiones*
TEST_F(ArchivoProyecto, DISABLED_GeneraSemillasVersiones) {
  const fs::path semillas = fs::path(KV_TEST_DATA_DIR) / ".." / "fuzz" / "semillas";
  for (SHORT tramo = 1; tramo <= 3; ++tramo)
    EscribeArchivo(semillas / ("tramo" + std::to_string(tramo) + ".kvr"),
                   ConstruyeArchivo(11, dibujo, {.versionTramo = tramo, .versionValvula = 1}).bytes);
  for (SHORT montante = 1; montante <= 3; ++montante)
    EscribeArchivo(semillas / ("montante" + std::to_string(montante) + ".kvr"),
                   ConstruyeArchivo(11, dibujo, {.versionMontante = montante}).bytes);
  for (int version = 1; version <= 10; ++version)
    EscribeArchivo(semillas / ("version" + std::to_string(version) + ".kvr"), ConstruyeArchivo(version, dibujo).bytes);
}

}  // namespace
