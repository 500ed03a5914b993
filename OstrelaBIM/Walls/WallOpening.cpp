/*
 * Keeps the data of an opening in a wall and its two links: to the host wall, by handle and
 * pointer, and to the block reference that fills it, which it owns. The handle is what is stored
 * and remapped; the pointer is cleared on load or when the handle changes, and KindQuery45 finds
 * it again and adds the opening to that wall. Fillings come from one installed maker and are sized
 * through their parameters before they compute their geometry. The door and the window add one
 * kind word to the shared record and copies.
 */
#include "OstrelaBIM/Walls/WallOpening.h"

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallInfo.h"
#include "Platform/Core/Exception.h"

// Reading from an archive creates the object with its default constructor and then calls
// Serialize, so each of the three classes needs both.
IMPLEMENT_SERIAL(CWallOpening, CEntity, 0)
IMPLEMENT_SERIAL(CWallOpeningDoor, CWallOpening, 0)
IMPLEMENT_SERIAL(CWallOpeningWindow, CWallOpening, 0)

namespace {

constexpr int kHostImage = 118, kGeometryImage = 45, kPointImage = 39, kVectorImage = 40, kBlockImage = 20;

// A local static is built on first use, so a maker installed while other global objects are still
// being constructed finds it ready.
OpeningFillerMaker& FillerMaker() {
  static OpeningFillerMaker maker;
  return maker;
}

}  // namespace

// Replaces the maker for fillings made from now on; those already made stay as they are.
void SetOpeningFillerMaker(OpeningFillerMaker maker) { FillerMaker() = std::move(maker); }

// ---- Construction

CWallOpening::CWallOpening() = default;

// Deletes the filling, which the opening owns; the host wall is only pointed to and is left alone.
CWallOpening::~CWallOpening() { DetachBlock(); }

void CWallOpening::SetDefaults(double width, double height, double thickness, double elevation,
                               const char* blockName) {
  m_width = width;
  m_height = height;
  m_thickness = thickness;
  m_elevation = elevation;
  m_blockName = blockName;
}

// The head is at elevation plus height: 0 + 2.2 = 2.2 here, 0.8 + 1.0 = 1.8 for the window below.
// The block name is only a name until AttachBlock makes a filling.
CWallOpeningDoor::CWallOpeningDoor() { SetDefaults(0.92, 2.2, 0.3, 0, "P01"); }

CWallOpeningWindow::CWallOpeningWindow() { SetDefaults(1.2, 1.0, 0.3, 0.8, "V01"); }

CWallOpeningDoor::CWallOpeningDoor(const CWallOpening& source, CWall* wall, int panel, double elevationOffset) {
  InitFromTemplate(source, wall, panel, elevationOffset);
}

CWallOpeningWindow::CWallOpeningWindow(const CWallOpening& source, CWall* wall, int panel, double elevationOffset) {
  InitFromTemplate(source, wall, panel, elevationOffset);
}

// The filling is not taken from the template, only its block name. A null wall keeps the
// template's host, and a negative panel keeps its panel.
void CWallOpening::InitFromTemplate(const CWallOpening& source, CWall* wall, int panel, double elevationOffset) {
  CopyFields(source);
  m_kindWord = source.m_kindWord;
  // Raised before the clamp, so that ClampToPanel works on the final elevation; the bounding cube
  // comes last for the same reason.
  m_elevation += elevationOffset;
  if (wall) m_host = wall, m_hostHandle = wall->GetHandle();
  if (panel >= 0) m_panel = panel;
  ClampToPanel(m_host, m_panel);
  UpdateBoundingCube();
}

DWORD CWallOpeningDoor::GetEntityType() const { return entity_kinds::kDoor; }
DWORD CWallOpeningWindow::GetEntityType() const { return entity_kinds::kWindow; }

// ---- Copies

void CWallOpening::CopyDimensions(const CWallOpening& source) {
  // The part shared by CopyFields, operator= and Copy, which treat the host link and the filling
  // each in their own way.
  m_reserved = source.m_reserved;
  m_growth = source.m_growth;
  m_start = source.m_start;
  m_end = source.m_end;
  m_width = source.m_width;
  m_height = source.m_height;
  m_thickness = source.m_thickness;
  m_elevation = source.m_elevation;
  m_eccentricity = source.m_eccentricity;
  m_blockName = source.m_blockName;
}

