// The raster picture entity: creation from files and bytes with its flags and size, the stored
// record (PNG with alpha, JPEG without, none), transforms, picks through transparent pixels,
// snaps, the SVG element and painting on the view with its grips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/tests/ArbolPrueba.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "OstrelaCAD/tests/VistaFixture.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/Shell.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {
namespace {

// Exercises CQ4Img by drawing tiny pictures, saving them with real codecs and checking flags,
// size, pixels and stored bytes afterwards. The usual path is Fichero to write a file, Crea to
// load it as an entity, then Guarda and Lee to pass the entity through an archive in memory, with
// Contiene searching the record for known bytes. Tests that need the entity inside the drawing go
// through sgImagen and look it up in motor by its id. The first picture fixes m_resolucionImagen
// on the shared motor, so default sizes depend on the zoom when that first picture was created.
constexpr COLORREF kRojo = RGB(255, 0, 0), kAzul = RGB(0, 0, 255), kBlanco = RGB(255, 255, 255);

// Left half red, right half blue; at 32 bits the right half is fully transparent.
COLORREF Mitades(int x, int /*y*/) { return x < 5 ? kRojo : kAzul; }
// The split at column 5 gives two equal halves only on the 10-pixel-wide pictures; probes at x
// below 5 expect opaque red, the others transparent blue.
BYTE AlfaMitades(int x, int /*y*/) { return x < 5 ? 255 : 0; }

// Storing through a pointer writes the runtime class ahead of the entity's own fields, and
// ReadObject in Lee needs it there to build the object.
std::vector<BYTE> Guarda(const CObject& objeto) {
  return kv::test::StoreBytes([&](CArchive& ar) { ar << &objeto; });
}

// Finding these bytes in a record shows that the picture was stored as PNG rather than JPEG.
const std::vector<BYTE> kFirmaPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Looks for parte as one unbroken run, so a re-encoded picture does not match its file. An empty
// parte would match in non-empty bytes, so pass real content.
bool Contiene(const std::vector<BYTE>& bytes, const std::vector<BYTE>& parte) {
  return std::search(bytes.begin(), bytes.end(), parte.begin(), parte.end()) != bytes.end();
}

// The file reads straight from the caller's vector, which has to stay alive for the call. A record
// that cannot be read throws out of here instead of giving null, and the broken-bytes test depends
// on that.
std::unique_ptr<CQ4Img> Lee(const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load);
  return std::unique_ptr<CQ4Img>(static_cast<CQ4Img*>(ar.ReadObject(RUNTIME_CLASS(CQ4Img))));
}

class Q4ImgTest : public CarpetaVistaTest {
 protected:
  Q4ImgTest() : CarpetaVistaTest("Q4ImgTest") {}
  // The extension in nombre picks the codec, so bits and conAlfa have to suit it. Without conAlfa
  // the null function pointer becomes an empty std::function, and Imagen then writes alpha 255.
  CString Fichero(const char* nombre, int bits, bool conAlfa) {
    return GuardaImagen(*Imagen(10, 4, bits, Mitades, conAlfa ? AlfaMitades : nullptr), carpeta / nombre);
  }
  // The corner is the upper-left one: with the default (1, 5) the picture extends right and down
  // from there. The caller owns the entity.
  std::unique_ptr<CQ4Img> Crea(const CString& ruta, cad::PuntoMundo esquina = {1, 5, 0, 1}) {
    bool cargada = false;
    auto imagen = std::make_unique<CQ4Img>(ruta, esquina, cargada);
    EXPECT_TRUE(cargada);
    // The test holds this entity itself instead of a layer, so the engine is set by hand. Pick and
    // snap tests then change apertures and tolerances on that same motor.
    imagen->m_motor = motor;
    return imagen;
  }
};

// A default-constructed image has no pixels, so its pixel width and resolution must come out as 0
// rather than fail.
TEST_F(Q4ImgTest, KindAndCapabilities) {
  CQ4Img imagen;
  EXPECT_EQ(imagen.DameTipo(), 8);
  EXPECT_EQ(imagen.DameImagen(), 12);
  EXPECT_EQ(imagen.DameBitTipo(), 0x100u);
  // The class number asked for here is 7, although DameTipo answers 8; the two numberings are
  // separate.
  EXPECT_TRUE(imagen.EsDeClase(7));
  EXPECT_FALSE(imagen.EsDeClase(0));
  EXPECT_TRUE(imagen.EsImagen());
  EXPECT_TRUE(imagen.PuedeMoverse() && imagen.PuedeGirarse() && imagen.PuedeEscalarse() && imagen.PuedeDuplicarse() &&
              imagen.PuedeFormarBloque());
  EXPECT_FALSE(imagen.PuedeHacerseSimetria());
  // MFC-style archives write this name into the record, so it must stay "CImage" even though the
  // C++ class is CQ4Img; changing it would stop stored drawings from loading.
  EXPECT_STREQ(imagen.GetRuntimeClass()->m_lpszClassName, "CImage");
  EXPECT_EQ(imagen.DameResolucionX(), 0);
  EXPECT_EQ(imagen.DameAnchoPixeles(), 0);
}

