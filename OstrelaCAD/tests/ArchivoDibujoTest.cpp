// The drawing archive: its place inside the host's file, every version test and the load steps.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <new>
#include <string_view>

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/IndiceSimbolos.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/CotaLineal.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/HiloPrograma.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Puntero.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.14159265358979323846;

struct Dibujo {
  DWORD version = cad::kVersionDibujo;
  DWORD flags = 0x102;
  double angulos[2] = {0, kPi / 2};
  DWORD ids[3] = {5, 3, 1};  // the next entity, layer and symbol ids
  // Writes the layer list; layers written go into the list given, alive until the archive closes.
  std::function<void(CArchive&, std::vector<std::unique_ptr<CCapa>>&)> capas = [](CArchive& ar, auto&) { ar.WriteCount(0); };
};

// The layout written field by field, as older versions of the library wrote it.
std::vector<BYTE> Escribe(const Dibujo& d) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  cad::VersionArchivoScope scope(d.version);
  ar << DWORD(0) << d.flags << d.version;
  ar << -1.0 << 5.0 << 7.0 << -0.5 << 0.0 << 0.0 << d.angulos[0] << d.angulos[1];
  ar << 800 << 600 << 0 << 0;
  ar << 0.0 << 0.0 << 1.0 << 1.0;
  ar << d.ids[0] << d.ids[1] << d.ids[2];
  if (d.version <= 0x02030000) {
    BYTE viejo[320] = {};
    for (int i = 0; i < 16; ++i) {
      const COLORREF rgb = RGB(BYTE(10 * i), BYTE(i), BYTE(200 - i));
      const double ancho = 0.05 * (i + 1);
      std::memcpy(viejo + 4 * i, &rgb, 4);
      std::memcpy(viejo + 80 + 8 * i, &ancho, 8);
      viejo[240 + 4 * i] = BYTE(i);
    }
    ar.Write(viejo, sizeof viejo);
  } else {
    CColorTable tabla;
    tabla.SetColor(33, RGB(1, 2, 3));
    tabla.Serialize(ar);
  }
  ar << WORD(2) << WORD(0x0101);
  for (int i = 0; i < 8; ++i) ar << double(i);
  ar.WriteCount(0);  // symbols
  if (d.version >= 0x03000500) {
    ar << 1 << 100 << 0;
    ar.WriteCount(0);
  }
  std::vector<std::unique_ptr<CCapa>> vivas;
  d.capas(ar, vivas);
  ar.Close();
  return file.Detach();
}

void CargaBytes(CDatosGraficos& motor, const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load);
  motor.Serialize(ar);
}

std::vector<BYTE> Guarda(CDatosGraficos& motor) {
  return kv::test::StoreBytes([&](CArchive& ar) { motor.Serialize(ar); });
}

void EscribeCapa(CArchive& ar, std::vector<std::unique_ptr<CCapa>>& vivas, const char* nombre, DWORD flags,
                 int entidades) {
  auto capa = std::make_unique<CCapa>(nombre, flags);
  for (int i = 0; i < entidades; ++i) capa->m_entidades.AddTail(new CEntidadPrueba(kTipoLinea, 0, 1, 1, 0));
  ar << static_cast<const CObject*>(capa.get());
  vivas.push_back(std::move(capa));
}

std::vector<CString> Nombres(const CDatosGraficos& motor) {
  std::vector<CString> nombres;
  for (const auto& capa : motor.m_capas) nombres.push_back(capa->m_nombre);
  return nombres;
}

class ArchivoDibujoTest : public EngineTest {
 protected:
  void LlenaDibujo(int entidades = 20) {
    sgSetCurrentDrawProperties(3, 0, 7, 1);
    CCapa* a = motor->NuevaCapa("Tuberías", 0x8);
    CCapa* b = motor->NuevaCapa("0", 0x31);
    for (int i = 0; i < entidades; ++i)
      motor->AnadeEntidad(new CEntidadPrueba(kTipoLinea, i, i + 1.5, i + 2, i - 1), i % 2 ? a : b);
    motor->m_tablaColores.SetColor(40, RGB(9, 8, 7));
    motor->m_tablaColores.SetPenWidth(40, 0.7);
    motor->m_papel = RectanguloMundo{-3, 9, 12, -2};
    motor->m_angulosRejilla[0] = 0.25;
    motor->m_angulosRejilla[1] = 1.5;
    motor->m_impresion.tipoArea = 3;
  }

  // Stores the drawing between host bytes, empties the engine and loads it back from there: the
  // host's file position must end right after the drawing each time. Answers the stored bytes.
  // A file in the temp folder holding "HOST", the drawing as the engine stores it (ending at fin),
  // then the tail; closed and removed with the object.
  struct ArchivoAnfitrion {
    ArchivoAnfitrion(const char* nombre, std::string_view cola) : ruta(std::filesystem::temp_directory_path() / nombre) {
      fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
      EXPECT_GE(fd, 0);
      EXPECT_EQ(::write(fd, "HOST", 4), 4);
      sgSerialize(fd, 0);
      fin = ::lseek(fd, 0, SEEK_CUR);
      EXPECT_EQ(::write(fd, cola.data(), cola.size()), ssize_t(cola.size()));
    }
    ~ArchivoAnfitrion() {
      ::close(fd);
      std::filesystem::remove(ruta);
    }
    ArchivoAnfitrion(const ArchivoAnfitrion&) = delete;
    ArchivoAnfitrion& operator=(const ArchivoAnfitrion&) = delete;

