#pragma once
// COptionsPropSheet ("Configuración de la Interfaz Gráfica 3D"): the 3D view's options, one page
// each for OpenGL, navigation, selection, information labels and edges, behind a bar of icons.
// It opens on the page shown when the last one closed, and has no Apply button.
#include "OstrelaBIM/Ui/OptionsPageEdges.h"
#include "OstrelaBIM/Ui/OptionsPageNavigation.h"
#include "OstrelaBIM/Ui/OptionsPageOpenGL.h"
#include "OstrelaBIM/Ui/OptionsPageSelection.h"
#include "OstrelaBIM/Ui/OptionsPageTooltips.h"
#include "Platform/Ui/PropertySheet.h"

struct CViewOptionsFields;

class COptionsPropSheet : public CMFCPropertySheet {
 public:
  static constexpr UINT kCaptionId = 12053, kIconsBitmap = 420;

  explicit COptionsPropSheet(CWnd* parent = nullptr);

  // The page shown when the last sheet closed, for the life of the process.
  static int& RememberedPage();
  // The pages from the document's values, and back.
  void SetFields(const CViewOptionsFields& fields);
  void GetFields(CViewOptionsFields& fields) const;

  COptionsPageOpenGL m_openGL;
  COptionsPageNavigation m_navigation;
  COptionsPageSelection m_selection;
  COptionsPageTooltips m_tooltips;
  COptionsPageEdges m_edges;

 protected:
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  CImageList m_icons;
};