TEST_F(Q4ImgTest, FlagsFollowTheAlphaOfTheFile) {
  struct Caso {
    const char* nombre;
    int bits;
    bool alfa;
    DWORD flags;
  };
  // Exactly one of the two flags is expected in each case. A 32-bit file with alpha 255 throughout
  // counts as opaque, so the depth alone does not turn blending on.
  const Caso casos[] = {{"alfa.png", 32, true, kEFlagImagenAlfa},
                        {"opaca.png", 32, false, kEFlagImagenSuavizada},
                        {"color.jpg", 24, false, kEFlagImagenSuavizada}};
  for (const Caso& c : casos) {
    auto imagen = Crea(Fichero(c.nombre, c.bits, c.alfa));
    EXPECT_EQ(imagen->m_flags & (kEFlagImagenAlfa | kEFlagImagenSuavizada), c.flags) << c.nombre;
  }
  // One pixel short of opaque is enough to blend.
  const CString casiOpaca = GuardaImagen(
      *Imagen(10, 4, 32, Mitades, [](int x, int y) { return BYTE(x == 9 && y == 3 ? 254 : 255); }), carpeta / "254.png");
  EXPECT_EQ(Crea(casiOpaca)->m_flags & (kEFlagImagenAlfa | kEFlagImagenSuavizada), kEFlagImagenAlfa);
  // From bytes the alpha is never looked at.
  std::vector<BYTE> png;
  // The same pixels as alfa.png, so the different flag below comes from the constructor used and
  // not from the picture.
  ASSERT_TRUE(Imagen(10, 4, 32, Mitades, AlfaMitades)->SaveToMemory(png, BTCODEC_PNG));
  bool cargada = false;
  CQ4Img desdeBytes(png.data(), png.size(), {0, 0, 0, 1}, cargada);
  EXPECT_TRUE(cargada);
  EXPECT_EQ(desdeBytes.m_flags & (kEFlagImagenAlfa | kEFlagImagenSuavizada), kEFlagImagenSuavizada);
}

TEST_F(Q4ImgTest, UnreadableFileShowsTheMessageAndFails) {
  MensajesRegistrados mensajes;
  // Starts as true so that the check below proves the constructor wrote false.
  bool cargada = true;
  CQ4Img imagen(RutaDe(carpeta / "no-existe.png"), {0, 0, 0, 1}, cargada);
  EXPECT_FALSE(cargada);
  ASSERT_EQ(mensajes.textos.size(), 1u);
  EXPECT_STREQ(mensajes.textos[0].GetString(), "No puede leer imagen");
  // The export reports the failure as id 0 and must leave the layer empty. Messages were counted
  // before this call, so any it raises is not part of the check.
  EXPECT_EQ(sgImagen(RutaDe(carpeta / "no-existe.png"), 0, 0), 0u);
  EXPECT_TRUE(capa->m_entidades.IsEmpty());
}

TEST_F(Q4ImgTest, FirstPictureSetsTheDrawingResolutionFromTheZoom) {
  const CString ruta = Fichero("a.png", 32, false);
  auto primera = Crea(ruta);
  // One picture pixel per screen pixel: 10 pixels per unit.
  EXPECT_NEAR(primera->m_ancho, 1.0, 1e-9);
  EXPECT_NEAR(primera->m_alto, 0.4, 1e-9);
  // The resolution is kept in the engine, not in the picture, which is how the second picture
  // below gets the same size.
  EXPECT_NEAR(motor->m_resolucionImagen, 10, 1e-9);
  VistaInicial({0, 120, 160, 0});  // zoomed out: 5 pixels per unit
  // At 5 pixels per unit a fresh calculation would give 2 x 0.8; keeping the first resolution of
  // 10 gives 1 x 0.4 again.
  auto segunda = Crea(ruta);
  EXPECT_NEAR(segunda->m_ancho, 1.0, 1e-9);
  EXPECT_NEAR(segunda->m_alto, 0.4, 1e-9);
  // Left, top, right, bottom: 1 + 1 = 2 on the right and 5 - 0.4 = 4.6 at the bottom.
  const double esperada[4] = {1, 5, 2, 4.6};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(segunda->m_extension[i], esperada[i], 1e-9) << i;
}