    std::filesystem::path ruta;
    int fd = -1;
    off_t fin = 0;
  };

  std::vector<BYTE> PasaPorArchivoAnfitrion() {
    const ArchivoAnfitrion archivo("kv-archivo-dibujo.bin", "TAIL-OF-HOST-DATA");
    const int fd = archivo.fd;
    std::vector<BYTE> guardado = Guarda(*motor);
    EXPECT_EQ(archivo.fin, off_t(4 + guardado.size()));

    sgDeleteContents();
    EXPECT_EQ(::lseek(fd, 4, SEEK_SET), 4);
    sgSerialize(fd, 1);
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), archivo.fin);  // the read-ahead was given back
    char cola[17] = {};
    EXPECT_EQ(::read(fd, cola, 17), 17);
    EXPECT_EQ(std::string(cola, 17), "TAIL-OF-HOST-DATA");
    return guardado;
  }
};

TEST_F(ArchivoDibujoTest, HostFilePositionEndsRightAfterTheDrawingAndStoringAgainIsIdentical) {
  LlenaDibujo();
  const std::vector<BYTE> primero = PasaPorArchivoAnfitrion();

  EXPECT_EQ(Guarda(*motor), primero);
  EXPECT_EQ(motor->m_tablaColores.GetRGB(40), RGB(9, 8, 7));
  EXPECT_EQ(motor->m_capas.size(), 2u);
  EXPECT_EQ(motor->m_capaActual->m_nombre, "0");
  EXPECT_EQ(motor->m_impresion.tipoArea, 3);
  ASSERT_NE(motor->BuscaEntidad(7), nullptr);
  EXPECT_EQ(motor->BuscaEntidad(7)->m_motor, motor);
}

// The host learns the outcome sgSerialize itself keeps to itself.
TEST_F(ArchivoDibujoTest, TheHostCanAskWhetherTheLastTransferFailed) {
  LlenaDibujo();
  const std::vector<BYTE> antes = Guarda(*motor);
  PasaPorArchivoAnfitrion();
  EXPECT_EQ(sgSerializeCorrecto(), 1);
  const auto ruta = std::filesystem::temp_directory_path() / "kv-archivo-dibujo-corto.bin";
  int fd = ::open(ruta.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, antes.data(), 100), 100);
  ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
  sgSerialize(fd, 1);
  EXPECT_EQ(sgSerializeCorrecto(), 0);
  EXPECT_EQ(Guarda(*motor), antes);
  ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
  sgSerialize(fd, 0);
  EXPECT_EQ(sgSerializeCorrecto(), 1);
  ::close(fd);
  std::filesystem::remove(ruta);
}

// A drawing that fills the archive's buffer several times gives back only the last read-ahead.
TEST_F(ArchivoDibujoTest, ADrawingLongerThanTheBufferEndsAtItsLastByteToo) {
  LlenaDibujo(3000);
  const std::vector<BYTE> primero = PasaPorArchivoAnfitrion();
  ASSERT_GT(primero.size(), 3u * 8192u);
  EXPECT_EQ(Guarda(*motor), primero);
}

// A drawing loaded over itself twice in a row, each time handing the one it replaces to the
// engine's freeing thread, is the drawing stored.
TEST_F(ArchivoDibujoTest, LoadingTwiceInARowOverTheDrawingFreedApartKeepsIt) {
  LlenaDibujo(3000);
  ASSERT_TRUE(cad::AtadaAlHiloPrograma::NingunaViva());
  const std::vector<BYTE> primero = Guarda(*motor);
  for (int vez = 0; vez < 2; ++vez) {
    CargaBytes(*motor, primero);
    EXPECT_EQ(Guarda(*motor), primero);
  }
  ASSERT_NE(motor->BuscaEntidad(7), nullptr);
  EXPECT_EQ(motor->BuscaEntidad(7)->m_motor, motor);
}

