// The main document's associated documents: loading them from the host's file, the active one
// that the automation calls reach, their colours, parking them while the settings are saved with
// the models the external links had loaded, drawing them, the site document last, their textures
// in a new context, and their place in the statistics tree.
#include <algorithm>

#include "OstrelaBIM/Document/AssociatedDoc.h"
#include "OstrelaBIM/Document/StatisticsDialog.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Entities/ExternalModel.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// Pane flag the associated documents leave off.
constexpr DWORD kAssociatedClearedPaneFlag = 64;
// Entity flag of an associated document's entities: their display lists stay when the main
// document's are rebuilt.
constexpr DWORD kAssociatedEntityFlag = 0x800000;
// Scene lists every load marks for rebuilding.
constexpr DWORD kAssociatedLoadRedraw = 0x2 | 0x4 | 0x8 | 0x10;

// Gives null for a null document as well as for one of another class, so the callers below need a
// single test.
CIGAssociatedDoc* AsAssociated(CIGDoc* doc) { return dynamic_cast<CIGAssociatedDoc*>(doc); }

}  // namespace

// Returns false only when reading the record fails. A document parked under this id is put back
// without reading the file descriptor at all; otherwise the record is read into a new document,
// which replaces a listed one of the same id or joins the end of the list.
bool CIGDoc::LoadAssociatedDoc(int id, int fileDescriptor, DWORD flagsToSet, DWORD flagsToClear, int colour, int value,
                               const CString& name) {
  // The numbers start 1000 above the main document's next one and rise past those of any loaded
  // document. With a main next id of 12 the base is 1012; an associated document whose next id is
  // 1040 lifts it to 1040.
  int textureBase = m_textures.PeekNextId() + 1000;
  for (const auto& associated : m_associatedDocs)
    if (associated) textureBase = std::max(textureBase, associated->m_textures.PeekNextId());

  CIGAssociatedDoc* doc = nullptr;
  const auto parked = std::find_if(m_savedAssociatedDocs.begin(), m_savedAssociatedDocs.end(),
                                   [id](const auto& saved) { return saved->GetAssociatedDocId() == id; });
  if (parked != m_savedAssociatedDocs.end()) {
    // The raw pointer is taken before the move. Moving the unique_ptr leaves the document where it
    // is, so the pointer stays good once the emptied slot is erased.
    doc = AsAssociated(parked->get());
    m_associatedDocs.push_back(std::move(*parked));
    m_savedAssociatedDocs.erase(parked);
  } else {
    // Read into a new document: a damaged record leaves the list and the old document as they were.
    auto fresh = std::make_unique<CIGAssociatedDoc>(id, value, name, this);
    fresh->m_control = m_control;
    fresh->m_frame = m_frame;
    // Reading comes before any change to the list, and on failure the new document dies here with
    // its unique_ptr.
    if (!fresh->SerializeHostFile(fileDescriptor, 1)) return false;
    fresh->SaveOwnColors();
    doc = fresh.get();
    const auto same = std::find_if(m_associatedDocs.begin(), m_associatedDocs.end(),
                                   [id](const auto& listed) { return listed && listed->GetAssociatedDocId() == id; });
    if (same != m_associatedDocs.end()) {
      // The assignment below destroys the old document, so an active pointer to it has to move to
      // the new one first. The active id needs no change, since both share it.
      if (m_activeAssociatedDoc == same->get()) m_activeAssociatedDoc = doc;
      *same = std::move(fresh);
    } else {
      m_associatedDocs.push_back(std::move(fresh));
    }
  }

  // Setting comes before clearing, so a flag present in both masks ends up cleared.
  if (flagsToSet) doc->m_docFlags |= flagsToSet;
  if (flagsToClear) doc->m_docFlags &= ~flagsToClear;
  for (CIGPane& pane : doc->m_panes) pane.RemoveFlags(kAssociatedClearedPaneFlag);
  doc->SetDrawColor(m_background, colour);
  // FindSavedLinkTarget later recognises a parked document by this pair of kind and id.
  doc->m_chapterKind = id;
  doc->m_chapterId = value;
  // The loaded textures take the first free numbers, above the main document's and the others'.
  const int offset = textureBase - CTextureTable::kFirstId;
  // The table and the entities must shift by the same offset, or entities would point at another
  // document's textures. Texture numbers of zero or below mean no texture and stay as they are.
  doc->m_textures.OffsetIds(offset);
  CPtrArray entities;
  doc->m_layers.CollectAllEntities(entities);
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(entities[i]);
    entity->SetFlags(kAssociatedEntityFlag, true);
    if (entity->GetTexture() > 0) entity->SetTexture(entity->GetTexture() + offset);
  }
  doc->SetVisible(true);
  // Keeps the main document's handle counter from falling behind the loaded document's.
  m_nextEntityHandle = std::max(m_nextEntityHandle, doc->m_nextEntityHandle);
  ViewListsDirty() |= kAssociatedLoadRedraw;
  return true;
}