TEST_F(Q4ImgTest, RecordRoundTripKeepsPlaceSizeAndPixels) {
  auto alfa = Crea(Fichero("alfa.png", 32, true), {2, 7, 0.5, 1});
  // Differs from the 1 x 0.4 that the pixels would give, so a size worked out again on loading
  // would be noticed.
  alfa->AsignarTamano(3, 1.5);
  alfa->ActualizarExtension();
  const auto leida = Lee(Guarda(*alfa));
  ASSERT_TRUE(leida);
  EXPECT_DOUBLE_EQ(leida->m_esquina.x, 2);
  EXPECT_DOUBLE_EQ(leida->m_esquina.y, 7);
  EXPECT_DOUBLE_EQ(leida->m_esquina.z, 0.5);
  EXPECT_DOUBLE_EQ(leida->m_ancho, 3);
  EXPECT_DOUBLE_EQ(leida->m_alto, 1.5);
  EXPECT_EQ(leida->m_flags, alfa->m_flags);
  ASSERT_EQ(leida->DameAnchoPixeles(), 10);
  COLORREF color = 0;
  BYTE a = 0;
  // Column 7 lies in the transparent half, so alpha 0 has to survive the record.
  ASSERT_TRUE(leida->Datos()->GetColorFromPixel(7, 2, color, &a));
  EXPECT_EQ(a, 0);  // PNG keeps the alpha
  EXPECT_TRUE(leida->EsIgual(*alfa));

  // A 24-bit picture comes back JPEG-compressed: the colours close, not exact.
  auto color24 = Crea(Fichero("color.jpg", 24, false));
  const auto jpeg = Lee(Guarda(*color24));
  ASSERT_TRUE(jpeg && jpeg->Datos()->IsLoaded());
  // This pixel is in the red half, exactly (255, 0, 0) before compression; the limits below leave
  // room for JPEG loss.
  ASSERT_TRUE(jpeg->Datos()->GetColorFromPixel(1, 1, color));
  EXPECT_GT(GetRValue(color), 200);
  EXPECT_LT(GetBValue(color), 60);
}

// JPEG is lossy: encoding what was decoded again loses quality and changes the bytes at every save.
TEST_F(Q4ImgTest, AStoredPictureKeepsItsBytesUntilItsPixelsChange) {
  // The gradient stays within a byte over 12 x 8 pixels: at most 220 red and 210 green, and blue
  // no lower than 200 - 11 * 7 = 123.
  auto original = Crea(GuardaImagen(*Imagen(12, 8, 24, [](int x, int y) { return RGB(x * 20, y * 30, 200 - x * y); }),
                                    carpeta / "color.png"));
  const std::vector<BYTE> primero = Guarda(*original);
  auto leida = Lee(primero);
  ASSERT_TRUE(leida && leida->Datos()->IsLoaded());
  // The whole record is compared, so a picture that is loaded and stored again must write its
  // encoded bytes back untouched.
  EXPECT_TRUE(Guarda(*leida) == primero);
  CQ4Img copia;
  // CopiarTodo has to carry the encoded bytes along with the pixels, or the copy would be encoded
  // anew and could differ.
  copia.CopiarTodo(*leida);
  EXPECT_TRUE(Guarda(copia) == primero);

  struct Cambio {
    const char* que;
    std::function<void(CQ4Img&)> aplica;
  };
  const double centro[2] = {0, 0};
  const Cambio cambios[] = {{"brillo", [](CQ4Img& i) { i.AjustarBrillo(40); }},
                            {"gamma", [](CQ4Img& i) { i.AjustarGamma(2, 2, 2); }},
                            {"giro", [&](CQ4Img& i) { i.Rotar(centro, 0.5); }}};
  for (const Cambio& c : cambios) {
    // Each change starts from a fresh load, so one adjustment does not hide the effect of the
    // next.
    auto cambiada = Lee(primero);
    c.aplica(*cambiada);
    // If the old encoded bytes were still written after a change, releida would come back with the
    // pixels from before it.
    const auto releida = Lee(Guarda(*cambiada));
    COLORREF antes = 0, ahora = 0;
    ASSERT_TRUE(cambiada->Datos()->GetColorFromPixel(3, 3, antes)) << c.que;
    ASSERT_TRUE(releida->Datos()->GetColorFromPixel(3, 3, ahora)) << c.que;
    EXPECT_EQ(ahora, antes) << c.que;  // the changed pixels are what is stored, without loss
    EXPECT_TRUE(Contiene(Guarda(*cambiada), kFirmaPng)) << c.que;
    EXPECT_EQ(releida->DameAnchoPixeles(), cambiada->DameAnchoPixeles()) << c.que;
  }
}

