// The linked-file entity: file kinds, loading pictures and drawings of the engine's own format,
// placement and transforms of the content, broken links (missing file, the host's own file),
// the stored record, the drawing archive's warning after a load, layer cleaning and copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"
#include "OstrelaCAD/Tools/TreeMessageBox.h"
#include "OstrelaCAD/tests/ArbolPrueba.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "OstrelaCAD/tests/VinculoPrueba.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

constexpr COLORREF kRojo = RGB(255, 0, 0), kBlanco = RGB(255, 255, 255), kNegro = 0;
constexpr double kPi = 3.141592653589793;
const double kEscalaUno[4] = {1, 1, 1, 1};

// Stored through a pointer, the entity goes out with its class, which is what lets Lee create it
// again.
std::vector<BYTE> Guarda(const CObject& objeto) {
  return kv::test::StoreBytes([&](CArchive& ar) { ar << &objeto; });
}

// ReadObject makes a new entity, owned here by the unique_ptr, and throws for another class. No
// engine is bound to it, so a test that selects or draws sets m_motor itself.
std::unique_ptr<CEntidadVinculo> Lee(const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load);
  return std::unique_ptr<CEntidadVinculo>(
      static_cast<CEntidadVinculo*>(ar.ReadObject(RUNTIME_CLASS(CEntidadVinculo))));
}

class EntidadVinculoTest : public CarpetaVistaTest {
 protected:
  EntidadVinculoTest() : CarpetaVistaTest("EntidadVinculoTest") {}
  void SetUp() override {
    CarpetaVistaTest::SetUp();
    motor->m_resolucionImagen = 1;  // one picture pixel per drawing unit
  }
  // A drawing holding one line from (10, 5) to (30, 25), written as an own-format file.
  CString DibujoConLinea(const char* nombre) {
    // Built in a container of its own, so motor never sees this line; only the file remains when
    // otro goes.
    CDatosGraficos otro;
    CCapa* c = otro.NuevaCapa("Plano", kCFlagActual);
    otro.AnadeEntidad(new CLinea(10, 5, 30, 25), c);
    const CString ruta = RutaDe(carpeta / nombre);
    GuardaDibujo(otro, ruta);
    return ruta;
  }
  CString Png(const char* nombre) {
    return GuardaImagen(*Imagen(10, 4, 24, [](int, int) { return kNegro; }), carpeta / nombre);
  }
  std::unique_ptr<CEntidadVinculo> Vinculo(cad::PuntoMundo insercion = {}, double rotacion = 0,
                                           const double* escala = kEscalaUno) {
    // The link belongs to no layer, so the engine is bound by hand. Nothing is read until the test
    // calls CargarVinculo.
    auto v = std::make_unique<CEntidadVinculo>(insercion, rotacion, escala);
    v->m_motor = motor;
    return v;
  }
  static const CLinea& PrimeraLinea(const CEntidadVinculo& v) {
    // at throws when nothing was loaded, but the cast is not checked: the first content entity
    // must be a line.
    return static_cast<const CLinea&>(*v.Contenido().at(0));
  }
};

TEST_F(EntidadVinculoTest, KindsFollowTheLowerCasedExtension) {
  struct Caso {
    const char* ruta;
    TipoFicheroVinculo tipo;
  };
  const Caso casos[] = {{"plano.PNG", kFicheroImagen}, {"a/b/foto.jpg", kFicheroImagen}, {"x.DXF", kFicheroIntercambio},
                        {"p.dwg", kFicheroIntercambio}, {"plano.od", kFicheroDibujoPropio}, {"plano.dat", kFicheroNoValido},
                        {"sin_extension", kFicheroNoValido}};
  for (const Caso& c : casos) EXPECT_EQ(TipoFicheroPorExtension(c.ruta), c.tipo) << c.ruta;
  CEntidadVinculo v;
  EXPECT_EQ(v.DameTipo(), 15);
  EXPECT_EQ(v.DameImagen(), 18);
  EXPECT_EQ(v.DameBitTipo(), 0x4000u);
  EXPECT_TRUE(v.EsDeClase(12));
  EXPECT_TRUE(v.EsVinculo() && v.PuedeDuplicarse() && v.PuedeMoverse());
  // A link does not count as equal even to itself.
  EXPECT_EQ(v.EsIgual(v), 0);
  double angulo = 1, escala[4] = {};
  EXPECT_EQ(v.DameAngulo(&angulo), 1);
  EXPECT_EQ(angulo, 0);
  EXPECT_EQ(v.DameEscala(escala), 1);
  EXPECT_EQ(escala[0], 1);
}