// Returns the id that was active before, so a caller can restore it with a second call. Id 0 and
// an id that is not loaded both leave the main document active, because pointer and id are always
// set together here.
int CIGDoc::ActivateAssociatedDoc(int id) {
  const int previous = m_activeAssociatedId;
  CIGDoc* found = id ? FindAssociatedDoc(id) : nullptr;
  m_activeAssociatedDoc = found;
  m_activeAssociatedId = found ? id : 0;
  return previous;
}

CIGDoc& CIGDoc::ActiveDocument() { return m_activeAssociatedDoc ? *m_activeAssociatedDoc : *this; }

bool CIGDoc::RemoveAssociatedDoc(int id) {
  const auto found = std::find_if(m_associatedDocs.begin(), m_associatedDocs.end(),
                                  [id](const auto& listed) { return listed && listed->GetAssociatedDocId() == id; });
  if (found == m_associatedDocs.end()) return false;
  // The active pointer does not own its document, so it is reset before the erase destroys what it
  // points to.
  if (m_activeAssociatedDoc == found->get()) ActivateAssociatedDoc(0);
  m_associatedDocs.erase(found);
  return true;
}

int CIGDoc::GetAssociatedDocColor(int id) const {
  const CIGDoc* doc = FindAssociatedDoc(id);
  return doc ? doc->GetDrawColor() : -1;
}

// Id 0 addresses the main document's own colour override. The previous colour comes back, or -1
// when no such document is loaded, and the lists are marked only when the colour really changes.
int CIGDoc::SetAssociatedDocColor(int id, int colour) {
  if (id == 0) {
    const int previous = m_drawColourOverride;
    if (previous != colour) {
      ViewListsDirty() |= 0x8;
      m_drawColourOverride = colour;
    }
    return previous;
  }
  CIGAssociatedDoc* doc = AsAssociated(FindAssociatedDoc(id));
  if (!doc) return -1;
  const int previous = doc->GetDrawColor();
  if (previous != colour) {
    ViewListsDirty() |= 0x8;
    doc->SetDrawColor(m_background, colour);
  }
  return previous;
}

// When this is true, LoadAssociatedDoc with the same id takes the parked document instead of
// reading the host's file.
bool CIGDoc::IsThereAssociatedDocBackup(int id) const {
  return std::any_of(m_savedAssociatedDocs.begin(), m_savedAssociatedDocs.end(),
                     [id](const auto& saved) { return saved->GetAssociatedDocId() == id; });
}

bool CIGDoc::RegenAssociatedDoc(int id) {
  CIGDoc* doc = FindAssociatedDoc(id);
  if (doc) doc->MarkForRegen();
  return doc != nullptr;
}

void CIGDoc::DeleteAssociatedDocs() {
  m_activeAssociatedDoc = nullptr;
  m_activeAssociatedId = 0;
  m_associatedDocs.clear();
}

// The parked link models and the number that says whose they are go together with the parked
// documents.
void CIGDoc::DeleteSavedAssociatedDocs() {
  m_savedAssociatedDocs.clear();
  m_externalLinks.clear();
  m_externalLinkCounter = 0;
}