// Pictures decoded from other files, and changed pixels, are stored as lossless PNG whatever
// their depth; the bytes of a PNG or JPEG file are stored as they are.
TEST_F(Q4ImgTest, OnlyPngAndJpegBytesAreKeptEverythingElseIsStoredAsPng) {
  const auto colores = [](int x, int y) { return RGB(x * 20, y * 30, 200 - x * y); };
  struct Caso {
    const char* nombre;
    bool guardaFichero;
  };
  for (const Caso& c : {Caso{"foto.jpg", true}, Caso{"plano.png", true}, Caso{"plano.bmp", false},
                        Caso{"plano.tif", false}, Caso{"plano.gif", false}}) {
    const CString ruta = GuardaImagen(*Imagen(12, 8, 24, colores), carpeta / c.nombre);
    // The complete file is the reference, so a PNG or JPEG must be in the record byte for byte,
    // not merely as the same picture.
    const std::vector<BYTE> fichero = *kv::ReadWholeFile(ruta);
    const std::vector<BYTE> registro = Guarda(*Crea(ruta));
    EXPECT_EQ(Contiene(registro, fichero), c.guardaFichero) << c.nombre;
    if (!c.guardaFichero) {
      EXPECT_TRUE(Contiene(registro, kFirmaPng)) << c.nombre;
    }
    // Pasted bytes follow the same rule.
    bool cargada = false;
    CQ4Img pegada(fichero.data(), fichero.size(), {0, 0, 0, 1}, cargada);
    ASSERT_TRUE(cargada) << c.nombre;
    EXPECT_EQ(Contiene(Guarda(pegada), fichero), c.guardaFichero) << c.nombre;
  }
}

TEST_F(Q4ImgTest, AJpegPhotoIsStoredAsItsFileAtEverySaveUntilTurned) {
  const CString jpeg = GuardaImagen(*Imagen(40, 30, 24, [](int x, int y) { return RGB(x * 6, y * 8, 90); }),
                                    carpeta / "foto.jpg");
  const std::vector<BYTE> original = *kv::ReadWholeFile(jpeg);
  const DWORD id = sgImagen(jpeg, 3, 9);
  ASSERT_NE(id, 0u);
  static_cast<CQ4Img*>(motor->BuscaEntidad(id))->AsignarTamano(8, 6);
  const CString ruta = RutaDe(carpeta / "dibujo.od");
  GuardaDibujo(*motor, ruta);
  // Each pass checks the file, loads it into a new drawing and saves it again over itself. Ten
  // saves must therefore contain the original JPEG; only the eleventh, made after the turn, may
  // not.
  for (int vez = 0; vez < 10; ++vez) {
    EXPECT_TRUE(Contiene(*kv::ReadWholeFile(ruta), original)) << vez;
    CDatosGraficos leido;
    CargaDibujo(leido, ruta);
    // Found by the id given before the first save, so ids have to survive storing. The pointer
    // belongs to leido and ends with this pass.
    auto* foto = dynamic_cast<CQ4Img*>(leido.BuscaEntidad(id));
    ASSERT_TRUE(foto) << vez;
    EXPECT_DOUBLE_EQ(foto->m_esquina.x, 3);
    EXPECT_DOUBLE_EQ(foto->m_esquina.y, 9);
    EXPECT_DOUBLE_EQ(foto->m_ancho, 8);
    EXPECT_DOUBLE_EQ(foto->m_alto, 6);
    if (vez == 9) {
      // The quarter turn exchanges 8 x 6 units for 6 x 8, and 40 x 30 pixels become 30 x 40.
      const double centro[2] = {3, 9};
      foto->Rotar(centro, 3.141592653589793 / 2);
    }
    GuardaDibujo(leido, ruta);
  }
  const std::vector<BYTE> girado = *kv::ReadWholeFile(ruta);
  EXPECT_FALSE(Contiene(girado, original));
  EXPECT_TRUE(Contiene(girado, kFirmaPng));
  CDatosGraficos leido;
  CargaDibujo(leido, ruta);
  auto* foto = dynamic_cast<CQ4Img*>(leido.BuscaEntidad(id));
  ASSERT_TRUE(foto);
  EXPECT_NEAR(foto->m_ancho, 6, 1e-9);
  EXPECT_NEAR(foto->m_alto, 8, 1e-9);
  EXPECT_EQ(foto->DameAnchoPixeles(), 30);
}

TEST_F(Q4ImgTest, GammaTakesEachChannelsOwnValue) {
  auto imagen = Crea(GuardaImagen(*Imagen(2, 2, 24, [](int, int) { return RGB(64, 64, 64); }), carpeta / "gris.png"));
  // The three channels start equal, so any difference comes from their own gamma: 1 leaves 64
  // alone, and 2 gives 127.75, which must round to 128.
  imagen->AjustarGamma(2, 1, 0.5);
  COLORREF color = 0;
  ASSERT_TRUE(imagen->Datos()->GetColorFromPixel(1, 1, color));
  EXPECT_EQ(GetRValue(color), 128);  // 255 * (64/255)^(1/2)
  EXPECT_EQ(GetGValue(color), 64);
  EXPECT_EQ(GetBValue(color), 16);  // 255 * (64/255)^2
  EXPECT_TRUE(Contiene(Guarda(*imagen), kFirmaPng));
}

