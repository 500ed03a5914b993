#pragma once
// The project's sizing criteria and default choices, as the option tabs edit them. The project
// derives from it; the tabs keep no copy and read and write these members directly.
#include "Platform/Core/List.h"
#include "Platform/Core/String.h"

// Absolute zero in the base unit of temperatures: the air must be warmer.
inline constexpr double kCeroAbsolutoCelsius = -273.15;

class COpcionesProyecto {
 public:
  virtual ~COpcionesProyecto() = default;

  // Writes the options that are the defaults of new projects to the profile.
  virtual int GuardarOpcionesEnRegistro() const = 0;
  // Gives each empty default catalogue choice the catalogue's first.
  virtual void AsignarModelosPorDefecto() = 0;
  // Whether the air temperature is above absolute zero, as the sizing formulas need.
  bool TemperaturaValida() const { return m_dTemperatura > kCeroAbsolutoCelsius; }
  // A change the next calculation must see.
  void MarcarProyectoModificado() {
    m_bModificado = 1;
    m_bCalculado = 0;
  }

  int m_bModificado = 0;
  int m_bCalculado = 0;
  double m_dPresionTrabajo = 7.0;
  double m_dTemperatura = 21.0;
  double m_dPerdidaMaxRamales = 4.0;
  double m_dVelMaxPrincipal = 6.0;
  double m_dVelMaxTomas = 10.0;
  double m_dDiametroMinPrincipal = 22.0;
  double m_dDiametroMinTomas = 18.0;
  double m_dPerdidaUnitariaMax = 15.0;
  double m_dMargenAmpliacion = 20.0;
  double m_dMargenFugas = 10.0;
  double m_dCaudalAnillos = 50.0;
  double m_dSimultaneidad = 100.0;
  double m_dMayoracion = 20.0;
  int m_bHomogenizarAguasArriba = 1;
  int m_bHomogenizarAnillos = 1;
  int m_bCuadroIncidencias = 1;
  double m_dLongBajante = -3.0;
  int m_nTipoLongTub = 0;
  CString m_strSerieTuberias;
  CString m_strSerieValvulasCorte;
  CString m_strSerieValvulasReguladoras;
  CString m_strConfBajante;
  CStringList m_arrFijaciones;  // default fixing entries of pipes (field texts)
};
