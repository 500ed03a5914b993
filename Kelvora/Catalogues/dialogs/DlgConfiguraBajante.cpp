/*
 * Edits one riser configuration as an ordered list of rows: two fixed ones for the riser itself,
 * then one per fitting or valve. Until OK the list control is the working copy, holding a
 * component's type, name, size and code in its columns and its catalogue model as item data. Rows
 * come from the stored component strings or from the two lists of available models, and
 * CDlgConsulta supplies their sizes. OnOK validates everything through Comprobar and then turns
 * the rows back into component strings in m_pConfiguracion, so cancelling leaves the configuration
 * as it was.
 */
#include "Kelvora/Catalogues/dialogs/DlgConfiguraBajante.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/ImagenesElemento.h"
#include "Kelvora/Catalogues/ReglasProyecto.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Column numbers of m_lista. Intercambiar has to cover every one of them, or a moved row would
// leave part of its data behind.
enum Columna { kTipo = 0, kTexto = 1, kDim = 2, kCp = 3 };
constexpr DWORD kEstiloListas = LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES;
constexpr int kIconoTuberia = 1;

struct Boton {
  UINT id;
  UINT imagen;
  UINT tip;
};
// Entry i keeps its icon in m_iconos[i], so a ninth button also needs a larger m_iconos in the
// class.
constexpr Boton kBotones[] = {
    {IDC_ANADIR, IDB_ANADIR_A_LISTA, IDS_TIP_ANADIR},
    {IDC_CONSULTAR_ACCESORIO, IDB_CONSULTAR, IDS_TIP_CONSULTAR},
    {IDC_ANADIR_VALVULA, IDB_ANADIR_A_LISTA, IDS_TIP_ANADIR},
    {IDC_CONSULTAR_VALVULA, IDB_CONSULTAR, IDS_TIP_CONSULTAR},
    {IDC_EDITAR_TAMANO, IDB_EDITAR, IDS_TIP_EDITAR},
    {IDC_ELIMINAR, IDB_ELIMINAR, IDS_TIP_ELIMINAR},
    {IDC_SUBIR, IDB_SUBIR, IDS_TIP_SUBIR},
    {IDC_BAJAR, IDB_BAJAR, IDS_TIP_BAJAR},
};

CString Cadena(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

// Gives the first selected row, or -1 when there is none; the callers test for that before using
// it.
int Elegida(const CListCtrl& lista) { return lista.GetNextItem(-1, LVNI_SELECTED); }

void Seleccionar(CListCtrl& lista, int fila) {
  lista.SetItemState(fila, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  lista.EnsureVisible(fila, FALSE);
}

void IniciarLista(CListCtrl& lista) { lista.SetExtendedStyle(lista.GetExtendedStyle() | kEstiloListas); }

// Valid for the two lists of available models and for component rows of m_lista. The fixed rows
// store the riser pointer instead, so they must never be passed here.
CModeloFiguras* Modelo(const CListCtrl& lista, int fila) {
  return reinterpret_cast<CModeloFiguras*>(lista.GetItemData(fila));
}

// The pictures of a fitting or valve model in the size query.
void Iconos(const CModeloFiguras& modelo, bool valvula, int& icono1, int& icono2) {
  // The cast relies on the caller: valvula may be true only for a model taken from the valve
  // catalogue. A valve sets just the first picture, and icono2 keeps the 0 its callers start with,
  // which hides the second one.
  if (valvula) {
    static_cast<const CBaseValvulaModelo&>(modelo).DameIndiceImagen(&icono1);
    return;
  }
  if (CImagenesElemento* imagenes = DameAplicacion()->m_pImagenesElemento)
    imagenes->DameTiposAccesorio(modelo.DameTipo(), icono1, icono2);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgConfiguraBajante, CDialogEx)
  ON_BN_CLICKED(IDC_ANADIR, &CDlgConfiguraBajante::AnadirAccesorio)
  ON_BN_CLICKED(IDC_ANADIR_VALVULA, &CDlgConfiguraBajante::AnadirValvula)
  ON_BN_CLICKED(IDC_CONSULTAR_ACCESORIO, &CDlgConfiguraBajante::ConsultarAccesorio)
  ON_BN_CLICKED(IDC_CONSULTAR_VALVULA, &CDlgConfiguraBajante::ConsultarValvula)
  ON_BN_CLICKED(IDC_EDITAR_TAMANO, &CDlgConfiguraBajante::EditarTamano)
  ON_BN_CLICKED(IDC_ELIMINAR, &CDlgConfiguraBajante::Quitar)
  ON_BN_CLICKED(IDC_SUBIR, &CDlgConfiguraBajante::Subir)
  ON_BN_CLICKED(IDC_BAJAR, &CDlgConfiguraBajante::Bajar)
  ON_NOTIFY(NM_DBLCLK, IDC_LISTA2, &CDlgConfiguraBajante::OnDblClkAccesorios)
  ON_NOTIFY(NM_DBLCLK, IDC_LISTA3, &CDlgConfiguraBajante::OnDblClkValvulas)
  ON_NOTIFY(NM_DBLCLK, IDC_LISTA, &CDlgConfiguraBajante::OnDblClkSeleccionados)
END_MESSAGE_MAP()

CDlgConfiguraBajante::CDlgConfiguraBajante(CWnd* parent) : CDialogEx(IDD_CONFIGURA_BAJANTE, parent) {}

void CDlgConfiguraBajante::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_LISTA, m_lista);
  DDX_Control(dx, IDC_LISTA2, m_listaAccesorios);
  DDX_Control(dx, IDC_LISTA3, m_listaValvulas);
  DDX_Text(dx, IDC_REFERENCIA, m_strReferencia);
  DDX_Text(dx, IDC_DESCRIPCION, m_strDescripcion);
}