TEST_F(Q4ImgTest, PictureLessImageStoresMinusOneAndLoadsEmpty) {
  CQ4Img vacia;
  vacia.m_esquina = {4, 4, 0, 1};
  vacia.AsignarTamano(2, 1);
  const std::vector<BYTE> bytes = Guarda(vacia);
  // A length of -1 as a 32-bit integer, the last thing in the record, stands for no picture.
  const std::vector<BYTE> cola = {0xFF, 0xFF, 0xFF, 0xFF};
  ASSERT_GE(bytes.size(), 4u);
  EXPECT_TRUE(std::equal(cola.begin(), cola.end(), bytes.end() - 4));
  const auto leida = Lee(bytes);
  ASSERT_TRUE(leida);
  EXPECT_FALSE(leida->Datos()->IsLoaded());
  EXPECT_DOUBLE_EQ(leida->m_ancho, 2);
  CString svg;
  // Without pixels the export returns 0 and adds no text, so no empty element reaches the SVG.
  EXPECT_EQ(leida->ExportarSVG(svg, ""), 0);
  EXPECT_TRUE(svg.IsEmpty());
  EXPECT_FALSE(leida->AjustarBrillo(10));
}

TEST_F(Q4ImgTest, BrokenPictureBytesAreRefusedOrKeptWithoutPixels) {
  auto imagen = Crea(Fichero("a.png", 32, false));
  std::vector<BYTE> bytes = Guarda(*imagen);
  // A length beyond the bytes left is refused before anything is allocated.
  std::vector<BYTE> corto(bytes.begin(), bytes.end() - 20);
  EXPECT_THROW(Lee(corto), CArchiveException);
  // Damaged pixel bytes keep the image's place and size.
  std::fill(bytes.end() - 30, bytes.end(), BYTE(0x55));
  const auto leida = Lee(bytes);
  ASSERT_TRUE(leida);
  EXPECT_DOUBLE_EQ(leida->m_ancho, imagen->m_ancho);
}

// The drawing fuzzer's seeds with picture records: one picture of each kind of stored bytes, in
// the complete drawing. Each loads with the picture's place and size (a JPEG cut short or a damaged
// GIF decodes to nothing), and stores again the same.
TEST_F(Q4ImgTest, DrawingsWithEachKindOfPictureRecordLoadAndStoreTheSame) {
  struct Caso {
    const char* fichero;
    int anchoPixeles;
  };
  const Caso casos[] = {{"DibujoCompleto.od", 12},         {"ImagenPng.od", 6},       {"ImagenTruncada.od", 0},
                        {"ImagenSinPixelesMenosUno.od", 0}, {"ImagenSinPixelesCero.od", 0}, {"ImagenGif.od", 3},
                        {"ImagenGifDanada.od", 0}};
  for (const Caso& c : casos) {
    CDatosGraficos leido;
    CargaDibujo(leido, RutaDe(std::filesystem::path(KV_TEST_DATA_DIR) / c.fichero));
    const CQ4Img* foto = nullptr;
    // Stops at the first picture found; a set foto ends the inner loop and keeps it closed for the
    // remaining layers.
    for (const auto& capa : leido.m_capas)
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos && !foto;)
        if (CEntidad* e = capa->m_entidades.GetNext(pos); e->EsImagen()) foto = static_cast<const CQ4Img*>(e);
    ASSERT_TRUE(foto) << c.fichero;
    EXPECT_EQ(foto->DameAnchoPixeles(), c.anchoPixeles) << c.fichero;
    EXPECT_DOUBLE_EQ(foto->m_ancho, 6) << c.fichero;
    const CString ruta = RutaDe(carpeta / "otra.od");
    GuardaDibujo(leido, ruta);
    // Has to be read before the second save, which overwrites the same path. The two saves are
    // compared with each other, not with the seed file.
    const std::vector<BYTE> primero = *kv::ReadWholeFile(ruta);
    CDatosGraficos otra;
    CargaDibujo(otra, ruta);
    GuardaDibujo(otra, ruta);
    EXPECT_TRUE(*kv::ReadWholeFile(ruta) == primero) << c.fichero;
  }
}

