#pragma once
// What the layer table's model checks report through and what they ask of the kinds beyond
// CEntity: the document reports each finding to the host (event 52); prisms, surfaces and linear
// elements answer their own tests.
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"

class CEntity;

class IModelCheckReport {
 public:
  virtual ~IModelCheckReport() = default;
  // One finding: the string id of its code, up to two entity handles (0: none), a number and a point.
  virtual void ReportCheckIssue(UINT message, int first, int second, int number, const CVector& point) = 0;
};

// The geometric check's findings, one entry in each list per finding.
struct CGeometryFindings {
  void Add(CEntity* entity, CEntity* other, const CVector& point, const CString& message) {
    first.push_back(entity);
    second.push_back(other);
    points.push_back(point);
    messages.push_back(message);
  }

  std::vector<CEntity*> first;
  std::vector<CEntity*> second;  // null: none
  std::vector<CVector> points;
  std::vector<CString> messages;
};

// A prism's checks against another prism and against the outline of a wall or a surface.
class IPrismChecks {
 public:
  virtual ~IPrismChecks() = default;
  // Appends its EG04 and EG05 findings.
  virtual void CheckAgainstPrism(CEntity& other, const CVector& tolerances, CGeometryFindings& findings) = 0;
  // Kind 0 for a wall, 1 for a surface, whose prepared outline it reads.
  virtual void CheckAgainstOutline(int kind, CEntity& owner, const CVector& tolerances,
                                   CGeometryFindings& findings) = 0;
};

// A surface's contained loads.
class ISurfaceLoads {
 public:
  virtual ~ISurfaceLoads() = default;
  virtual int GetLoadCount() const = 0;
  virtual int GetLoadHandle(int index) const = 0;
  // Whether it takes the load (null: the one a handle named but the model no longer holds) as its own.
  virtual bool AcceptsLoad(const CEntity* load) const = 0;
};

// A linear element that links itself to the nodes at its ends.
class INodeLinkedElement {
 public:
  virtual ~INodeLinkedElement() = default;
  virtual void LinkToNodes(CEntity& start, CEntity& end) = 0;
};
