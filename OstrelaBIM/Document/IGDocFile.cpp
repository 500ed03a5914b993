// The model's record inside a file the host owns: its layout, the versions it was written by, the
// preview block, and the fix-ups after every load.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <set>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/ModelPreview.h"
#include "OstrelaBIM/Model/ArchiveVersionScope.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockDocument.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/NodeSymbols.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Core/SmallBlockRun.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kStoredVersion = kModelArchiveVersion * 100;
constexpr int kBufferSize = 8192;
// The preview block's marker, written and compared byte for byte.
constexpr int kMarkerLength = 30;
constexpr char kPreviewMarker[kMarkerLength + 1] = "OstrelaBIM JPEG preview block.";
static_assert(sizeof kPreviewMarker == kMarkerLength + 1);
// The flag bits a load keeps.
constexpr DWORD kFlagsKeptByLoad = 0x1 | 0x2 | 0x4 | 0x8 | 0x10 | 0x20 | 0x40 | 0x100 | 0x200 | 0x8000 | 0x40000;
// Beyond this distance from the loaded model's centre the view is brought to it.
constexpr double kCentringDistance = 100.0;
constexpr UINT kZoomAllCommand = 33201;

constexpr const char* kLoadFailure =
    "Se ha producido un error recuperando el fichero.\nPuede que la información recuperada no sea válida.\n%s";
constexpr const char* kStoreFailure =
    "Se ha producido un error almacenando en disco el fichero. El fichero generado no podrá ser recuperado.\n\n"
    "Error:\"%s\"\n\nIntente guardar de nuevo el documento. Si persiste el error, intente guardar en otra carpeta "
    "para salvaguardar los datos.";

// A stored value whose three lowest bits are all set is version 1; else the value / 100.
int VersionOfStoredValue(int stored) { return (stored & 7) == 7 ? 1 : int(unsigned(stored) / 100); }

CString FailureText(const char* format, const CString& reason) {
  CString text;
  text.Format(format, reason.Left(260).GetString());
  return text;
}

// The names of the blocks the model uses, with the blocks those blocks use in turn.
std::vector<CString> UsedBlockNames(const CLayerTable& layers, const CBlockTable& blocks) {
  CMapStringToPtr used;
  layers.ForEachEntityRelation(used);
  std::vector<CString> pending, names;
  std::set<std::string> seen;
  for (POSITION pos = used.GetStartPosition(); pos;) {
    CString name;
    void* value = nullptr;
    used.GetNextAssoc(pos, name, value);
    pending.push_back(name);
  }
  while (!pending.empty()) {
    const CString name = pending.back();
    pending.pop_back();
    if (!seen.insert(name.str()).second) continue;
    names.push_back(name);
    if (const CBlock* block = blocks.FindBlockByName(name)) {
      CMapStringToPtr nested;
      block->CollectUsedBlocks(nested);
      for (POSITION pos = nested.GetStartPosition(); pos;) {
        CString inner;
        void* value = nullptr;
        nested.GetNextAssoc(pos, inner, value);
        pending.push_back(inner);
      }
    }
  }
  return names;
}

// Writes every byte or throws the file error.
void WriteAll(int fileDescriptor, const std::vector<BYTE>& bytes) {
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = ::write(fileDescriptor, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) AfxThrowFileException(CFileException::OsErrorToCause(errno), errno);
    written += std::size_t(n);
  }
}

}  // namespace

CString& CIGDoc::LastFileError() {
  static CString text;
  return text;
}

// ---- The host's file

bool CIGDoc::LoadMainDoc(int chapterKind, int fileDescriptor, int drawColour, int chapterId) {
  CIGDoc* main = GetMainDocument();
  main->m_chapterKind = chapterKind;
  main->m_chapterId = chapterId;
  if (main->m_drawColourOverride != drawColour) {
    main->m_drawColourOverride = drawColour;
    ViewListsDirty() |= kSceneryDirty;
  }
  return main->SerializeHostFile(fileDescriptor, 1);
}

