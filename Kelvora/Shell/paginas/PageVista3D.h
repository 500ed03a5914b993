#pragma once
// "Vista 3D": the network in the 3D control, rebuilt into the page's own layer each time the page
// is shown and framed once it shows, with view commands, navigation over the placed
// equipment, bitmap and PDF pictures of the view and the elements' results as tool tips.
#include "Kelvora/Network/controles/OstrelaBIM.h"
#include "Platform/Com/Dispatch.h"
#include "Platform/Core/Map.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/ToolBar.h"

inline constexpr UINT kIdControlVista3D = 102;

class CPageVista3D : public CMFCPropertyPage, public kv::IEventSink {
 public:
  CPageVista3D();

  BOOL OnInitDialog() override;
  BOOL OnSetActive() override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void OnEvent(DISPID id, std::span<const CComVariant> args) override;

  COstrelaBIM m_bim;
  CMFCDialogToolBar m_barra;
  int m_bConstruido = 0;
  int m_bVistaPreparada = 0;
  int m_nCapaApp = 0;
  CMap<int, int, LONG, LONG> m_mapElementos;  // position -> block reference
  int m_nPosicion = 0;

 protected:
  void OnSize(UINT tipo, int cx, int cy);
  LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);

  void OnEntidadesCreadas(const int* entidades, LONG cuantas);
  void OnEliminarEntidades(const int* entidades, LONG cuantas);
  void OnPedirInfoEntidad(LONG entidad, SHORT valor);

  void OnExportarPdf();
  void OnExportarMapaBits();
  void OnCopiar();
  void OnZoomTodo();
  void OnZoomVentana();
  void OnZoomPrevio();
  void OnVistaDinamica();
  void OnPlanta();
  void OnNavegacion();
  void OnElemento(UINT id);
  void OnUpdateZoomVentana(CCmdUI* ui);
  void OnUpdateParalela(CCmdUI* ui);
  void OnUpdateVistaDinamica(CCmdUI* ui);
  void OnUpdateNavegacion(CCmdUI* ui);
  DECLARE_MESSAGE_MAP()

 private:
  // Frames the new build: the view's flags and background, centred on the model, from above its
  // fourth quadrant, zoomed to all of it.
  void PrepararVista();
  // The view captured to a bitmap file, without the view's own decorations; FALSE when it could not.
  BOOL CapturarVista(const CString& destino);
  bool Listo() const { return m_bim.IsCreated(); }

  CImageList m_imagenes;
};
