/*
 * Turns the lines of m_aLineas into a formatted rich edit report when the dialog opens.
 * OnInitDialog passes them in order to ProcesarLinea, whose marker lines change the two format
 * members, while plain lines are typed with the formats then in force, so a marker acts on what
 * follows it until the next known one. Text and pictures go in at the end of the control, so the
 * order of calls is the order of the report.
 */
#include "Kelvora/Catalogues/dialogs/DlgInfoResult.h"

#include <cstdlib>
#include <span>

#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// 1440 twips to the inch and 25.4 mm to the inch give about 56.69 twips per mm.
constexpr double kTwipsPorMilimetro = 1440 / 25.4;
constexpr LONG kAlturaLetra = 226;  // twips
constexpr const char* kSaltoLinea = "\r\n";

// The formats the marker lines switch to.
struct Marca {
  const char* texto;
  double sangria;  // mm, left and right
  WORD alineacion;
  COLORREF color;
  bool sinEspacios;  // space before and after 0, their mask bits cleared
};
constexpr Marca kMarcas[] = {
    {"~E", 10, PFA_LEFT, RGB(255, 0, 0), false},
    {"~W", 10, PFA_LEFT, RGB(127, 0, 0), false},
    {"~I", 5, PFA_CENTER, RGB(21, 78, 110), true},
    {"~R", 5, PFA_LEFT, RGB(21, 78, 110), true},
};

// The entity id of an "@" line; 0 when the rest is no decimal number.
DWORD IdEntidad(const CString& linea) {
  // "@123" gives 123, while "@", "@12a" and "@-5" give 0. The digit test comes first because
  // strtoul alone would take a sign or leading spaces and stop quietly at a letter.
  const CString numero = linea.Mid(1);
  if (numero.IsEmpty() || numero.SpanIncluding("0123456789") != numero) return 0;
  return DWORD(std::strtoul(numero.GetString(), nullptr, 10));
}

}  // namespace

void ComponerSobreBlanco(BTCImageData& imagen) {
  if (imagen.GetBitsPerPixel() != 32) return;
  for (int y = 0; y < imagen.GetHeight(); ++y)
    for (int x = 0; x < imagen.GetWidth(); ++x) {
      COLORREF color = 0;
      BYTE alfa = 255;
      imagen.GetColorFromPixel(x, y, color, &alfa);
      if (alfa == 255) continue;
      // With alfa 128, a channel of 100 becomes (12800 + 32385) / 255 = 177 and one of 0 becomes
      // 127.
      auto canal = [alfa](int c) { return (alfa * c + (255 - alfa) * 255) / 255; };
      imagen.SetPixel(x, y, RGB(canal(GetRValue(color)), canal(GetGValue(color)), canal(GetBValue(color))), 255);
    }
}

CDlgInfoResult::CDlgInfoResult(CWnd* parent) : CDialogEx(IDD_INFO_RESULT, parent) {
  m_formatoParrafo.cbSize = sizeof m_formatoParrafo;
  m_formatoCaracter.cbSize = sizeof m_formatoCaracter;
  // Bold, italic and underline are in the mask while dwEffects is 0, so they are switched off
  // explicitly. The paragraph mask starts at 0, so paragraphs keep the control's own layout until
  // a marker arrives.
  m_formatoCaracter.dwMask = CFM_SIZE | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE;
  m_formatoCaracter.yHeight = kAlturaLetra;
}

void CDlgInfoResult::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_INFORME, m_informe);
}