BOOL CDlgConfiguraBajante::OnInitDialog() {
  // Loaded before the base call below, because that call runs DoDataExchange and copies these two
  // strings into the edit boxes.
  if (m_pConfiguracion) {
    m_strReferencia = m_pConfiguracion->m_strReferencia;
    m_strDescripcion = m_pConfiguracion->m_strDescripcion;
  }
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  for (std::size_t i = 0; i < std::size(kBotones); ++i)
    ConfigurarBotonImagen(GetDlgItem(kBotones[i].id), kBotones[i].imagen, kBotones[i].tip, m_iconos[i]);
  GetDlgItem(IDOK)->EnableWindow(!m_bSoloLectura);

  for (CListCtrl* lista : {&m_lista, &m_listaAccesorios, &m_listaValvulas}) IniciarLista(*lista);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  // A 500-pixel list gives 500 / 5 - 10 = 90 here and 500 * 4 / 5 - 10 = 390 for the next column,
  // leaving 20 pixels spare.
  m_lista.InsertColumn(kTipo, Cadena(IDS_BAJANTE_TIPO), LVCFMT_LEFT, cliente.Width() / 5 - 10);
  m_lista.InsertColumn(kTexto, Cadena(IDS_BAJANTE_COMPONENTES), LVCFMT_LEFT, cliente.Width() * 4 / 5 - 10);
  // Size and code have zero-width columns: they are kept in the row for Comprobar and OnOK without
  // being shown.
  m_lista.InsertColumn(kDim, Cadena(IDS_BAJANTE_DIM), LVCFMT_LEFT, 0);
  m_lista.InsertColumn(kCp, Cadena(IDS_BAJANTE_CP), LVCFMT_LEFT, 0);
  m_listaAccesorios.GetClientRect(&cliente);
  m_listaAccesorios.InsertColumn(0, Cadena(IDS_BAJANTE_ACCESORIOS), LVCFMT_LEFT, cliente.Width() - 20);
  m_listaValvulas.GetClientRect(&cliente);
  m_listaValvulas.InsertColumn(0, Cadena(IDS_BAJANTE_VALVULAS), LVCFMT_LEFT, cliente.Width() - 20);

  // Needs the four columns in place, since AnadirFila writes a text into each.
  RellenarSeleccionados();
  if (CContextoAplicacion* aplicacion = DameAplicacion()) {
    aplicacion->m_baseAccesorios.LlenarListaBajantes(m_listaAccesorios);
    aplicacion->m_baseValvulas.LlenarListaBajantes(m_listaValvulas);
  }
  nuAjustarEtiquetas(this);
  return TRUE;
}