TEST_F(Q4ImgTest, TurnSwapsSizeAndResamplesScaleMayGoNegative) {
  auto imagen = Crea(Fichero("a.png", 32, false), {0, 4, 0, 1});
  imagen->AsignarTamano(10, 4);
  const double origen[3] = {0, 0, 0};
  // A turn of zero must leave both the size and the pixels alone.
  imagen->Rotar(origen, 0);
  EXPECT_DOUBLE_EQ(imagen->m_ancho, 10);
  EXPECT_EQ(imagen->DameAnchoPixeles(), 10);
  // The box covers x 0 to 10 and y 0 to 4. Turning sends (x, y) to (-y, x), giving x -4 to 0 and y
  // 0 to 10, so the new upper-left corner is (-4, 10).
  imagen->Rotar(origen, 3.141592653589793 / 2);
  EXPECT_NEAR(imagen->m_ancho, 4, 1e-9);
  EXPECT_NEAR(imagen->m_alto, 10, 1e-9);
  EXPECT_NEAR(imagen->m_esquina.x, -4, 1e-9);
  EXPECT_NEAR(imagen->m_esquina.y, 10, 1e-9);
  EXPECT_EQ(imagen->DameAnchoPixeles(), 4);
  EXPECT_EQ(imagen->DameAltoPixeles(), 10);
  const double factores[3] = {-2, 1, 1};
  // The corner goes from -4 to 8 and the width from 4 to -8, so the picture now runs leftwards
  // from 8 to 0. The negative width is kept, not normalised.
  imagen->Escalar(origen, factores);
  EXPECT_NEAR(imagen->m_ancho, -8, 1e-9);
  EXPECT_NEAR(imagen->m_esquina.x, 8, 1e-9);
}

TEST_F(Q4ImgTest, PickingTheTransparentHalfMisses) {
  auto imagen = Crea(Fichero("alfa.png", 32, true), {0, 4, 0, 1});
  // One pixel per unit, so x = 2 probes column 2 (opaque) and x = 8 column 8 (transparent).
  imagen->AsignarTamano(10, 4);
  imagen->ActualizarExtension();
  motor->m_aperturaSeleccion = 1;  // 0.1 units
  const double opaco[2] = {2, 2}, transparente[2] = {8, 2}, fuera[2] = {12, 2};
  EXPECT_TRUE(imagen->DentroDeArea(opaco));
  EXPECT_FALSE(imagen->DentroDeArea(transparente));
  EXPECT_FALSE(imagen->DentroDeArea(fuera));
  // With the alpha flag off the pixels no longer count and the whole box can be picked.
  imagen->m_flags &= ~kEFlagImagenAlfa;
  EXPECT_TRUE(imagen->DentroDeArea(transparente));
  imagen->m_flags |= kEFlagImagenAlfa;
  // Mirrored by a negative scale, the probes map through the negative width to the same pixels;
  // a width so small that a probe's column leaves the int range finds no pixel.
  const double origen[3] = {0, 0, 0}, espejo[3] = {-1, 1, 1};
  // The corner stays at 0 and the width becomes -10, so x = -8 maps to -8 / -10 * 10 = column 8,
  // the same transparent pixel as before.
  imagen->Escalar(origen, espejo);
  const double opacoReflejado[2] = {-2, 2}, transparenteReflejado[2] = {-8, 2};
  EXPECT_TRUE(imagen->DentroDeArea(opacoReflejado));
  EXPECT_FALSE(imagen->DentroDeArea(transparenteReflejado));
  imagen->AsignarTamano(1e-300, 4);
  imagen->ActualizarExtension();
  // Within the 0.1 aperture of the picture's edge, so the box test accepts it, as the last check
  // shows. Only the pixel lookup can refuse it: 0.05 / 1e-300 * 10 is far beyond an int.
  const double junto[2] = {0.05, 2};
  EXPECT_FALSE(imagen->DentroDeArea(junto));
  imagen->m_flags &= ~kEFlagImagenAlfa;
  EXPECT_TRUE(imagen->DentroDeArea(junto));
}

TEST_F(Q4ImgTest, EdgesGiveSnapsAndCrossings) {
  auto imagen = Crea(Fichero("a.png", 32, false), {0, 4, 0, 1});
  imagen->AsignarTamano(10, 4);
  imagen->ActualizarExtension();
  motor->m_aperturaSeleccion = 2;  // 0.2 units
  cad::PuntoMundo salida;
  // 902 answers with the middle of the edge near the cursor: (3, 4.05) is 0.05 from the top edge,
  // whose middle is (5, 4).
  EXPECT_EQ(imagen->PuntoReferencia(902, {}, {3, 4.05, 0, 1}, salida), 1);  // top edge
  EXPECT_NEAR(salida.x, 5, 1e-9);
  EXPECT_NEAR(salida.y, 4, 1e-9);
  EXPECT_EQ(imagen->PuntoReferencia(901, {}, {9.9, 2.5, 0, 1}, salida), 1);  // right edge, its top end nearer
  EXPECT_NEAR(salida.x, 10, 1e-9);
  EXPECT_NEAR(salida.y, 4, 1e-9);
  // The same right edge is within reach, but an image offers no point for 905.
  EXPECT_EQ(imagen->PuntoReferencia(905, {}, {9.9, 2, 0, 1}, salida), 0);
  EXPECT_EQ(imagen->PuntoReferencia(902, {}, {5, 2, 0, 1}, salida), 0);  // inside, on no edge
  // Points are four doubles each. This triangle passes through the top and bottom edges; the next
  // lies wholly inside and must not count, since crossing an edge is what matters and not overlap.
  const double cruza[] = {5, 5, 0, 1, 5, -1, 0, 1, 6, -1, 0, 1};
  const double dentro[] = {1, 1, 0, 1, 2, 1, 0, 1, 2, 2, 0, 1};
  EXPECT_TRUE(imagen->CortaPoligono(cruza, 3));
  EXPECT_FALSE(imagen->CortaPoligono(dentro, 3));
  double punto[4] = {10.01, 0.01, 0, 1};
  motor->m_toleranciaMundo = 0.1;
  // The point is rewritten with the exact corner (10, 0), found within m_toleranciaMundo, which is
  // in drawing units, unlike the selection aperture in pixels.
  EXPECT_EQ(imagen->VerticeCercano(punto), 1);
  EXPECT_DOUBLE_EQ(punto[0], 10);
  EXPECT_DOUBLE_EQ(punto[1], 0);
  const double agarre[3] = {0.02, 0, 0}, nuevo[3] = {1.02, 1, 0};
  // The picture moves by the difference between the two points, (1, 1), so the corner lands on 1
  // and not on 1.02. The extension must follow without a separate call.
  EXPECT_EQ(imagen->MoverPunto(agarre, nuevo), 1);
  EXPECT_DOUBLE_EQ(imagen->m_esquina.x, 1);
  EXPECT_DOUBLE_EQ(imagen->m_extension[3], 1);
}

