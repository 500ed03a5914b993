// Plans written by an outside writer (ezdxf) of every version read into the drawing through the
// engine's entry points: entities by kind, layers with their colours and styles, coordinates in
// metres, the host's notices of operation 10301, one undo step, and refused files changing nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "OstrelaCAD/Engine/OpenDWG.h"
#include "OstrelaCAD/Entities/Bloque.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Texto.h"
#include "OstrelaCAD/tests/Q4ImgPrueba.h"
#include "OstrelaCAD/tests/SimboloPrueba.h"
#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/Explode.h"
#include "OstrelaCAD/tests/CuentaImportada.h"
#include "OstrelaCAD/tests/DibujoPrueba.h"
#include "OstrelaCAD/tests/EngineFixture.h"
#include "OstrelaCAD/tests/PlanoEzdxf.h"
#include "Platform/Drawing/DrawingTexts.h"
#include "Platform/Drawing/tests/DamagedPlans.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SelectExportFile.h"

namespace cadtest {
namespace {

constexpr double kPi = 3.141592653589793;
// Python script that writes the plan; KV_SOURCE_DIR makes its path independent of the working
// directory.
const std::string kScript = std::string(KV_SOURCE_DIR) + "/Platform/Drawing/tests/data/plan.py";

class ImportaDXFTest : public PlanoEzdxfTest {
 protected:

  // Sums over every layer, so a test can tell that nothing landed outside the layer it expects.
  int Entidades() const {
    int n = 0;
    for (const auto& c : motor->m_capas) n += int(c->m_entidades.GetCount());
    return n;
  }