// A confirmed load reads the drawing aside and asks the host, in the host's module and with the
// file right after the drawing (past a buffer's worth of it), before the engine takes it: a yes
// takes it; a no, or an error of the host's (which reaches the host), leaves the engine's drawing.
TEST_F(ArchivoDibujoTest, AConfirmedLoadTakesTheDrawingOnlyWhenTheHostSaysSo) {
  LlenaDibujo(3000);
  const ArchivoAnfitrion archivo("kv-archivo-dibujo-confirmado.bin", "TAIL");
  const int fd = archivo.fd;
  const off_t fin = archivo.fin;
  ASSERT_GE(fd, 0);
  const std::vector<BYTE> leido = Guarda(*motor);
  ASSERT_GT(leido.size(), 8192u);
  sgDeleteContents();
  motor->NuevaCapa("Anterior", 0);
  const std::vector<BYTE> anterior = Guarda(*motor);

  kv::Module anfitrion("Anfitrion", {});
  kv::ModuleScope scope(anfitrion);
  enum Respuesta { kSi, kNo, kError };
  for (Respuesta respuesta : {kNo, kError, kSi}) {
    SCOPED_TRACE(int(respuesta));
    ASSERT_EQ(::lseek(fd, 4, SEEK_SET), 4);
    bool preguntado = false;
    auto confirmar = [&] {
      preguntado = true;
      EXPECT_EQ(kv::CurrentModule(), &anfitrion);
      EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), fin);
      char cola[4] = {};
      EXPECT_EQ(::read(fd, cola, 4), 4);
      EXPECT_EQ(std::string(cola, 4), "TAIL");
      if (respuesta == kError) AfxThrowArchiveException(CArchiveException::badClass);
      return respuesta == kSi ? 1 : 0;
    };
    if (respuesta == kError) EXPECT_THROW(sgSerializeConfirmado(fd, confirmar), CArchiveException);
    else sgSerializeConfirmado(fd, confirmar);
    EXPECT_TRUE(preguntado);
    EXPECT_EQ(sgSerializeCorrecto(), respuesta == kSi ? 1 : 0);
    EXPECT_EQ(Guarda(*motor), respuesta == kSi ? leido : anterior);
  }
  // A drawing that does not read asks nothing.
  ASSERT_EQ(::ftruncate(fd, 100), 0);
  ASSERT_EQ(::lseek(fd, 4, SEEK_SET), 4);
  sgSerializeConfirmado(fd, [] {
    ADD_FAILURE() << "asked for a drawing that did not read";
    return 1;
  });
  EXPECT_EQ(sgSerializeCorrecto(), 0);
  EXPECT_EQ(Guarda(*motor), leido);
}

template <typename T>
T Lee(const std::vector<BYTE>& bytes, size_t en) {
  T valor{};
  std::memcpy(&valor, bytes.data() + en, sizeof valor);
  return valor;
}

// Every header field at its offset and width, up to the symbol list's count.
TEST_F(ArchivoDibujoTest, StoredHeaderFollowsTheLayoutByteForByte) {
  motor->m_papel = RectanguloMundo{-3, 9, 12, -2};
  motor->m_angulosRejilla[0] = 0.25;
  motor->m_angulosRejilla[1] = 1.5;
  motor->m_tamanoTotal = CSize(800, 600);
  motor->m_posicionScroll = CPoint(10, 20);
  motor->m_origenRejilla[0] = 1.5;
  motor->m_origenRejilla[1] = -2.5;
  motor->m_espaciadoRejilla[0] = 0.5;
  motor->m_espaciadoRejilla[1] = 2;
  motor->m_siguienteIdEntidad = 77;
  motor->m_siguienteIdCapa = 5;
  motor->m_siguienteIdSimbolo = 9;
  motor->m_tablaColores.SetColor(1, 0x332211);
  motor->m_impresion.tipoArea = 0x10003;  // only the low 16 bits are stored
  motor->m_impresion.flagsEscala = 0x101;
  tagLOGPRINT& p = motor->m_impresion;
  double* impresion[8] = {&p.origenX, &p.origenY, &p.escalaUnidades, &p.escalaMilimetros,
                          &p.ventanaIzquierda, &p.ventanaSuperior, &p.ventanaDerecha, &p.ventanaInferior};
  for (int i = 0; i < 8; ++i) *impresion[i] = i + 1;
  const std::vector<BYTE> b = Guarda(*motor);

  EXPECT_EQ(Lee<DWORD>(b, 0), 0u);
  EXPECT_EQ(Lee<DWORD>(b, 4), motor->GFlags());
  EXPECT_EQ(Lee<DWORD>(b, 8), 0x05000000u);
  const struct {
    size_t en;
    double valor;
  } dobles[] = {{12, -3}, {20, 9}, {28, 12}, {36, -2}, {44, 0}, {52, 0}, {60, 0.25}, {68, 1.5},
                {92, 1.5}, {100, -2.5}, {108, 0.5}, {116, 2}};
  for (const auto& d : dobles) EXPECT_EQ(Lee<double>(b, d.en), d.valor) << d.en;
  const struct {
    size_t en;
    int32_t valor;
  } enteros[] = {{76, 800}, {80, 600}, {84, 10}, {88, 20}, {124, 77}, {128, 5}, {132, 9}};
  for (const auto& e : enteros) EXPECT_EQ(Lee<int32_t>(b, e.en), e.valor) << e.en;
  constexpr size_t kTabla = 136, kImpresion = kTabla + 256 * 14;
  EXPECT_EQ(Lee<COLORREF>(b, kTabla + 14), 0x332211u);  // entry 1
  EXPECT_EQ(Lee<WORD>(b, kImpresion), 3);
  EXPECT_EQ(Lee<WORD>(b, kImpresion + 2), 0x101);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(Lee<double>(b, kImpresion + 4 + 8 * size_t(i)), i + 1) << i;
  EXPECT_EQ(Lee<WORD>(b, kImpresion + 68), 0);  // no symbols
}