TEST_F(Q4ImgTest, SvgEmbedsThePictureAsPng) {
  auto imagen = Crea(Fichero("a.png", 32, false), {1, 2, 0, 1});
  imagen->AsignarTamano(3, 4);
  CString svg;
  EXPECT_EQ(imagen->ExportarSVG(svg, ""), 1);
  // A result of 0 means the text starts with this. Coordinates have two decimals and y is written
  // as stored, without flipping; the encoded data in between is not compared.
  EXPECT_EQ(svg.Find("\t<image preserveAspectRatio=\"none\" x=\"1.00\" y=\"2.00\" width=\"3.00\" height=\"4.00\" "
                     "xlink:href=\"data:image/png;base64,iVBORw0KGgo"),
            0);
  EXPECT_EQ(svg.Right(5), CString("\"/>\r\n"));
}

TEST_F(Q4ImgTest, PaintsItsPixelsAndGripsOnTheView) {
  const DWORD id = sgImagen(Fichero("alfa.png", 32, true), 10, 30);
  ASSERT_NE(id, 0u);
  auto* imagen = static_cast<CQ4Img*>(motor->BuscaEntidad(id));
  ASSERT_TRUE(imagen);
  imagen->AsignarTamano(40, 20);  // 400 x 200 pixels: each picture pixel 40 x 50 screen pixels
  imagen->ActualizarExtension();
  const DWORD otra = sgImagen(Fichero("color.jpg", 24, false), 55, 30);
  ASSERT_NE(otra, 0u);
  auto* opaca = static_cast<CQ4Img*>(motor->BuscaEntidad(otra));
  opaca->AsignarTamano(20, 10);
  opaca->ActualizarExtension();
  CImageDC pantalla(800, 600);
  // The first picture covers pixels 100 to 500 across and 300 to 500 down, so 150 falls in its
  // column 1 and 450 in column 8. The second spans 550 to 750, and 700 falls in its blue half.
  Pinta(pantalla);
  // World (x, y) is pixel (10x, 600 - 10y).
  EXPECT_EQ(pantalla.GetPixel(150, 350), kRojo);
  EXPECT_EQ(pantalla.GetPixel(450, 350), kBlanco);  // the transparent half shows the paper
  EXPECT_EQ(pantalla.GetPixel(80, 450), kBlanco);   // outside
  const COLORREF jpeg = pantalla.GetPixel(700, 350);
  EXPECT_GT(GetBValue(jpeg), 200);
  EXPECT_LT(GetRValue(jpeg), 60);
  pantalla.SaveAsPng(kv::test::ScreenshotPath("cad_imagenes.png").c_str());

  CImageDC agarres(800, 600);
  PreparaComoVistaScroll(agarres.GetSafeHdc());
  imagen->DibujarPuntosControl(&agarres);
  // The mapping has to be removed before the reads below, which use plain device pixels.
  QuitaMapeo(agarres);
  agarres.SaveAsPng(kv::test::ScreenshotPath("cad_imagen_agarres.png").c_str());
  EXPECT_EQ(agarres.GetPixel(100, 300), kRojo);  // the upper-left corner's mark
  EXPECT_NE(agarres.GetPixel(500, 300), kRojo);
}