void CWallOpening::CopyFields(const CWallOpening& source) {
  CEntity::operator=(source);
  CopyDimensions(source);
  m_hostHandle = source.m_hostHandle;
  m_panel = source.m_panel;
  m_host = source.m_host;
  m_revealSides = source.m_revealSides;
}

// Assignment takes the dimensions and a clone of the source's filling, but not its place in a
// wall: handle and panel go back to 0.
CEntity& CWallOpening::operator=(const CEntity& source) {
  if (&source == this) return *this;
  CEntity::operator=(source);
  const auto* opening = dynamic_cast<const CWallOpening*>(&source);
  if (!opening) return *this;
  CopyDimensions(*opening);
  m_hostHandle = 0;
  m_panel = 0;
  if (opening->m_blockRef) {
    m_blockRef.reset();
    m_blockRef.reset(opening->m_blockRef->Clone());
  }
  return *this;
}

// Unlike assignment, a copy keeps the source's wall handle and panel.
void CWallOpening::Copy(const CEntity& source) {
  if (&source == this) return;
  CEntity::Copy(source);
  const auto* opening = dynamic_cast<const CWallOpening*>(&source);
  if (!opening) return;
  CopyDimensions(*opening);
  m_hostHandle = opening->m_hostHandle;
  m_panel = opening->m_panel;
  // The pointer is looked up in this entity's own document, not taken from the source, whose wall
  // may belong to another one. It stays null when the handle finds no wall there.
  m_host = nullptr;
  if (const auto* finder = dynamic_cast<const IEntityFinder*>(m_document))
    m_host = dynamic_cast<CWall*>(finder->FindEntity(m_hostHandle));
  // This also empties the name that CopyDimensions has just set; a source with a filling gives it
  // back below. A door named "P01" without a filling is therefore copied with an empty name, and
  // AssignState restores "P01".
  DetachBlock();
  if (opening->m_blockRef) {
    m_blockRef.reset(opening->m_blockRef->Clone());
    m_blockName = m_blockRef->GetBlockName();
  }
}

// Copy is virtual, so a door or a window brings its kind word along here too.
void CWallOpening::AssignState(const CEntity& source) {
  Copy(source);
  if (const auto* opening = dynamic_cast<const CWallOpening*>(&source)) m_blockName = opening->m_blockName;
}

// Any opening will do as the source, so a window can take a door's word; any other entity leaves
// the word unchanged.
void CWallOpening::CopyKindWord(const CEntity& source) {
  if (const auto* opening = dynamic_cast<const CWallOpening*>(&source)) m_kindWord = opening->m_kindWord;
}

CEntity& CWallOpeningDoor::operator=(const CEntity& source) {
  CWallOpening::operator=(source);
  CopyKindWord(source);
  return *this;
}

CEntity& CWallOpeningWindow::operator=(const CEntity& source) {
  CWallOpening::operator=(source);
  CopyKindWord(source);
  return *this;
}

void CWallOpeningDoor::Copy(const CEntity& source) {
  CWallOpening::Copy(source);
  CopyKindWord(source);
}

void CWallOpeningWindow::Copy(const CEntity& source) {
  CWallOpening::Copy(source);
  CopyKindWord(source);
}

// The three vectors counted are the growth vector, P1 and P2.
int CWallOpening::GetMemorySize() const {
  return CEntity::GetMemorySize() + 3 * m_growth.GetDataSize() + 48 + (m_blockRef ? m_blockRef->GetMemorySize() : 0) +
         m_blockName.GetLength() + 12;
}

// ---- Record

