#pragma once
// CToolWallOpeningDoor (84, "puerta") and CToolWallOpeningWindow (85, "ventana"): two clicks along
// a wall span a door or window between their projections on the nearest wall, made when the wall's
// panel can hold it. The template keeps the dimensions between uses.
#include <memory>

#include "OstrelaBIM/Tools/ToolDraw.h"

class CWall;
class CWallOpening;

class CToolWallOpening : public CToolDraw {
 public:
  CToolWallOpening(const ToolIdentity& identity, std::unique_ptr<CWallOpening> model, const char* noWallMessage);
  ~CToolWallOpening() override;

  bool Activate(CIGDoc& document) override;
  void SetDefaultElevation(double metres) override;
  void SetDefaultHeight(double metres) override;
  void SetParameter(const CEntity& entity) override;
  void OnLButtonDown(CIGView& view, UINT flags, POINT point) override;
  void OnMouseMove(CIGView& view, UINT flags, POINT point) override;
  void DrawRubberBand(CIGView& view) override;
  bool FinishInput(CIGView& view) override;
  bool PrepareContextMenu(CMenu&, CMenu&) override { return true; }
  const CWallOpening& Model() const { return *m_model; }

 private:
  std::unique_ptr<CWallOpening> m_model;
  const char* m_noWallMessage;
  CWall* m_wall = nullptr;
  int m_panel = -1;
};

class CToolWallOpeningDoor : public CToolWallOpening {
 public:
  explicit CToolWallOpeningDoor(const ToolIdentity& identity);
};

class CToolWallOpeningWindow : public CToolWallOpening {
 public:
  explicit CToolWallOpeningWindow(const ToolIdentity& identity);
};
