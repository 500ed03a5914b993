#pragma once
// CImgToolTipCtrl: the tooltip of the drawing view. It shows a label and a description below it,
// with a picture from an image list at their left, near the mouse, on a white to blue-grey
// gradient; one tool (id 500) covers the view.
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Window.h"

// Tooltip styles.
constexpr DWORD TTS_ALWAYSTIP = 0x01;
constexpr DWORD TTS_NOPREFIX = 0x02;
constexpr DWORD TTS_NOANIMATE = 0x10;
constexpr DWORD TTS_NOFADE = 0x20;

class CImgToolTipCtrl : public CWnd {
  // The tip's face: a child over the whole popup that draws what the tip shows.
  class CCara : public CWnd {
   public:
    explicit CCara(CImgToolTipCtrl& tip) : m_tip(tip) {}

   protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

   private:
    CImgToolTipCtrl& m_tip;
  };

 public:
  static constexpr UINT kMsgMostrar = WM_USER + 100;
  static constexpr UINT kIdHerramienta = 500;

  // A hidden popup over the view, with the view's styles, width and delays.
  BOOL Crear(CWnd* vista, DWORD estilos, int anchoMaximo);
  void AsignaRetrasos(int autoOcultar, int inicial, int repeticion);
  // Hides the tip shown.
  void Pop();
  // A mouse move over the view relayed by the tools (view client point): the tip shows by the last
  // point relayed, and a point off the view's client area hides it.
  void Retransmite(UINT flags, CPoint punto);
  // What the next tip shows; it is shown when the control gets its show message.
  void AsignaInfo(const CString& titulo, const CString& texto, CImageList* imagenes, int imagen, int ancho, int alto,
                  CWnd* propietario);

  const CString& Titulo() const { return m_titulo; }
  const CString& Texto() const { return m_texto; }
  CImageList* Imagenes() const { return m_imagenes; }
  int Imagen() const { return m_imagen; }
  DWORD Estilos() const { return m_estilos; }
  int AnchoMaximo() const { return m_anchoMaximo; }
  int RetrasoAutoOcultar() const { return m_retrasoAutoOcultar; }
  int RetrasoInicial() const { return m_retrasoInicial; }
  int RetrasoRepeticion() const { return m_retrasoRepeticion; }
  // The client area of the view that the one tool covers.
  CRect RectanguloHerramienta() const;
  // The size the tip takes: its margins, the wider of label and description beside the picture,
  // and the taller of both texts and the picture.
  CSize TamanoContenido() const;

 protected:
  LRESULT OnMostrar(WPARAM, LPARAM);
  void OnTimer(UINT_PTR id);
  DECLARE_MESSAGE_MAP()

 private:
  void Pinta(CDC& dc, const CRect& cliente) const;
  // The label with its tabs as four spaces, and its size: bold over a description; one line by its
  // extent, several as drawn within a square of the given side. The description wraps within it.
  CString EtiquetaMostrada() const;
  CSize MedirEtiqueta(CDC& dc, int maximo) const;
  CSize MedirDescripcion(CDC& dc, int maximo) const;

  CWnd* m_vista = nullptr;
  CWnd* m_propietario = nullptr;
  bool m_hayRaton = false;
  CPoint m_raton;  // the last point relayed
  DWORD m_estilos = 0;
  int m_anchoMaximo = 0;
  int m_retrasoAutoOcultar = 0, m_retrasoInicial = 0, m_retrasoRepeticion = 0;
  CString m_titulo, m_texto;
  CImageList* m_imagenes = nullptr;
  int m_imagen = -1;
  CSize m_tamanoImagen;
  CCara m_cara{*this};
};
