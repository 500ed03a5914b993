#pragma once
// One camera of the 3D view: orientation, observer and target, projection, the display flags the
// scene reads, the zoom history and the pane's work plane. The document owns three and stores
// them; every GL call here needs the view's context current.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Model/ClippingBox.h"
#include "OstrelaBIM/Render/WorkPlane.h"
#include "OstrelaBIM/Render/Zoom.h"

// Pane flags the view itself reads.
inline constexpr DWORD kPaneTransient = 0x40, kPanePerspective = 0x400;

// Views 0 to 17: 0 the plan from above, the others looking from a fixed direction.
void PredefinedViewQuaternion(CQuaternion& q, int index);

class CIGPane : public CObject {
  DECLARE_SERIAL(CIGPane)

 public:
  CIGPane();
  ~CIGPane() override;

  virtual DWORD GetFlags() const { return m_flags; }
  virtual void SetFlag(DWORD mask, int on) { m_flags = on ? m_flags | mask : m_flags & ~mask; }
  virtual void SetFlags(DWORD value) { m_flags = value; }
  virtual void AddFlags(DWORD mask) { m_flags |= mask; }
  virtual void RemoveFlags(DWORD mask) { m_flags &= ~mask; }
  virtual bool HasFlags(DWORD mask) const { return (m_flags & mask) == mask; }
  virtual bool LacksFlags(DWORD mask) const { return (m_flags & mask) == 0; }
  virtual bool IsFrameTimeShown() const { return m_frameTimeShown != 0; }
  virtual void ShowFrameTime(BYTE on) { m_frameTimeShown = on; }
  // Everything but the measurement annotation; the zooms are copied one by one.
  virtual void Copy(const CIGPane& other);
  virtual int CopyFrom(const CIGPane& other);
  // As Copy but keeping this pane's aspect ratio, then loads both matrices.
  virtual int CopyViewFrom(const CIGPane& other);

  // Flags, the current zoom, orientation, observer, target and work plane; bit 0x40 never stored.
  void Serialize(CArchive& ar) override;
  void Reset();

  void LoadModelView();
  void LoadProjection();
  // Row 3 of the orientation's rotation: from the target towards the observer.
  void GetViewDirection(CVector& out) const;
  // Row 2 of the orientation's rotation: the camera's up direction.
  void GetUpDirection(CVector& out) const;
  // The model point of a point in the eye coordinates of the parallel projection.
  CVector EyeToModel(const CVector& eye) const;
  // Walking, in perspective only: forward on the horizontal, sideways to the right and up.
  void MoveForward(double distance);
  void MoveSideways(double distance, double height);
  // A yaw about the model vertical, then a pitch about the camera's horizontal axis.
  void TurnCamera(double pitch, double yaw, CQuaternion& q);
  // The line of sight `angle` below the horizontal, heading kept.
  void SetPitch(double angle);

  CZoom* CurrentZoom() { return m_zooms.empty() ? nullptr : m_zooms.back().get(); }
  const CZoom* CurrentZoom() const { return m_zooms.empty() ? nullptr : m_zooms.back().get(); }
  int ZoomCount() const { return int(m_zooms.size()); }
  // Offsets in units of the visible height; a height below 1e-5 is refused (the old one kept).
  void PushZoom(double dx, double dy, double factor);
  void AddZoom(const CZoom& zoom);
  void SetCurrentZoom(const CZoom& zoom);
  // Zoom previous: drops the last zoom while more than one is left.
  bool PopZoom();
  // box = x min, x max, y min, y max, z min, z max in eye coordinates, widened in place. Returns 1.
  int ComputeZoomForBox(double box[6], CVector& centre, double& height, double& depth) const;

  // All four coefficients equal the work plane's within 1e-8.
  bool IsWorkPlaneEqualTo(const double plane[4]) const;
  // One work-plane step for an arrow or page key.
  void GetWorkPlaneStep(CVector& out, UINT key) const { out = m_workPlane.GetArrowKeyStep(key); }

  // "Vista" ("Vista n" for a pane index of 0 or more) in bold, its aspect ratio and current zoom.
  InfoTreeItem FillInfoTree(IInfoTreeSink& tree, int paneIndex, InfoTreeItem parent) const;

  double m_aspectRatio = 1.0;
  double m_observerDistance = 1.0;
  double m_fieldOfView = 60.0;
  CQuaternion m_orientation;
  CVector m_observer{0, 0, 1};
  CVector m_target;
  CQuaternion m_lastYaw, m_lastPitch, m_lastTurn;
  CWorkPlane m_workPlane;
  // Run-time state of the pane, not stored with it; its options live in the document's profile.
  CClippingBox m_clippingBox{nullptr};
  double m_turnMatrix[3][3] = {};
  CVector m_lastHorizontalBack{0, -1, 0};

 private:
  // Row 3 of the rotation, or the last horizontal one while looking straight down or up.
  CVector BackDirection();

  std::vector<std::unique_ptr<CZoom>> m_zooms;
  DWORD m_flags = 0;
  BYTE m_frameTimeShown = 0;
};
