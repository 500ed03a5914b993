// Cut, copy and paste through the clipboard: the two pictures' logical sizes, the private block
// carried into another drawing (layers by name, symbols by name, styles), the damaged block that
// changes nothing, text pasted as texts or one multiline text, and bitmaps for the image tool.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "OstrelaCAD/Engine/BloquePortapapeles.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/MapaBitsPegado.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/MTexto.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/Tools/Herr.h"
#include "OstrelaCAD/Tools/PlantillaTexto.h"
#include "OstrelaCAD/tests/BytesPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "Platform/Ui/Clipboard.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/TaskDialog.h"

namespace cadtest {
namespace {

// The bytes of a clipboard format, empty when it holds none.
std::vector<BYTE> Formato(UINT formato) {
  // The bytes are copied out while the clipboard is open, because the memory handle belongs to the
  // clipboard and may not be used after it closes. A format that is absent gives a null handle,
  // the lock then gives null, and the empty vector is returned after the clipboard has been closed
  // again.
  std::vector<BYTE> bytes;
  if (!OpenClipboard(nullptr)) return bytes;
  HGLOBAL bloque = GetClipboardData(formato);
  if (const auto* datos = static_cast<const BYTE*>(GlobalLock(bloque))) {
    bytes.assign(datos, datos + GlobalSize(bloque));
    GlobalUnlock(bloque);
  }
  CloseClipboard();
  return bytes;
}

// Puts one format on the clipboard as the sole content: emptying first drops whatever was there,
// so a paste that follows can find nothing else to choose. The size must include the terminating
// zero for text. A failed assertion here leaves this helper but not the test that called it.
void PonFormato(UINT formato, const void* datos, std::size_t tamano) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL bloque = GlobalAlloc(GMEM_MOVEABLE, tamano);
  std::memcpy(GlobalLock(bloque), datos, tamano);
  GlobalUnlock(bloque);
  // The clipboard owns the memory from this call on, so it is not freed here, and it has to be
  // unlocked before it is handed over.
  SetClipboardData(formato, bloque);
  CloseClipboard();
}

// Registering a name a second time gives the same number back, so the tests and the engine reach
// one format through the shared name.
UINT FormatoPrivado() { return RegisterClipboardFormat(cad::kFormatoPortapapeles); }

// The window extent an enhanced metafile sets (EMR_SETWINDOWEXTEX), or (0, 0).
CSize ExtensionEMF(const std::vector<BYTE>& emf) {
  // Each record starts with its type and its size in bytes, four bytes each, and the size leads to
  // the next record. A size below 8 could not even hold those two fields, and a size of 0 would
  // keep the loop on the same record, so the walk stops there.
  for (std::size_t i = 0; i + 8 <= emf.size();) {
    std::uint32_t tipo, tamano;
    std::memcpy(&tipo, &emf[i], 4);
    std::memcpy(&tamano, &emf[i + 4], 4);
    if (tamano < 8) break;
    // The extent takes 8 bytes after the 8 of the record head, so 16 bytes must remain before it
    // is read.
    if (tipo == 9 && i + 16 <= emf.size()) {
      std::int32_t xy[2];
      std::memcpy(xy, &emf[i + 8], 8);
      return CSize(xy[0], xy[1]);
    }
    i += tamano;
  }
  return CSize(0, 0);
}

// The window extent a Windows metafile sets (META_SETWINDOWEXT: y, then x), from its records.
CSize ExtensionWMF(const BYTE* wmf, std::size_t tamano) {
  // The records begin after the 18 bytes of the metafile header. Unlike the enhanced format, sizes
  // here count 16-bit words, and the smallest record is 3 words: two for the size and one for the
  // function.
  for (std::size_t i = 18; i + 6 <= tamano;) {
    std::uint32_t palabras;
    std::uint16_t funcion;
    std::memcpy(&palabras, wmf + i, 4);
    std::memcpy(&funcion, wmf + i + 4, 2);
    if (palabras < 3) break;
    // This record is 5 words, or 10 bytes: 4 of size, 2 of function and two 16-bit extents.
    if (funcion == 0x020C && i + 10 <= tamano) {
      std::int16_t yx[2];
      std::memcpy(yx, wmf + i + 6, 4);
      return CSize(yx[1], yx[0]);
    }
    i += std::size_t(palabras) * 2;
  }
  return CSize(0, 0);
}

// Fixture for these tests: an engine with one current layer, an empty clipboard and a hook that
// answers the paste question in place of a user.
class PortapapelesTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    capa = motor->NuevaCapa("0", kCFlagActual);
    // The hook records each question and answers with whatever respuesta holds at that moment, so
    // a test can change the answer between two pastes.
    kv::SetTaskDialogHook([this](const kv::TaskDialogRequest& pregunta) {
      preguntas.push_back(pregunta);
      return respuesta;
    });
    VaciaPortapapeles();
  }
  void TearDown() override {
    // The hook captures this fixture, so it must be gone before the fixture is. The clipboard is
    // emptied while the engine still exists, since pictures copied by a test may not have been
    // drawn yet.
    kv::SetTaskDialogHook({});
    VaciaPortapapeles();
    EngineTest::TearDown();
  }
  static void VaciaPortapapeles() {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
  }
  DWORD Linea(double x1, double y1, double x2, double y2) {
    // The rectangle takes left, top, right, bottom, so y2 goes before y1: Linea(0, 0, 4, 2) passes
    // {0, 2, 4, 0}. The entity is handed to the engine, which is why it is not deleted here, and
    // its id is read after the add.
    auto* linea = new CLinea(CLinea::Rectangulo{x1, y2, x2, y1}, nullptr);
    motor->AnadeEntidad(linea);
    return linea->m_id;
  }
  // A block of a rectangle symbol of the name copied alone, then a fresh drawing to paste into.
  void CopiaBloqueYEmpiezaOtroDibujo(const char* simbolo) {
    const double escala[2] = {1, 1};
    auto* bloque = new CBloque(AnadeRectangulo(*motor, simbolo), &kPropsPrueba, {5, 5, 0, 1}, 0, escala);
    motor->AnadeEntidad(bloque);
    Selecciona({bloque->m_id});
    // Copying comes before the drawing is emptied, so whatever a later paste brings can have come
    // through the clipboard and not from the source entities.
    motor->Copiar();
    DibujoNuevo();
  }
  // A new drawing to paste into: the library reloaded with an empty current layer "0".
  void DibujoNuevo() {
    sgDeleteContents();
    // Emptying the drawing drops the layer that capa pointed to, so the pointer is renewed at
    // once. Tests that kept other layer, symbol or entity pointers must look them up again too.
    capa = motor->NuevaCapa("0", kCFlagActual);
    motor->m_estilosAcotacion.pEstiloActual = motor->m_estilosAcotacion.NuevoEstiloEstandar();
    // Messages recorded so far are dropped, so the counts and last messages a test reads belong to
    // the paste.
    view->Limpia();
  }
  std::vector<DWORD> Seleccion() {
    std::vector<DWORD> ids;
    // The walk follows the engine's own selection order and ends at id 0, which stands for no
    // entity.
    for (DWORD id = sgDamePrimeraEntSel(); id; id = sgDameSiguienteEntSel(id)) ids.push_back(id);
    return ids;
  }

  CCapa* capa = nullptr;
  // Button number given back to the paste question: 6 makes separate texts, 7 makes one multiline
  // text, and IDCANCEL abandons the paste.
  int respuesta = 6;
  std::vector<kv::TaskDialogRequest> preguntas;
  kv::ModuleScope modulo{cad::CadModule()};
};