TEST_F(EntidadVinculoTest, UnknownKindShowsInvalidFormat) {
  const CString ruta = RutaDe(carpeta / "plano.dat");
  // The empty file has to exist: with none, the link would be marked broken and no message shown.
  CFile f;
  ASSERT_TRUE(f.Open(ruta, CFile::modeCreate | CFile::modeWrite));
  f.Close();
  MensajesRegistrados mensajes;
  auto v = Vinculo();
  EXPECT_FALSE(v->CargarVinculo(ruta));
  // An unknown kind is refused with a message, which is not the same as a broken link.
  EXPECT_FALSE(v->EstaRoto());
  ASSERT_EQ(mensajes.textos.size(), 1u);
  EXPECT_STREQ(mensajes.textos[0].GetString(), "Formato no válido, o no implementado.");
}

TEST_F(EntidadVinculoTest, OwnDrawingLandsItsLowerLeftOnTheInsertionPoint) {
  auto v = Vinculo({100, 100, 0, 1});
  ASSERT_TRUE(v->CargarVinculo(DibujoConLinea("plano.od")));
  EXPECT_DOUBLE_EQ(v->DameOrigen().x, 10);
  EXPECT_DOUBLE_EQ(v->DameOrigen().y, 5);
  ASSERT_EQ(v->Contenido().size(), 1u);
  // Placement shifts the content by insertion minus origin, (100, 100) - (10, 5) = (90, 95), so
  // the far end (30, 25) lands on (120, 120).
  v->ActualizarPosicion();
  const auto& linea = PrimeraLinea(*v);
  EXPECT_DOUBLE_EQ(linea.Vertices()[0].x, 100);
  EXPECT_DOUBLE_EQ(linea.Vertices()[0].y, 100);
  EXPECT_DOUBLE_EQ(linea.Vertices()[1].x, 120);
  const double esperada[4] = {100, 120, 120, 100};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(v->m_extension[i], esperada[i]) << i;

  v->MoverA({0, 0, 0, 1});  // moves the content by (point - base point) once more
  // The base point is still (10, 5), so the content moves by (-10, -5) and 100 becomes 90.
  EXPECT_DOUBLE_EQ(PrimeraLinea(*v).Vertices()[0].x, 90);
  const double delta[3] = {5, -5, 0};
  v->Mover(delta);
  // MoverA had put the insertion at 0; Mover adds 5 to it and to the content, 90 to 95.
  EXPECT_DOUBLE_EQ(v->m_insercion.x, 5);
  EXPECT_DOUBLE_EQ(PrimeraLinea(*v).Vertices()[0].x, 95);
}

TEST_F(EntidadVinculoTest, PlacementScalesAndTurnsAboutTheInsertionPoint) {
  const double escala[4] = {2, 2, 1, 1};
  auto v = Vinculo({100, 100, 0, 1}, kPi / 2, escala);
  ASSERT_TRUE(v->CargarVinculo(DibujoConLinea("plano.od")));
  v->ActualizarPosicion();
  const auto& linea = PrimeraLinea(*v);
  // (10, 5) lands on the insertion point; (30, 25) is (20, 20) away, doubled and turned a quarter.
  EXPECT_NEAR(linea.Vertices()[0].x, 100, 1e-9);
  EXPECT_NEAR(linea.Vertices()[1].x, 60, 1e-9);
  // (20, 20) doubled is (40, 40), which a quarter turn makes (-40, 40); added to (100, 100) it
  // gives (60, 140).
  EXPECT_NEAR(linea.Vertices()[1].y, 140, 1e-9);
  cad::PuntoMundo marco[5];
  v->CalcularMarco(marco);
  EXPECT_NEAR(marco[4].x, 100, 1e-9);
  EXPECT_NEAR(marco[2].x, 100, 1e-9);  // (xmax, ymin) = (30, 5): 40 along x turns to +y
  EXPECT_NEAR(marco[2].y, 140, 1e-9);
}

