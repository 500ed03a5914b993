// The network built into the 3D control along its tree, and the floor laid under it, checked on the
// recording control.
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "Kelvora/Network/tests/AyudaRedAMano.h"

namespace {

class Modelo3D : public Calcular {
 protected:
  void SetUp() override {
    Calcular::SetUp();
    controles.Crea();
  }
  void TearDown() override {
    controles.Libera();
    Calcular::TearDown();
  }

  // The floor's calls for the box the control answers (zeros when it has none), on layer 1. Asking
  // for the box is recorded too: the log is read empty again.
  CString Suelo() {
    double minimo[3] = {0, 0, 0};
    double maximo[3] = {0, 0, 0};
    controles.control.GetBoundingCube(3, minimo, maximo);
    controles.Registro();
    CString suelo;
    suelo.Format(
        "CreateLayer App_floor 254 3\nRequestForRemoveLayerEntities 1\nSetCurrentLayer 1\nGetBoundingCube 3\n"
        "CreateSurface 4 (%g %g -0.466) (%g %g -0.466) (%g %g -0.466) (%g %g -0.466) 0 0\n",
        minimo[0], minimo[1], maximo[0], minimo[1], maximo[0], maximo[1], minimo[0], maximo[1]);
    return suelo;
  }
  // The rest of the floor's calls, on the surface the log's last lines name.
  static CString RestoSuelo(const CString& registro) {
    int superficie = 0;
    const CString ultima = registro.Mid(registro.Find("SetEntityTransparencyLevel"));
    std::sscanf(ultima.GetString(), "SetEntityTransparencyLevel %d", &superficie);
    CString resto;
    resto.Format("SetSurfaceRenderInfo %d (0 -0.3 -0.3 0 0) 0 null 0 null (254 254 254) 0\n"
                 "SetEntityTransparencyLevel %d 0\nSetCurrentLayer 0\n",
                 int(superficie), int(superficie));
    return resto;
  }
  // The drawing entities the model holds, each with the first 3D entity made for it.
  std::map<DWORD, LONG> Construidos() const {
    std::map<DWORD, LONG> primeros;
    POSITION pos = proyecto->m_mapNodos.GetStartPosition();
    while (pos) {
      LONG id3D = 0;
      DWORD entidad = 0;
      proyecto->m_mapNodos.GetNextAssoc(pos, id3D, entidad);
      auto [sitio, nuevo] = primeros.emplace(entidad, id3D);
      if (!nuevo) sitio->second = std::min(sitio->second, id3D);
    }
    return primeros;
  }