// A selection size in drawing units with the logical size expected in each of the two pictures.
struct CasoImagen {
  double ancho, alto;
  CSize wmf, emf;
};

TEST_F(PortapapelesTest, PicturesTakeTheirLogicalSizeFromTheAspectOfTheWidenedSelection) {
  // Both pictures keep the selection's proportions: 10 by 5 gives 12000 by 6000, and 4 by 8 gives
  // 9000 by 18000. The enhanced sizes are the same figures times about 0.2362 with the fraction
  // dropped, so 12000 becomes 2834 and 18000 becomes 4251.
  const CasoImagen casos[] = {{10, 5, {12000, 6000}, {2834, 1417}}, {4, 8, {9000, 18000}, {2125, 4251}}};
  for (const CasoImagen& caso : casos) {
    SCOPED_TRACE(caso.ancho);
    // The corner is kept off the origin, so a size worked out from coordinates instead of from
    // differences would show up here.
    Selecciona({Linea(3, 2, 3 + caso.ancho, 2 + caso.alto)});
    ASSERT_EQ(motor->Copiar(), 1);
    const std::vector<BYTE> pict = Formato(CF_METAFILEPICT);
    // The picture format begins with three 4-byte numbers, the mapping mode and the two extents,
    // and the metafile follows at byte 12. The assertion protects the copy and the subtraction
    // below.
    ASSERT_GT(pict.size(), 12u);
    LONG cabecera[3];
    std::memcpy(cabecera, pict.data(), sizeof cabecera);
    EXPECT_EQ(cabecera[0], MM_ANISOTROPIC);
    EXPECT_EQ(CSize(cabecera[1], cabecera[2]), caso.wmf);
    // The size stands both in the header and in the metafile's own records. The two must agree, or
    // programs that read one or the other would show different proportions.
    EXPECT_EQ(ExtensionWMF(pict.data() + 12, pict.size() - 12), caso.wmf);
    const std::vector<BYTE> emf = Formato(CF_ENHMETAFILE);
    EXPECT_EQ(ExtensionEMF(emf), caso.emf);
    // The description names the application and the picture.
    const char16_t descripcion[] = u"Ostrela\0Ostrela\0";
    const auto* bytes = reinterpret_cast<const BYTE*>(descripcion);
    // The array's own closing zero is part of the search. That makes 17 characters, or 34 bytes:
    // two names of 7, a zero after each, and the final zero that ends the description.
    EXPECT_NE(std::search(emf.begin(), emf.end(), bytes, bytes + sizeof descripcion), emf.end());
    EXPECT_FALSE(Formato(FormatoPrivado()).empty());
  }
}