TEST_F(ArchivoDibujoTest, NewerVersionIsRefusedWithItsMessageAndChangesNothing) {
  kv::ModuleScope modulo(cad::CadModule());
  LlenaDibujo();
  const std::vector<BYTE> antes = Guarda(*motor);
  const DWORD flagsAntes = motor->GFlags();
  Dibujo d;
  d.version = 0x05000001;
  d.flags = 0x20;
  kv::MessageBoxScript script;
  script.Answer(IDOK);
  EXPECT_THROW(CargaBytes(*motor, Escribe(d)), CArchiveException);
  ASSERT_EQ(script.Boxes().size(), 1u);
  EXPECT_NE(script.Boxes()[0].text.Find("0x5000001"), -1);
  EXPECT_NE(script.Boxes()[0].text.Find("0x5000000"), -1);
  EXPECT_EQ(motor->GFlags(), flagsAntes);
  EXPECT_EQ(Guarda(*motor), antes);
  EXPECT_EQ(cad::VersionArchivoDibujo(), cad::kVersionDibujo);
}

TEST_F(ArchivoDibujoTest, ATruncatedDrawingLeavesTheEngineAsItWas) {
  LlenaDibujo();
  const std::vector<BYTE> antes = Guarda(*motor);
  for (size_t corte : {size_t(10), size_t(100), size_t(3700), antes.size() - 3}) {
    std::vector<BYTE> parte(antes.begin(), antes.begin() + long(corte));
    sgSetBackGroundColor(RGB(255, 255, 255));
    EXPECT_THROW(CargaBytes(*motor, parte), CArchiveException) << corte;
    EXPECT_EQ(Guarda(*motor), antes) << corte;
    EXPECT_EQ(cad::VersionArchivoDibujo(), cad::kVersionDibujo);
  }
}

// A record whose reading asks for more memory than there is, as a damaged count may.
class CEntidadAgotadora : public CEntidadPrueba {
  DECLARE_SERIAL(CEntidadAgotadora)
 public:
  void Serialize(CArchive& ar) override {
    CEntidadPrueba::Serialize(ar);
    if (ar.IsLoading()) throw std::bad_alloc();
  }
};
IMPLEMENT_SERIAL(CEntidadAgotadora, CEntidadPrueba, 0)

