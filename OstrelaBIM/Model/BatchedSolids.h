#pragma once
// CBatchedSolids: the plain opaque solids of a draw batch (CEntity::AppendPlainTriangles), their
// triangles in one set of client arrays a look (CPlainLook: a colour under a lit state), each drawn
// by one glDrawArrays (a round tube's strips joined into one strip, by one more). The arrays are
// kept from frame to frame and written again only when an entity's display list changed
// (EntityDrawingGeneration), when its flags or colour are no longer those it was written with, or
// under other view options. A solid that cannot be written plainly then draws itself; so do all in
// a pick or feedback pass and in the exploded view, as they do without the batch.
#include <map>
#include <vector>

#include "OstrelaBIM/Model/PlainLook.h"
#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"
#include "Platform/Core/Types.h"

class CEntity;

class CBatchedSolids {
 public:
  void Add(CEntity* entity);
  void Clear();
  bool IsEmpty() const { return m_groups.empty(); }
  // Every solid's entity in ascending order of looks.
  std::vector<CEntity*> GetEntities() const;
  // The arrays in their colours under their lit states, then the solids that draw themselves.
  void Draw(DWORD viewOptions);
  // Vertices in the arrays now, of triangles and strips (0 before the first Draw).
  int GetArrayVertexCount() const;

 private:
  struct Written {
    DWORD flags;
    short colour;
  };
  struct Group {
    std::vector<CEntity*> entities;
    std::vector<Written> written;
    CTriangleArrays arrays;
    std::vector<CEntity*> drawnAlone;
  };
  static Written StateOf(const CEntity& entity);
  bool IsStale(DWORD viewOptions) const;
  void Write(DWORD viewOptions);
  void CallEachList(DWORD viewOptions) const;

  std::map<CPlainLook, Group> m_groups;
  bool m_written = false;
  unsigned m_generation = 0;
  DWORD m_viewOptions = 0;
};