BOOL CDlgInfoResult::OnInitDialog() {
  // The base call runs the data exchange that attaches m_informe; the control can't be used before
  // it.
  CDialogEx::OnInitDialog();
  // A long report is shown in one redraw, not one per line.
  m_informe.SetRedraw(FALSE);
  AnadirTexto(kSaltoLinea);
  for (const CString& linea : m_aLineas) ProcesarLinea(linea);
  m_informe.SetRedraw(TRUE);
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgInfoResult::ProcesarLinea(const CString& linea) {
  // An empty line adds nothing to the report, and linea[0] below needs at least one character.
  if (linea.IsEmpty()) return;
  switch (linea[0]) {
    case '~':
      CambiarFormato(linea);
      return;
    case '#':
      if (m_nBitmap) {
        InsertarBitmap(m_nBitmap);
        AnadirTexto(kSaltoLinea);
      }
      return;
    case '@':
      if (const DWORD id = IdEntidad(linea); id && !sgEstaSeleccionada(id)) sgSeleccionaEntidad(id, 0, 0);
      return;
    default:
      AnadirTexto(linea + kSaltoLinea);
  }
}

void CDlgInfoResult::CambiarFormato(const CString& marca) {
  for (const Marca& conocida : kMarcas) {
    // The whole line must equal the marker. An unknown "~" line leaves the formats alone and, as
    // ProcesarLinea returns after it, isn't shown either.
    if (marca != conocida.texto) continue;
    AsignarSangrias(conocida.sangria, conocida.sangria);
    m_formatoParrafo.wAlignment = conocida.alineacion;
    if (conocida.sinEspacios) {
      m_formatoParrafo.dySpaceBefore = m_formatoParrafo.dySpaceAfter = 0;
      m_formatoParrafo.dwMask &= ~(PFM_SPACEBEFORE | PFM_SPACEAFTER);
    } else {
      m_formatoParrafo.wNumbering = 0;
      m_formatoCaracter.dwEffects = 0;
    }
    m_formatoCaracter.crTextColor = conocida.color;
  }
  auto bit = [this](DWORD mascara, bool puesto) {
    m_formatoParrafo.dwMask = puesto ? m_formatoParrafo.dwMask | mascara : m_formatoParrafo.dwMask & ~mascara;
  };
  bit(PFM_ALIGNMENT, m_formatoParrafo.wAlignment != 0);
  bit(PFM_TABSTOPS, m_formatoParrafo.cTabCount > 0);
  bit(PFM_NUMBERING, m_formatoParrafo.wNumbering != 0);
}

void CDlgInfoResult::AsignarSangrias(double izquierda, double derecha) {
  m_formatoParrafo.dxOffset = 0;
  // PFM_STARTINDENT sets the indent as an absolute value. PFM_OFFSETINDENT would add it to the
  // paragraph's present one, so it is kept out of the mask.
  m_formatoParrafo.dwMask = (m_formatoParrafo.dwMask | PFM_STARTINDENT | PFM_RIGHTINDENT) & ~PFM_OFFSETINDENT;
  // The cast drops the fraction: 10 mm is 566 twips and 5 mm is 283.
  m_formatoParrafo.dxStartIndent = LONG(izquierda * kTwipsPorMilimetro);
  m_formatoParrafo.dxRightIndent = LONG(derecha * kTwipsPorMilimetro);
}

void CDlgInfoResult::AnadirTexto(const CString& texto) {
  // At the end first: the formats then apply to what is typed there.
  const long fin = m_informe.GetTextLength();
  m_informe.SetSel(fin, fin);
  m_informe.SetParaFormat(m_formatoParrafo);
  m_informe.SetSelectionCharFormat(m_formatoCaracter);
  m_informe.ReplaceSel(texto);
  m_informe.HideSelection(TRUE, FALSE);
}

void CDlgInfoResult::InsertarBitmap(UINT id) {
  CString nombre;
  nombre.Format("res/images/%u.png", id);
  const std::span<const unsigned char> png = kv::FindEmbedded("Kelvora", nombre.GetString());
  BTCImageObject objeto;
  // A picture that is missing or can't be decoded is left out without a message; ProcesarLinea
  // still adds the line break.
  if (png.empty() || !objeto.LoadFromMemory(png.data(), png.size())) return;
  BTCImageData& imagen = *objeto.GetObjectDataPtr();
  // Blending must come before the conversion: it acts only on pictures that already have 32 bits,
  // and CreateBitmap below needs 32 bits per pixel whatever the source had.
  ComponerSobreBlanco(imagen);
  imagen.ConvertTo32BPP();
  CBitmap mapa;
  if (!mapa.CreateBitmap(imagen.GetWidth(), imagen.GetHeight(), 1, 32, imagen.GetBits())) return;
  m_informe.SetSel(-1, -1);
  const long fin = m_informe.GetTextLength();
  m_informe.SetSel(fin, fin);
  m_informe.InsertPicture(mapa);
  m_informe.HideSelection(TRUE, FALSE);
}