// Anything parked earlier is discarded first. The documents change owner without being copied, and
// their display lists are dropped on the way.
void CIGDoc::ParkAssociatedDocs() {
  ActivateAssociatedDoc(0);
  DeleteSavedAssociatedDocs();
  for (auto& associated : m_associatedDocs) {
    if (!associated) continue;
    if (CIGAssociatedDoc* doc = AsAssociated(associated.get())) doc->DeleteDisplayList();
    m_savedAssociatedDocs.push_back(std::move(associated));
  }
  // The moves above leave null entries behind, and clearing removes them.
  m_associatedDocs.clear();
  CEntsGroup links;
  m_layers.CollectEntitiesOfClass(links, RUNTIME_CLASS(CExternalLink));
  for (CEntity* entity : links.Entities()) {
    auto* link = static_cast<CExternalLink*>(entity);
    if (std::unique_ptr<CExternalModel> model = link->DetachModel()) m_externalLinks[link->GetHandle()] = std::move(model);
  }
  // Records the kind of the document the models came from, or 0 when there are none. If this
  // document's m_chapterKind is 4, only an associated document with id 4 gets models back from
  // TakeCachedLinkModel.
  m_externalLinkCounter = m_externalLinks.empty() ? 0 : m_chapterKind;
}

// Handles repeat between documents, so kind and id must both match the link's own document, and
// the entity found must be of the same runtime class.
CEntity* CIGDoc::FindSavedLinkTarget(const CEntity& link) const {
  const auto* owner = dynamic_cast<const CIGDoc*>(static_cast<const IModelDocument*>(link.GetDocument()));
  if (!owner) return nullptr;
  for (const auto& saved : m_savedAssociatedDocs) {
    if (saved->m_chapterKind != owner->m_chapterKind || saved->m_chapterId != owner->m_chapterId) continue;
    CEntity* found = saved->m_layers.FindEntity(link.GetHandle());
    if (found && found->GetRuntimeClass() == link.GetRuntimeClass()) return found;
  }
  return nullptr;
}

// Meant to be called on an associated document; the main one gets null. Ownership passes to the
// caller and the entry is erased, so each model can be taken once.
std::unique_ptr<CObject> CIGDoc::TakeCachedLinkModel(const CEntity& link) {
  CIGDoc* main = GetMainDocument();
  if (main == this || GetAssociatedDocId() != main->m_externalLinkCounter) return nullptr;
  const auto found = main->m_externalLinks.find(link.GetHandle());
  if (found == main->m_externalLinks.end()) return nullptr;
  std::unique_ptr<CObject> model = std::move(found->second);
  main->m_externalLinks.erase(found);
  return model;
}

int CIGDoc::DrawAssociatedDocs(short pane) {
  // The site document is held back during the loop, so its place in the list does not affect the
  // drawing order.
  CIGAssociatedDoc* site = nullptr;
  for (const auto& associated : m_associatedDocs) {
    CIGAssociatedDoc* doc = AsAssociated(associated.get());
    if (!doc) continue;
    if (doc->IsSiteDocument())
      site = doc;
    else
      doc->DrawAssociatedDoc(pane);
  }
  if (site) site->DrawAssociatedDoc(pane);
  return 1;
}

int CIGDoc::RecreateAssociatedDocsTextures() {
  for (const auto& associated : m_associatedDocs) associated->m_textures.CreateGLTextures();
  return 1;
}

// Texture names belong to an OpenGL context, so this has to run while the old one is current, and
// RecreateAssociatedDocsTextures once the new one is.
int CIGDoc::ResetAssociatedDocsTextures() {
  for (const auto& associated : m_associatedDocs) associated->m_textures.DeleteGLTextures();
  return 1;
}

// Returns the heading it inserted, or the tree root when there is nothing to list.
InfoTreeItem CIGDoc::FillStatisticsTree(IInfoTreeSink& tree) {
  if (m_associatedDocs.empty()) return kInfoTreeRoot;
  CString text;
  text.Format("Capítulos no activos (%d)", int(m_associatedDocs.size()));
  const InfoTreeItem chapters = tree.InsertItem(text, CStatisticsDialog::kAssociatedImage, kInfoTreeRoot);
  tree.SetBold(chapters);
  for (const auto& associated : m_associatedDocs) {
    // Two divisions turn bytes into megabytes: 3145728 becomes 3.
    const double megabytes = associated->m_layers.GetMemorySize() / 1024.0 / 1024.0;
    text.Format("%s [%s MB]", associated->GetTitle().GetString(), geo::FormatNumber(megabytes, 2, 0).GetString());
    const InfoTreeItem item = tree.InsertItem(text, CStatisticsDialog::kAssociatedImage, chapters);
    associated->m_blocks.FillInfoTree(tree, item);
    associated->m_textures.FillInfoTree(tree, item);
    associated->m_layers.FillInfoTree(tree, item);
  }
  tree.ToggleExpanded(chapters);
  return chapters;
}