// The pictures are drawn when first asked for: they show the selection as it was copied, in
// selection order across layers, whatever the drawing did meanwhile.
TEST_F(PortapapelesTest, ThePicturesShowTheSelectionAsCopiedWhenAskedForLater) {
  // Something done to the drawing between the copy and the first reading of the pictures. It
  // receives the id of the first copied line.
  struct Caso {
    const char* nombre;
    std::function<void(DWORD)> despues;
  };
  const Caso casos[] = {
      {"moved",
       [this](DWORD id) {
         const double delta[3] = {7, -3, 0};
         motor->BuscaEntidad(id)->Mover(delta);
       }},
      {"deleted", [this](DWORD) { motor->BorraSeleccion(); }},
      {"new drawing", [this](DWORD) { DibujoNuevo(); }},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const tagLOGDRAWPROP rojo{1, 0, 1, 0}, azul{5, 0, 5, 0};
    CCapa* a = motor->NuevaCapa("A", 0, &rojo);
    CCapa* b = motor->NuevaCapa("B", 0, &azul);
    std::vector<DWORD> ids;
    // The lines go to layers A, B, A. Drawing layer by layer would give the first, third and
    // second line, so the byte comparison below fails unless selection order is followed. The two
    // colours and the different left edges 0, 1 and 2 make each line recognisable.
    for (CCapa* destino : {a, b, a}) {
      auto* linea = new CLinea(CLinea::Rectangulo{double(ids.size()), 4, 10, 0}, nullptr);
      motor->AnadeEntidad(linea, destino);
      ids.push_back(linea->m_id);
    }
    Selecciona({ids[0], ids[1], ids[2]});
    // The pictures of the live selection, drawn at once.
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The two picture calls are made with the clipboard already opened and emptied by the test,
    // unlike Copiar, which opens it itself.
    EmptyClipboard();
    ASSERT_EQ(motor->CopiarImagenWMF(), 1);
    ASSERT_EQ(motor->CopiarImagenEMF(), 1);
    CloseClipboard();
    const std::vector<BYTE> wmf = Formato(CF_METAFILEPICT), emf = Formato(CF_ENHMETAFILE);
    // Without this check two empty results would compare equal and the test would pass with no
    // picture at all.
    ASSERT_FALSE(emf.empty());

    ASSERT_EQ(motor->Copiar(), 1);
    caso.despues(ids[0]);
    // Comparing whole byte arrays is strict on purpose: order, colours, coordinates and size must
    // all match the pictures drawn from the live selection.
    EXPECT_EQ(Formato(CF_METAFILEPICT), wmf);
    EXPECT_EQ(Formato(CF_ENHMETAFILE), emf);
    // Layers A and B are removed here, so the next case can create them again under the same
    // names.
    DibujoNuevo();
  }
}

TEST_F(PortapapelesTest, CopyLeavesTheDrawingsEntitiesInTheirOwnLayerOnly) {
  const DWORD a = Linea(0, 0, 1, 1), b = Linea(2, 2, 3, 3);
  Selecciona({a, b});
  ASSERT_EQ(motor->Copiar(), 1);
  // The block holds copies of the layers, and filling those copies must not move the real
  // entities: the layer still counts two and each entity still points to it.
  EXPECT_EQ(capa->m_entidades.GetCount(), 2);
  EXPECT_EQ(motor->BuscaEntidad(a)->m_capa, capa);
  EXPECT_EQ(view->Cuenta(cad::kMsgCopyStarts), 1);
}

TEST_F(PortapapelesTest, NothingSelectedLeavesTheClipboardAsItWas) {
  // Six bytes are the five letters and the closing zero. Copy and cut have to notice the empty
  // selection before they empty the clipboard, otherwise the six bytes would be gone at the end.
  PonFormato(CF_TEXT, "antes", 6);
  EXPECT_EQ(motor->Copiar(), 0);
  EXPECT_EQ(motor->Cortar(), 0);
  EXPECT_EQ(Formato(CF_TEXT).size(), 6u);
}