TEST_F(ArchivoDibujoTest, AnyFailureWhileReadingIsTheArchiveErrorAndChangesNothing) {
  LlenaDibujo();
  const std::vector<BYTE> antes = Guarda(*motor);
  Dibujo d;
  d.capas = [](CArchive& ar, auto& vivas) {
    ar.WriteCount(1);
    auto capa = std::make_unique<CCapa>("A", 0);
    capa->m_entidades.AddTail(new CEntidadAgotadora);
    ar << static_cast<const CObject*>(capa.get());
    vivas.push_back(std::move(capa));
  };
  const std::vector<BYTE> bytes = Escribe(d);
  EXPECT_THROW(CargaBytes(*motor, bytes), CArchiveException);
  EXPECT_EQ(Guarda(*motor), antes);
  EXPECT_EQ(cad::VersionArchivoDibujo(), cad::kVersionDibujo);

  // Through the host's export the load ends quietly, as any refused file does.
  const auto ruta = std::filesystem::temp_directory_path() / "kv-archivo-agotador.bin";
  std::FILE* f = std::fopen(ruta.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  const int fd = ::open(ruta.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_NO_THROW(sgSerialize(fd, 1));
  ::close(fd);
  std::filesystem::remove(ruta);
  EXPECT_EQ(Guarda(*motor), antes);
}

// A record that names an entity read before would give it two owners: the file is refused.
TEST_F(ArchivoDibujoTest, AnObjectNamedTwiceIsRefusedAndChangesNothing) {
  LlenaDibujo();
  const std::vector<BYTE> antes = Guarda(*motor);
  Dibujo d;
  d.capas = [](CArchive& ar, auto& vivas) {
    ar.WriteCount(2);
    EscribeCapa(ar, vivas, "A", 0, 1);
    CCapa otra("B", 0);
    otra.m_entidades.AddTail(vivas[0]->m_entidades.GetHead());  // stored as a reference
    ar << static_cast<const CObject*>(&otra);
    otra.m_entidades.RemoveAll();  // A owns it
  };
  EXPECT_THROW(CargaBytes(*motor, Escribe(d)), CArchiveException);
  EXPECT_EQ(Guarda(*motor), antes);
}

// Next ids at or below stored ones would number a new entity like a stored one, or 0 when the count
// wraps (lost while its layer still held it): they are raised above the stored ids, and a file
// whose ids leave none free is refused.
TEST_F(ArchivoDibujoTest, NextIdsBelowTheStoredOnesAreRaisedAndAFullRangeIsRefused) {
  // One layer numbered 20 holding entities of the ids given.
  auto capaNumerada = [](std::vector<DWORD> ids) {
    return [ids](CArchive& ar, std::vector<std::unique_ptr<CCapa>>& vivas) {
      auto capa = std::make_unique<CCapa>("A", kCFlagActual);
      capa->m_id = 20;
      for (DWORD id : ids) {
        auto* entidad = new CEntidadPrueba(kTipoLinea, 0, 1, 1, 0);
        entidad->m_id = id;
        capa->m_entidades.AddTail(entidad);
      }
      ar.WriteCount(1);
      ar << static_cast<const CObject*>(capa.get());
      vivas.push_back(std::move(capa));
    };
  };
  for (DWORD siguiente : {DWORD(0), DWORD(12)}) {
    SCOPED_TRACE(siguiente);
    Dibujo d;
    d.ids[0] = d.ids[1] = siguiente;
    d.capas = capaNumerada({30, 40});
    CargaBytes(*motor, Escribe(d));
    EXPECT_EQ(motor->AnadeEntidad(new CEntidadPrueba(kTipoLinea, 0, 2, 2, 0)), 41u);
    ASSERT_NE(motor->BuscaEntidad(40), nullptr);
    EXPECT_EQ(motor->BuscaEntidad(40)->m_id, 40u);
    ASSERT_NE(motor->BuscaCapaPorNombre("0"), nullptr);
    EXPECT_EQ(motor->BuscaCapaPorNombre("0")->m_id, 21u);  // made by the load, after the stored 20
  }

  LlenaDibujo();
  const std::vector<BYTE> antes = Guarda(*motor);
  Dibujo d;
  d.capas = capaNumerada({0xFFFFFFFF});
  EXPECT_THROW(CargaBytes(*motor, Escribe(d)), CArchiveException);
  EXPECT_EQ(Guarda(*motor), antes);

  // Without a layer "0" the load numbers one itself: with the layer count spent it would take the
  // largest id, which no reader takes back, so the file is refused.
  Dibujo sinCero;
  sinCero.ids[1] = 0xFFFFFFFF;
  sinCero.capas = capaNumerada({30});
  EXPECT_THROW(CargaBytes(*motor, Escribe(sinCero)), CArchiveException);
  EXPECT_EQ(Guarda(*motor), antes);
}

TEST_F(ArchivoDibujoTest, GridAnglesAreCorrected) {
  const struct {
    double x, y, xEsperado, yEsperado;
  } casos[] = {{0, 0, 0, kPi / 2}, {2, 0.5, 0, kPi / 2}, {0.3, 1.2, 0.3, 1.2}, {-0.5, -0.5, -0.5, kPi / 2 - 0.5}};
  for (const auto& c : casos) {
    Dibujo d;
    d.angulos[0] = c.x;
    d.angulos[1] = c.y;
    CargaBytes(*motor, Escribe(d));
    EXPECT_NEAR(motor->m_angulosRejilla[0], c.xEsperado, 1e-12) << c.x << " " << c.y;
    EXPECT_NEAR(motor->m_angulosRejilla[1], c.yEsperado, 1e-12) << c.x << " " << c.y;
  }
}

TEST_F(ArchivoDibujoTest, AnOldDrawingWithTwoSchemaZeroPolylinesLoadsWhole) {
  // Version 2.3 drawing: layer "0" with two polylines in the old record (a CPunto list), the
  // second naming its class by index, then a layer "Tuberias".
  std::ifstream in(KV_TEST_DATA_DIR "/DosPolilineasAntiguas.bin", std::ios::binary);
  const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  ASSERT_NO_THROW(CargaBytes(*motor, bytes));
  CCapa* cero = motor->BuscaCapaPorNombre("0");
  ASSERT_NE(cero, nullptr);
  ASSERT_EQ(cero->m_entidades.GetCount(), 2);
  const auto* primera = dynamic_cast<const CLinea*>(cero->m_entidades.GetHead());
  const auto* segunda = dynamic_cast<const CLinea*>(cero->m_entidades.GetTail());
  ASSERT_TRUE(primera && segunda);
  EXPECT_EQ(primera->DameNumeroPuntos(), 3);
  ASSERT_EQ(segunda->DameNumeroPuntos(), 4);
  EXPECT_EQ(segunda->Vertices()[3].x, 6);
  EXPECT_EQ(segunda->Vertices()[3].y, 7);
  EXPECT_NE(motor->BuscaCapaPorNombre("Tuberias"), nullptr);
}

// Found by the drawing fuzzer: drawings that load and, once stored and loaded into another engine,
// stored other bytes: a damaged chart whose titles lay far off, turned and otherwise justified, and
// a dimension whose foot each load derived again from its other foot.
TEST_F(ArchivoDibujoTest, DamagedDrawingsStoreLoadAndStoreAgainTheSame) {
  for (const char* nombre : {"GraficaDanada.bin", "DibujoIdaYVuelta.bin"}) {
    SCOPED_TRACE(nombre);
    std::ifstream in(std::string(KV_TEST_DATA_DIR "/") + nombre, std::ios::binary);
    const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    CDatosGraficos leido;
    ASSERT_NO_THROW(CargaBytes(leido, bytes));
    const std::vector<BYTE> primero = Guarda(leido);
    CDatosGraficos otro;
    ASSERT_NO_THROW(CargaBytes(otro, primero));
    const std::vector<BYTE> segundo = Guarda(otro);
    const auto distinto = std::mismatch(primero.begin(), primero.end(), segundo.begin(), segundo.end());
    EXPECT_TRUE(segundo == primero) << "first difference at byte " << (distinto.first - primero.begin()) << " of "
                                    << primero.size() << " and " << segundo.size();
  }
}

// Found by the drawing fuzzer: a later layer names an entity that a transient layer read and
// dropped. The reference is refused, as any second owner is, without the dropped entity being
// looked at, and the engine stays as it was.
TEST_F(ArchivoDibujoTest, ANameOfAnEntityATransientLayerDroppedIsRefused) {
  std::ifstream in(KV_TEST_DATA_DIR "/EntidadDescartadaNombrada.bin", std::ios::binary);
  const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  LlenaDibujo();
  const std::vector<BYTE> antes = Guarda(*motor);
  EXPECT_THROW(CargaBytes(*motor, bytes), CArchiveException);
  EXPECT_EQ(Guarda(*motor), antes);
}

TEST_F(ArchivoDibujoTest, OldPenTableUpToVersion02030000) {
  Dibujo d;
  d.version = 0x02030000;
  CargaBytes(*motor, Escribe(d));
  const CColorTable& t = motor->m_tablaColores;
  EXPECT_EQ(t.GetRGB(174), RGB(70, 7, 193));  // old 7 -> 174
  EXPECT_DOUBLE_EQ(t.GetPenWidth(174), 0.4);
  EXPECT_EQ(t.GetPenNumber(174), 174);
  EXPECT_DOUBLE_EQ(t.GetPenWidth(7), 0.05);  // old 0 -> 7
  EXPECT_EQ(t.GetPenNumber(7), 7);
  EXPECT_EQ(t.GetRGB(7), 0u);  // entry 7 follows the white background again
  EXPECT_EQ(t.GetRGB(54), RGB(110, 11, 189));  // old 11 -> 54
  EXPECT_EQ(t.GetRGB(3), RGB(30, 3, 197));     // unmapped codes stay

  d.version = 0x02030001;
  CargaBytes(*motor, Escribe(d));
  EXPECT_EQ(motor->m_tablaColores.GetRGB(33), RGB(1, 2, 3));
}

TEST_F(ArchivoDibujoTest, DimensionStylesFromVersion03000500) {
  for (DWORD version : {DWORD(0x030004FF), DWORD(0x03000500), DWORD(0x0300FFFF), DWORD(0x03010000)}) {
    Dibujo d;
    d.version = version;
    d.capas = [](CArchive& ar, auto& vivas) {
      ar.WriteCount(1);
      EscribeCapa(ar, vivas, "A", 0, 0);  // entity records of these versions differ; the list is what matters
    };
    EXPECT_NO_THROW(CargaBytes(*motor, Escribe(d))) << std::hex << version;
    EXPECT_EQ(Nombres(*motor), (std::vector<CString>{"A", "0"})) << std::hex << version;
  }
}

TEST_F(ArchivoDibujoTest, LayerZeroAndTheCurrentLayerAreMadeWhenMissing) {
  Dibujo d;
  d.capas = [](CArchive& ar, auto& vivas) {
    ar.WriteCount(1);
    EscribeCapa(ar, vivas, "A", 0, 0);
  };
  CargaBytes(*motor, Escribe(d));
  CCapa* cero = motor->BuscaCapaPorNombre("0");
  ASSERT_NE(cero, nullptr);
  EXPECT_EQ(cero->m_flags, 0x30u);
  EXPECT_EQ(motor->m_capaActual, cero);
  EXPECT_EQ(cero->m_id, 3u);  // the stored next layer id

  d.capas = [](CArchive& ar, auto& vivas) {
    ar.WriteCount(2);
    EscribeCapa(ar, vivas, "0", 0, 0);
    EscribeCapa(ar, vivas, "B", kCFlagActual, 0);
  };
  CargaBytes(*motor, Escribe(d));
  EXPECT_EQ(motor->m_capaActual->m_nombre, "B");
}

TEST_F(ArchivoDibujoTest, DuplicateLayerNamesAreRenamedAtTheEndOrDropped) {
  Dibujo d;
  d.flags = 0x20 | 0x2;
  d.capas = [](CArchive& ar, auto& vivas) {
    ar.WriteCount(5);
    EscribeCapa(ar, vivas, "A", 0, 1);
    EscribeCapa(ar, vivas, "A", 0, 2);  // entities: renamed
    EscribeCapa(ar, vivas, "B", 0, 0);
    EscribeCapa(ar, vivas, "A", 0, 0);  // empty and not current: dropped
    EscribeCapa(ar, vivas, "B", kCFlagActual, 0);  // current: renamed
  };
  CargaBytes(*motor, Escribe(d));
  EXPECT_EQ(Nombres(*motor), (std::vector<CString>{"A", "B", "0", "A_NomRep_000001004_", "B_NomRep_000001005_"}));
  EXPECT_FALSE(motor->EstadoGFlag(cad::kGFlagSilent));
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
}

// A load files its entities from what it noted while reading them: the id maps hold what joining
// the loaded layers afresh files, in the same order (an id stored twice goes to the later entity
// in the final layer order, where a renamed repeated layer comes last), and every entity has its
// layer and the engine.
TEST_F(ArchivoDibujoTest, ALoadFilesItsEntitiesAsJoiningTheLayersAfreshDoes) {
  Dibujo d;
  d.ids[0] = 40;
  d.capas = [](CArchive& ar, auto& vivas) {
    ar.WriteCount(3);
    const auto capa = [&](const char* nombre, std::initializer_list<DWORD> ids) {
      auto c = std::make_unique<CCapa>(nombre, 0);
      for (DWORD id : ids) {
        CEntidad* e = id % 3 ? static_cast<CEntidad*>(new CEntidadPrueba(kTipoLinea, 0, 1, 1, 0))
                             : new CLinea(CLinea::Rectangulo{0, 1, 1, 0});  // a polyline
        e->m_id = id;
        c->m_entidades.AddTail(e);
      }
      ar << static_cast<const CObject*>(c.get());
      vivas.push_back(std::move(c));
    };
    capa("A", {1, 2, 3, 4, 5, 6, 30, 17});
    capa("A", {7, 2, 9, 3, 31});
    capa("B", {10, 11, 12, 2, 33, 21, 24, 3});
  };
  CargaBytes(*motor, Escribe(d));
  ASSERT_EQ(motor->m_capas.size(), 4u);
  const CCapa* repetida = motor->m_capas.back().get();
  for (DWORD id : {2, 3}) EXPECT_EQ(motor->BuscaEntidad(id)->m_capa, repetida) << id;
  EXPECT_EQ(motor->BuscaEntidad(17)->m_capa, motor->m_capas.front().get());
  for (const auto& capa : motor->m_capas)
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
      const CEntidad* entidad = capa->m_entidades.GetNext(pos);
      EXPECT_EQ(entidad->m_capa, capa.get());
      EXPECT_EQ(entidad->m_motor, motor);
    }
  const auto porTipo = [&] {
    std::vector<std::vector<CEntidad*>> mapas(kNumeroTipos);
    for (int tipo = 0; tipo < kNumeroTipos; ++tipo) motor->DameEntidadesTipo(tipo, mapas[std::size_t(tipo)]);
    return mapas;
  };
  const auto cargadas = porTipo();
  EXPECT_EQ(cargadas[kTipoLinea].size() + cargadas[kTipoPolilinea].size(), 17u);
  motor->VaciaTablasEntidades();
  for (const auto& capa : motor->m_capas) capa->AsignarMotor(motor);
  EXPECT_EQ(porTipo(), cargadas);
}

// A layer's load asks the kind and type of the first entity of each class it meets, and the type
// again only of kinds that follow their shape: what it notes of entities of many classes read in
// turn (lines and polylines of one class, circles and arcs of another, hatches, dimensions, leaders)
// is what asking each entity gives. Read for an engine, it gives that engine to the entities whose
// AsignarMotor does nothing more, and notes the others (blocks, hatches) to join it later; given
// the library read with the drawing too, it binds the blocks to it and gives them the engine.
TEST_F(ArchivoDibujoTest, ALayerNotesTheKindsAndTypesEachEntityAnswers) {
  const std::vector<std::function<CEntidad*()>> clases = {
      [] { return new CLinea(0, 0, 1, 0); },
      [] { return new CLinea(CLinea::Rectangulo{0, 1, 1, 0}); },
      [] { return new CCurva({0, 0, 0, 1}, 5, 0, 0, nullptr, 0); },
      [] { return new CCurva({0, 0, 0, 1}, 5, 0, 1, nullptr, 0); },
      [] { return new CQ4Hatch; },
      [] { return new CCotaLineal; },
      [] { return new CPuntero; },
      [] { return new CTexto; },
      [] { return new CBloque; },
      [] { return new CEntidadPrueba(kTipoTexto, 0, 1, 1, 0); }};
  CCapa guardada("A", 0);
  for (DWORD i = 0; i < 60; ++i) {
    CEntidad* e = clases[(i * 7 + i / 10) % clases.size()]();
    e->m_id = 1 + (i * 37) % 61;
    guardada.m_entidades.AddTail(e);
  }
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) {
    ar.RefuseObjectReferences();
    ar << static_cast<const CObject*>(&guardada);
  });
  struct Lectura {
    const char* nombre;
    CDatosGraficos* motor;
    bool conBiblioteca;
  };
  const cad::IndiceSimbolos::Lista sinSimbolos;
  for (const Lectura& lectura : {Lectura{"for none", nullptr, true}, Lectura{"for an engine", motor, false},
                                 Lectura{"for an engine, with the library", motor, true}}) {
    SCOPED_TRACE(lectura.nombre);
    CDatosGraficos* const dado = lectura.motor;
    std::unique_ptr<CCapa> capa;
    kv::test::LoadBytes(bytes, [&](CArchive& ar) {
      cad::BibliotecaLeida biblioteca(sinSimbolos);
      const CCapa::MotorDeCarga motorDeCarga(dado, lectura.conBiblioteca ? &biblioteca : nullptr);
      ar.RefuseObjectReferences();
      capa.reset(static_cast<CCapa*>(ar.ReadObject(RUNTIME_CLASS(CCapa))));
    });
    const CCapa::EntidadesLeidas& leidas = capa->Leidas();
    ASSERT_EQ(leidas.entidades.size(), 60u);
    EXPECT_EQ(leidas.motor, dado);
    int tipos[kNumeroTipos] = {};
    DWORD mayorId = 0;
    std::vector<CEntidad*> pendientes;
    int dadas = 0;
    std::size_t i = 0;
    for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos; ++i) {
      CEntidad* e = capa->m_entidades.GetNext(pos);
      const char* clase = e->GetRuntimeClass()->m_lpszClassName;
      const CCapa::EntidadIndexable& leida = leidas.entidades[i];
      EXPECT_EQ(leida.entidad, e) << i;
      EXPECT_EQ(leida.id, e->m_id) << i;
      EXPECT_EQ(leida.tipo, e->DameTipo()) << i << " " << clase;
      EXPECT_EQ(leida.segunForma, e->TipoSegunForma()) << i << " " << clase;
      const bool ligado = dado && lectura.conBiblioteca && dynamic_cast<CBloque*>(e);
      EXPECT_EQ(leida.unir, !dado || (e->AsignarMotorHaceMas() && !ligado)) << i << " " << clase;
      EXPECT_EQ(e->m_motor, leida.unir ? nullptr : dado) << i << " " << clase;
      dadas += !leida.unir;
      ++tipos[e->DameTipo()];
      mayorId = std::max(mayorId, e->m_id);
      if (e->EsGrafica() || e->EsEsquema() || e->UsaEstiloAcotacion() || e->EsSombreado()) pendientes.push_back(e);
    }
    EXPECT_TRUE(std::equal(std::begin(tipos), std::end(tipos), std::begin(leidas.tipos)));
    EXPECT_EQ(leidas.mayorId, mayorId);
    EXPECT_EQ(leidas.pendientes, pendientes);
    EXPECT_GT(tipos[kTipoLinea] * tipos[kTipoPolilinea] * tipos[kTipoCirculo] * tipos[kTipoArco], 0);
    EXPECT_GT(pendientes.size(), 10u);
    if (dado) {
      EXPECT_GT(dadas * (60 - dadas), 0);  // both kinds met
    }
  }
}

