// The entity base: draw properties and their resolution, copying, layer moves, draw order and
// the base record of the drawing file at every version.
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Q4Hatch.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/EntidadPrueba.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Core/tests/ArchiveBytes.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace cadtest {
namespace {

TEST(Entidad, TypeBitsImagesAndKinds) {
  struct Row {
    int tipo;
    DWORD bit;
    int imagen;
  };
  // The bits do not follow the type numbers: 0x4 is left to the connector, so type 3 takes 0x8,
  // and type 9 takes 0x8000. The image is the bit's position plus 4, as 0x100 (position 8) gives
  // 12, and no bit gives 0.
  const Row rows[] = {{0, 0, 0},        {1, 0x1, 4},     {2, 0x2, 5},     {3, 0x8, 7},      {4, 0x10, 8},
                      {5, 0x20, 9},     {6, 0x40, 10},   {7, 0x80, 11},   {8, 0x100, 12},   {9, 0x8000, 19},
                      {10, 0x200, 13},  {11, 0x400, 14}, {12, 0x800, 15}, {13, 0x1000, 16}, {14, 0x2000, 17},
                      {15, 0x4000, 18}};
  for (const Row& row : rows) {
    EXPECT_EQ(BitDeTipo(row.tipo), row.bit) << row.tipo;
    EXPECT_EQ(ImagenDeBitTipo(row.bit), row.imagen) << row.tipo;
  }
  EXPECT_EQ(ImagenDeBitTipo(0x4), 6);  // the connector's bit
  CEntidad base;
  EXPECT_TRUE(base.EsDeClase(kClaseEntidad));
  EXPECT_FALSE(base.EsDeClase(kClaseLinea));
  EXPECT_EQ(base.DameTipo(), 0);
}

TEST(Entidad, OnlyKnownInsertedExtentsAwayFromTheClipSkipTheDrawing) {
  const double clip[4] = {0, 10, 10, 0}, escala[3] = {1, 1, 1};
  CEntidad sinExtension;  // no extents under an insertion
  CLinea linea(1, 1, 2, 2);
  struct Row {
    const CEntidad* entidad;
    const double* clip;
    cad::PuntoMundo insercion;
    bool fuera;
  };
  // The clip covers 0 to 10 on both axes. Inserted at (100, 100), the line spans 101 to 102 and is
  // skipped; without extents or without a clip nothing can be ruled out, so the answer is false.
  const Row rows[] = {{&sinExtension, clip, {100, 100, 0, 1}, false},
                      {&linea, clip, {100, 100, 0, 1}, true},
                      {&linea, clip, {0, 0, 0, 1}, false},
                      {&linea, nullptr, {100, 100, 0, 1}, false}};
  for (const Row& row : rows)
    EXPECT_EQ(row.entidad->FueraDeRecorteInsertada(row.clip, row.insercion, 0, escala), row.fuera)
        << row.insercion.x << (row.clip ? " clip" : " no clip");
}

TEST(Entidad, DrawPropertiesResolveToLayerOrBlock) {
  CEntidad entidad;
  EXPECT_EQ(entidad.m_props, (tagLOGDRAWPROP{256, 256, 256, 256}));
  tagLOGDRAWPROP out;
  entidad.DamePropiedadesDibujo(out);
  EXPECT_EQ(out, (tagLOGDRAWPROP{7, 0, 7, 0}));  // no layer

  CCapa capa("Cotas", 0, nullptr);
  capa.m_props = {3, 2, 4, 1};
  entidad.m_capa = &capa;
  entidad.m_props = {257, 256, 9, 257};
  entidad.DamePropiedadesDibujo(out);
  EXPECT_EQ(out, (tagLOGDRAWPROP{3, 2, 9, 1}));  // 257 follows the layer outside a block
  entidad.DamePropiedadesEnBloque(out, tagLOGDRAWPROP{5, 1, 6, 2});
  // Under an insertion 256 as well as 257 takes the value passed in: the line style gives 1, not
  // the layer's 2. The explicit 9 stays.
  EXPECT_EQ(out, (tagLOGDRAWPROP{5, 1, 9, 2}));
  EXPECT_EQ(entidad.DameEstiloLinea(), 2);
  entidad.m_capa = nullptr;
  // Without a layer the raw 256 comes back, not the 0 that DamePropiedadesDibujo falls back to.
  EXPECT_EQ(entidad.DameEstiloLinea(), 256);

  entidad.m_props = {256, 3, 256, 257};
  EXPECT_EQ(entidad.PropiedadesPorBloque(), 257);
  EXPECT_EQ(entidad.m_props, (tagLOGDRAWPROP{257, 3, 257, 257}));

  const short keep = -1, ten = 10, two = 2;
  // Both -1 and a null pointer leave a value alone: 3 and 257 survive.
  entidad.AsignaPropiedades(&ten, &keep, nullptr, &two);
  EXPECT_EQ(entidad.m_props, (tagLOGDRAWPROP{10, 3, 257, 2}));
  // In the comparison -1 matches whatever is there, so only 10 and 2 count.
  EXPECT_TRUE(entidad.TienePropiedades(&ten, &keep, &keep, &two));
  EXPECT_FALSE(entidad.TienePropiedades(&two, nullptr, nullptr, nullptr));
}

TEST(Entidad, CopyKeepsOrDropsIdentity) {
  CEntidadPrueba source(kTipoTexto, 1, 4, 3, 2);
  source.m_id = 42;
  source.m_flags = kEFlagConectada | kEFlagCerrada;
  source.m_hipervinculo = "http://example.org";
  source.AsignaDatoAuxiliar(9);
  CEntidadPrueba hijo;
  source.m_hijos.AddTail(&hijo);

  // Duplicar makes a new entity: the id and the connected flag go, while the closed flag, the link
  // text and the auxiliary value come along. The caller owns the result.
  std::unique_ptr<CEntidad> copia(source.Duplicar());
  EXPECT_EQ(copia->GetRuntimeClass(), source.GetRuntimeClass());
  EXPECT_EQ(copia->m_id, 0u);
  EXPECT_EQ(copia->m_flags, kEFlagCerrada);
  EXPECT_EQ(copia->m_hipervinculo, "http://example.org");
  EXPECT_EQ(copia->DameDatoAuxiliar(), 9);
  EXPECT_EQ(copia->DameTipo(), kTipoTexto);

  // Clonar keeps identity, id and both flags, but not the children, which stay with the source.
  std::unique_ptr<CEntidad> clon(source.Clonar());
  EXPECT_EQ(clon->m_id, 42u);
  EXPECT_EQ(clon->m_flags, kEFlagConectada | kEFlagCerrada);
  EXPECT_TRUE(clon->m_hijos.IsEmpty());
  EXPECT_TRUE(clon->EsIgual(source));
  clon->m_props.colorLinea = 1;
  EXPECT_FALSE(clon->EsIgual(source));
  // hijo is declared after source and so destroyed first; the list is emptied before it can hold a
  // dangling pointer.
  source.m_hijos.RemoveAll();
}

// Undo keeps whole copies: a connected entity must stay connected in them, whatever its kind.
TEST(Entidad, WholeCopiesOfEveryKindKeepTheConnectionFlag) {
  const std::vector<std::function<std::unique_ptr<CEntidad>()>> tipos = {
      [] { return std::make_unique<CCurva>(); }, [] { return std::make_unique<CBloque>(); },
      [] { return std::make_unique<CQ4Hatch>(); }, [] { return std::make_unique<CTexto>(); },
      [] { return std::make_unique<CLinea>(); }};
  for (const auto& crea : tipos) {
    const std::unique_ptr<CEntidad> fuente = crea(), copia = crea();
    fuente->m_flags = kEFlagConectada | kEFlagCerrada;
    ASSERT_EQ(copia->CopiarTodo(*fuente), 1);
    EXPECT_EQ(copia->m_flags, kEFlagConectada | kEFlagCerrada) << fuente->GetRuntimeClass()->m_lpszClassName;
  }
}

TEST(Entidad, DrawOrderMovesAndTests) {
  CCapa capa("0", 0x39);
  CEntidadPrueba* e[3];
  for (auto*& entidad : e) {
    entidad = new CEntidadPrueba;
    capa.Anadir(nullptr, entidad);
  }
  auto orden = [&] {
    std::vector<CEntidad*> out;
    POSITION pos = capa.m_entidades.GetHeadPosition();
    while (pos) out.push_back(capa.m_entidades.GetNext(pos));
    return out;
  };
  // The entities were added in order, so e[0] is at the head and e[2] at the tail; a move past
  // either end answers 0 and changes nothing.
  EXPECT_EQ(e[0]->MoverArriba(), 0);
  EXPECT_EQ(e[2]->MoverAbajo(), 0);
  EXPECT_FALSE(e[0]->PuedeMoverAlInicio());
  EXPECT_EQ(e[0]->PuedeMoverArriba(), e[0]->PuedeMoverAlInicio());
  EXPECT_TRUE(e[0]->PuedeMoverAlFinal());
  EXPECT_EQ(e[2]->MoverArriba(), 1);
  EXPECT_EQ(orden(), (std::vector<CEntidad*>{e[0], e[2], e[1]}));
  EXPECT_EQ(e[0]->MoverAlFinal(), 1);
  EXPECT_EQ(orden(), (std::vector<CEntidad*>{e[2], e[1], e[0]}));
  EXPECT_EQ(e[0]->MoverAlInicio(), 1);
  EXPECT_EQ(orden(), (std::vector<CEntidad*>{e[0], e[2], e[1]}));
  CEntidadPrueba suelta;
  EXPECT_EQ(suelta.MoverAlInicio(), 0);
}

using EntidadMotorTest = EngineTest;

TEST_F(EntidadMotorTest, LayerChangeHonoursFixedLayersAndMarksCalculation) {
  sgDeleteContents();
  sgOnNewDocument();
  CCapa* calculo = motor->NuevaCapa("Cálculo", kCFlagCalculo);
  CCapa* fija = motor->NuevaCapa("Fija", kCFlagEntidadesFijas);
  auto* entidad = new CEntidadPrueba(kTipoSimbolo, 0, 1, 1, 0);
  entidad->m_conectable = true;
  motor->AnadeEntidad(entidad, calculo);
  EXPECT_TRUE(motor->EstadoGFlag(cad::kGFlagCalculationChanged));
  // Adding a connectable entity to the calculation layer raised the flag; it is cleared so the
  // checks below see only what CambiarCapa does.
  motor->ModificaGFlag(cad::kGFlagCalculationChanged, 0);

  // The last argument 1 respects the fixed-entities flag of the target and refuses the move, with
  // no trace in layer or flag; 0 moves it regardless.
  EXPECT_EQ(entidad->CambiarCapa(*motor, fija, 1), 0);
  EXPECT_EQ(entidad->m_capa, calculo);
  EXPECT_FALSE(motor->EstadoGFlag(cad::kGFlagCalculationChanged));
  EXPECT_EQ(entidad->CambiarCapa(*motor, fija, 0), 1);
  EXPECT_EQ(entidad->m_capa, fija);
  EXPECT_TRUE(calculo->m_entidades.IsEmpty());
  EXPECT_TRUE(motor->EstadoGFlag(cad::kGFlagCalculationChanged));
}

TEST_F(EntidadMotorTest, ChangeNotificationNeedsAnIdAndTheBoundEngine) {
  CEntidadPrueba suelta(kTipoLinea, 0, 1, 1, 0);
  // The engine is set by hand and the entity is not added, so its id stays 0 and no message goes
  // out.
  suelta.m_motor = motor;
  suelta.NotificarCambio();
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityChanged), 0);

  CDatosGraficos contenedor;  // a drawing container never notifies
  CCapa* capa = contenedor.NuevaCapa("0", 0x39);
  auto* enContenedor = new CEntidadPrueba(kTipoLinea, 0, 1, 1, 0);
  contenedor.AnadeEntidad(enContenedor, capa);
  const double delta[2] = {1, 0};
  enContenedor->Mover(delta);
  EXPECT_EQ(view->Cuenta(cad::kMsgEntityChanged), 0);
  // CEntidadPrueba has no move of its own: the base shifts m_extension from 0..1 to 1..2 in x,
  // while m_caja keeps the old box.
  EXPECT_DOUBLE_EQ(enContenedor->m_extension[0], 1);
  EXPECT_DOUBLE_EQ(enContenedor->m_extension[2], 2);
}