TEST_F(PortapapelesTest, CutDeletesOnlyWhatReachedTheClipboard) {
  const DWORD id = Linea(0, 0, 4, 2);
  Selecciona({id});
  ASSERT_EQ(motor->Cortar(), 1);
  EXPECT_EQ(motor->BuscaEntidad(id), nullptr);
  EXPECT_EQ(view->De(cad::kMsgOperationDone).back().wParam, cad::kOpCut);

  // A clipboard another window holds open takes nothing: the selection stays.
  const DWORD otra = Linea(0, 0, 4, 2);
  Selecciona({otra});
  // The test holds the clipboard open itself, so the engine's attempt to open it fails. Cut must
  // then report a cancelled operation and delete nothing, since the entity would exist nowhere
  // else.
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_EQ(motor->Cortar(), 0);
  CloseClipboard();
  EXPECT_NE(motor->BuscaEntidad(otra), nullptr);
  EXPECT_EQ(view->De(cad::kMsgOperationCancelled).back().wParam, cad::kOpCut);
}

TEST_F(PortapapelesTest, PastedEntitiesGetNewIdsBecomeTheSelectionAndTheMoveToolStarts) {
  const DWORD a = Linea(0, 0, 4, 2), b = Linea(1, 1, 2, 5);
  Selecciona({a, b});
  motor->Copiar();
  // Copying sends messages too, so they are cleared to let the counts below describe the paste
  // alone.
  view->Limpia();
  ASSERT_EQ(motor->Pegar(), 1);
  const std::vector<DWORD> pegadas = Seleccion();
  ASSERT_EQ(pegadas.size(), 2u);
  // The originals are still in the drawing, so the pasted entities cannot keep their stored ids
  // and receive numbers above the highest one in use. Their layer is found by its name, \"0\",
  // which brings that layer to four entities.
  EXPECT_GT(pegadas[0], b);
  EXPECT_EQ(motor->BuscaEntidad(pegadas[0])->m_capa, capa);
  EXPECT_EQ(capa->m_entidades.GetCount(), 4);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrMover);
  EXPECT_EQ(view->Cuenta(cad::kMsgPasteStarts), 1);
  EXPECT_EQ(view->De(cad::kMsgOperationDone).front().wParam, cad::kOpPaste);
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityDuplicated), 2);
}

// The host reaches cut, copy and paste by its exports and by the command table's rows.
TEST_F(PortapapelesTest, TheClipboardExportsAndCommandsAreTheEnginesCutCopyAndPaste) {
  // One way for the host to reach the three operations. Both ways run through the same steps below
  // and must have the same effect.
  struct Via {
    const char* nombre;
    void (*cortar)();
    void (*copiar)();
    void (*pegar)();
  };
  const Via vias[] = {
      {"exports", sgCortar, sgCopiar, sgPegar},
      {"commands", [] { sgExecuteCommand(57635); }, [] { sgExecuteCommand(57634); }, [] { sgExecuteCommand(57637); }},
  };
  for (const Via& via : vias) {
    // The layer is not emptied between the two rounds, so the counts are relative. Each round adds
    // a line and pastes a copy, giving two more, then cuts the line, leaving one more.
    const int antes = int(capa->m_entidades.GetCount());
    const DWORD a = Linea(0, 0, 4, 2);
    Selecciona({a});
    EXPECT_EQ(sgCanExecuteCommand(57634), 1) << via.nombre;
    via.copiar();
    // Paste is available with a pointer tool and leaves the move tool current, so the selection
    // tool is set explicitly before the paste and again after it.
    motor->SeleccionaHerramienta(kHerrSeleccion, 0, 1);
    EXPECT_EQ(sgCanExecuteCommand(57637), 1) << via.nombre;
    via.pegar();
    EXPECT_EQ(int(capa->m_entidades.GetCount()), antes + 2) << via.nombre;
    motor->SeleccionaHerramienta(kHerrSeleccion, 0, 1);
    // The paste made its copy the selection. The first line is selected again so that the cut
    // removes that one, whose id is checked.
    Selecciona({a});
    via.cortar();
    EXPECT_EQ(motor->BuscaEntidad(a), nullptr) << via.nombre;
    EXPECT_EQ(int(capa->m_entidades.GetCount()), antes + 1) << via.nombre;
  }
  sgAnularSeleccion();
  EXPECT_EQ(sgCanExecuteCommand(57635), 0);
  // The clipboard still holds the line that was cut, so it is the current tool, not missing
  // content, that refuses the paste.
  motor->SeleccionaHerramienta(kHerrLinea, 0, 1);
  EXPECT_EQ(sgCanExecuteCommand(57637), 0) << "only the pointer tools paste";
}

