#pragma once
// CClippingBox: the section box of a 3D view pane. Each of its six faces can be an OpenGL clip
// plane keeping the inside; the box shows as a dashed outline with a grip on every active face,
// and dragging a grip moves that face along its axis. Where solids are cut, thin slabs inside the
// faces give the section polygons the view fills. The options and the section colour are kept in
// the application's profile; the extent is not stored.
#include <functional>
#include <vector>

#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Geometry/CSG.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "Platform/Core/Object.h"

class CWnd;
namespace kv {
class Profile;
}

// What the clipping box dialog edits.
struct ClippingBoxOptions {
  DWORD flags = 0;
  COLORREF sectionColor = 0;
  double margin = 0.0;
};

// The clipping box dialog belongs to the user interface, which registers it here. It answers true
// on OK with the options changed.
using ClippingBoxDialog = std::function<bool(CWnd* parent, ClippingBoxOptions& options)>;
ClippingBoxDialog SetClippingBoxDialog(ClippingBoxDialog dialog);

class CClippingBox : public CObject {
 public:
  enum Flags : DWORD {
    kEnabled = 0x1,
    kDrawBox = 0x2,
    kDrawGrips = 0x4,
    kDrawSections = 0x8,
    kBottomFace = 0x10,
    kTopFace = 0x20,
    kFrontFace = 0x40,
    kRightFace = 0x80,
    kBackFace = 0x100,
    kLeftFace = 0x200,
    kAllFaces = 0x3F0,
    kSectionPattern = 0x400,
    kSectionOutlines = 0x800,
    kCentrePivot = 0x20000000,
  };
  // The options the dialog edits: every bit but the outlines.
  static constexpr DWORD kDialogFlags = kEnabled | kDrawBox | kDrawGrips | kDrawSections | kAllFaces |
                                        kSectionPattern | kCentrePivot;
  static constexpr DWORD kDefaultFlags = 0x200007FE;
  static constexpr COLORREF kDefaultSectionColor = 0xA0C0FF;
  static constexpr double kDefaultMargin = 0.5;

  // profile: the application's, or null when there is none (nothing is then loaded or saved).
  explicit CClippingBox(const kv::Profile* profile);
  CClippingBox(const CClippingBox&) = delete;
  // Copies the options, extent, planes and colour, not the drag state or the slabs.
  CClippingBox& operator=(const CClippingBox& other);

  virtual void SetDefaults();
  // A loaded box always starts disabled with all six faces active.
  virtual bool LoadSettings();
  virtual bool SaveSettings() const;

  bool IsEnabled() const { return TestFlags(kEnabled); }
  bool DrawsSections() const { return TestFlags(kDrawSections); }
  bool CentresPivot() const { return TestFlags(kCentrePivot); }
  bool TestFlags(DWORD mask) const { return (m_flags & mask) == mask; }
  bool TestNoFlags(DWORD mask) const { return (m_flags & mask) == 0; }
  void SetFlags(DWORD mask, bool on) { m_flags = on ? m_flags | mask : m_flags & ~mask; }
  DWORD GetFlags() const { return m_flags; }
  const CBoundingCube& GetBox() const { return m_box; }
  COLORREF& GetSectionColor() { return m_sectionColor; }
  double GetMargin() const { return m_margin; }
  const CPlane& GetPlane(int face) const { return m_planes[face]; }

  // The box around another one, enlarged by the margin on every side.
  virtual void SetFromBox(const CBoundingCube& box);
  // Plane i is GL clip plane i: bottom, top, front, right, back, left, each normal inward.
  virtual void UpdatePlanes();
  virtual void Enable();
  virtual void Disable();
  // face 0-5 in plane order; a positive distance moves the face outward. Another face number is
  // answered unchanged and changes nothing.
  virtual int MoveFace(int face, double distance);
  // Needs the model's transformation loaded: the planes are given in the current coordinates.
  virtual int ApplyClipPlanes() const;

  virtual void DrawBox(const CBoundingCube& box) const;
  virtual void DrawGrips(const CBoundingCube& box) const;
  virtual void Draw() const;
  // Selects the grip under a window point (GL selection), unless a grip is being dragged.
  virtual void HitTestGrips(int x, int y);

  // Runs the registered dialog; on OK the options are taken, saved and applied.
  virtual bool ShowDialog(CWnd* parent);

  bool HasSelectedGrip() const { return IsEnabled() && m_selectedGrip != 0; }
  bool IsDragging() const { return m_dragging; }
  DWORD GetSelectedGrip() const { return m_selectedGrip; }

  virtual void OnMouseMove(UINT keyFlags, POINT point);
  virtual void OnLButtonDown(UINT keyFlags, int x, int y);
  virtual void OnLButtonUp(UINT keyFlags, POINT point);

  // One thin slab inside each active face, with the face's outward normal.
  virtual int BuildFaceSlabs(double thickness);
  // The cuts of the solids with the slabs, each reduced to the polygons on its face.
  virtual int ClipSolids(const std::vector<CCSGPtr>& solids, std::vector<CCSGPtr>& sections) const;
  bool ContainsPoint(const CVector& point) const { return m_box.ContainsPoint(point); }

  const std::vector<CCSGPtr>& GetFaceSlabs() const { return m_faceSlabs; }
  const std::vector<CCSGVectorPtr>& GetFaceNormals() const { return m_faceNormals; }

 private:
  void OrderCorners();
  // The centre of the face a grip bit names.
  CVector GripCenter(DWORD grip) const;

  const kv::Profile* m_profile;
  DWORD m_flags = kDefaultFlags;
  double m_margin = kDefaultMargin;
  CBoundingCube m_box;
  CPlane m_planes[6];
  COLORREF m_sectionColor = kDefaultSectionColor;
  bool m_dragging = false;
  DWORD m_selectedGrip = 0;
  CVector m_dragAnchor;
  std::vector<CCSGPtr> m_faceSlabs;
  std::vector<CCSGVectorPtr> m_faceNormals;
};

// Frees the grip images shared by every box (when a document goes); the next draw builds them again.
void FreeClippingBoxGripImages();
