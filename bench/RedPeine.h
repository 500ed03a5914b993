#pragma once
// A benchmark's generated network, a comb: a main line from the compressor, 2 m between columns;
// from each of its joints a column of 1 m runs going up, and from each joint of a column a 1 m run
// to outlets ending in a consumer. Every joint meets three runs, so nothing is joined and the
// calculation places a tee at each. With s columns of s joints the network holds s (3 s + 1)
// elements before the tees. Each consumer takes 100 l/min; or, with a shared flow, 44,100 l/min
// are shared among all consumers, so no size runs short of pipe, and the sums of their flows round,
// as a drawn network's do.
#include <cmath>

#include "Kelvora/Network/calculo/TramoTuberia.h"
#include "Kelvora/Network/elementos/ElmAparato.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "bench/ProyectoRed.h"

class RedPeine : public ProyectoRed {
 public:
  enum class Caudal { kPorConsumo, kCompartido };

  explicit RedPeine(int elementos, kv::Module& modulo = ModuloRed(), Caudal caudal = Caudal::kPorConsumo)
      : ProyectoRed(modulo) {
    constexpr int kTramoTomas = 3;
    constexpr double kCaudalCompartido = 44100;
    proyecto->m_strSerieTuberias = aplicacion.m_baseTuberia.DameNombrePrimeraFamilia();
    const int s = int(std::lround((std::sqrt(1.0 + 12.0 * elementos) - 1) / 6));
    const double total = caudal == Caudal::kCompartido ? kCaudalCompartido : 100.0 * s * s;
    const double porConsumo = caudal == Caudal::kCompartido ? kCaudalCompartido / (s * s) : 100;
    auto* compresor = static_cast<CElmCompresor*>(proyecto->BuscarElemento(sgSimbolo("KVRF_COMPRESOR", 0, 0, 0, 1.0)));
    compresor->m_bValoresManuales = 1;
    compresor->m_dCaudalAportado = total;
    compresor->m_dPresionMaxima = 10;
    for (int columna = 0; columna < s; ++columna) {
      const double x = 2.0 * columna;
      DibujarTramoTuberia(*proyecto, {x, 0}, {x + 2, 0}, kToleranciaTramo);
      for (int fila = 0; fila < s; ++fila) {
        DibujarTramoTuberia(*proyecto, {x + 2, double(fila)}, {x + 2, fila + 1.0}, kToleranciaTramo);
        DibujarTramoTuberia(*proyecto, {x + 2, fila + 1.0}, {x + 3, fila + 1.0}, kToleranciaTramo);
        static_cast<CElmConducto*>(proyecto->m_arrElementos[proyecto->m_arrElementos.GetSize() - 1])->m_nTipoTramo =
            kTramoTomas;
        auto* consumo = static_cast<CElmAparato*>(proyecto->BuscarElemento(sgSimbolo("KVRF_CONECTOR", x + 3, fila + 1.0, 0, 1.0)));
        consumo->m_dConsumo = porConsumo;
      }
    }
    idCompresor = compresor->DameIdEntidad();
    proyecto->m_acciones.Vaciar();
  }
  DWORD idCompresor = 0;
};
