#pragma once
// CZoom: one zoom of the view, kept in the engine's zoom history and zoom store.
#include "OstrelaCAD/Engine/RectanguloMundo.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Object.h"

class CZoom : public CObject {
  DECLARE_DYNCREATE(CZoom)
 public:
  CZoom() = default;
  CZoom(CSize total, CPoint scroll, const RectanguloMundo& papel) : m_total(total), m_scroll(scroll), m_papel(papel) {}
  CZoom(const CZoom&) = default;
  CZoom& operator=(const CZoom&) = default;

  CSize m_total;
  CPoint m_scroll;
  RectanguloMundo m_visible;  // the world shown in the client area, kept current while the zoom is
  RectanguloMundo m_papel;
};