TEST_F(PortapapelesTest, PasteWhileADrawingToolIsCurrentDoesNothing) {
  Selecciona({Linea(0, 0, 4, 2)});
  motor->Copiar();
  motor->SeleccionaHerramienta(kHerrLinea, 0, 1);
  EXPECT_EQ(motor->Pegar(), 0);
  EXPECT_EQ(capa->m_entidades.GetCount(), 1);
}

TEST_F(PortapapelesTest, ALayerMissingInTheTargetIsCreatedWithoutTheBitsAPasteDrops) {
  // 0x814 is 0x800 + 0x10 + 0x4. The paste drops the first two bits, so the layer created in the
  // target has flags 0x4.
  CCapa* origen = motor->NuevaCapa("Origen", 0x814);
  CCapa* actual = motor->NuevaCapa("Actual", kCFlagActual);
  auto* linea = new CLinea(CLinea::Rectangulo{0, 1, 1, 0}, nullptr);
  motor->AnadeEntidad(linea, origen);
  auto* otra = new CLinea(CLinea::Rectangulo{0, 1, 1, 0}, nullptr);
  motor->AnadeEntidad(otra, actual);
  Selecciona({linea->m_id, otra->m_id});
  motor->Copiar();
  DibujoNuevo();
  ASSERT_EQ(motor->Pegar(), 1);
  const CCapa* nueva = motor->BuscarCapaPorNombre("Origen");
  ASSERT_NE(nueva, nullptr);
  EXPECT_EQ(nueva->m_flags, 0x4u);
  EXPECT_EQ(nueva->m_entidades.GetCount(), 1);
  // The copied current layer does not become current here.
  EXPECT_EQ(motor->BuscarCapaPorNombre("Actual")->m_flags & kCFlagActual, 0u);
  // The target keeps its own current layer, so new entities go on being drawn where the user was
  // working.
  EXPECT_EQ(motor->m_capaActual, capa);
}

TEST_F(PortapapelesTest, ATransientLayersEntitiesDoNotTravel) {
  CCapa* transitoria = motor->NuevaCapa("T", kCFlagEntidadesTransitorias);
  auto* linea = new CLinea(CLinea::Rectangulo{0, 1, 1, 0}, nullptr);
  motor->AnadeEntidad(linea, transitoria);
  Selecciona({linea->m_id});
  motor->Copiar();
  DibujoNuevo();
  motor->Pegar();
  const CCapa* llegada = motor->BuscarCapaPorNombre("T");
  // The layer itself arrives, but empty. With no entity to select or move, the paste ends as a
  // cancelled operation.
  ASSERT_NE(llegada, nullptr);
  EXPECT_EQ(llegada->m_entidades.GetCount(), 0);
  EXPECT_EQ(view->De(cad::kMsgOperationCancelled).back().wParam, cad::kOpPaste);
}

TEST_F(PortapapelesTest, ABlockWhoseSymbolNameExistsInTheTargetShowsTheTargetsSymbol) {
  CopiaBloqueYEmpiezaOtroDibujo("S");
  // The target's symbol has the same name but other contents, so the checks can tell which of the
  // two the pasted block shows.
  CSimbolo* destino = AnadeAnidadoPorNombre(*motor, "S", "nada");
  const std::size_t entidadesDestino = destino->m_entidades.size();
  ASSERT_EQ(motor->Pegar(), 1);
  // The symbol that came with the block is discarded instead of being added under the same name,
  // and the target's own definition keeps its contents. Blocks already in the target therefore
  // look the same after a paste.
  ASSERT_EQ(motor->m_simbolos.size(), 1u);
  auto* pegado = dynamic_cast<CBloque*>(motor->BuscaEntidad(sgDamePrimeraEntSel()));
  ASSERT_NE(pegado, nullptr);
  EXPECT_EQ(pegado->m_simbolo, destino);
  EXPECT_EQ(destino->m_entidades.size(), entidadesDestino);
}

TEST_F(PortapapelesTest, ASymbolTheTargetLacksJoinsItsLibrary) {
  CopiaBloqueYEmpiezaOtroDibujo("Nuevo");
  ASSERT_EQ(motor->Pegar(), 1);
  CSimbolo* llegado = motor->BuscarSimbolo("Nuevo");
  ASSERT_NE(llegado, nullptr);
  // The pasted block must point to the symbol that now stands in the library, not to a separate
  // copy left over from reading.
  EXPECT_EQ(dynamic_cast<CBloque*>(motor->BuscaEntidad(sgDamePrimeraEntSel()))->m_simbolo, llegado);
}

