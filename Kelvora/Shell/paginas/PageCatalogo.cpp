/*
 * Shows a PDF catalogue from the program's folder in an embedded browser under a tool bar.
 * OnInitDialog builds the bar first, because its height places the browser, and then
 * MostrarCatalogo picks the file by language and thread standard and navigates to it. The bar's
 * commands act on that same browser, and the idle handler refreshes the back and forward buttons
 * from flags kept in the browser object.
 */
#include "Kelvora/Shell/paginas/PageCatalogo.h"

#include "Kelvora/Catalogues/Carpetas.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Shell/hoja/BarraPagina.h"
#include "Kelvora/Shell/online/ServiciosEnLinea.h"
#include "Kelvora/Shell/paginas/Navegador.h"
#include "Kelvora/Shell/res/PaginaCatalogo.h"
#include "Kelvora/Shell/res/Recursos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"

namespace {

constexpr int kLadoImagen = 32;
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr UINT kBotones[] = {ID_CATALOGO_MOSTRAR,   ID_SEPARATOR,          ID_CATALOGO_DOCUMENTACION,
                             ID_CATALOGO_ANTERIOR,  ID_CATALOGO_SIGUIENTE, ID_CATALOGO_REFRESCAR,
                             ID_CATALOGO_ABRIR_NAVEGADOR};
// The machine-wide setting with the address of the maker's online documentation.
constexpr const char* kValorDocumentacion = "URLDocumentacion";

}  // namespace

CString DameArchivoCatalogo(const CString& carpeta, const CString& idioma, int npt) {
  // With FRA and npt 1 the first name tried is Doc\Cat_NPT-FRA.pdf and the second Doc\Cat_NPT.pdf.
  // The search stays within one standard, and a value other than 1 takes the plain Cat names.
  const char* patron = npt == 1 ? "Doc\\Cat_NPT%s.pdf" : "Doc\\Cat%s.pdf";
  CString nombre;
  nombre.Format(patron, (CString("-") + idioma).GetString());
  if (!ArchivoExiste(carpeta + nombre)) nombre.Format(patron, "");
  // The fallback name has not been tested yet, hence the second check. An empty result makes
  // MostrarCatalogo leave the browser as it is.
  return ArchivoExiste(carpeta + nombre) ? carpeta + nombre : CString();
}

BEGIN_MESSAGE_MAP(CPageCatalogo, CMFCPropertyPage)
  ON_WM_SIZE()
  ON_MESSAGE(WM_KICKIDLE, &CPageCatalogo::OnKickIdle)
  ON_COMMAND(ID_CATALOGO_MOSTRAR, &CPageCatalogo::MostrarCatalogo)
  ON_COMMAND(ID_CATALOGO_DOCUMENTACION, &CPageCatalogo::OnDocumentacion)
  ON_COMMAND(ID_CATALOGO_ANTERIOR, &CPageCatalogo::OnAnterior)
  ON_UPDATE_COMMAND_UI(ID_CATALOGO_ANTERIOR, &CPageCatalogo::OnUpdateAnterior)
  ON_COMMAND(ID_CATALOGO_SIGUIENTE, &CPageCatalogo::OnSiguiente)
  ON_UPDATE_COMMAND_UI(ID_CATALOGO_SIGUIENTE, &CPageCatalogo::OnUpdateSiguiente)
  ON_COMMAND(ID_CATALOGO_REFRESCAR, &CPageCatalogo::OnRefrescar)
  ON_COMMAND(ID_CATALOGO_ABRIR_NAVEGADOR, &CPageCatalogo::OnAbrirNavegador)
END_MESSAGE_MAP()

CPageCatalogo::CPageCatalogo(UINT plantilla) : CMFCPropertyPage(plantilla) {}

BOOL CPageCatalogo::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  CString nombre;
  nombre.Format("res/images/%u.png", IDB_BARRA_CATALOGO);
  const auto png = kv::FindEmbedded(ModuloPrograma().Name(), nombre.GetString());
  m_imagenes.Create(kLadoImagen, kLadoImagen, ILC_COLOR32 | ILC_MASK, 0, 0);
  // When the image is not found the list stays empty and the set-up goes on.
  if (!png.empty()) m_imagenes.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kMagenta);
  const int alto = CrearBarraPagina(m_barra, *this, IDR_BARRA_CATALOGO, {kLadoImagen, kLadoImagen, kBotones}, &m_imagenes);
  CRect cliente;
  GetClientRect(&cliente);
  // The browser starts just below the bar, whose height CrearBarraPagina returned.
  m_html.Crear(this, CRect(0, alto, cliente.right, cliente.bottom));
  // OnSize makes the same call, but size messages can come before the bar and the browser exist,
  // so the layout is done once more here.
  AjustarControles(*this, m_barra, &m_html);
  MostrarCatalogo();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CPageCatalogo::MostrarCatalogo() {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  // Read from the profile at each call; 0, also the default when nothing is stored, is the BSP
  // entry of the catalogue combo.
  const int npt = int(DamePerfilPrograma().GetProfileInt(kSeccionPerfil, kPerfilCatalogo, 0));
  const CString archivo =
      DameArchivoCatalogo(DameCarpetaAplicacion(), aplicacion ? aplicacion->m_strIdioma : DameIdiomaPrograma(), npt);
  if (!archivo.IsEmpty()) m_html.Navigate(archivo);
}

void CPageCatalogo::OnSize(UINT tipo, int cx, int cy) {
  CMFCPropertyPage::OnSize(tipo, cx, cy);
  AjustarControles(*this, m_barra, &m_html);
}

LRESULT CPageCatalogo::OnKickIdle(WPARAM, LPARAM) {
  if (IsWindowVisible() && m_barra.m_hWnd) m_barra.OnUpdateCmdUI(this, TRUE);
  return 0;
}

void CPageCatalogo::OnDocumentacion() {
  // The browser is sent only to a secure address.
  const CString direccion = kelvora::LeerServidor(kValorDocumentacion, "");
  if (direccion.Left(8).CompareNoCase("https://") == 0) m_html.Navigate(direccion);
}

void CPageCatalogo::OnAnterior() { m_html.GoBack(); }

void CPageCatalogo::OnUpdateAnterior(CCmdUI* ui) { ui->Enable(m_html.m_bAtrasActivo); }

void CPageCatalogo::OnSiguiente() { m_html.GoForward(); }

void CPageCatalogo::OnUpdateSiguiente(CCmdUI* ui) { ui->Enable(m_html.m_bAdelanteActivo); }

void CPageCatalogo::OnRefrescar() { m_html.Refresh(); }

// The address shown goes through the check in DireccionParaNavegador, so a page that is neither
// https nor a file: PDF opens nothing, and the user gets no message.
void CPageCatalogo::OnAbrirNavegador() { AbrirEnNavegadorWeb(m_html.GetLocationURL()); }
