#pragma once
// CHerrVertices: the pointer tool while G-flag 0x100 is set. It selects by click, by window or by
// lasso, takes a grip of the selected entities with a second click on it and drops it where the
// next click (snapped) lands, moving that point of every selected entity that has it (connectors
// last, after their ends), and inserts or removes polyline vertices at the held grip.
#include <vector>

#include "OstrelaCAD/Tools/Herr.h"

class CHerrVertices : public CHerr {
 public:
  explicit CHerrVertices(CDatosGraficos& motor);

  bool EsContinuable() const override { return false; }
  bool RecordarComoUltima() const override { return false; }
  // Pointing (no grip held) shows the entity tooltip and lets the arrows move the selection; the
  // drop point alone is snapped.
  bool MuestraInfoEntidad() const override { return estado == 0; }
  bool MueveSeleccionConFlechas() const override { return estado == 0; }
  bool UsaReferencias() const override { return estado != 0; }
  bool UsaOrto() const override { return estado != 0; }
  bool UsaRejilla() const override { return estado != 0; }
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void OnLButtonUp(UINT flags, CPoint punto) override;
  void OnMouseMove(UINT flags, CPoint punto) override;
  // With a grip: the tool menu with the vertex items; without: the drawing's menu.
  void OnRButtonDown(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  // The grip dropped, or the lasso's entities selected.
  void Ejecutar() override;
  void Terminar(int volverAPuntero) override;
  int AnadirOpcionesMenu(CMenu* menu, CMenu* popup) override;
  int InsertarVertice() override;
  int EliminarVertice() override;
  int PuedeInsertarVertice() override;
  int PuedeEliminarVertice() override;
  void AsignarCursor(const int* id) { m_cursor = *id; }
  void Vaciar() { m_lazo.clear(); }

  const std::vector<cad::PuntoMundo>& Lazo() const { return m_lazo; }

 private:
  void SoltarAgarre();
  void SeleccionarLazo();
  int InsertaBorraVertice(UINT comando);
  // The drawing's context menu (HerrVerticesMenu.cpp).
  void MenuDibujo(CPoint punto);

  std::vector<cad::PuntoMundo> m_lazo;
  bool m_lazoIniciado = false;
};