  kv::ModuleScope modulo{cad::CadModule()};
};

TEST_F(ImportaDXFTest, PlansOfEveryVersionComeInWithTheirKindsLayersColoursAndMetres) {
  for (const char* version : {"R12", "R2000", "R2007", "R2018"}) {
    SCOPED_TRACE(version);
    // Each version starts from an empty drawing with a single layer. The layers are removed from
    // the back until one is left; leftovers from the previous version would upset the entity and
    // layer counts below.
    motor->BorrarEntidadesCapa(motor->m_capaActual);
    while (motor->m_capas.size() > 1) motor->BorraCapa(motor->m_capas.back()->m_id, 1);
    mensajes.clear();
    view->Limpia();
    const ezdxf_plans::Plan plan = ezdxf_plans::Write(kScript, version, carpeta);
    // Filled with nines so that the 0 and 1 expected afterwards can only have been written by the
    // import.
    cad::PuntoMundo base{9, 9, 9, 9};
    ASSERT_EQ(motor->ImportarDXF(CString(plan.path.string().c_str()), &base), 1);
    EXPECT_EQ(base.x, 0);
    EXPECT_EQ(base.w, 1);

    EXPECT_EQ(CuentaDibujo(*motor), CuentaPlano(plan));
    // The point has no kind in the drawing: named with the file's own leftovers in one message.
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_NE(mensajes[0].Find("1 POINT"), -1) << mensajes[0].GetString();
    // The R12 plan has no XLINE to leave out, so its message must not name one; the other versions
    // must.
    EXPECT_EQ(mensajes[0].Find("XLINE") != -1, std::string(version) != "R12");
    EXPECT_EQ(int(motor->m_capas.size()), plan.layers);

    CCapa* muros = motor->BuscaCapaPorNombre("Muros");
    ASSERT_TRUE(muros);
    EXPECT_EQ(muros->m_props.colorLinea, 1);
    EXPECT_EQ(muros->m_props.estiloLinea, 1);  // DASHED
    ASSERT_GE(muros->m_entidades.GetCount(), 1);
    const auto* linea = dynamic_cast<const CLinea*>(muros->m_entidades.GetHead());
    ASSERT_TRUE(linea);
    // Factor on the expected coordinates. The line starts at x = 1000 in the file: versions with
    // units read that as millimetres and give 1 metre, while R12 carries no units and its 1000 is
    // kept as metres.
    const double mm = std::string(version) == "R12" ? 1000 : 1;
    double p[4];
    linea->DamePunto(0, p);
    EXPECT_NEAR(p[0], 1 * mm, 1e-9);
    EXPECT_NEAR(p[1], 2 * mm, 1e-9);
    linea->DamePunto(1, p);
    EXPECT_NEAR(p[0], 5 * mm, 1e-9);
    // The line has no colour of its own and keeps following its layer, whose colour 1 was checked
    // above.
    EXPECT_EQ(linea->m_props.colorLinea, kPorCapa);
    CCapa* mobiliario = motor->BuscaCapaPorNombre("Mobiliario");
    ASSERT_TRUE(mobiliario);
    EXPECT_EQ(mobiliario->m_props.colorLinea, 5);

    // The host heard of operation 10301 at its start and end.
    const auto inicio = view->De(cad::kMsgOperationStarts), fin = view->De(cad::kMsgOperationDone);
    ASSERT_EQ(inicio.size(), 1u);
    EXPECT_EQ(inicio[0].wParam, cad::kOpImport);
    ASSERT_EQ(fin.size(), 1u);
    EXPECT_EQ(fin[0].lParam, 1);
  }
}

// The target layer is created before the action opens, so undoing removes the entities and leaves
// the layer count as it was.
TEST_F(ImportaDXFTest, AnImportIntoALayerIsOneUndoStepAndRefusedFilesChangeNothing) {
  const ezdxf_plans::Plan plan = ezdxf_plans::Write(kScript, "R2018", carpeta);
  CCapa* destino = motor->NuevaCapa("Plano", 0);
  const int capas = int(motor->m_capas.size());
  // An unknown layer id is answered with 0 and no message, unlike an unreadable file, which gives
  // a message and 1.
  EXPECT_EQ(sgImportaDXFEnCapa(plan.path.string().c_str(), 999999, 1), 0);
  EXPECT_TRUE(mensajes.empty());

  // Everything between this call and sgEndAction with the same number forms the step that
  // sgUndoAction(7) takes back.
  sgCreateAction(7);
  ASSERT_EQ(sgImportaDXFEnCapa(plan.path.string().c_str(), destino->m_id, 0), 1);
  sgEndAction(7);
  EXPECT_EQ(int(motor->m_capas.size()), capas);
  // The target layer's count equals that of the whole drawing, so no entity went to another layer.
  EXPECT_EQ(int(destino->m_entidades.GetCount()), Entidades());
  EXPECT_GT(Entidades(), 30);
  sgUndoAction(7);
  EXPECT_EQ(Entidades(), 0);

  // Cut short, damaged, or DWG: a message and the drawing as it was.
  std::ifstream in(plan.path, std::ios::binary);
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Keeps the first two thirds of the bytes, so the file begins like a valid plan and stops before
  // its end. The temporary stream closes with the statement, so the file is complete on disk
  // before it is imported.
  std::ofstream(carpeta / "cortado.dxf", std::ios::binary) << bytes.substr(0, bytes.size() * 2 / 3);
  std::ofstream(carpeta / "plano.dwg", std::ios::binary) << "AC1032 not a drawing we can read";
  for (const char* nombre : {"cortado.dxf", "plano.dwg", "no-existe.dxf"}) {
    SCOPED_TRACE(nombre);
    mensajes.clear();
    // The answer is 1 for a refused file too; the refusal shows in the message and in the
    // unchanged drawing.
    EXPECT_EQ(sgImportaDXF((carpeta / nombre).string().c_str()), 1);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(Entidades(), 0);
    EXPECT_EQ(int(motor->m_capas.size()), capas);
    if (std::string(nombre) == "plano.dwg") {
      EXPECT_NE(mensajes[0].Find("DXF"), -1) << mensajes[0].GetString();
    }
  }
}

// Damaged files through both exports: refused whole with their message, or read with what was
// left out named; the drawing as it was when refused, never a crash.
TEST_F(ImportaDXFTest, DamagedFilesAreRefusedOrReadWithWhatWasLeftOutNamed) {
  struct Caso {
    std::string nombre, bytes;
    // Also the number expected in the target layer when importing into one.
    int entidades;  // what comes in; 0 for a refused file
    std::string mensaje;  // the one message, or a part of it
  };
  std::vector<Caso> casos;
  // Each of these files makes a false claim about a count; all must be refused with the same text
  // and bring in nothing.
  for (const damaged_plans::Claim& c : damaged_plans::CountClaims())
    casos.push_back({c.what, damaged_plans::WithEntities(c.bytes), 0, kv::drawing::texts::kDamagedDxf});
  char anidado[256];
  // Builds the expected message from the reader's own format and limit, so a change to either is
  // followed here. B0 is the block it must name.
  std::snprintf(anidado, sizeof anidado, kv::drawing::texts::kBlocksNestTooDeep, "B0", kv::drawing::kDeepestNesting);
  casos.push_back({"a chain of a million blocks", damaged_plans::ChainOfBlocks(1'000'000), 0, anidado});
  // Read rather than refused: two entities come in and the message names the blocks. The escape is
  // the single byte for an accented i in Windows-1252, and the space after it ends the escape.
  casos.push_back({"blocks inserting themselves", damaged_plans::kInsertingThemselves, 2, "se insertan a s\xED mismos"});
  casos.push_back({"only the end", damaged_plans::kOnlyEnd, 0, kv::drawing::texts::kEmptyDrawing});

  CCapa* destino = motor->NuevaCapa("Plano", 0);
  const int capas = int(motor->m_capas.size());
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    const std::filesystem::path ruta = carpeta / "danado.dxf";
    std::ofstream(ruta, std::ios::binary) << caso.bytes;
    // Every case goes through both entry points, first into the drawing at large and then into the
    // target layer.
    for (const bool enCapa : {false, true}) {
      mensajes.clear();
      const int resultado = enCapa ? sgImportaDXFEnCapa(ruta.string().c_str(), destino->m_id, 0)
                                   : sgImportaDXF(ruta.string().c_str());
      EXPECT_EQ(resultado, 1);
      ASSERT_EQ(mensajes.size(), 1u);
      // Searches for a part, since some cases give only a fragment of the message.
      EXPECT_NE(mensajes[0].Find(caso.mensaje.c_str()), -1) << mensajes[0].GetString();
      EXPECT_EQ(Entidades(), caso.entidades);
      if (enCapa) {
        EXPECT_EQ(int(destino->m_entidades.GetCount()), caso.entidades);
      }
      // Holds for the files that are read as well: neither entry point may leave a new layer
      // behind.
      EXPECT_EQ(int(motor->m_capas.size()), capas);
      // Both possible destinations are emptied, because the count above covers all layers and the
      // next round must start from zero.
      motor->BorrarEntidadesCapa(motor->m_capaActual);
      motor->BorrarEntidadesCapa(destino);
    }
  }
}

// A plan whose layouts hold entities of every kind: only its model space comes in, and the message
// counts the layouts' entities as ezdxf reads them.
TEST_F(ImportaDXFTest, OnlyTheModelSpaceComesInAndThePaperSpaceLeftOutIsCounted) {
  const std::string guion = std::string(KV_SOURCE_DIR) + "/Platform/Drawing/tests/data/layout_plan.py";
  for (const char* version : {"R12", "R2018"}) {
    SCOPED_TRACE(version);
    motor->BorrarEntidadesCapa(motor->m_capaActual);
    mensajes.clear();
    ezdxf_plans::Plan plan = ezdxf_plans::Write(guion, version, carpeta);
    // Takes the paper space count out of the plan's shapes. This has to come before CuentaPlano,
    // which would otherwise expect those entities in the drawing.
    const int papel = plan.shapes.extract("PAPER").mapped();
    // With no paper space entities the test would prove nothing about leaving them out.
    ASSERT_GT(papel, 0);
    ASSERT_EQ(sgImportaDXF(plan.path.string().c_str()), 1);
    EXPECT_EQ(CuentaDibujo(*motor), CuentaPlano(plan));
    char esperado[256];
    std::snprintf(esperado, sizeof esperado, kv::drawing::texts::kPaperSpaceLeftOut, papel);
    ASSERT_EQ(mensajes.size(), 1u);
    // Compares the whole text, so the message may report nothing besides the paper space count.
    EXPECT_EQ(mensajes[0], CString(esperado));
    // Empties the layers that the import filled as well; the clearing at the top of the loop
    // reaches only the current one.
    for (auto& capa : motor->m_capas) motor->BorrarEntidadesCapa(capa.get());
  }
}

}  // namespace
}  // namespace cadtest