void CWallOpening::Serialize(CArchive& ar) {
  // The fields must be read in the order they are written. They go into locals first, so an
  // exception while reading leaves this class's own fields unchanged.
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << kRecordVersion << m_reserved << m_width << m_height << m_thickness << m_elevation << m_eccentricity
       << m_blockName << m_hostHandle << m_panel;
    // The filling is stored as an array of 0 or 1 objects, which the reading side takes as such.
    ar.WriteCount(m_blockRef ? 1 : 0);
    if (m_blockRef) ar.WriteObject(m_blockRef.get());
    m_growth.Serialize(ar);
    m_start.Serialize(ar);
    m_end.Serialize(ar);
    return;
  }
  int version = 0, reserved = 0, host = 0, panel = 0;
  double width = 0, height = 0, thickness = 0, elevation = 0, eccentricity = 0;
  CString blockName;
  ar >> version >> reserved >> width >> height >> thickness >> elevation >> eccentricity >> blockName >> host >> panel;
  // The array holds the filling or nothing; anything else is read, deleted and ignored.
  ar.RefuseObjectReferences();
  const ULONGLONG count = ar.ReadCount();
  ar.CheckCount(count, sizeof(WORD));
  // The list owns what has been read, so the objects are deleted even when a later read throws.
  std::vector<std::unique_ptr<CObject>> objects;
  for (ULONGLONG i = 0; i < count; ++i) objects.emplace_back(ar.ReadObject(CObject::GetThisClass()));
  CVector growth, start, end;
  growth.Serialize(ar);
  start.Serialize(ar);
  end.Serialize(ar);

  std::unique_ptr<CEntity> filler;
  // Ownership passes from the list to the filler: without the release both would delete the same
  // object. With two objects in the array, neither is taken.
  if (objects.size() == 1)
    if (auto* entity = dynamic_cast<CEntity*>(objects.front().get()); entity && entity->IsBlockRef())
      filler.reset(entity), objects.front().release();
  m_reserved = reserved;
  m_width = width;
  m_height = height;
  m_thickness = thickness;
  m_elevation = elevation;
  m_eccentricity = eccentricity;
  // The filling's own block name wins over the stored one, as in GetBlockName.
  m_blockName = filler ? filler->GetBlockName() : blockName;
  m_blockRef = std::move(filler);
  m_hostHandle = host;
  m_panel = panel;
  // Only the handle was stored; KindQuery45 sets the pointer once the wall can be found.
  m_host = nullptr;
  m_growth = growth.CopyAsPoint();
  m_start = start.CopyAsPoint();
  m_end = end.CopyAsPoint();
}

// A second record with its own version, after the shared one. By then all dimensions are loaded,
// so the bounding cube can be computed.
void CWallOpening::SerializeKindRecord(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << kRecordVersion << m_kindWord;
    return;
  }
  int version = 0, kindWord = 0;
  ar >> version >> kindWord;
  m_kindWord = kindWord;
  UpdateBoundingCube();
}

void CWallOpeningDoor::Serialize(CArchive& ar) {
  CWallOpening::Serialize(ar);
  SerializeKindRecord(ar);
}

void CWallOpeningWindow::Serialize(CArchive& ar) {
  CWallOpening::Serialize(ar);
  SerializeKindRecord(ar);
}

// ---- Host wall

int CWallOpening::AttachToWall(CWall* wall, int panel) {
  // Pointer and handle are set together, because OnRegistered compares them. The wall's own list
  // of openings is not changed by these lines.
  if (wall) m_host = wall, m_hostHandle = wall->GetHandle();
  if (panel >= 0) m_panel = panel;
  return ClampToPanel(m_host, m_panel);
}

void CWallOpening::DetachFromWall() {
  m_host = nullptr;
  m_hostHandle = 0;
  m_panel = 0;
}

int CWallOpening::KindQuery45(const IEntityFinder& finder) {
  auto* wall = dynamic_cast<CWall*>(finder.FindEntity(m_hostHandle));
  // An unresolved host keeps its handle and panel, but no pointer to what may be gone.
  m_host = wall;
  if (!wall) return 0;
  wall->AddOpening(this);
  return 1;
}

bool CWallOpening::OnRegistered(IModelDocument*, CEntitySet&, int) {
  // A pointer whose wall has another handle no longer belongs to this link and is not used.
  // Registration succeeds all the same.
  if (!m_host || m_host->GetHandle() != m_hostHandle) return true;
  m_host->AddOpening(this);
  if (m_host->GetOwner()) m_host->UpdateDisplayList();
  return true;
}

int CWallOpening::RemapHandles(const std::map<int, int>& handles) {
  // With 12 mapped to 57, the handle becomes 57 and the pointer to wall 12 is dropped until
  // KindQuery45 runs. A handle that is not in the map, or is mapped to itself, keeps its pointer.
  if (const auto it = handles.find(m_hostHandle); it != handles.end() && it->second != m_hostHandle) {
    m_hostHandle = it->second;
    m_host = nullptr;
  }
  return 1;
}