// The base record, stored and read back through an archive at a given file version.
std::vector<BYTE> Guarda(CEntidad& entidad) {
  return kv::test::StoreBytes([&](CArchive& ar) { entidad.Serialize(ar); });
}

// Answers how many bytes follow the record.
ULONGLONG Lee(const std::vector<BYTE>& bytes, CEntidad& entidad, DWORD version) {
  CMemFile file;
  file.Write(bytes.data(), UINT(bytes.size()));
  file.SeekToBegin();
  // The version is in force only while scope lives, so it is set before Serialize runs.
  cad::VersionArchivoScope scope(version);
  CArchive ar(&file, CArchive::load);
  entidad.Serialize(ar);
  return ar.BytesLeft();
}

TEST(EntidadRecord, RoundTripsByteForByte) {
  CEntidadPrueba entidad(kTipoLinea, -1.5, 4.25, 3.5, 0.75);
  entidad.m_id = 0x01020304;
  entidad.m_flags = 0x80002001;
  entidad.m_props = {12, 3, 257, 6};
  entidad.m_hipervinculo = "Válvula.pdf";
  const std::vector<BYTE> bytes = Guarda(entidad);
  // Four shorts of properties (8), flags (4), id (4), four doubles of extents (32), one length
  // byte and 11 letters, the accented one in a single byte.
  ASSERT_EQ(bytes.size(), 8u + 4 + 4 + 32 + 1 + 11);
  EXPECT_EQ(bytes[0], 12);
  EXPECT_EQ(bytes[8], 0x01);  // flags, little-endian
  EXPECT_EQ(bytes[12], 0x04);
  double second;
  // Offset 24 is 8 + 4 + 4 plus one double. The file order differs from memory, where ymax comes
  // second: 4.25 here would mean the order was lost.
  std::memcpy(&second, &bytes[24], 8);
  EXPECT_EQ(second, 3.5);  // xmin, xmax, ymax, ymin

  CEntidadPrueba leida;
  Lee(bytes, leida, cad::kVersionDibujo);
  EXPECT_EQ(leida.m_props, entidad.m_props);
  EXPECT_EQ(leida.m_id, entidad.m_id);
  EXPECT_EQ(leida.m_flags, entidad.m_flags);
  EXPECT_EQ(leida.m_hipervinculo, entidad.m_hipervinculo);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(leida.m_extension[i], entidad.m_extension[i]);
  EXPECT_EQ(Guarda(leida), bytes);
}

