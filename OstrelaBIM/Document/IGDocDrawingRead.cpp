// A drawing file read for the model's imports through the platform's converter: each shape the
// model's entity of its kind, placed by the import's matrix, the file's units already metres.
#include <set>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Exchange/DrawingShapes.h"
#include "OstrelaBIM/Exchange/DrawingWriters.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/Explode.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/ProgressDlg.h"

namespace {

// Progress: the file's reading to half way, the entities after it.
constexpr int kReadDone = 50, kAllDone = 100;
constexpr std::size_t kShapesPerStep = 2000;

void Advance(kv::CProgressDlg* progress, int position) {
  if (progress) progress->SetPos(position);
}

}  // namespace

bool CIGDoc::ReadDrawingFile(const CString& path, const CMat4x4& placement,
                             std::vector<std::unique_ptr<CEntity>>& entities, kv::CProgressDlg* progress,
                             DrawingFileLayers* layers) {
  if (kv::drawing::IsDwgPath(path.GetString())) {
    SayDwgNotAvailable();
    return false;
  }
  kv::drawing::Drawing drawing;
  kv::drawing::ReadResult read = kv::drawing::ReadDxfFile(path.GetString(), drawing);
  Advance(progress, kReadDone / 2);
  std::vector<kv::drawing::Entity> shapes;
  if (read.ok && !kv::drawing::Explode(drawing, [&](const kv::drawing::Entity& shape) { shapes.push_back(shape); },
                                       read.message))
    read.ok = false;
  if (!read.ok) {
    AfxMessageBox(read.message.c_str(), MB_OK | MB_ICONERROR);
    return false;
  }
  Advance(progress, kReadDone);
  const std::set<std::string> hidden = kv::drawing::HiddenLayers(drawing);
  if (layers) layers->layers.insert(layers->layers.end(), drawing.layers.begin(), drawing.layers.end());
  kv::drawing::Leftovers leftovers;
  leftovers.kinds = drawing.unread;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    std::vector<std::unique_ptr<CEntity>> made = EntitiesOfShape(shapes[i], &placement, m_colours);
    if (made.empty()) ++leftovers.kinds[shapes[i].kind];
    else leftovers.Took(shapes[i], true);
    for (std::unique_ptr<CEntity>& entity : made) {
      entities.push_back(std::move(entity));
      if (layers) {
        layers->layerOfEach.push_back(shapes[i].layer);
        layers->onHiddenLayer.push_back(hidden.count(shapes[i].layer) > 0);
      }
    }
    if (i % kShapesPerStep == 0) Advance(progress, kReadDone + int((kAllDone - kReadDone) * (i + 1) / shapes.size()));
  }
  Advance(progress, kAllDone);
  // What was left out (paper space, references, kinds, fills) or that nothing came in, with what
  // placing the blocks said in the reading's message.
  if (const std::string message = kv::drawing::ImportMessage(drawing, read.message, leftovers, shapes.empty());
      !message.empty())
    AfxMessageBox(message.c_str(), MB_OK | MB_ICONINFORMATION);
  return true;
}
