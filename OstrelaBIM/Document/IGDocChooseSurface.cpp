// The surface between two entities the user picks among the meshes that can join them: each one
// turned about the other when that is straight, and ruled from either to the other.
#include <memory>
#include <vector>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/ListPicturePixels.h"
#include "OstrelaBIM/Render/EntityThumbnail.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/SysColors.h"

namespace {

constexpr int kThumbnailSize = 140;
constexpr short kCandidateColour = 30;
// The tool number the host hears while the chosen surface goes in.
constexpr short kSurfaceTool = 7;

// A straight linear element: the other entity can be turned about it.
bool IsRevolutionAxis(const CEntity& entity) { return entity.GetEntityType() == entity_kinds::kBar; }

}  // namespace

bool CIGDoc::ChooseSurfaceBetweenEntities(const CEntity& first, const CEntity& second) {
  CIGView* view = GetView();
  if (!view) return false;
  std::vector<std::unique_ptr<CPolygonMesh>> candidates;
  const auto add = [&candidates](std::unique_ptr<CPolygonMesh> mesh) {
    if (mesh) candidates.push_back(std::move(mesh));
  };
  if (IsRevolutionAxis(first)) add(CreateRevolutionMesh(first, second));
  if (IsRevolutionAxis(second)) add(CreateRevolutionMesh(second, first));
  add(CreateRuledMesh(first, second));
  add(CreateRuledMesh(second, first));
  if (candidates.empty()) return false;

  CImageList pictures;
  pictures.Create(kThumbnailSize, kThumbnailSize, ILC_COLOR24 | ILC_MASK, int(candidates.size()), 0);
  const CVector direction = view->GetViewDirection();
  for (const auto& mesh : candidates) {
    mesh->SetOwner(m_layers.GetCurrentLayer());
    mesh->SetDocument(this);
    mesh->SetColor(kCandidateColour);
    const std::unique_ptr<BTCImageData> picture =
        RenderEntityThumbnail(*mesh, view, kThumbnailSize, kThumbnailSize, direction);
    pictures.Add(ListPixels(picture.get(), pictures.GetImageSize()));
  }
  IDocumentDialogs* dialogs = DocumentDialogs();
  int chosen = 0;
  if (!dialogs || !dialogs->ChooseMeshedSurface(view, pictures, chosen)) return false;
  if (chosen < 0 || chosen >= int(candidates.size())) return false;

  AnnounceTool(kSurfaceTool);
  CPolygonMesh* mesh = candidates[std::size_t(chosen)].release();
  const int handle = AddEntity(mesh, true, nullptr, 0);
  if (!handle) delete mesh;
  ClearSelection(0);
  // By handle: the host may have removed it while it heard of it.
  if (handle) SelectEntityByHandle(&handle);
  ReportToolDone(kSurfaceTool);
  UpdateAllViews(nullptr);
  return true;
}