TEST_F(Q4ImgTest, BrightnessExportChecksRangeAndClass) {
  const DWORD id = sgImagen(Fichero("color.jpg", 24, false), 0, 10);
  ASSERT_NE(id, 0u);
  // The accepted range ends at 100 on both sides; out-of-range values and an unknown id both
  // return 0.
  EXPECT_EQ(sgImgAjustarBrillo(id, 101), 0);
  EXPECT_EQ(sgImgAjustarBrillo(id, -101), 0);
  EXPECT_EQ(sgImgAjustarBrillo(id + 100, 10), 0);
  auto* imagen = static_cast<CQ4Img*>(motor->BuscaEntidad(id));
  COLORREF antes = 0, despues = 0;
  // A pixel of the blue half, whose red is near 0 and so has room to rise; a red near 255 would
  // hardly move.
  imagen->Datos()->GetColorFromPixel(8, 1, antes);
  // Clears the messages recorded while the picture was inserted, so the count below belongs to
  // this one call.
  view->Limpia();
  EXPECT_EQ(sgImgAjustarBrillo(id, 40), 1);
  imagen->Datos()->GetColorFromPixel(8, 1, despues);
  EXPECT_GT(GetRValue(despues), GetRValue(antes));
  EXPECT_EQ(view->Cuenta(cad::kMsgDrawingModified), 1);
}

TEST_F(Q4ImgTest, CopiesCarryThePixels) {
  auto imagen = Crea(Fichero("alfa.png", 32, true));
  // Clonar and Duplicar hand over ownership, hence the unique_ptr around each result.
  std::unique_ptr<CEntidad> clon(imagen->Clonar());
  ASSERT_TRUE(clon && clon->EsImagen());
  auto& copia = static_cast<CQ4Img&>(*clon);
  EXPECT_EQ(copia.DameAnchoPixeles(), 10);
  EXPECT_TRUE(copia.EsIgual(*imagen));
  std::unique_ptr<CEntidad> duplicado(imagen->Duplicar());
  EXPECT_EQ(static_cast<CQ4Img&>(*duplicado).DameAltoPixeles(), 4);
}

TEST_F(Q4ImgTest, PremultipliesThirtyTwoBitBitmapsOnly) {
  // Blue, green, red, alpha. Each colour is multiplied by 128 / 255, so 200 gives 100.4 and is
  // stored as 100, while the alpha stays.
  const BYTE pixel[4] = {200, 100, 50, 128};
  CBitmap mapa;
  ASSERT_TRUE(mapa.CreateBitmap(1, 1, 1, 32, pixel));
  EXPECT_EQ(sgPremultiplyBitmapAlpha(nullptr, HBITMAP(mapa.GetSafeHandle())), 1);
  BYTE leido[4] = {};
  ASSERT_EQ(mapa.GetBitmapBits(4, leido), 4u);
  EXPECT_EQ(leido[0], 100);
  EXPECT_EQ(leido[1], 50);
  EXPECT_EQ(leido[2], 25);
  EXPECT_EQ(leido[3], 128);
  // A 24-bit row of one pixel is padded to four bytes. Taken as 32-bit, the last 0 would act as
  // alpha and blacken the pixel.
  const BYTE gris[4] = {200, 100, 50, 0};
  CBitmap color;
  ASSERT_TRUE(color.CreateBitmap(1, 1, 1, 24, gris));
  BYTE antes[4] = {}, despues[4] = {};
  color.GetBitmapBits(4, antes);
  // Returns 1 here too, so the result does not tell whether the bitmap was changed.
  EXPECT_EQ(sgPremultiplyBitmapAlpha(nullptr, HBITMAP(color.GetSafeHandle())), 1);
  color.GetBitmapBits(4, despues);
  EXPECT_TRUE(std::equal(antes, antes + 4, despues));
}

TEST_F(Q4ImgTest, InformationRowsGivePixelsUnitsAndResolution) {
  auto imagen = Crea(Fichero("a.png", 32, false));
  // 10 pixels over 2 units give 5 per unit, and 4 over 0.5 give 8, so the two axes have different
  // resolutions.
  imagen->AsignarTamano(2, 0.5);
  ArbolPrueba t;
  const HTREEITEM nodo = t.arbol.InsertItem("i");
  imagen->InformacionEnArbolClase(t.arbol, nodo);
  const auto filas = t.Filas(nodo);
  ASSERT_EQ(filas.size(), 3u);
  for (const HTREEITEM fila : filas) EXPECT_EQ(t.Imagen(fila), 25);
  EXPECT_STREQ(t.Texto(filas[0]).GetString(), "10 x 4 pixeles");
  // " unidades" has nine characters, so this checks that the row ends with it whatever the number
  // format before it.
  EXPECT_EQ(t.Texto(filas[1]).Find(" unidades"), t.Texto(filas[1]).GetLength() - 9);
  EXPECT_EQ(t.Texto(filas[2]).Find("5"), 0);  // 5 pixels per unit along x
  EXPECT_GT(t.Texto(filas[2]).Find(" x 8"), 0);
}

}  // namespace
}  // namespace cadtest
