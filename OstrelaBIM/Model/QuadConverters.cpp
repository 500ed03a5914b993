/*
 * Turns one quadrilateral at a time into a shadow volume, a solar analysis face, a KML polygon, a
 * 3D face, edge lines or a screen outline. The functions share one signature so that a
 * surface-cutting routine can call any of them without knowing the output. The untyped context is
 * cast without a check, so the caller must pair each function with the context type it expects.
 */
#include "OstrelaBIM/Model/QuadConverters.h"

#include <cmath>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/EdgeLines.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"
#include "Platform/Gdi/DC.h"

int QuadShadowVolume(void* context, CEntity*, const CVector* quad, const short*) {
  const CVector* corners[] = {&quad[0], &quad[1], &quad[2], &quad[3]};
  EmitFaceShadowVolume(*static_cast<const CVector*>(context), corners, 4);
  return 0;
}

int QuadToSink(void* context, CEntity* entity, const CVector* quad, const short* colour) {
  SkyFaceRecord record;
  record.handle = entity->GetHandle();
  record.colour = *colour;
  // The context must have been passed as an ISkyFaceSink pointer: a cast from void* makes no
  // adjustment for a derived class's address.
  static_cast<ISkyFaceSink*>(context)->AddQuad(record, quad, *colour);
  return 0;
}

int QuadToKML(void* context, CEntity*, const CVector* quad, const short*) {
  WriteKMLPolygonArray(*static_cast<CKmlWriter*>(context), std::span<const CVector>(quad, 4));
  return 0;
}

int QuadToFace(void* context, CEntity* entity, const CVector* quad, const short* colour) {
  const CVector normal = (quad[1] - quad[0]).CrossProduct(quad[2] - quad[1]);
  constexpr double kZero = 1e-8;
  // The limit is absolute and applies to a product of two lengths, so tiny quadrilaterals are
  // dropped along with collinear ones: perpendicular edges of 0.00005 give 2.5e-9 and no face.
  if (std::fabs(normal.x) <= kZero && std::fabs(normal.y) <= kZero && std::fabs(normal.z) <= kZero) return 0;
  auto face = std::make_unique<CFace3D>(quad[0], quad[1], quad[2], quad[3], 0);
  face->CopyAttributes(*entity);
  // Link and colour are set after CopyAttributes so that the copied attributes cannot override
  // them.
  face->SetLinkHandle(0);
  face->SetColor(*colour);
  static_cast<std::vector<std::unique_ptr<CFace3D>>*>(context)->push_back(std::move(face));
  return 0;
}

int QuadToEdges(void* context, CEntity*, const CVector* quad, const short*) {
  // The remainder closes the outline: for i = 3 the edge runs from point 3 back to point 0.
  for (int i = 0; i < 4; ++i) AddEdgeLine(quad[i], quad[(i + 1) % 4], *static_cast<CObArray*>(context));
  return 0;
}

int QuadToDC(void* context, CEntity*, const CVector* quad, const short*) {
  POINT outline[4];
  for (int i = 0; i < 4; ++i) ProjectToWindow(quad[i].x, quad[i].y, quad[i].z, outline[i]);
  static_cast<CDC*>(context)->Polyline(outline, 4);
  return 0;
}
