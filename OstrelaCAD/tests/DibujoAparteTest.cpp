// The replaced drawing freed on the engine's own thread: taken only when no entity that must be freed
// on the program's thread is alive anywhere.
#include "OstrelaCAD/Engine/DibujoAparte.h"

#include <functional>
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Entities/EntidadVinculo.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Entities/Q4Img.h"
#include "OstrelaCAD/Schemas/Esquema.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/tests/EngineFixture.h"

namespace cadtest {
namespace {

// The fixture adds nothing of its own: its tests read the count through NingunaViva and tell from
// the vectors given to LiberarDibujoAparte whether the drawing was taken, emptied if so and left
// full if not.
class DibujoAparteTest : public EngineTest {};

// Making the chart with Herramienta is not enough to leave it out of the count; the call to
// PreviaDeHerramienta is what does it, as the table's rows for both show.
std::unique_ptr<CGrafica> PreviaDeGrafica() {
  auto previa = std::make_unique<CGrafica>(CGrafica::Herramienta{});
  previa->PreviaDeHerramienta();
  return previa;
}

TEST_F(DibujoAparteTest, TakesTheDrawingOnlyWhenNoEntityBoundToThisThreadIsAlive) {
  struct Caso {
    const char* nombre;
    // A function rather than an entity, so that each row's entity exists during its own round and
    // does not count against the others.
    std::function<std::unique_ptr<CEntidad>()> viva;  // alive while the drawing is handed over
    bool tomado;
  };
  const Caso casos[] = {
      {"nothing else", [] { return nullptr; }, true},
      {"a plain line", [] { return std::make_unique<CLinea>(); }, true},
      {"a link", [] { return std::make_unique<CEntidadVinculo>(); }, false},
      {"an image", [] { return std::make_unique<CQ4Img>(); }, false},
      {"a chart", [] { return std::make_unique<CGrafica>(); }, false},
      {"a chart made as the tool makes one", [] { return std::make_unique<CGrafica>(CGrafica::Herramienta{}); }, false},
      {"a schema", [] { return std::make_unique<CEsquema>(); }, false},
      {"the chart tool's preview", [] { return PreviaDeGrafica(); }, true},
      {"a copy of that preview", [] { return std::unique_ptr<CEntidad>(PreviaDeGrafica()->Duplicar()); }, false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Each row needs a count of zero at the start. This also checks that the previous round's
    // entity and drawing have let go of theirs.
    ASSERT_TRUE(cad::AtadaAlHiloPrograma::NingunaViva());
    std::unique_ptr<CEntidad> viva = caso.viva();
    std::vector<std::unique_ptr<CCapa>> capas;
    capas.push_back(std::make_unique<CCapa>(CString("0"), 0));
    // The drawing holds a plain line, which does not count, so the outcome depends on viva alone.
    capas.back()->m_entidades.AddTail(new CLinea());
    std::vector<std::unique_ptr<CSimbolo>> simbolos;
    simbolos.push_back(std::make_unique<CSimbolo>());
    cad::LiberarDibujoAparte(capas, simbolos);
    EXPECT_EQ(capas.empty(), caso.tomado);
    EXPECT_EQ(simbolos.empty(), caso.tomado);
    // Waits for the other thread to finish freeing, so that the next round does not start while
    // the last drawing is still being destroyed.
    cad::EsperarDibujoAparte();
  }
  EXPECT_TRUE(cad::AtadaAlHiloPrograma::NingunaViva());
}

// What a drawing is made of counts when copied, and stops counting when freed.
TEST_F(DibujoAparteTest, CopiesCountAndFreedOnesStop) {
  auto imagen = std::make_unique<CQ4Img>();
  std::unique_ptr<CEntidad> copia(imagen->Duplicar());
  ASSERT_NE(copia, nullptr);
  // The original goes first, so a count that is still not zero can come only from the copy.
  imagen.reset();
  EXPECT_FALSE(cad::AtadaAlHiloPrograma::NingunaViva());
  copia.reset();
  EXPECT_TRUE(cad::AtadaAlHiloPrograma::NingunaViva());
}

}  // namespace
}  // namespace cadtest