TEST_F(EntidadVinculoTest, MirrorAboutTheYAxisNegatesScaleX) {
  auto v = Vinculo({100, 100, 0, 1});
  ASSERT_TRUE(v->CargarVinculo(DibujoConLinea("plano.od")));
  v->ActualizarPosicion();
  const double a[3] = {0, 0, 0}, b[3] = {0, 1, 0};
  // The axis runs through a and b, here x = 0. A reflection cannot be written as a turn, so it
  // goes into a negative x scale; the insertion moves from 100 to -100 and the far end from 120 to
  // -120.
  v->Simetria(a, b);
  EXPECT_DOUBLE_EQ(v->m_escala[0], -1);
  EXPECT_NEAR(v->m_rotacion, 0, 1e-12);
  EXPECT_DOUBLE_EQ(v->m_insercion.x, -100);
  EXPECT_DOUBLE_EQ(PrimeraLinea(*v).Vertices()[1].x, -120);  // reflected once
  // The frame follows the reflected placement.
  EXPECT_DOUBLE_EQ(v->m_extension[0], -120);
  EXPECT_DOUBLE_EQ(v->m_extension[2], -100);
}

TEST_F(EntidadVinculoTest, PictureLinkThroughTheExport) {
  // No insertion point and no scale are given: the link is then placed at the content's own base
  // point, so nothing shifts.
  const DWORD id = sgVinculo(Png("plano.png"), nullptr, 0.0, nullptr, 0);
  ASSERT_NE(id, 0u);
  auto* v = static_cast<CEntidadVinculo*>(motor->BuscaEntidad(id));
  ASSERT_TRUE(v && v->EsVinculo());
  ASSERT_EQ(v->Contenido().size(), 1u);
  EXPECT_TRUE(v->Contenido()[0]->EsImagen());
  // The picture (10 x 4 units at one pixel per unit) keeps its place: base point (0, -4).
  EXPECT_DOUBLE_EQ(v->DameOrigen().y, -4);
  // Drawing y grows upwards, so a picture with its top at 0 and 4 units high reaches down to -4.
  const double esperada[4] = {0, 0, 10, -4};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(v->m_extension[i], esperada[i]) << i;
  EXPECT_FALSE(v->EstaRoto());
  EXPECT_EQ(v->m_fechaCarga.anio >= 2020, true);
}

TEST_F(EntidadVinculoTest, MissingFileBreaksTheLinkSilently) {
  MensajesRegistrados mensajes;
  auto v = Vinculo();
  EXPECT_FALSE(v->CargarVinculo(RutaDe(carpeta / "no-existe.od")));
  EXPECT_TRUE(v->EstaRoto());
  EXPECT_TRUE(mensajes.textos.empty());
  EXPECT_EQ(sgVinculo(RutaDe(carpeta / "no-existe.od"), nullptr, 0.0, nullptr, 0), 0u);
  EXPECT_TRUE(capa->m_entidades.IsEmpty());
}

TEST_F(EntidadVinculoTest, TheHostFileItselfIsRefused) {
  const CString ruta = DibujoConLinea("propio.od");
  // Makes the file the host's own, which CargarVinculo compares against; it has to be set before
  // the load.
  sgSetCurrentFilePath(ruta);
  MensajesRegistrados mensajes;
  auto v = Vinculo();
  EXPECT_FALSE(v->CargarVinculo(ruta));
  // Refused is not broken: the file is there, only linking it to itself is turned down.
  EXPECT_FALSE(v->EstaRoto());
  EXPECT_TRUE(mensajes.textos.empty());
  // Named another way it is still the same file.
  EXPECT_FALSE(v->CargarVinculo(RutaDe(carpeta / "." / "propio.od")));
  EXPECT_EQ(sgVinculo(ruta, nullptr, 0.0, nullptr, 0), 0u);
}

