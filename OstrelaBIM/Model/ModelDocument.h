#pragma once
// What the model asks of its document: the document implements this (tests use a recording
// double), so the model needs nothing above it. Also the version of the model archive in force.
#include <cstdint>
#include <memory>

#include "Platform/Core/Archive.h"
#include "Platform/Core/String.h"

class CBlockTable;
class CComboBoxEx;
class CImageList;
class CEntity;
class CEntsGroup;
class CGroupTable;
class CParamTableSet;

// The model archive's version (stored value / 100) written by this build.
inline constexpr int kModelArchiveVersion = 12;

class IModelDocument {
 public:
  virtual ~IModelDocument() = default;

  virtual bool IsMainDocument() const = 0;
  // The text the host shows for an entity handle; empty when it gives none.
  virtual CString GetHostName(int handle) = 0;
  // Width / height of a texture of the texture table; 1 when it is missing or has no height.
  virtual double GetTextureAspect(int textureId) const = 0;
  // The texture table holds a texture of this id.
  virtual bool HasTexture(int textureId) const = 0;
  // The view-option word of a pane (0 to 2).
  virtual DWORD GetViewOptions(int pane) const = 0;
  // The pane (0 to 2) the user works in.
  virtual int GetActivePane() const = 0;
  virtual const CBlockTable* GetBlockTable() const = 0;
  virtual const CGroupTable* GetGroupTable() const { return nullptr; }
  // The parameter tables that parametric entities name by key.
  virtual const CParamTableSet* GetParamTables() const { return nullptr; }
  // The tables as a parametric entity's property sheet left them.
  virtual void ReplaceParamTables(const CParamTableSet& tables) { (void)tables; }
  // The host's chapters into an image combo, "No asignado" (data 0) first, and the chapter of the
  // data selected; a document without a host leaves the combo as it is.
  virtual void FillComboFromHost(CComboBoxEx* combo, CImageList* images, int selected) {
    (void)combo;
    (void)images;
    (void)selected;
  }
  // The items of one chapter (1 to 32) into an image combo, the item of the id selected.
  virtual void FillComboFromHostChapter(int chapter, CComboBoxEx* combo, CImageList* images, int selected) {
    (void)chapter;
    (void)combo;
    (void)images;
    (void)selected;
  }
  // The project file the host named (external links take relative paths against it); empty for none.
  virtual CString GetCurrentFilePath() const { return CString(); }
  // The IFC identifier the host keeps for an entity handle; empty when it has none.
  virtual CString GetIfcIdentifier(int handle) {
    (void)handle;
    return {};
  }
  // The share of the entity in shadow, computed in steps of `step`: false when the document has no
  // sun object, its option 0x1000 is off, or the computation fails.
  virtual bool GetShadowPercentage(int handle, double step, double& percent) {
    (void)handle, (void)step, (void)percent;
    return false;
  }
  // Whether the view shows the shadow analysis (its current pane's option 0x1000), and the share
  // in shadow of one face of an entity at the current sun position, sampled at the step.
  virtual bool ShowsShadowAnalysis() const { return false; }
  virtual bool GetFaceShadowPercentage(int handle, int face, double step, double& percent) {
    (void)handle, (void)face, (void)step, (void)percent;
    return false;
  }
  // The background colour the model is drawn on; black by default.
  virtual COLORREF GetBackgroundColour() const { return 0; }
  // The one colour (RGB) the document draws in, -1 for the model's own colours.
  virtual int GetDrawColor() const { return -1; }
  // The texture laid over flagged back faces; -1 without one.
  virtual int GetBackFaceTexture() { return -1; }
  // For an external link entering the document: the entity of its handle and class in the parked
  // associated documents of this document's chapter, and the content the main document kept for
  // its handle while this associated document was rebuilt (taken out of the keeping). None by
  // default.
  virtual CEntity* FindLinkInAssociatedDocs(const CEntity& link) {
    (void)link;
    return nullptr;
  }
  virtual std::unique_ptr<CObject> TakeCachedLinkModel(const CEntity& link) {
    (void)link;
    return nullptr;
  }
  // The main document's entity of a handle, for an associated document; none by default.
  virtual CEntity* FindMainDocumentEntity(int handle) const {
    (void)handle;
    return nullptr;
  }

  // Host events. A layer's calculation flag changed (5): its entities' handles and the new state.
  virtual void FireLayerCalculationChanged(const int* handles, int count, int state) = 0;
  // Per bar: event 26 asks the host to claim it (answer preset to 0), event 36 to accept it
  // (answer preset to 1); the host may change the answer.
  virtual short FireClaimBar(int handle) = 0;
  virtual short FireAcceptBar(int handle) = 0;
  // Event 18: the node renumbering's progress in percent. The answer is preset to 0; the run goes
  // on only when the host makes it positive.
  virtual short FireRenumberingProgress(short percent) {
    (void)percent;
    return 0;
  }
  // The document flags (0x40000: nodes renumbered by reverse Cuthill-McKee); none by default.
  virtual bool HasDocFlags(DWORD mask) const {
    (void)mask;
    return false;
  }
  // The model's entities of the kinds of the mask (0: every entity) appended to the group, for a
  // slab's supports; none by default.
  virtual void CollectModelEntities(CEntsGroup& group, DWORD kindMask) const {
    (void)group;
    (void)kindMask;
  }
  // The node of a handle in the model, for an element that draws its ends; none by default.
  virtual CEntity* FindNode(int handle) const {
    (void)handle;
    return nullptr;
  }
  // Whether the element may carry surfaces: every element unless the host says otherwise.
  virtual bool IsSupportCandidate(int handle) const {
    (void)handle;
    return true;
  }
};

// The document an archive is serialised for: the document puts itself into m_pDocument (as an
// IModelDocument*) before it serialises the model.
inline IModelDocument* ModelDocumentOf(const CArchive& ar) { return static_cast<IModelDocument*>(ar.m_pDocument); }
// The version (stored value / 100) that a reader puts in effect for what it holds: the document
// for the model archive it reads, a block stored by an older format for its own content; 0 while
// none does. See CArchiveVersionScope.
inline int g_archiveVersionInEffect = 0;
// The model version the records being read or written follow: the one in effect, else this build's.
inline int ModelVersionInForce() {
  return g_archiveVersionInEffect != 0 ? g_archiveVersionInEffect : kModelArchiveVersion;
}