bool CIGDoc::SerializeHostFile(int fileDescriptor, int mode) {
  const bool loading = mode == 1;
  // The views paint nothing of a half-read model, nor while the preview is drawn.
  const ViewsPaintSuspension viewsLoading(this, 1);
  LastFileError().Empty();
  bool done = false;
  try {
    // The record must end exactly where the host's data goes on: a pipe cannot give back what
    // the buffer read ahead.
    if (::lseek(fileDescriptor, 0, SEEK_CUR) < 0) AfxThrowFileException(CFileException::OsErrorToCause(errno), errno);
    CFile hostFile(fileDescriptor);
    if (loading) {
      ResetContents();
      CArchive ar(&hostFile, CArchive::load | CArchive::bNoFlushOnDelete, kBufferSize);
      ar.m_pDocument = static_cast<IModelDocument*>(this);
      Serialize(ar);
      ar.Close();
    } else {
      // The record is made whole in memory first, so a failure writes nothing into the host's file.
      CMemFile memory;
      CArchive ar(&memory, CArchive::store | CArchive::bNoFlushOnDelete, kBufferSize);
      ar.m_pDocument = static_cast<IModelDocument*>(this);
      Serialize(ar);
      ar.Close();
      WriteAll(fileDescriptor, memory.Detach());
    }
    done = true;
  } catch (const CException& error) {
    LastFileError() = FailureText(loading ? kLoadFailure : kStoreFailure, error.GetErrorMessage());
  } catch (const std::exception&) {
    // A damaged record may ask for more than can be had: the archive's error all the same.
    LastFileError() = FailureText(loading ? kLoadFailure : kStoreFailure,
                                  CArchiveException(CArchiveException::genericException).GetErrorMessage());
  }
  if (!done) {
    if (loading) {
      // Never half loaded: the document is left as a reset one.
      ResetContents();
      ResetDocument();
      PostLoadFixups();
    } else {
      AfxMessageBox(LastFileError(), MB_OK | MB_ICONEXCLAMATION);
    }
  }
  ResetViewProjections();
  return done;
}

bool CIGDoc::GetUsedBlocks(std::vector<int>& handles) const {
  for (const CString& name : UsedBlockNames(m_layers, m_blocks))
    if (const CBlock* block = m_blocks.FindBlockByName(name)) handles.push_back(block->GetHandle());
  return true;
}

// ---- The record

void CIGDoc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << kStoredVersion << m_nextEntityHandle << m_secondHandleCounter << m_newEntityColour << PointSize()
       << m_docFlags << m_reinforcementColour << m_reinforcementLevel;
    SerializePreview(ar);
    m_location.Serialize(ar);
    m_light.SaveSettings(m_profile);
    for (CIGPane& pane : m_panes) pane.Serialize(ar);
    m_light.Serialize(ar);
    m_colours.Serialize(ar);
    m_blocks.StoreUsedBlocks(ar, UsedBlockNames(m_layers, m_blocks));
    m_layers.Serialize(ar);
    m_groups.Serialize(ar);
    m_paramTables.Serialize(ar);
    m_textures.Serialize(ar);
    return;
  }
  // The model read lies in chunks of its own in the order it is read, which is the order every
  // walk after the load takes; they go back when the document is emptied or closed.
  const kv::SmallBlockRun modelInReadingOrder;
  int stored = 0;
  ar >> stored;
  const int version = VersionOfStoredValue(stored);
  if (version > kModelArchiveVersion) AfxThrowArchiveException(CArchiveException::badSchema);
  // Every sub-record reads the fields of the version the record was written by.
  const CArchiveVersionScope versionInForce(version);
  double pointSize = 1.0;
  ar >> m_nextEntityHandle >> m_secondHandleCounter >> m_newEntityColour >> pointSize;
  PointSize() = pointSize;
  if (version >= 4) {
    ar >> m_docFlags >> m_reinforcementColour >> m_reinforcementLevel;
  } else {
    m_docFlags = kDocSelectOneByOne;
    m_reinforcementColour = 40;
    m_reinforcementLevel = 4;
  }
  if (version >= 10) SerializePreview(ar);
  if (version >= 11) m_location.Serialize(ar);
  for (CIGPane& pane : m_panes) pane.Serialize(ar);
  m_light.Serialize(ar);
  m_colours.Serialize(ar);
  if (version >= 7) m_blocks.Serialize(ar);
  else m_blocks.Reset();
  m_layers.Serialize(ar);
  m_groups.Serialize(ar);
  if (version >= 5) m_paramTables.Serialize(ar);
  if (version >= 8) m_textures.Serialize(ar);
  else m_textures.Reset();
  PostLoadFixups();
}