TEST_F(EntidadVinculoTest, RelativeFlagStoresThePathFromTheDrawingsFolder) {
  std::filesystem::create_directories(carpeta / "planos");
  const CString plano = DibujoConLinea("planos/plano.od");
  // The relative path is taken from the folder of this path, so it is set before the link is made.
  // The drawing itself need not exist.
  sgSetCurrentFilePath(RutaDe(carpeta / "proyecto.kvr"));
  const DWORD id = sgVinculo(plano, nullptr, 0.0, nullptr, 0);
  ASSERT_NE(id, 0u);
  auto* v = static_cast<CEntidadVinculo*>(motor->BuscaEntidad(id));
  EXPECT_TRUE(v->m_flags & kEFlagVinculoRelativo);
  EXPECT_STREQ(v->DameCamino().GetString(), "planos/plano.od");
  EXPECT_STREQ(v->DameCaminoAbsoluto().GetString(), plano.GetString());
  v->m_flags &= ~kEFlagVinculoRelativo;
  // ConvertirCamino rewrites the stored path to match the flag, so it is called after the flag
  // changes.
  v->ConvertirCamino();
  EXPECT_STREQ(v->DameCamino().GetString(), plano.GetString());
}

TEST_F(EntidadVinculoTest, RecordRoundTripReloadsAndRefusesNewerVersions) {
  auto v = Vinculo({50, 50, 0, 1}, 0.25);
  ASSERT_TRUE(v->CargarVinculo(DibujoConLinea("plano.od")));
  v->ActualizarPosicion();
  const std::vector<BYTE> bytes = Guarda(*v);
  // Reading the record opens the linked file again, so plano.od must still be in the folder.
  const auto leido = Lee(bytes);
  ASSERT_TRUE(leido);
  EXPECT_FALSE(leido->EstaRoto());
  EXPECT_DOUBLE_EQ(leido->m_rotacion, 0.25);
  ASSERT_EQ(leido->Contenido().size(), 1u);
  EXPECT_NEAR(PrimeraLinea(*leido).Vertices()[1].x, PrimeraLinea(*v).Vertices()[1].x, 1e-9);

  // The version word follows the base record; 2 is from a newer library.
  std::vector<BYTE> nueva = bytes;
  const CString camino = v->DameCamino();
  // The path text serves as a landmark for the version word. The next check must stop the test on
  // no match, or the write would land on an unrelated byte.
  const auto pos = std::search(nueva.begin(), nueva.end(), camino.GetString(), camino.GetString() + camino.GetLength());
  ASSERT_NE(pos, nueva.end());
  *(pos - 3) = 2;  // version (2 bytes) then the one-byte length of the path
  EXPECT_THROW(Lee(nueva), CArchiveException);
}

