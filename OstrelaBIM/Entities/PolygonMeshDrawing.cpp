// The mesh in the GL view: lit strips (textured, or with the grid over them), or grid lines; in its
// highlight colours through PolygonMeshHighlight.cpp.
#include <GL/gl.h>

#include <vector>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"

namespace {
constexpr int kSolidAlpha = 200;  // the entity's transparency, when it is transparent
}

void CPolygonMesh::DrawGridLines(const CVector* points) const {
  // N goes before M here, whereas DrawMeshStrips is given M first. Both flags are passed as char,
  // so the compiler would not notice a swap.
  DrawMeshGridLines(points, m_rows, m_columns, char(m_closedN), char(m_closedM));
}

void CPolygonMesh::Draw(DWORD viewOptions, const CMat4x4* m) {
  // Fills m_baseOutline, which points refers to until FreeRenderArrays at the end.
  BuildRenderPoints(m);
  const CVector* points = m_baseOutline.get();
  if (IsDrawnSolid(viewOptions)) {
    const bool textured = IsTextured(viewOptions);
    // Texturing changes more of the GL state, so everything is saved for it; plain shading saves
    // only the groups listed.
    glPushAttrib(textured ? GL_ALL_ATTRIB_BITS : GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    glEnable(GL_LIGHTING);
    // The highlight wins over texture and plain colour.
    if (IsHighlightShown(viewOptions)) {
      DrawShadedStrips(points);
    } else {
      if (textured) {
        SetupTexture();
        SetGLColor(-1, kSolidAlpha);
      } else {
        ApplyColor(-1, kSolidAlpha);
      }
      DrawMeshStrips(points, m_rows, m_columns, char(m_closedM), char(m_closedN));
    }
    // Restores the lighting state before the grid lines, which are drawn over the strips.
    glPopAttrib();
    if (AreEdgesHighlighted() && !IsHighlightShown(viewOptions)) DrawGridLines(points);
  } else if (IsHighlightShown(viewOptions)) {
    DrawHighlightedGridLines(points);
  } else {
    glPushAttrib(GL_CURRENT_BIT);
    // Without an owner the lines take whatever colour GL has current.
    if (m_owner) m_owner->SetGLColor(m_color);
    DrawGridLines(points);
    glPopAttrib();
  }
  FreeRenderArrays();
}

void CPolygonMesh::DrawWireframe(DWORD viewOptions) {
  // A solid mesh inside a block adds no lines here.
  if (IsDrawnSolid(viewOptions) && IsInBlock()) return;
  DrawEdges(viewOptions);
}

void CPolygonMesh::DrawFaces(DWORD viewOptions) const {
  if (!IsDrawnSolid(viewOptions)) return;
  // Works straight on the stored vertices, without a matrix or the render array, and sets no
  // colour or lighting of its own.
  DrawMeshStrips(m_vertices.data(), m_rows, m_columns, char(m_closedM), char(m_closedN));
}

void CPolygonMesh::DrawEdges(DWORD) const { DrawGridLines(m_vertices.data()); }

void CPolygonMesh::BuildDisplayList() { own_system::CompileDisplayList(*this); }

int CPolygonMesh::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  const DWORD rgba = GetRGBA(m_color);
  int wrote = 0;
  // Each quad is a local copy, so WriteFace gets a writable array. A mesh without quads returns 0.
  for (std::array<CVector, 4> quad : GetQuadsUnder(m)) {
    skp.WriteFace(quad.data(), rgba, 4, 1);
    wrote = 1;
  }
  return wrote;
}
