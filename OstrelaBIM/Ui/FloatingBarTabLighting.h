#pragma once
// The lighting page of the floating tool bar: the ambient, diffuse and specular intensities and the
// position of the document's light on six bars, applied at once; while the sun lights the pane the
// light is locked and only the ambient and specular intensities can change.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Dialog.h"

class CIGDoc;
class CLight;

class CFloatingBarTabLighting : public CDialog {
 public:
  static constexpr UINT kTemplateId = 118;
  static constexpr int kAmbientId = 1009, kDiffuseId = 1033, kSpecularId = 1048, kXId = 1090, kYId = 1091,
                       kZId = 1092;

  CFloatingBarTabLighting(CIGDoc* document, CLight* light);

  // The bars from the light the document keeps (what it last gave OpenGL, so no GL state is read
  // here); the diffuse and position bars only while not locked.
  void UpdateFromLight(bool locked);
  CSliderCtrl& Bar(int id);

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnHScroll(UINT code, UINT position, CScrollBar* bar);
  DECLARE_MESSAGE_MAP()

 private:
  // The intensity of the bar, or the position (x, y, z, 1) of the three position bars.
  void ChangeLight(int id);
  void ApplyPosition(bool toGl);

  CIGDoc* m_document;
  CLight* m_light;
  CSliderCtrl m_bars[6];
};