// A linked drawing in a folder whose name Windows-1252 lacks, under a name that is no UTF-8: the
// record keeps a path that reads back to the file's own bytes, in full and relative to the
// drawing's folder, never one of '?'.
TEST_F(EntidadVinculoTest, ALinkUnderAnyNameStoresAPathThatFindsItsFileAgain) {
  // The literal is split after \xA9 because a hex escape takes every hex digit that follows, and
  // the d of dir is one.
  const std::filesystem::path nativa = carpeta / "\xCE\xA9" "dir" / "plano \xFF.od";
  std::filesystem::create_directories(nativa.parent_path());
  const CString plano = DibujoConLinea("\xCE\xA9" "dir/plano \xFF.od");
  for (const bool relativo : {false, true}) {
    SCOPED_TRACE(relativo);
    sgSetCurrentFilePath(RutaDe(carpeta / "proyecto.kvr"));
    const DWORD id = sgVinculo(plano, nullptr, 0.0, nullptr, 0);
    ASSERT_NE(id, 0u);
    auto* v = static_cast<CEntidadVinculo*>(motor->BuscaEntidad(id));
    // sgVinculo makes the link relative, so the round for the full path clears the flag and
    // converts.
    if (!relativo) {
      v->m_flags &= ~kEFlagVinculoRelativo;
      v->ConvertirCamino();
    }
    const std::vector<BYTE> bytes = Guarda(*v);
    EXPECT_EQ(v->DameCamino().Find('?'), -1) << v->DameCamino().GetString();
    const auto leido = Lee(bytes);
    ASSERT_TRUE(leido);
    EXPECT_FALSE(leido->EstaRoto());
    EXPECT_EQ(leido->Contenido().size(), 1u);
    // Compared as native bytes, the form the file has on disk, not as the text kept in the record.
    EXPECT_EQ(kv::NativePath(leido->DameCaminoAbsoluto()), nativa.string());
  }
}

TEST_F(EntidadVinculoTest, BrokenLinkKeepsItsFramePicksItAndPaintsItRed) {
  auto v = Vinculo({20, 20, 0, 1});
  const CString ruta = DibujoConLinea("movido.od");
  ASSERT_TRUE(v->CargarVinculo(ruta));
  v->ActualizarPosicion();
  // The record is taken while the link is whole; the file goes before Lee runs, so the load inside
  // it finds nothing and marks the link broken.
  const std::vector<BYTE> bytes = Guarda(*v);
  std::filesystem::remove(kv::NativePath(ruta));
  auto roto = Lee(bytes);
  ASSERT_TRUE(roto);
  roto->m_motor = motor;
  EXPECT_TRUE(roto->EstaRoto());
  roto->ActualizarExtension();
  // The frame comes from the stored data, as there is no content: the line's 20 by 20 box put at
  // (20, 20).
  const double esperada[4] = {20, 40, 40, 20};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(roto->m_extension[i], esperada[i]) << i;
  EXPECT_EQ(Guarda(*roto), bytes);  // everything it stored is kept

  motor->m_aperturaSeleccion = 3;  // 0.3 units
  // The frame and its diagonals are what can be picked: (30, 30) is on a diagonal, (20.1, 33) is
  // 0.1 from the left side, and (25, 38) is 2 from the nearest line, the top side at 40.
  const double diagonal[2] = {30, 30}, lado[2] = {20.1, 33}, hueco[2] = {25, 38};
  EXPECT_TRUE(roto->DentroDeArea(diagonal));
  EXPECT_TRUE(roto->DentroDeArea(lado));
  EXPECT_FALSE(roto->DentroDeArea(hueco));
  // Points of four numbers. This path stays at y = 42 or more, above the frame's top at 40; the
  // next one goes down to 30 at x = 35 and crosses the top side.
  const double cruza[] = {35, 45, 0, 1, 35, 42, 0, 1, 45, 42, 0, 1};
  EXPECT_FALSE(roto->CortaPoligono(cruza, 3));
  const double corta[] = {35, 45, 0, 1, 35, 30, 0, 1, 45, 30, 0, 1};
  EXPECT_TRUE(roto->CortaPoligono(corta, 3));

  CImageDC pantalla(800, 600);
  PreparaComoVistaScroll(pantalla.GetSafeHdc());
  roto->Dibujar(&pantalla, nullptr);
  // GetPixel below works in device pixels, so the mapping is removed first.
  QuitaMapeo(pantalla);
  pantalla.SaveAsPng(kv::test::ScreenshotPath("cad_vinculo_roto.png").c_str());
  int rojos = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) rojos += pantalla.GetPixel(x, y) == kRojo;
  // Four sides of 200 pixels and two diagonals of 283, half of them dashes, 2 pixels wide.
  EXPECT_GT(rojos, 1000);
  // Lengths add up to 4 x 200 + 2 x 283 = 1366 pixels; half of that, two pixels wide, is again
  // about 1366, well between the limits.
  EXPECT_LT(rojos, 3000);
  EXPECT_EQ(pantalla.GetPixel(250, 350), kBlanco);
}