// ---- Filling block

const CString& CWallOpening::GetBlockName() const { return m_blockRef ? m_blockRef->GetBlockName() : m_blockName; }

// False without a filling, even when the stored name matches.
bool CWallOpening::UsesBlock(const CString& name) const { return m_blockRef && m_blockRef->GetBlockName() == name; }

int CWallOpening::ResolveReferences(const CBlockTable* blocks, int options) {
  if (m_blockRef) m_blockRef->ResolveReferences(blocks, options);
  return 1;
}

void CWallOpening::DetachBlock() {
  m_blockRef.reset();
  m_blockName.Empty();
}

void CWallOpening::MakeFiller(const CBlock& block) {
  CMat4x4 m;
  GetInsertionMatrix(m);
  // Calling an empty std::function would throw, hence the test. Without a maker the opening keeps
  // its block name and has no filling.
  if (FillerMaker()) m_blockRef = FillerMaker()(block, m);
  if (!m_blockRef) return;
  // The filling is part of the opening, not an entity of its own: it gets handle 0 and the
  // opening's flags and owner.
  m_blockRef->SetHandle(0);
  m_blockRef->SetAllFlags(GetFlags());
  m_blockRef->SetOwner(GetOwner());
}

void CWallOpening::RefreshFiller(IModelDocument* document) {
  if (!m_blockRef) return;
  // The parameters must be set before ComputeFromParams, which builds from them.
  m_blockRef->SetParamValue("Ha", m_width);
  m_blockRef->SetParamValue("Hh", m_height);
  m_blockRef->SetColor(GetColor());
  m_blockRef->ComputeFromParams(document);
}

int CWallOpening::AttachBlock(const CBlock* block, IModelDocument* document) {
  if (!block) {
    m_blockName.Empty();
    DetachBlock();
    return 1;
  }
  m_blockName = block->GetName();
  // A filling of the same block is kept and only sized again, so its other parameters keep their
  // values.
  if (!m_blockRef || !UsesBlock(block->GetName())) {
    DetachBlock();
    // Set again because DetachBlock has emptied it.
    m_blockName = block->GetName();
    MakeFiller(*block);
  }
  RefreshFiller(document);
  return 1;
}

int CWallOpening::ReplaceBlock(const CBlock* block, IModelDocument* document) {
  if (!document) return 0;
  if (!block || !m_blockRef) return AttachBlock(block, document);
  // Same-named parameters carry their values over to the new filling.
  double width = m_width, height = m_height;
  // Read before DetachBlock deletes the old filling. The new one is sized by these values, not by
  // RefreshFiller.
  m_blockRef->GetParamValue("Ha", width);
  m_blockRef->GetParamValue("Hh", height);
  DetachBlock();
  m_blockName = block->GetName();
  MakeFiller(*block);
  if (m_blockRef) {
    m_blockRef->SetParamValue("Ha", width);
    m_blockRef->SetParamValue("Hh", height);
    m_blockRef->ComputeFromParams(document);
  }
  return 1;
}

// ---- Information

InfoTreeItem CWallOpening::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  CString text;
  // Shown only once the pointer is resolved; a handle alone gives no line.
  if (m_host) {
    text.Format("Cerramiento asociado = %d (en paño %d)", m_hostHandle, m_panel);
    tree.InsertItem(text, kHostImage, item);
  }
  const InfoTreeItem geometry = tree.InsertItem("Geometría", kGeometryImage, item);
  m_start.FormatLabeled("P1", kPointImage, tree, geometry);
  m_end.FormatLabeled("P2", kPointImage, tree, geometry);
  m_growth.FormatLabeled("Vector de crecimiento", kVectorImage, tree, geometry);
  AddWallDimensionLines(tree, geometry, m_elevation, m_height, m_thickness, m_eccentricity, 4);
  if (m_blockRef) {
    m_blockRef->GetInfoText(tree, item);
  } else {
    text.Format("Bloque asociado: \"%s\"", m_blockName.GetString());
    tree.InsertItem(text, kBlockImage, item);
  }
  return item;
}
