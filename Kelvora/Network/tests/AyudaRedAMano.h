#pragma once
// "Calcular" tests over the real drawing engine: the pipe-run fixture's series, compressors,
// consumers and runs laid between points, the results dialog recorded; and the hand network that
// the calculation, the budget and the report are checked on.
#include <vector>

#include "Kelvora/Network/DialogosProyecto.h"
#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/tests/AyudaCalculo.h"

using Lista = std::vector<CString>;

class Calcular : public CalculoTest {
 protected:
  void SetUp() override {
    CalculoTest::SetUp();
    // The pipe-run fixture: series "Serie T" of 16, 20, 25, 32 and 40 mm.
    ASSERT_TRUE(aplicacion.m_baseTuberia.Cargar(Fixture("Tuberias.xml")));
    proyecto->m_strSerieTuberias = "Serie T";
    Piezas({10, 20, 30, 40, 50});
    mostrados().clear();
    DameDialogosProyecto().infoResultados = [](const CStringArray& lista, UINT imagen) {
      mostrados().push_back({Lista(lista.begin(), lista.end()), imagen});
    };
  }
  void TearDown() override {
    DameDialogosProyecto().infoResultados = nullptr;
    CalculoTest::TearDown();
  }
  struct Mostrado {
    Lista lista;
    UINT imagen;
  };
  static std::vector<Mostrado>& mostrados() {
    static std::vector<Mostrado> vistos;
    return vistos;
  }

  CElmCompresor* Compresor(double caudal, double x = 0, double y = 0) {
    auto* compresor = static_cast<CElmCompresor*>(Coloca("KVRF_COMPRESOR", x, y));
    compresor->m_bValoresManuales = 1;
    compresor->m_dCaudalAportado = caudal;
    compresor->m_dPresionMaxima = 10;
    return compresor;
  }
  CElmAparato* Consumo(double caudal, double x, double y) {
    auto* aparato = static_cast<CElmAparato*>(Coloca("KVRF_CONECTOR", x, y));
    aparato->m_dConsumo = caudal;
    return aparato;
  }
  // The run laid from a to b (one piece for the lengths here).
  CElmConducto* Tramo(Punto a, Punto b) {
    DibujarTramoTuberia(*proyecto, a, b, kToleranciaTramo);
    return static_cast<CElmConducto*>(proyecto->m_arrElementos[proyecto->m_arrElementos.GetSize() - 1]);
  }
  Lista Acciones() const {
    Lista nombres;
    const auto& lista = proyecto->m_acciones.DameLista();
    for (POSITION pos = lista.GetHeadPosition(); pos;) nombres.push_back(lista.GetNext(pos)->m_strNombre);
    return nombres;
  }
};

// Compressor 2000 l/min, T1 5 m to a joint where the calculation places a tee (a fitting of the
// shipped library); from the tee T2 (4 m, to outlets, forced to 40) to A1 (1200 l/min) and T3
// (3 m, to outlets) to A2 (400 l/min).
class RedAMano : public Calcular {
 protected:
  void SetUp() override {
    Calcular::SetUp();
    BibliotecaEnviada();
    Compresor(2000);
    t1 = Tramo({0, 0}, {5, 0});
    t2 = Tramo({5, 0}, {5, 4});
    t2->m_nTipoTramo = kTramoTomas;
    t2->m_bTamanoForzado = 1;
    t2->m_strReferencia = "40";
    t3 = Tramo({5, 0}, {8, 0});
    t3->m_nTipoTramo = kTramoTomas;
    a1 = Consumo(1200, 5, 4);
    a2 = Consumo(400, 8, 0);
  }
  const CElemento* Te() const {
    for (const CElemento* e : proyecto->m_arrElementos)
      if (e->EsAccesorio()) return e;
    return nullptr;
  }
  static constexpr int kTramoTomas = 3;
  CElmConducto *t1 = nullptr, *t2 = nullptr, *t3 = nullptr;
  CElmAparato *a1 = nullptr, *a2 = nullptr;
};