TEST_F(EntidadVinculoTest, LoadedLinkPaintsItsContentOnTheView) {
  const DWORD id = sgVinculo(DibujoConLinea("plano.od"), nullptr, 0.0, nullptr, 0);
  ASSERT_NE(id, 0u);
  CImageDC pantalla(800, 600);
  Pinta(pantalla);
  pantalla.SaveAsPng(kv::test::ScreenshotPath("cad_vinculo.png").c_str());
  // The line keeps its coordinates: (20, 15) is pixel (200, 450).
  EXPECT_NE(pantalla.GetPixel(200, 450), kBlanco);
  // Pixel (300, 450) is (30, 15), ten units below the line's end at (30, 25).
  EXPECT_EQ(pantalla.GetPixel(300, 450), kBlanco);
}

TEST_F(EntidadVinculoTest, LoadWarnsOfBrokenLinksAndCleaningDeletesThem) {
  const CString plano = DibujoConLinea("plano.od");
  const DWORD id = sgVinculo(plano, nullptr, 0.0, nullptr, 0);
  ASSERT_NE(id, 0u);
  const CString dibujo = RutaDe(carpeta / "principal.dib");
  GuardaDibujo(*motor, dibujo);

  std::vector<CString> avisos;  // the tree of each warning
  // The hook receives each modal window in place of a user. It has to end the dialog itself, or
  // the load would wait; another kind of window makes the reference cast throw.
  kv::test::ModalHookScope hook([&](CWnd& ventana) {
    auto& aviso = dynamic_cast<CTreeMessageBox&>(ventana);
    avisos.push_back(cad::TextoDeArbol(aviso.Arbol()));
    aviso.EndDialog(IDCANCEL);
  });
  CargaDibujo(*motor, dibujo);
  EXPECT_TRUE(avisos.empty());  // every link read

  std::filesystem::remove(kv::NativePath(plano));
  sgDeleteContents();
  CargaDibujo(*motor, dibujo);
  ASSERT_EQ(avisos.size(), 1u);
  // A root row with the count, then one tab-indented row for each broken link with its path.
  EXPECT_EQ(avisos[0], "Vínculos externos (1)\r\n\t" + plano + "\r\n");
  auto* v = motor->BuscaEntidad(id);
  ASSERT_TRUE(v && v->EstaRoto());
  EXPECT_TRUE(cad::HayVinculosNoCargados(*motor));
  EXPECT_EQ(sgLimpiarCapa(v->m_capa->m_id, 0), 1);
  EXPECT_FALSE(motor->BuscaEntidad(id));
  EXPECT_FALSE(cad::HayVinculosNoCargados(*motor));
}

TEST_F(EntidadVinculoTest, NestedBrokenLinkMarksTheOuterDrawing) {
  CDatosGraficos intermedio;
  AnadeVinculoRoto(intermedio, RutaDe(carpeta / "falta.od"));
  const CString ruta = RutaDe(carpeta / "intermedio.od");
  GuardaDibujo(intermedio, ruta);

  auto v = Vinculo();
  ASSERT_TRUE(v->CargarVinculo(ruta));
  EXPECT_FALSE(v->EstaRoto());
  // The broken link lies one level down: v itself was read, yet the search goes into its drawing
  // and reports it.
  EXPECT_TRUE(cad::HayVinculosNoCargados(v->Dibujo()));
  CDatosGraficos exterior;
  CCapa* ce = exterior.NuevaCapa("0", kCFlagActual);
  // The raw pointer is kept because release hands the link over to exterior.
  CEntidadVinculo* puntero = v.get();
  exterior.AnadeEntidad(v.release(), ce);
  EXPECT_TRUE(cad::HayVinculosNoCargados(exterior));
  EXPECT_EQ(puntero->Contenido().size(), 1u);
}