TEST(EntidadRecord, RepairsOutOfRangeProperties) {
  struct Case {
    tagLOGDRAWPROP stored;
    tagLOGDRAWPROP loaded;
  };
  // Colours 1 to 257 pass and others become 7; line styles 0 to 4 and fill styles 0 to 7 pass, as
  // do 256 and 257, and others become 0. So {0, 5, 300, 8} loads as {7, 0, 7, 0}.
  const Case cases[] = {
      {{0, 5, 300, 8}, {7, 0, 7, 0}},
      {{-3, 256, 258, 257}, {7, 256, 7, 257}},
      {{257, 4, 1, 7}, {257, 4, 1, 7}},
      {{300, -1, 256, -2}, {7, 0, 256, 0}},
      {{1, 0, 258, 0}, {1, 0, 7, 0}},
      {{-32768, 255, 32767, 258}, {7, 0, 7, 0}},
      {{256, 257, 255, 256}, {256, 257, 255, 256}},
  };
  for (const Case& c : cases) {
    CEntidadPrueba entidad;
    entidad.m_props = c.stored;
    CEntidadPrueba leida;
    Lee(Guarda(entidad), leida, cad::kVersionDibujo);
    EXPECT_EQ(leida.m_props, c.loaded);
  }
}

TEST(EntidadRecord, OldVersionsReadShortPropertiesAndNoHyperlink) {
  // Version 0x02030000: four bytes (pen colour, fill colour, pen style, fill style), no hyperlink.
  std::vector<BYTE> bytes = {7, 15, 16, 17};
  const DWORD flags = 1, id = 5;
  const double ext[4] = {0, 2, 1, 3};
  auto append = [&](const void* data, std::size_t size) {
    const BYTE* p = static_cast<const BYTE*>(data);
    bytes.insert(bytes.end(), p, p + size);
  };
  append(&flags, 4);
  append(&id, 4);
  append(ext, 32);
  bytes.push_back(0xAB);  // the class's own data follows at once
  CEntidadPrueba leida;
  // Filled beforehand to show that loading a record without a link clears it.
  leida.m_hipervinculo = "antiguo";
  Lee(bytes, leida, 0x02030000);
  // The old order puts both colours first: 7 becomes 174, the pen style 16 becomes 256, the fill
  // colour 15 becomes 255 and the fill style 17 becomes 257.
  EXPECT_EQ(leida.m_props, (tagLOGDRAWPROP{174, 256, 255, 257}));
  EXPECT_EQ(leida.m_id, 5u);
  EXPECT_TRUE(leida.m_hipervinculo.IsEmpty());

  // The old colour table.
  const std::pair<BYTE, short> colours[] = {{0, 7},    {7, 174},  {10, 16},  {11, 54}, {12, 134}, {13, 84},
                                            {14, 204}, {15, 255}, {16, 256}, {17, 257}, {3, 3},   {200, 200}};
  // Values outside the table's special cases, such as 3 and 200, pass unchanged.
  for (auto [old, index] : colours) EXPECT_EQ(cad::ColorAntiguo(old), index) << int(old);
}