// Appends at the end, so the order of the calls is the order of the components. dato is the model
// for a component and the riser for a fixed row; the list only borrows it.
void CDlgConfiguraBajante::AnadirFila(const CString& tipo, const CString& texto, const CString& dim,
                                      const CString& cp, void* dato) {
  const int fila = m_lista.InsertItem(m_lista.GetItemCount(), tipo);
  m_lista.SetItemText(fila, kTexto, texto);
  m_lista.SetItemText(fila, kDim, dim);
  m_lista.SetItemText(fila, kCp, cp);
  m_lista.SetItemData(fila, reinterpret_cast<DWORD_PTR>(dato));
}

void CDlgConfiguraBajante::RellenarSeleccionados() {
  m_lista.DeleteAllItems();
  // These two rows take indexes 0 and 1, matching kFilasFijas, and are present even without a
  // configuration. Their type \"F\" sets them apart from the \"A\" and \"V\" components.
  AnadirFila("F", Cadena(IDS_BAJANTE_COLLARIN), "", "", m_pMontante);
  AnadirFila("F", Cadena(IDS_BAJANTE_TRAMO), "", "", m_pMontante);
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!m_pConfiguracion || !aplicacion) return;
  for (const CString& componente : m_pConfiguracion->m_arrComponentes) {
    int codigo = 0;
    CString tipo, modelo, dim, cp;
    // Splits the stored string into its fields; the model field is the key looked up in the
    // catalogue that the type selects.
    DescomponerCadenaCampos(componente, codigo, tipo, modelo, dim, cp);
    CModeloFiguras* encontrado = nullptr;
    if (tipo == "A") encontrado = aplicacion->m_baseAccesorios.BuscarModelo(modelo);
    else if (tipo == "V") encontrado = aplicacion->m_baseValvulas.BuscarModelo(modelo);
    // A model the catalogue no longer has is dropped with the next OK.
    if (encontrado) AnadirFila(tipo, encontrado->DameNombre(), dim, cp, encontrado);
  }
}

// Adds the selected model with no size or code. Nothing stops the same model from being added
// twice, as a riser may carry several equal components. For a fitting, Comprobar later asks for
// the missing size.
void CDlgConfiguraBajante::AnadirDesde(CListCtrl& disponibles, const char* tipo) {
  const int fila = Elegida(disponibles);
  if (fila < 0) return;
  AnadirFila(tipo, disponibles.GetItemText(fila, 0), "", "", Modelo(disponibles, fila));
}

void CDlgConfiguraBajante::AnadirAccesorio() { AnadirDesde(m_listaAccesorios, "A"); }
void CDlgConfiguraBajante::AnadirValvula() { AnadirDesde(m_listaValvulas, "V"); }

void CDlgConfiguraBajante::Quitar() {
  const int fila = Elegida(m_lista);
  // One test covers both cases: no selection gives -1 and the fixed rows are 0 and 1, all below
  // kFilasFijas.
  if (fila >= kFilasFijas) m_lista.DeleteItem(fila);
}

// Swaps two rows in place by exchanging every column and the item data. The data must travel with
// the texts, because OnOK takes the type and size from the columns but the reference from the
// model.
void CDlgConfiguraBajante::Intercambiar(int fila, int otra) {
  for (int columna : {kTipo, kTexto, kDim, kCp}) {
    const CString texto = m_lista.GetItemText(fila, columna);
    m_lista.SetItemText(fila, columna, m_lista.GetItemText(otra, columna));
    m_lista.SetItemText(otra, columna, texto);
  }
  const DWORD_PTR dato = m_lista.GetItemData(fila);
  m_lista.SetItemData(fila, m_lista.GetItemData(otra));
  m_lista.SetItemData(otra, dato);
  // The selection follows the moved component, so repeated clicks keep moving it. The old row is
  // cleared first because Elegida returns the first selected row, which after a move down would be
  // the wrong one.
  m_lista.SetItemState(fila, 0, LVIS_SELECTED | LVIS_FOCUSED);
  Seleccionar(m_lista, otra);
}