TEST_F(EntidadVinculoTest, CopiedDrawingCarriesPicturesAndLinks) {
  const DWORD imagen = sgImagen(Png("foto.png"), 0, 0);
  const DWORD vinculo = sgVinculo(DibujoConLinea("plano.od"), nullptr, 0.0, nullptr, 0);
  ASSERT_NE(imagen, 0u);
  ASSERT_NE(vinculo, 0u);
  CDatosGraficos copia;
  EXPECT_EQ(copia.CopiaDibujo(*motor), 1);
  // The copy keeps the ids, so the same id finds the entity in both drawings.
  auto* foto = static_cast<CQ4Img*>(copia.BuscaEntidad(imagen));
  ASSERT_TRUE(foto && foto->EsImagen());
  EXPECT_EQ(foto->DameAnchoPixeles(), 10);
  auto* v = static_cast<CEntidadVinculo*>(copia.BuscaEntidad(vinculo));
  ASSERT_TRUE(v && v->EsVinculo());
  ASSERT_EQ(v->Contenido().size(), 1u);
  // The content is copied too: sharing it would make both links work on the same entities.
  EXPECT_NE(v->Contenido()[0], static_cast<CEntidadVinculo*>(motor->BuscaEntidad(vinculo))->Contenido()[0]);
}

TEST_F(EntidadVinculoTest, InformationRowsOfLoadedAndBrokenLinks) {
  auto v = Vinculo({100, 100, 0, 1});
  ASSERT_TRUE(v->CargarVinculo(DibujoConLinea("plano.od")));
  ArbolPrueba t;
  const HTREEITEM nodo = t.arbol.InsertItem("v");
  v->InformacionEnArbolClase(t.arbol, nodo);
  const auto filas = t.Filas(nodo);
  ASSERT_EQ(filas.size(), 7u);
  EXPECT_EQ(t.Texto(filas[0]).Find("Vínculo: \""), 0);
  EXPECT_EQ(t.Imagen(filas[0]), 42);
  EXPECT_EQ(t.Texto(filas[1]).Find("Última modificación del fichero: 20"), 0);
  EXPECT_EQ(t.Imagen(filas[2]), 57);
  EXPECT_EQ(t.Imagen(filas[3]), 46);  // insertion point
  EXPECT_EQ(t.Imagen(filas[4]), 50);
  EXPECT_EQ(t.Imagen(filas[5]), 53);
  EXPECT_STREQ(t.Texto(filas[6]).GetString(), "Dibujo");
  const auto tablas = t.Filas(filas[6]);
  ASSERT_GE(tablas.size(), 2u);
  // Counted from the end, since the number of tables before them is not fixed here.
  EXPECT_STREQ(t.Texto(tablas[tablas.size() - 2]).GetString(), "Tabla de capas (2)");  // "Plano" and "0"
  EXPECT_STREQ(t.Texto(tablas.back()).GetString(), "Tabla de símbolos (0)");

  auto roto = Vinculo();
  roto->m_camino = RutaDe(carpeta / "falta.od");
  roto->CargarVinculo(roto->m_camino);
  ArbolPrueba r;
  const HTREEITEM raiz = r.arbol.InsertItem("r");
  roto->InformacionEnArbolClase(r.arbol, raiz);
  const auto filasRoto = r.Filas(raiz);
  // Seven rows less the two of times and the drawing, plus the error row in second place.
  ASSERT_EQ(filasRoto.size(), 5u);  // no times, no drawing
  EXPECT_STREQ(r.Texto(filasRoto[1]).GetString(), "ERROR: Vínculo roto, fichero no disponible.");
  EXPECT_EQ(r.Imagen(filasRoto[1]), 38);
}