  ControlesRegistro controles;
};

// Compressor; T1 to a joint at (5, 0), from which T2 leads to A1 and T3 to A2. Each element
// builds at the height the elements before it left, and T2 takes its change back after A1.
TEST_F(Modelo3D, ElementsBuildAlongTheTreeEachBeforeItsSubtreeAndTheFloorGoesUnderAll) {
  CElemento* compresor = Compresor(2000);
  CElemento* t1 = Tramo({0, 0}, {5, 0});
  CElemento* t2 = Tramo({5, 0}, {9, 0});
  CElemento* a1 = Consumo(1200, 9, 0);
  CElemento* t3 = Tramo({5, 0}, {5, 3});
  CElemento* a2 = Consumo(400, 5, 3);
  static_cast<CElmConducto*>(t2)->m_dDesnivel = 2;  // T2's branch lies 2 m up; T3's stays level

  EXPECT_TRUE(proyecto->Construir3D(controles.control));
  const CString registro = controles.Registro();
  EXPECT_NE(registro.Find("CreateLine (5 0 2) (9 0 2)"), -1) << registro.GetString();
  EXPECT_NE(registro.Find("CreateLine (5 0 0) (5 3 0)"), -1) << registro.GetString();
  const std::map<DWORD, LONG> construidos = Construidos();
  // Preorder: the first 3D entity of each element follows those of the elements before it.
  const std::vector<CElemento*> orden = {compresor, t1, t2, a1, t3, a2};
  for (CElemento* e : orden) ASSERT_TRUE(construidos.contains(e->DameIdEntidad())) << e->DameNombre().GetString();
  for (std::size_t i = 1; i < orden.size(); ++i)
    EXPECT_LT(construidos.at(orden[i - 1]->DameIdEntidad()), construidos.at(orden[i]->DameIdEntidad())) << i;

  const int suelo = registro.Find("CreateLayer App_floor");
  ASSERT_NE(suelo, -1) << registro.GetString();
  EXPECT_EQ(registro.Mid(suelo), Suelo() + RestoSuelo(registro));
}

// The tree refuses elements it cannot reach from the compressor, so nothing is built but the floor.
TEST_F(Modelo3D, ElementsOutOfTheCompressorsReachLeaveOnlyTheFloor) {
  Compresor(1000);
  Tramo({0, 0}, {5, 0});
  Consumo(1000, 5, 0);
  Tramo({0, 6}, {4, 6});
  Consumo(100, 4, 6);
  EXPECT_TRUE(proyecto->Construir3D(controles.control));
  const CString registro = controles.Registro();
  EXPECT_EQ(registro, Suelo() + RestoSuelo(registro));
  EXPECT_EQ(proyecto->m_mapNodos.GetCount(), 0);
}

// Elements answer a refused entity as a failure, which the walk does not read: every element is
// still asked for its model, nothing refused is entered in the map, and the floor is laid.
TEST_F(Modelo3D, AControlThatRefusesEveryEntityIsStillAskedForTheWholeModelAndTheFloor) {
  Compresor(1000);
  Tramo({0, 0}, {5, 0});
  Consumo(1000, 5, 0);
  controles.Rechazar(true);
  EXPECT_TRUE(proyecto->Construir3D(controles.control));
  const CString registro = controles.Registro();
  EXPECT_NE(registro.Find("CreateBlockRefZY KVRF_COMPRESOR"), -1) << registro.GetString();
  EXPECT_NE(registro.Find("CreateLine ("), -1) << registro.GetString();
  EXPECT_NE(registro.Find("CreateLayer App_floor"), -1) << registro.GetString();
  EXPECT_EQ(proyecto->m_mapNodos.GetCount(), 0);
}

TEST_F(Modelo3D, WithoutACompressorOnlyTheFloorIsLaidOverAnEmptyBox) {
  Tramo({0, 0}, {5, 0});
  Consumo(100, 5, 0);
  EXPECT_TRUE(proyecto->Construir3D(controles.control));
  const CString registro = controles.Registro();
  EXPECT_EQ(registro, Suelo() + RestoSuelo(registro));
  EXPECT_NE(registro.Find("SetEntityTransparencyLevel 101 0"), -1);
  EXPECT_EQ(proyecto->m_mapNodos.GetCount(), 0);
}

TEST_F(Modelo3D, ShowingThePageAgainBuildsTheSameModelOnTheSameEmptiedFloorLayer) {
  Compresor(1000);
  Tramo({0, 0}, {5, 0});
  Consumo(1000, 5, 0);
  ASSERT_TRUE(proyecto->Construir3D(controles.control));
  const CString primera = controles.Registro();
  const std::map<DWORD, LONG> primeros = Construidos();
  ASSERT_TRUE(proyecto->Construir3D(controles.control));
  const CString segunda = controles.Registro();
  const std::map<DWORD, LONG> segundos = Construidos();

  EXPECT_FALSE(primeros.empty());
  EXPECT_EQ(primeros.size(), segundos.size());
  for (auto p = primeros.begin(), s = segundos.begin(); p != primeros.end() && s != segundos.end(); ++p, ++s)
    EXPECT_EQ(p->first, s->first);
  // The same calls, and the floor again on layer 1, emptied before its one surface is laid.
  EXPECT_EQ(std::count(segunda.GetString(), segunda.GetString() + segunda.GetLength(), '\n'),
            std::count(primera.GetString(), primera.GetString() + primera.GetLength(), '\n'));
  EXPECT_EQ(segunda.Mid(segunda.Find("CreateLayer App_floor")), Suelo() + RestoSuelo(segunda));
}

}  // namespace