void CDlgConfiguraBajante::Subir() {
  const int fila = Elegida(m_lista);
  // The first component, row 2, cannot rise into the fixed rows, hence the strict comparison: row
  // 3 swaps with 2, row 2 stays.
  if (fila > kFilasFijas) Intercambiar(fila, fila - 1);
}

void CDlgConfiguraBajante::Bajar() {
  const int fila = Elegida(m_lista);
  // With five rows, row 3 swaps with row 4, while row 4 is the last and stays. An empty selection,
  // -1, fails the first test.
  if (fila >= kFilasFijas && fila < m_lista.GetItemCount() - 1) Intercambiar(fila, fila + 1);
}

// Opens the size query for one model. A negative fila means looking only, and nothing is written
// back. Otherwise fila is the row of m_lista whose code is preselected and which receives the
// chosen size and code on OK.
void CDlgConfiguraBajante::Consultar(int catalogo, const CString& modelo, int icono1, int icono2, int fila) {
  CDlgConsulta consulta(this);
  consulta.m_nTipo = catalogo;
  consulta.m_strModelo = modelo;
  consulta.m_nIcono1 = icono1;
  consulta.m_nIcono2 = icono2;
  consulta.m_bSoloConsulta = fila < 0;
  if (fila >= 0) consulta.m_strCodigo = m_lista.GetItemText(fila, kCp);
  if (consulta.DoModal() != IDOK || fila < 0) return;
  // The query's reference is the size, kept in kDim, and its code goes to kCp. Comprobar requires
  // both for a fitting, so they are written together.
  m_lista.SetItemText(fila, kDim, consulta.m_strReferencia);
  m_lista.SetItemText(fila, kCp, consulta.m_strCodigo);
}

// Opens the size query that suits the selected row. The fixed rows are dealt with first and
// return, because their item data is the riser and the code further down reads it as a catalogue
// model.
void CDlgConfiguraBajante::EditarTamano() {
  const int fila = Elegida(m_lista);
  if (fila < 0) {
    AfxMessageBox(IDS_BAJANTE_SELECCIONAR, MB_ICONEXCLAMATION);
    return;
  }
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return;
  int icono1 = 0, icono2 = 0;
  if (fila == 0 || fila == 1) {
    // Without a riser there is no collar or pipe model to ask about, so the fixed rows do nothing.
    if (!m_pMontante) return;
    if (fila == 1) {
      // Row 1 is the pipe run; passing -1 makes its query read-only.
      Consultar(CDlgConsulta::kTuberias, m_pMontante->DameModeloTuberia(), kIconoTuberia, 0, -1);
      return;
    }
    // The collar's model is not stored in the row. The project rules give the default fitting for
    // the riser's collar type, and without rules the query opens with an empty model.
    const CString modelo = aplicacion->m_pReglasProyecto
                               ? aplicacion->m_pReglasProyecto->DameModeloAccesorioDefecto(m_pMontante->DameTipoCollarin())
                               : CString();
    m_pMontante->DameTiposCatalogo(icono1, icono2);
    Consultar(CDlgConsulta::kAccesorios, modelo, icono1, icono2, fila);
    return;
  }
  const CString tipo = m_lista.GetItemText(fila, kTipo);
  const CModeloFiguras* modelo = Modelo(m_lista, fila);
  if (!modelo || (tipo != "A" && tipo != "V")) return;
  Iconos(*modelo, tipo == "V", icono1, icono2);
  Consultar(tipo == "V" ? CDlgConsulta::kValvulas : CDlgConsulta::kAccesorios, modelo->DameReferencia(), icono1, icono2,
            fila);
}