TEST_F(EntidadVinculoTest, ExplodingGivesPlacedCopiesWithTheLinkedLayersLook) {
  CDatosGraficos otro;
  CCapa* roja = otro.NuevaCapa("Roja", kCFlagActual);
  roja->m_props.colorLinea = 1;
  const tagLOGDRAWPROP porCapa;  // every value by layer
  otro.AnadeEntidad(new CLinea(10, 5, 30, 25, &porCapa), roja);
  const CString ruta = RutaDe(carpeta / "rojo.od");
  GuardaDibujo(otro, ruta);
  auto v = Vinculo({100, 100, 0, 1});
  ASSERT_TRUE(v->CargarVinculo(ruta));
  v->ActualizarPosicion();
  v->AsignarCapa(capa);
  EXPECT_TRUE(v->PuedeDescomponerse());
  ListaEntidades partes;
  EXPECT_EQ(v->Descomponer(partes), 1);
  ASSERT_EQ(partes.size(), 1u);
  const auto& linea = static_cast<const CLinea&>(*partes[0]);
  EXPECT_DOUBLE_EQ(linea.Vertices()[0].x, 100);
  // By layer would now mean the link's layer, so a value that differs there is written into the
  // copy as the linked layer's own.
  EXPECT_EQ(linea.m_props.colorLinea, 1);      // the linked layer's colour, the link's layer has 7
  EXPECT_EQ(linea.m_props.estiloLinea, kPorCapa);  // equal on both layers: still by layer
  EXPECT_EQ(linea.m_capa, capa);
  EXPECT_EQ(linea.m_motor, motor);
}

TEST_F(EntidadVinculoTest, DrawingsLinkingEachOtherEndTheirLoad) {
  // a.od links b.od and b.od links a.od.
  auto escribe = [&](const char* nombre, const char* enlazado) {
    CDatosGraficos dibujo;
    CCapa* c = dibujo.NuevaCapa("0", kCFlagActual);
    auto enlace = std::make_unique<CEntidadVinculo>(cad::PuntoMundo{}, 0.0, kEscalaUno);
    // Only the path is set, with no load, because b.od does not exist yet when a.od is written.
    enlace->m_camino = RutaDe(carpeta / enlazado);
    dibujo.AnadeEntidad(enlace.release(), c);
    // Gives each drawing a second entity, so the counts below tell a drawing that was read from
    // one that was not.
    dibujo.AnadeEntidad(new CLinea(0, 0, 1, 1), c);
    GuardaDibujo(dibujo, RutaDe(carpeta / nombre));
  };
  escribe("a.od", "b.od");
  escribe("b.od", "a.od");
  auto v = Vinculo();
  ASSERT_TRUE(v->CargarVinculo(RutaDe(carpeta / "a.od")));
  ASSERT_EQ(v->Contenido().size(), 2u);
  const auto* b = static_cast<const CEntidadVinculo*>(v->Contenido()[0]);
  ASSERT_TRUE(b->EsVinculo());
  ASSERT_EQ(b->Contenido().size(), 2u);  // b.od was read, its link back to a.od was not
  const auto* deVuelta = static_cast<const CEntidadVinculo*>(b->Contenido()[0]);
  // The chain v, a.od, b.od ends here: the link back to a.od is kept but holds nothing, which is
  // what stops the loading.
  EXPECT_TRUE(deVuelta->Contenido().empty());
}

TEST_F(EntidadVinculoTest, TreeOfLinksNestsTheirDrawings) {
  const DWORD id = sgVinculo(DibujoConLinea("plano.od"), nullptr, 0.0, nullptr, 0);
  ASSERT_NE(id, 0u);
  ArbolPrueba t;
  const HTREEITEM nodo = t.arbol.InsertItem("dibujo");
  cad::InsertarVinculosEnArbol(t.arbol, nodo, *motor);
  const auto raices = t.Filas(nodo);
  ASSERT_EQ(raices.size(), 1u);
  EXPECT_STREQ(t.Texto(raices[0]).GetString(), "Vínculos externos (1)");
  const auto vinculos = t.Filas(raices[0]);
  ASSERT_EQ(vinculos.size(), 1u);
  EXPECT_EQ(t.Imagen(vinculos[0]), 18);
  EXPECT_TRUE(t.Filas(vinculos[0]).empty());  // the linked drawing has no links
}

}  // namespace
}  // namespace cadtest
