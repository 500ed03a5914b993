#pragma once
// A benchmark's project as the program has it: units and two shipped catalogues read, the engine
// bound to a drawing window that hands its reports to the project, a new drawing with the shipped
// symbols, and the calculation layers.
#include <memory>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Network/Prontuario.h"
#include "Kelvora/Network/tests/EntornoPrueba.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Core/Shell.h"

class ProyectoRed {
 public:
  // The module whose resources are in force: the network's, or a larger one that holds them.
  explicit ProyectoRed(kv::Module& modulo = ModuloRed()) : ambito(modulo) {
    cuArchivoUnidadesXML(KV_DATA_DIR "/Unidades.xml");
    cuInicializaUnidades(KV_DATA_DIR "/Convert.xml");
    aplicacion.m_baseTuberia.Cargar(KV_DATA_DIR "/BDatos/Kelvora02.xml");
    aplicacion.m_baseAccesorios.Cargar(KV_DATA_DIR "/BDatos/Kelvora03.xml");
    AsignaAplicacion(&aplicacion);
    sgOnCreateMainFrame(marco.GetSafeHwnd());
    sgOnInitialUpdate(esquema.GetSafeHwnd());
    sgDeleteContents();
    sgOnNewDocument();
    proyecto = std::make_unique<CProntuario>();
    AsignaProyecto(proyecto.get());
    proyecto->CrearCategorias();
    proyecto->CrearCapasCalculo();
    sgImportaSBL(kv::ProgramFolder() + "Simbolos.sbl");
  }
  ~ProyectoRed() {
    AsignaProyecto(nullptr);
    proyecto.reset();
    AsignaAplicacion(nullptr);
  }
  ProyectoRed(const ProyectoRed&) = delete;
  ProyectoRed& operator=(const ProyectoRed&) = delete;

  kv::ModuleScope ambito;
  CContextoAplicacion aplicacion;
  CVentanaAnfitriona marco;
  CVentanaEsquema esquema;
  std::unique_ptr<CProntuario> proyecto;
};
