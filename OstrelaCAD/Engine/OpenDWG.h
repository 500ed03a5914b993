#pragma once
// COpenDWG: the drawing converter the DXF, DWG and PDF entry points work through, over the
// platform's drawing converter. It reads the exchange format into the drawing (or into one layer);
// the converter walk hands it the layer table, the blocks (symbols) and the entities, in that
// order, and the entities pass their geometry on themselves (CEntidad::ExportarConversor). DWG has
// no library on this system: the converter says so and names DXF as the way in.
#include "OstrelaCAD/Entities/Entidad.h"
#include "Platform/Drawing/DxfWriter.h"

class CCapa;
class CDatosGraficos;
class CSimbolo;
namespace kv {
class CProgressDlg;
}

class COpenDWG : public CConversorDibujo {
 public:
  // Reads the file into the drawing's layers (created by name as the file has them) or, when a
  // layer is given, into that one; the progress dialog, when there is one, goes from 0 to 100.
  // A file that cannot be read changes nothing and shows why; the kinds the drawing has no entity
  // for are named in one message at the end. 1 when the file was read.
  int Importar(CDatosGraficos& motor, const CString& ruta, CCapa* destino, kv::CProgressDlg* progreso);

  virtual void ExportarCapa(const CCapa& /*capa*/) {}
  virtual void ExportarSimbolo(const CSimbolo& /*simbolo*/) {}
};

// The converter of a DXF export: what the walk hands over goes to the platform's writer in the
// layout of the version asked, each entity on its layer with its colour and line style (inside a
// symbol on the layer "0").
class CConversorDXF : public COpenDWG {
 public:
  explicit CConversorDXF(kv::drawing::DxfVersion version) : m_dxf(version) {}
  // A hidden layer is written off (a negative colour): not shown, its entities kept, as the
  // engine's hidden layers are.
  void ExportarCapa(const CCapa& capa) override;
  // The symbol's definition, its entities about its base point.
  void ExportarSimbolo(const CSimbolo& simbolo) override;
  void Polilinea(const CEntidad& origen, const std::vector<cad::PuntoMundo>& puntos, bool cerrada) override;
  void Texto(const CEntidad& origen, const CString& texto, const cad::PuntoMundo& base, double altura,
             double angulo) override;
  void Insercion(const CEntidad& origen, const CSimbolo& simbolo, const cad::PuntoMundo& punto, double angulo,
                 const cad::PuntoMundo& escala) override;
  // Written beside the path and renamed over it; false, with Fallo() saying why and naming the
  // path, when it could not be written.
  bool Guardar(const CString& ruta);
  CString Fallo() const { return CString(m_dxf.Failure().c_str()); }

 private:
  kv::drawing::CDxfWriter m_dxf;
  bool m_enSimbolo = false;
};