TEST_F(PortapapelesTest, ADamagedBlockChangesNothingAndCancels) {
  Selecciona({Linea(0, 0, 4, 2)});
  AnadeRectangulo(*motor, "S");
  motor->Copiar();
  std::vector<BYTE> bloque = Formato(FormatoPrivado());
  ASSERT_GT(bloque.size(), 20u);
  DibujoNuevo();
  // The block is cut in the middle, one byte before the end, and after 3 bytes. The second cut is
  // the strict one: nearly everything has been read by then, and still no entity or symbol may
  // stay in the drawing.
  for (std::size_t corte : {bloque.size() / 2, bloque.size() - 1, std::size_t(3)}) {
    SCOPED_TRACE(corte);
    PonFormato(FormatoPrivado(), bloque.data(), corte);
    view->Limpia();
    // The result is 1 although nothing was pasted: the content was taken up and the failure is
    // told by the cancel message, not by the return value.
    EXPECT_EQ(motor->Pegar(), 1);
    EXPECT_EQ(capa->m_entidades.GetCount(), 0);
    EXPECT_TRUE(motor->m_simbolos.empty());
    EXPECT_EQ(view->De(cad::kMsgOperationCancelled).back().wParam, cad::kOpPaste);
  }
}

// An entity record's base part (draw properties, flags, id, extents, hyperlink), then a polyline's
// points as a vertex array.
void LineaAMano(BytesPrueba& b, DWORD id, double x) {
  // The extents are written as low x, high x, high y, low y. For x = 2 that is 2, 3, 1, 0.
  b.W(3).W(0).W(256).W(1).D(0).D(id).F(x).F(x + 1).F(1).F(0).Cadena("");
  // The point count comes first, then three coordinates per point: (x, 0, 0) and (x + 1, 1, 0).
  b.I(2).F(x).F(0).F(0).F(x + 1).F(1).F(0);
}

// A block as another program puts it on the clipboard: the symbols, then the layers holding the
// entities, one class and object index for the whole block.
TEST_F(PortapapelesTest, ABlockWrittenByHandPastes) {
  BytesPrueba b;
  // Each class and each object takes the next number as it is written, and a class met again is
  // named by its number alone. The trailing comments keep that count. Adding or removing an object
  // shifts the numbers after it, and the ClaseConocida calls below must be changed to match.
  b.W(1).ClaseNueva("CSimbolo");  // class 1, symbol 2
  b.W(3).W(0).D(9).F(0).F(0).F(0).Cadena("S").Cadena("datos").F(0).F(1).F(1).F(0);
  b.W(1).ClaseNueva("CLinea", 1);  // class 3, line 4
  LineaAMano(b, 1, 0);
  b.W(1).ClaseNueva("CPunto").F(0).F(0).F(0);  // class 5, point 6
  b.W(2).ClaseNueva("CCapa");                    // class 7, layer 8
  b.D(5).D(0x815).Cadena("Tubos").W(4).W(0).W(4).W(1);
  b.W(2).ClaseConocida(3);  // line 9
  LineaAMano(b, 70, 2);
  b.ClaseNueva("CBloque");  // class 10, block 11
  b.W(256).W(256).W(256).W(256).D(0).D(71).F(0).F(1).F(1).F(0).Cadena("");
  // The block record ends with the symbol's name, not with an object number, which is how the
  // paste can link it to whatever symbol of that name the library holds.
  b.F(5).F(5).F(0).F(1).F(1).F(1).F(0).Cadena("S");
  b.ClaseConocida(7);  // layer 12
  // A layer of this name exists in the target, so its line joins that layer and the id, flags and
  // properties written here are not checked. \"Tubos\" does not exist and is created.
  b.D(1).D(0).Cadena("0").W(7).W(0).W(7).W(0);
  b.W(1).ClaseConocida(3);
  LineaAMano(b, 72, 4);
  PonFormato(FormatoPrivado(), b.b.data(), b.b.size());

  ASSERT_EQ(motor->Pegar(), 1);
  const CSimbolo* simbolo = motor->BuscarSimbolo("S");
  ASSERT_NE(simbolo, nullptr);
  EXPECT_EQ(simbolo->m_datosAdjuntos, "datos");
  EXPECT_EQ(simbolo->m_entidades.size(), 1u);
  EXPECT_EQ(simbolo->m_puntos.size(), 1u);
  const CCapa* tubos = motor->BuscarCapaPorNombre("Tubos");
  ASSERT_NE(tubos, nullptr);
  EXPECT_EQ(tubos->m_flags, 0x4u);  // the current mark and the bits 0x10 to 0x1000 stay behind
  EXPECT_EQ(tubos->m_props, (tagLOGDRAWPROP{4, 0, 4, 1}));
  ASSERT_EQ(tubos->m_entidades.GetCount(), 2);
  auto* bloque = dynamic_cast<CBloque*>(tubos->m_entidades.GetTail());
  ASSERT_NE(bloque, nullptr);
  EXPECT_EQ(bloque->m_simbolo, simbolo);
  EXPECT_EQ(capa->m_entidades.GetCount(), 1);
  // Two entities came to \"Tubos\" and one to \"0\". The line inside the symbol belongs to the
  // symbol and is not selected.
  EXPECT_EQ(Seleccion().size(), 3u);
}

