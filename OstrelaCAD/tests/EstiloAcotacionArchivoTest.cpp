// Dimension styles in the drawing archive, in new and older drawings, and in style files (.eac).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

constexpr std::size_t kPosicionVersion = 8;

std::vector<BYTE> Registro(CTablaEstilosAcotacion& tabla) {
  return kv::test::StoreBytes([&](CArchive& ar) { tabla.Serialize(ar); });
}

std::vector<BYTE> Guarda(CDatosGraficos& motor) {
  return kv::test::StoreBytes([&](CArchive& ar) { motor.Serialize(ar); });
}

void Carga(CDatosGraficos& motor, const std::vector<BYTE>& bytes) {
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { motor.Serialize(ar); });
}

void PonVersion(std::vector<BYTE>& bytes, DWORD version) {
  std::copy_n(reinterpret_cast<const BYTE*>(&version), sizeof version, bytes.begin() + kPosicionVersion);
}

std::vector<CString> Nombres(const CTablaEstilosAcotacion& tabla) {
  std::vector<CString> nombres;
  for (const auto& estilo : tabla.aEstilos) nombres.push_back(estilo->strNombre);
  return nombres;
}

class EstiloAcotacionArchivoTest : public EngineTest {
 protected:
  // A drawing without layers (their records depend on the version) and with three styles, the
  // second one current.
  void LlenaEstilos() {
    CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
    CEstiloAcotacion* tuberias = tabla.BuscarEstilo(tabla.NuevoEstilo(0));
    tuberias->strNombre = "Tuberías";
    tuberias->dAlturaTexto = 0.3;
    tuberias->strSufijo = " mm";
    tabla.pEstiloActual = tuberias;
    tabla.NuevoEstilo(tuberias->nId);
  }

  std::filesystem::path Ruta(const char* nombre) const {
    return std::filesystem::temp_directory_path() / (std::string("kv-cota-") + nombre + ".eac");
  }
};

TEST_F(EstiloAcotacionArchivoTest, ANewDrawingGetsTheStandardStyleCurrentAndDeletingTheContentsEmptiesTheTable) {
  sgDeleteContents();
  sgOnNewDocument();
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  EXPECT_EQ(Nombres(tabla), (std::vector<CString>{"Estándar"}));
  EXPECT_EQ(tabla.DameIdActual(), 100u);
  sgOnNewDocument();  // again: the standard style is not made twice
  EXPECT_EQ(tabla.aEstilos.size(), 1u);

  tabla.NuevoEstilo(0);
  sgDeleteContents();
  EXPECT_TRUE(tabla.aEstilos.empty());
  EXPECT_EQ(tabla.nSiguienteId, 100);
  EXPECT_EQ(tabla.pEstiloActual, nullptr);
  sgOnNewDocument();
  EXPECT_EQ(tabla.DameIdActual(), 100u);
}

TEST_F(EstiloAcotacionArchivoTest, TheDrawingStoresTheTableAndLoadsItBackByteForByte) {
  LlenaEstilos();
  motor->NuevaCapa("0", 0x30);  // a load makes it when missing
  const std::vector<BYTE> tabla = Registro(motor->m_estilosAcotacion);
  const std::vector<BYTE> dibujo = Guarda(*motor);
  EXPECT_NE(std::search(dibujo.begin(), dibujo.end(), tabla.begin(), tabla.end()), dibujo.end());

  sgDeleteContents();
  Carga(*motor, dibujo);
  EXPECT_EQ(Nombres(motor->m_estilosAcotacion), (std::vector<CString>{"Estándar", "Tuberías", "Copia de Tuberías"}));
  EXPECT_EQ(motor->m_estilosAcotacion.DameIdActual(), 101u);
  EXPECT_EQ(Registro(motor->m_estilosAcotacion), tabla);
  EXPECT_EQ(Guarda(*motor), dibujo);
}

TEST_F(EstiloAcotacionArchivoTest, DrawingsOlderThan03000500HaveNoTableAndGetTheStandardStyle) {
  LlenaEstilos();
  const std::vector<BYTE> tabla = Registro(motor->m_estilosAcotacion);
  std::vector<BYTE> dibujo = Guarda(*motor);
  const auto inicio = std::search(dibujo.begin(), dibujo.end(), tabla.begin(), tabla.end());
  ASSERT_NE(inicio, dibujo.end());

  std::vector<BYTE> primeraConTabla = dibujo;
  PonVersion(primeraConTabla, 0x03000500);
  std::vector<BYTE> antigua(dibujo.begin(), inicio);
  antigua.insert(antigua.end(), inicio + std::ptrdiff_t(tabla.size()), dibujo.end());
  PonVersion(antigua, 0x030004FF);

  sgDeleteContents();
  Carga(*motor, primeraConTabla);
  EXPECT_EQ(Registro(motor->m_estilosAcotacion), tabla);

  sgDeleteContents();
  Carga(*motor, antigua);
  const CTablaEstilosAcotacion& cargada = motor->m_estilosAcotacion;
  EXPECT_EQ(Nombres(cargada), (std::vector<CString>{"Estándar"}));
  EXPECT_EQ(cargada.DameIdActual(), 100u);
  EXPECT_EQ(cargada.nSiguienteId, 101);
  EXPECT_EQ(cad::VersionArchivoDibujo(), cad::kVersionDibujo);
}