TEST(EntidadRecord, VersionBoundariesOfThePropertiesAndTheHyperlink) {
  // Eight-byte properties from 0x02030001 on; the hyperlink (here empty, one byte) from 0x03000900.
  CEntidadPrueba entidad;
  entidad.m_props = {3, 1, 4, 2};
  const std::vector<BYTE> conEnlace = Guarda(entidad);
  // An empty link is stored as its length byte alone, so cutting the last byte gives the record
  // without one.
  const std::vector<BYTE> sinEnlace(conEnlace.begin(), conEnlace.end() - 1);
  struct Case {
    DWORD version;
    bool enlace;
  };
  const Case cases[] = {{0x02030001, false}, {0x030008FF, false}, {0x03000900, true}};
  for (const Case& c : cases) {
    std::vector<BYTE> bytes = c.enlace ? conEnlace : sinEnlace;
    bytes.push_back(0xAB);  // the class's own data starts right after the base record
    CEntidadPrueba leida;
    // One byte left means the record ended exactly before 0xAB. Reading a link too early would
    // take 0xAB as its length.
    EXPECT_EQ(Lee(bytes, leida, c.version), 1u) << std::hex << c.version;
    EXPECT_EQ(leida.m_props, entidad.m_props) << std::hex << c.version;
  }
}

TEST(EntidadRecord, DamagedRecordRaisesTheArchiveError) {
  CEntidadPrueba entidad;
  entidad.m_hipervinculo = "http://example.org/a/long/enough/link";
  std::vector<BYTE> bytes = Guarda(entidad);
  // The cut falls inside the link's 37 letters, so its length byte promises ten more bytes than
  // remain and the read raises the exception.
  bytes.resize(bytes.size() - 10);
  CEntidadPrueba leida;
  EXPECT_THROW(Lee(bytes, leida, cad::kVersionDibujo), CArchiveException);
}

}  // namespace
}  // namespace cadtest