namespace cadtest {
namespace {

// What a file holds once read back by the converter's reader: shapes by kind, blocks placed.
std::map<std::string, int> FormasDe(const std::filesystem::path& ruta, kv::drawing::Drawing& dibujo) {
  // The drawing is the caller's, so its blocks and layers can still be examined after the count.
  std::map<std::string, int> formas;
  const kv::drawing::ReadResult leido = kv::drawing::ReadDxfFile(ruta.string(), dibujo);
  EXPECT_TRUE(leido.ok) << leido.message;
  std::string mensaje;
  // Exploding replaces each placed block with the shapes inside it, so the map counts those and
  // holds no entry for the placement itself.
  kv::drawing::Explode(dibujo, [&](const kv::drawing::Entity& e) { ++formas[e.kind]; }, mensaje);
  return formas;
}

TEST_F(ImportaDXFTest, AnExportReadsInTheOutsideCheckerAndBackIntoTheSameEntities) {
  CCapa* tuberias = motor->NuevaCapa("Tuberías", 0, &kPropsPrueba);
  // Style 1 must come back from the file as DASHED, and the layer's colour as 3.
  tuberias->m_props.estiloLinea = 1;
  motor->AnadeEntidad(new CLinea(0, 0, 10, 0), tuberias);
  // Three points of x, y and z: (0,0,0), (5,0,0) and (5,5,0). The 3 passed with them counts
  // points, not numbers.
  const double tramo[] = {0, 0, 0, 5, 0, 0, 5, 5, 0};
  motor->AnadeEntidad(new CLinea(CLinea::PuntosXYZ{tramo, 3}), tuberias);
  motor->AnadeEntidad(new CCurva({3, 3, 0, 1}, 1, 0, 0, nullptr, 0));
  motor->AnadeEntidad(new CCurva({3, 3, 0, 1}, 2, 0, kPi / 2, nullptr, 0));
  motor->AnadeEntidad(new CTexto("Compresor", {1, 2, 0, 1}, cad::kJustificacionIzquierda, 0.5, 0, nullptr, false, 0, 0, 0));
  CSimbolo* simbolo = AnadeRectangulo(*motor, "Depósito");
  const double escala[2] = {2, 2};
  motor->AnadeEntidad(new CBloque(simbolo, nullptr, {20, 0, 0, 1}, kPi / 2, escala), tuberias);

  const std::filesystem::path ruta = carpeta / "red.dxf";
  // Tries the two ends of the range of DXF types. Both write to the same path, so the second
  // export replaces the first.
  for (const int tipo : {kv::kTipoPrimerDXF, kv::kTipoUltimoDXF}) {
    ASSERT_EQ(motor->ExportarComoTipo(tipo, CString(ruta.string().c_str()), false), 1);
    EXPECT_TRUE(ezdxf_plans::PassesAudit(ruta));
    kv::drawing::Drawing dibujo;
    // The curves come back as polylines: there is no arc or circle in the expected map. The six
    // entities give seven shapes because the block counts by its contents.
    EXPECT_EQ(FormasDe(ruta, dibujo), (std::map<std::string, int>{{"LINE", 1}, {"POLYLINE", 5}, {"TEXT", 1}}));
    ASSERT_EQ(dibujo.blocks.count("Depósito"), 1u);
    bool capa = false;
    // The flag stays false if the layer is missing, so the check covers its name as well as its
    // colour and line type.
    for (const kv::drawing::Layer& l : dibujo.layers)
      if (l.name == "Tuberías") capa = l.colour == 3 && l.lineType == "DASHED";
    EXPECT_TRUE(capa);
  }
  // DWG has no writer: said, and answered 0 rather than a file never written.
  mensajes.clear();
  EXPECT_EQ(motor->ExportarComoTipo(kv::kTipoPrimerDWG, CString((carpeta / "red.dwg").string().c_str()), false), 0);
  ASSERT_EQ(mensajes.size(), 1u);
  EXPECT_EQ(mensajes[0], CString(kv::drawing::texts::kDwgNotWritten)) << "a save, not an import";
  EXPECT_FALSE(std::filesystem::exists(carpeta / "red.dwg"));
}

TEST_F(ImportaDXFTest, AnExportThatCannotBeWrittenAnswersZeroAndSaysWhyNamingThePath) {
  motor->AnadeEntidad(new CLinea(0, 0, 10, 0));
  const std::filesystem::path noEsCarpeta = carpeta / "plano.txt";
  // An ordinary file stands where the path needs a folder, so red.dxf cannot be created beneath
  // it.
  std::ofstream(noEsCarpeta) << "texto";
  const std::string ruta = (noEsCarpeta / "red.dxf").string();
  for (const int version : {kv::kTipoPrimerDXF, kv::kTipoUltimoDXF}) {
    SCOPED_TRACE(version);
    mensajes.clear();
    // A failed export answers 0, whereas an import that refuses its file answers 1; callers cannot
    // treat the two alike.
    EXPECT_EQ(sgExportaDXF(ruta.c_str(), version), 0);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0], CString("Ruta no válida: ") + ruta.c_str());
  }
}

}  // namespace
}  // namespace cadtest