TEST_F(EstiloAcotacionArchivoTest, ADrawingWithABrokenTableKeepsTheEnginesStyles) {
  LlenaEstilos();
  std::vector<BYTE> dibujo = Guarda(*motor);
  const std::vector<BYTE> tabla = Registro(motor->m_estilosAcotacion);
  const auto inicio = std::search(dibujo.begin(), dibujo.end(), tabla.begin(), tabla.end());
  dibujo.erase(inicio + 40, dibujo.end());  // cut inside the first style
  sgDeleteContents();
  sgOnNewDocument();
  LlenaEstilos();
  EXPECT_THROW(Carga(*motor, dibujo), CArchiveException);
  EXPECT_EQ(Registro(motor->m_estilosAcotacion), tabla);
}

TEST_F(EstiloAcotacionArchivoTest, AStyleFileHoldsTheTableRecordAlone) {
  LlenaEstilos();
  const auto ruta = Ruta("exporta");
  EXPECT_EQ(motor->m_estilosAcotacion.ExportarEAC(ruta.c_str()), 1);
  std::ifstream fichero(ruta, std::ios::binary);
  const std::vector<BYTE> bytes{std::istreambuf_iterator<char>(fichero), std::istreambuf_iterator<char>()};
  EXPECT_EQ(bytes, Registro(motor->m_estilosAcotacion));
  std::filesystem::remove(ruta);
}

TEST_F(EstiloAcotacionArchivoTest, ImportingOverwritesStylesOfTheSameNameAndAppendsTheOthers) {
  // The file: the standard style changed and a style "A".
  CTablaEstilosAcotacion origen;
  CEstiloAcotacion* estandar = origen.NuevoEstiloEstandar();
  estandar->dAlturaTexto = 0.9;
  origen.pEstiloActual = estandar;
  origen.BuscarEstilo(origen.NuevoEstilo(0))->strNombre = "A";
  const auto ruta = Ruta("importa");
  origen.ExportarEAC(ruta.c_str());

  // The drawing: the standard style and a style "B", B current.
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  tabla.NuevoEstilo(0);
  tabla.NuevoEstilo(0);
  CEstiloAcotacion* b = tabla.BuscarEstilo(tabla.NuevoEstilo(0));
  b->strNombre = "B";
  tabla.pEstiloActual = b;
  view->Limpia();

  EXPECT_EQ(tabla.ImportarEAC(ruta.c_str()), 1);
  EXPECT_EQ(Nombres(tabla), (std::vector<CString>{"Estándar", "Nuevo 101", "Nuevo 102", "B", "A"}));
  EXPECT_EQ(tabla.aEstilos[0]->nId, 100u);
  EXPECT_DOUBLE_EQ(tabla.aEstilos[0]->dAlturaTexto, 0.9);
  EXPECT_EQ(tabla.aEstilos[4]->nId, 104u);
  EXPECT_EQ(tabla.nSiguienteId, 105);
  EXPECT_EQ(tabla.pEstiloActual, b);
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
  std::filesystem::remove(ruta);
}

TEST_F(EstiloAcotacionArchivoTest, ImportingAFileWithNoStylesResetsTheStandardStyle) {
  CTablaEstilosAcotacion vacia;
  const auto ruta = Ruta("vacia");
  vacia.ExportarEAC(ruta.c_str());
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  tabla.pEstiloActual->nDecimales = 0;
  tabla.ImportarEAC(ruta.c_str());
  ASSERT_EQ(tabla.aEstilos.size(), 1u);
  EXPECT_EQ(tabla.aEstilos[0]->nDecimales, 3);
  EXPECT_EQ(tabla.aEstilos[0]->nId, 100u);
  std::filesystem::remove(ruta);
}

TEST_F(EstiloAcotacionArchivoTest, AMissingOrTruncatedFileRaisesTheErrorAndChangesNothing) {
  LlenaEstilos();
  CTablaEstilosAcotacion& tabla = motor->m_estilosAcotacion;
  const std::vector<BYTE> antes = Registro(tabla);
  EXPECT_THROW(tabla.ImportarEAC(Ruta("no-existe").c_str()), CFileException);

  const auto ruta = Ruta("corta");
  tabla.ExportarEAC(ruta.c_str());
  std::filesystem::resize_file(ruta, std::filesystem::file_size(ruta) - 5);
  EXPECT_THROW(tabla.ImportarEAC(ruta.c_str()), CArchiveException);
  EXPECT_EQ(Registro(tabla), antes);
  std::filesystem::remove(ruta);
}

TEST_F(EstiloAcotacionArchivoTest, AFileThatCannotBeWrittenRaisesTheFileError) {
  LlenaEstilos();
  const auto fichero = Ruta("no-es-carpeta");
  std::ofstream(fichero) << "x";
  EXPECT_THROW(motor->m_estilosAcotacion.ExportarEAC((fichero / "estilos.eac").c_str()), CFileException);
  std::filesystem::remove(fichero);
}

}  // namespace
}  // namespace cadtest