// Shared by both lists of available models. These rows have no size to fill in, so the query is
// opened with -1 and only shows the sizes.
void CDlgConfiguraBajante::ConsultarDisponible(CListCtrl& disponibles, int catalogo) {
  const int fila = Elegida(disponibles);
  if (fila < 0) {
    AfxMessageBox(IDS_BAJANTE_SELECCIONAR, MB_ICONEXCLAMATION);
    return;
  }
  const CModeloFiguras* modelo = Modelo(disponibles, fila);
  int icono1 = 0, icono2 = 0;
  Iconos(*modelo, catalogo == CDlgConsulta::kValvulas, icono1, icono2);
  Consultar(catalogo, modelo->DameReferencia(), icono1, icono2, -1);
}

void CDlgConfiguraBajante::ConsultarAccesorio() { ConsultarDisponible(m_listaAccesorios, CDlgConsulta::kAccesorios); }
void CDlgConfiguraBajante::ConsultarValvula() { ConsultarDisponible(m_listaValvulas, CDlgConsulta::kValvulas); }

// Checks the reference first, then the sizes, and stops at the first problem after showing its
// message. It reads m_strReferencia, so OnOK has to call UpdateData before it.
BOOL CDlgConfiguraBajante::Comprobar() {
  if (m_strReferencia.IsEmpty()) {
    AfxMessageBox(IDS_BAJANTE_SIN_REFERENCIA, MB_ICONERROR);
    return FALSE;
  }
  if (m_pConfiguraciones)
    for (POSITION pos = m_pConfiguraciones->GetHeadPosition(); pos;) {
      const auto* otra = static_cast<const CItemConfBajante*>(m_pConfiguraciones->GetNext(pos));
      // The configuration being edited is in the list too; skipping it by address lets it keep its
      // own reference.
      if (otra != m_pConfiguracion && otra->m_strReferencia == m_strReferencia) {
        AfxMessageBox(IDS_BAJANTE_REFERENCIA_EXISTE, MB_ICONERROR);
        return FALSE;
      }
    }
  const CReglasProyecto* reglas = DameAplicacion() ? DameAplicacion()->m_pReglasProyecto : nullptr;
  for (int fila = kFilasFijas; fila < m_lista.GetItemCount(); ++fila) {
    // Only fittings must have a size here; a valve passes with empty columns.
    if (m_lista.GetItemText(fila, kTipo) != "A") continue;
    // Some fitting types have no size at all, and the project rules tell which. Without rules
    // every fitting needs one.
    if (reglas && reglas->TipoAccesorioSinDimension(Modelo(m_lista, fila)->DameTipo())) continue;
    // Both values are needed: a row with a size but no code is still reported.
    if (!m_lista.GetItemText(fila, kDim).IsEmpty() && !m_lista.GetItemText(fila, kCp).IsEmpty()) continue;
    CString formato, texto;
    formato.LoadString(IDS_BAJANTE_SIN_TAMANO);
    texto.Format(formato.GetString(), m_lista.GetItemText(fila, kTexto).GetString());
    AfxMessageBox(texto, MB_ICONERROR);
    return FALSE;
  }
  return TRUE;
}

void CDlgConfiguraBajante::OnOK() {
  // The order matters: UpdateData refreshes the strings that Comprobar tests, and nothing is
  // written to the configuration until both have succeeded.
  if (!UpdateData(TRUE) || !m_pConfiguracion || !Comprobar()) return;
  m_pConfiguracion->m_strReferencia = m_strReferencia;
  m_pConfiguracion->m_strDescripcion = m_strDescripcion;
  m_pConfiguracion->m_arrComponentes.RemoveAll();
  // Rebuilds the array in row order, which is how the moves made with Subir and Bajar are saved.
  // The fixed rows are skipped, since RellenarSeleccionados adds them again each time.
  for (int fila = kFilasFijas; fila < m_lista.GetItemCount(); ++fila) {
    const CString tipo = m_lista.GetItemText(fila, kTipo);
    if (tipo != "A" && tipo != "V") continue;
    bool correcta = false;
    const CString texto = ComponerCadenaCamposBajante(tipo, Modelo(m_lista, fila)->DameReferencia(),
                                                      m_lista.GetItemText(fila, kDim), m_lista.GetItemText(fila, kCp),
                                                      correcta);
    if (correcta) m_pConfiguracion->m_arrComponentes.Add(texto);
  }
  EndDialog(IDOK);
}