bool CIGDoc::ScanLoadedEntities(CBoundingCube& box) {
  bool any = false;
  // Grown apart and handed over at the end: the box and the next handle stay in registers over
  // the walk instead of being written back for every entity.
  CBoundingCube extents;
  int nextHandle = m_nextEntityHandle;
  CObArray layers;
  m_layers.ListLayers(layers);
  for (INT_PTR i = 0; i < layers.GetSize(); ++i)
    static_cast<const CLayer*>(layers[i])->VisitEntities([&](const CEntity* entity) {
      const int handle = entity->GetHandle();
      if (handle >= nextHandle && handle < INT_MAX) nextHandle = handle + 1;
      if (any) extents.Add(entity->GetBox());
      else extents = entity->GetBox();
      any = true;
      return true;
    });
  m_nextEntityHandle = nextHandle;
  if (any) box = extents;
  return any;
}

void CIGDoc::SerializePreview(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << kMarkerLength;
    ar.Write(kPreviewMarker, kMarkerLength);
    std::vector<BYTE> image;
    if (m_previewMaker)
      image = m_previewMaker(*this);
    else if (CIGView* view = GetView())
      image = ModelPreviewJpeg(*view, m_background);
    ar << int(image.size());
    if (!image.empty()) ar.Write(image.data(), UINT(image.size()));
    return;
  }
  // Older records may lack the block: the reader goes back to where it stood.
  ar.Flush();
  CFile& file = *ar.GetFile();
  const ULONGLONG start = file.GetPosition();
  int length = 0;
  char marker[kMarkerLength] = {};
  bool present = ar.Read(&length, sizeof length) == sizeof length && length == kMarkerLength &&
                 ar.Read(marker, kMarkerLength) == UINT(kMarkerLength) &&
                 std::memcmp(marker, kPreviewMarker, kMarkerLength) == 0;
  if (present) {
    int size = 0;
    ar >> size;
    // The image is skipped, never decoded; its size must lie within the record.
    if (size < 0) AfxThrowArchiveException(CArchiveException::badIndex);
    ar.CheckCount(ULONGLONG(size), 1);
    ar.Flush();
    file.Seek(size, CFile::current);
    return;
  }
  ar.Flush();
  file.Seek(LONGLONG(start), CFile::begin);
}

// ---- After a load

bool CIGDoc::PostLoadFixups() {
  m_docFlags &= ~(kDocProjectionOption | kDocProjectionKeepOptions);
  m_docFlags &= kFlagsKeptByLoad;
  m_location.UpdateSunDirection();
  m_blocks.UpdateBlocks(this);
  m_layers.AttachDocument(this);
  m_groups.ResolveAllMembers(m_layers);
  m_layers.UpdateAllEntityRelationships();
  // The shown view's depth takes in the whole loaded model.
  if (CIGView* shown = GetView()) shown->ExtendZoomDepthToModel();
  CBoundingCube extents;
  if (IsMainDocument()) {
    m_colours.SetBackground(m_background);
    m_colours.SetContrastColor(7);
    CIGView* view = GetView();
    if (view) {
      // Display lists and textures need the views' context.
      m_layers.UpdateAllDisplayLists();
      for (CIGPane& pane : m_panes) pane.m_workPlane.RebuildGridListIfShown();
      CreateGizmoDisplayLists();
      m_textures.CreateGLTextures();
    }
    if (ScanLoadedEntities(extents)) {
      extents.m_min = extents.m_min - CVector(1.0, 1.0, 1.0);
      extents.m_max = extents.m_max + CVector(1.0, 1.0, 1.0);
      const CVector centre = extents.GetCenter();
      if (view && m_panes[0].m_target.Distance(centre) > kCentringDistance) {
        CenterView(centre, *view);
        ExecuteCommand(kZoomAllCommand, *view);
      }
    }
    m_modelExtents = extents;
    ApplyLightToViews(m_light);
    if (view) UpdateAllViews(nullptr);
    RefreshPanelsAfterReset();
    RefreshGraphicsTools();
    ViewListsDirty() |= kSceneryDirty;
    m_docFlags |= kDocResultsOutOfDate;
  } else {
    ScanLoadedEntities(extents);
  }
  SetModifiedFlag(FALSE);
  return true;
}