// The written block starts as the format lays it out: no symbols, one layer copy without the
// current mark, then the entity with its class name.
TEST_F(PortapapelesTest, TheWrittenBlockHoldsTheSymbolsThenTheLayerCopies) {
  capa->m_id = 6;
  // The extra bit 0x8 shows that just the current mark is taken off: the copy is written with 0x8
  // while the real layer holds both.
  capa->m_flags = kCFlagActual | 0x8;
  capa->m_props = {5, 0, 6, 1};
  Selecciona({Linea(0, 0, 4, 2)});
  ASSERT_EQ(motor->Copiar(), 1);
  BytesPrueba esperado;
  esperado.W(0).W(1).ClaseNueva("CCapa").D(6).D(0x8).Cadena("0").W(5).W(0).W(6).W(1);
  esperado.W(1).ClaseNueva("CLinea", 1);
  const std::vector<BYTE> bloque = Formato(FormatoPrivado());
  // The expected bytes are only the beginning of the block, as the entity's data follows. This
  // size check also keeps the comparison from reading past the block's end.
  ASSERT_GT(bloque.size(), esperado.b.size());
  EXPECT_TRUE(std::equal(esperado.b.begin(), esperado.b.end(), bloque.begin()));
}

TEST_F(PortapapelesTest, TextsPasteOnAColumnGridAndLinesOneAndAHalfHeightsApart) {
  CHerr* herr = motor->BuscaHerramienta(kHerrTexto);
  PlantillaTexto* modelo = herr->DamePlantillaTexto();
  // The template of the text tool supplies the height of pasted texts. Setting it to 1 makes the
  // grid below easy to work out.
  modelo->altura = 1;
  // Tabs part columns and line ends part rows. The empty second row creates no text but still
  // takes its place, so three texts are expected and C stands two rows under A.
  const char texto[] = "A\tB\n\nC";
  PonFormato(CF_TEXT, texto, sizeof texto);
  ASSERT_EQ(motor->Pegar(), 1);
  ASSERT_EQ(preguntas.size(), 1u);
  EXPECT_EQ(preguntas[0].title, "Pegar");
  EXPECT_EQ(preguntas[0].mainInstruction, "Pegar texto como:");
  ASSERT_EQ(capa->m_entidades.GetCount(), 3);
  auto texto0 = [&](int i) { return static_cast<CTexto*>(capa->m_entidades.GetAt(capa->m_entidades.FindIndex(i))); };
  CTexto *a = texto0(0), *b = texto0(1), *c = texto0(2);
  EXPECT_EQ(a->m_texto, "A");
  EXPECT_EQ(c->m_texto, "C");
  // Relative places survive the move that centres the group on the visible window.
  const double h = 1, columna = 4 * h;
  const double anchoA = a->DameExtension()[2] - a->DameExtension()[0];
  // Columns are 4 heights wide, and B starts at the first column edge at or beyond the end of A.
  // An A up to 4 units wide puts B 4 to the right, and one 5 units wide would put it 8 to the
  // right.
  EXPECT_NEAR(b->m_insercion.x - a->m_insercion.x, std::ceil(anchoA / columna) * columna, 1e-9);
  EXPECT_NEAR(b->m_insercion.y, a->m_insercion.y, 1e-9);
  EXPECT_NEAR(c->m_insercion.x, a->m_insercion.x, 1e-9);
  // Two rows at one and a half heights each make 3 units.
  EXPECT_NEAR(a->m_insercion.y - c->m_insercion.y, 3 * h, 1e-9);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrMover);
}

TEST_F(PortapapelesTest, ALongTextAsOneMultilineTextWrapsTo80OfItsBytes) {
  respuesta = 7;
  // 199 letters and the closing zero make 200 bytes, the length the wrap is reckoned from.
  std::string texto(199, 'x');
  PonFormato(CF_TEXT, texto.c_str(), texto.size() + 1);
  ASSERT_EQ(motor->Pegar(), 1);
  ASSERT_EQ(capa->m_entidades.GetCount(), 1);
  auto* pegado = dynamic_cast<CMTexto*>(capa->m_entidades.GetHead());
  ASSERT_NE(pegado, nullptr);
  // A second text with the same letters, height and font gives the unwrapped width to compare
  // with. The pasted width is 80 / 200 of it, or 0.4.
  CMTexto natural({0, 0, 0, 1}, 0, 0, 0, CString(texto.c_str()), pegado->m_altura, 0, pegado->m_fuente.lfFaceName, 0);
  const double anchoNatural = natural.DameExtension()[2] - natural.DameExtension()[0];
  EXPECT_NEAR(pegado->DameAncho(), anchoNatural * 80 / 200, 1e-9);
}