TEST_F(ArchivoDibujoTest, LoadingShowsTheLayersAndHyperlinksOnThePropertyBar) {
  ASSERT_EQ(sgCreaBarraPropiedades(frame->GetSafeHwnd(), SW_SHOW), 1);
  sgOnNewDocument();
  LlenaDibujo();
  CCapa* oculta = motor->NuevaCapa("Oculta", kCFlagOculta);
  const char* kEnlaces[] = {"http://b", "http://a", "http://b", ""};
  std::vector<CEntidad*> entidades;
  motor->ObtieneEntidadesDibujo(entidades);
  for (std::size_t i = 0; i < std::size(kEnlaces); ++i) entidades[i]->m_hipervinculo = kEnlaces[i];
  auto* escondida = new CEntidadPrueba(kTipoLinea, 0, 1, 1, 0);
  escondida->m_hipervinculo = "http://oculto";
  motor->AnadeEntidad(escondida, oculta);
  const std::vector<BYTE> bytes = Guarda(*motor);

  sgDeleteContents();
  CDrawPropertiesDialog& barra = *motor->m_barraPropiedades;
  EXPECT_EQ(barra.m_comboHipervinculos.GetCount(), 0);
  CargaBytes(*motor, bytes);
  // Sorted by name, each with its id.
  std::vector<const CCapa*> porNombre;
  for (const auto& capa : motor->m_capas) porNombre.push_back(capa.get());
  std::sort(porNombre.begin(), porNombre.end(), [](const CCapa* a, const CCapa* b) { return a->m_nombre.Compare(b->m_nombre) < 0; });
  ASSERT_EQ(barra.m_comboCapas.GetCount(), int(porNombre.size()));
  for (int i = 0; i < barra.m_comboCapas.GetCount(); ++i) {
    CString nombre;
    barra.m_comboCapas.GetLBText(i, nombre);
    EXPECT_EQ(nombre, porNombre[std::size_t(i)]->m_nombre);
    EXPECT_EQ(DWORD(barra.m_comboCapas.GetItemData(i)), porNombre[std::size_t(i)]->m_id);
  }
  ASSERT_GE(barra.m_comboCapas.GetCurSel(), 0);
  EXPECT_EQ(DWORD(barra.m_comboCapas.GetItemData(barra.m_comboCapas.GetCurSel())), motor->m_capaActual->m_id);
  // Sorted, once each, and none from a hidden layer; none chosen.
  ASSERT_EQ(barra.m_comboHipervinculos.GetCount(), 2);
  CString primero;
  barra.m_comboHipervinculos.GetLBText(0, primero);
  EXPECT_EQ(primero, "http://a");
  EXPECT_EQ(barra.m_comboHipervinculos.GetCurSel(), -1);

  // A refill keeps the layer the user chose in the combo.
  const int otra = barra.m_comboCapas.GetCurSel() == 0 ? 1 : 0;
  barra.m_comboCapas.SetCurSel(otra);
  const DWORD elegida = DWORD(barra.m_comboCapas.GetItemData(otra));
  barra.ActualizarComboCapas(*motor);
  EXPECT_EQ(DWORD(barra.m_comboCapas.GetItemData(barra.m_comboCapas.GetCurSel())), elegida);
}

}  // namespace
}  // namespace cadtest
