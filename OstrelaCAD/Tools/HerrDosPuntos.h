#pragma once
// CHerrDosPuntos: what the tools that fix a base point and then a second one share (line, polyline,
// rectangle and their heirs): the clicks, the feedback move, and the completion with an entity.
#include "OstrelaCAD/Tools/Herr.h"

class CCapa;
class CEntidad;

class CHerrDosPuntos : public CHerr {
 public:
  using CHerr::CHerr;

  // First click: the base point; a second click elsewhere completes (the base point again is ignored).
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void OnMouseMove(UINT flags, CPoint punto) override { MoverConRastro(flags, punto); }

 protected:
  // The move of the tools whose preview follows the cursor from the start: a feedback repaint
  // whenever the snap changed or the cursor moved, at any step.
  void MoverConPrevia(UINT flags, CPoint punto);
  // P1 and P2 take the cursor point (and their view points), the second prompt shows, step 1.
  void FijaPuntoBase();
  // The entity takes the tool's value, joins the layer (null: the current one; recorded for undo)
  // and becomes the only selected entity; then "Listo", the end message and the restart.
  void CompletaConEntidad(CEntidad* entidad, CCapa* capa = nullptr);
  // Its two halves: the entity with the tool's value joins the layer and becomes the created entity
  // (false, the entity deleted, without a layer to join); the created entity selected alone, then
  // "Listo", the end message and the restart.
  bool AnadeEntidadCreada(CEntidad* entidad, CCapa* capa = nullptr);
  void CompletaConSeleccion();
  // The window of P1 and P0 as (min x, max y, max x, min y).
  void VentanaDePuntos(double ventana[4]) const;
};