TEST_F(PortapapelesTest, ATextThatMakesNothingOrACancelledQuestionCancelsThePaste) {
  // Only tabs and line ends, so each cell is empty and no text is created. That ends in the same
  // cancel message as a question the user turns down.
  const char vacio[] = "\t\r\n\t";
  PonFormato(CF_TEXT, vacio, sizeof vacio);
  EXPECT_EQ(motor->Pegar(), 1);
  EXPECT_EQ(capa->m_entidades.GetCount(), 0);
  EXPECT_EQ(view->De(cad::kMsgOperationCancelled).back().wParam, cad::kOpPaste);
  respuesta = IDCANCEL;
  PonFormato(CF_TEXT, "x", 2);
  view->Limpia();
  EXPECT_EQ(motor->Pegar(), 1);
  EXPECT_EQ(capa->m_entidades.GetCount(), 0);
  EXPECT_EQ(view->Cuenta(cad::kMsgOperationCancelled), 1);
}

TEST_F(PortapapelesTest, TextPasteStopsAtOneMegabyteOrTenThousandTexts) {
  std::string texto;
  // 10010 lines of 2 bytes are about 20 KB, far below the size limit, so it is the number of texts
  // that stops this paste at 10000.
  for (int i = 0; i < 10010; ++i) texto += "t\n";
  PonFormato(CF_TEXT, texto.c_str(), texto.size() + 1);
  int mensajes = 0;
  kv::SetMessageBoxHook([&](const kv::MessageBoxRequest&) {
    ++mensajes;
    return IDOK;
  });
  ASSERT_EQ(motor->Pegar(), 1);
  // The hook refers to a local counter, so it is removed as soon as the paste is over.
  kv::SetMessageBoxHook({});
  EXPECT_EQ(capa->m_entidades.GetCount(), 10000);
  EXPECT_EQ(mensajes, 1);

  // A text beyond 1 MB pastes its first megabyte: 5,242 lines of 200 bytes and 176 bytes more.
  sgDeleteContents();
  capa = motor->NuevaCapa("0", kCFlagActual);
  std::string largo;
  while (largo.size() <= (1u << 20)) largo += std::string(199, 'x') + "\n";
  PonFormato(CF_TEXT, largo.c_str(), largo.size() + 1);
  kv::SetMessageBoxHook([&](const kv::MessageBoxRequest&) {
    ++mensajes;
    return IDOK;
  });
  ASSERT_EQ(motor->Pegar(), 1);
  kv::SetMessageBoxHook({});
  // 5243 lines are below the limit of ten thousand texts, so size alone stops this paste. 5242 ×
  // 200 + 176 = 1048576 bytes, and the last line is cut to 176 letters. One more message brings
  // the count to 2.
  ASSERT_EQ(capa->m_entidades.GetCount(), 5243);
  EXPECT_EQ(static_cast<CTexto*>(capa->m_entidades.GetTail())->m_texto.GetLength(), 176);
  EXPECT_EQ(mensajes, 2);
}

TEST_F(PortapapelesTest, ABitmapGoesToTheImageToolAndADamagedOneIsRefused) {
  // A 40-byte bitmap header with little-endian fields: width 2, height 2, one plane, 32 bits per
  // pixel. With 2 × 2 × 4 = 16 bytes of pixels the whole bitmap takes 56 bytes.
  const BYTE cabecera[40] = {40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0};
  std::vector<BYTE> dib(std::begin(cabecera), std::end(cabecera));
  dib.resize(dib.size() + 2 * 2 * 4, 0xFF);
  EXPECT_TRUE(cad::MapaBitsEmpaquetadoValido(dib.data(), dib.size()));
  PonFormato(CF_DIB, dib.data(), dib.size());
  ASSERT_EQ(motor->Pegar(), 1);
  EXPECT_EQ(motor->IdHerramientaActual(), kHerrImagen);
  // Nothing stays waiting in the engine once the image tool has started, so an old picture cannot
  // turn up in a later use of the tool.
  EXPECT_TRUE(motor->m_imagenPendiente.empty());

  // Rows the header announces but the bytes lack.
  EXPECT_FALSE(cad::MapaBitsEmpaquetadoValido(dib.data(), dib.size() - 1));
  // The first paste left the image tool current. Going back to the selection tool allows another
  // paste and gives the last check its meaning.
  motor->SeleccionaHerramienta(kHerrSeleccion, 0, 1);
  PonFormato(CF_DIB, dib.data(), dib.size() - 1);
  kv::SetMessageBoxHook([](const kv::MessageBoxRequest&) { return IDOK; });
  EXPECT_EQ(motor->Pegar(), 1);
  kv::SetMessageBoxHook({});
  EXPECT_NE(motor->IdHerramientaActual(), kHerrImagen);
}

}  // namespace
}  // namespace cadtest
