/*
 * Edits a user's prices in a list built from the catalogues and the price base file. RellenarLista
 * collects the catalogues' codes, reads the file for just those codes, adds the pipe, fitting and
 * valve rows, and last lays the user's prices from m_lstItems over them. m_indiceCodigos links the
 * steps: it maps a code to its place in m_conceptos, or to -1 while the file has given none. OnOK
 * goes the other way and rebuilds m_lstItems from the rows.
 */
#include "Kelvora/Catalogues/dialogs/DlgItemBasePreciosUser.h"

#include <array>
#include <filesystem>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/bases/ItemBPUser.h"
#include "Kelvora/Catalogues/bases/ItemBasePreciosUser.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaFIE/OstrelaFIE.h"
#include "OstrelaItem/OstrelaItem.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Profile.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The values are the positions at which InicializarLista inserts the columns, and the row code
// reads and writes cells by them.
enum Columna { kFamilia = 0, kCodigo = 1, kConcepto = 2, kPrecio = 3 };
constexpr int kDecimalesPrecio = 2;
constexpr int kIconoTuberia = 1;

// Valve types 0 to 17 and their pictures; other types have none.
constexpr int kIconosValvula[] = {62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 82, 83, 84, 85, 71, 71};

// Fitting types 0 to 50 and their pictures: the first when the size text holds an "A", the second
// otherwise (most types have one picture for both).
struct IconosAccesorio {
  int conA;
  int sinA;
};
constexpr IconosAccesorio kIconosAccesorio[] = {
    {2, 3},   {4, 4},   {5, 5},   {6, 6},   {7, 8},   {9, 9},   {10, 11}, {12, 12}, {13, 13}, {50, 50}, {16, 16},
    {14, 15}, {17, 17}, {18, 18}, {19, 20}, {22, 22}, {23, 24}, {25, 25}, {26, 26}, {27, 27}, {28, 28}, {29, 29},
    {30, 30}, {31, 31}, {32, 32}, {33, 33}, {33, 33}, {34, 34}, {34, 34}, {35, 35}, {36, 36}, {37, 37}, {38, 38},
    {39, 39}, {40, 40}, {41, 41}, {42, 42}, {43, 43}, {44, 44}, {45, 45}, {46, 46}, {47, 47}, {48, 48}, {49, 49},
    {75, 75}, {76, 76}, {77, 77}, {78, 78}, {79, 79}, {80, 80}, {81, 81},
};

CString Cadena(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

CString Precio(double valor) { return nuConvertFltToIntlStr(valor, kDecimalesPrecio, kDecimalesPrecio); }

// The price codes of a catalogue size that the editor prices: a pipe size carries two, "before/after"
// (none without "/", and any other "/" dropped); a fitting or valve size its one, unless the size is
// marked "_" as not available, in its figure as the catalogues mark it or in its reference.
std::array<CString, 2> CodigosPrecio(const CDiametroCatalogo& diametro, bool tuberia) {
  const CString codigos = diametro.DameCodigoPrecio();
  // The flag must agree with the catalogue the size comes from: without it the size is cast to
  // CDiametroFigura, which a pipe size is not taken to be.
  if (!tuberia) {
    const bool marcado =
        static_cast<const CDiametroFigura&>(diametro).EstaMarcado() || diametro.DameReferencia().Find('_') >= 0;
    return {marcado ? CString() : codigos, CString()};
  }
  // "A1/B2/C" gives "A1" and "B2C", "A1/" gives "A1" and an empty code, and "A1" alone gives two
  // empty codes, which the callers skip.
  const int barra = codigos.Find('/');
  if (barra < 0) return {};
  CString despues = codigos.Mid(barra + 1);
  despues.Remove('/');
  return {codigos.Left(barra), despues};
}

}  // namespace

// InicializarLista hands this to the list as its validation callback. On refusal texto stays as
// typed; otherwise it goes through a number and back, so the cell shows the price in the same form
// as the rows filled by the program.
BOOL CDlgItemBasePreciosUser_ValidarPrecio(CString& texto) {
  if (texto.IsEmpty()) return TRUE;  // no price of the user's
  if (!nuValidateIntlStr(texto)) {
    AfxMessageBox(AFX_IDP_PARSE_REAL, MB_ICONEXCLAMATION);
    return FALSE;
  }
  texto = Precio(nuConvertIntlStrToFlt(texto));
  return TRUE;
}

CString DameArchivoBasePrecios() {
  CString archivo = "BDatos\\Kelvora.bc3";
  // Gives "BDatos\Kelvora_NPT.bc3". Replace changes each dot, so the path must hold no other than
  // the one before the extension.
  if (kv::Profile("Ostrela", "Kelvora").GetProfileInt("Settings", "Catalogo", 0) == 1) archivo.Replace(".", "_NPT.");
  return archivo;
}

BEGIN_MESSAGE_MAP(CDlgItemBasePreciosUser, CDialogEx)
  ON_BN_CLICKED(IDC_REGENERAR, &CDlgItemBasePreciosUser::Regenerar)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_LISTA, &CDlgItemBasePreciosUser::OnCambioFila)
  ON_NOTIFY(LVN_ENDLABELEDIT, IDC_LISTA, &CDlgItemBasePreciosUser::OnFinEdicion)
END_MESSAGE_MAP()

CDlgItemBasePreciosUser::CDlgItemBasePreciosUser(CWnd* parent) : CDialogEx(IDD_ITEM_BASE_PRECIOS_USER, parent) {}

// The items still in m_lstItems go with the dialog, so the caller has to use them before
// destroying it.
CDlgItemBasePreciosUser::~CDlgItemBasePreciosUser() { VaciarItems(); }

int CDlgItemBasePreciosUser::DameIconoTuberia() { return kIconoTuberia; }

// The text is taken by value because it is changed to upper case here. Type 4 gives 7 for "90a"
// and 8 for "90"; a type outside the table gives 0.
int CDlgItemBasePreciosUser::DameIconoAccesorio(int tipo, CString texto) {
  if (tipo < 0 || tipo >= int(std::size(kIconosAccesorio))) return 0;
  texto.MakeUpper();
  return texto.Find('A') >= 0 ? kIconosAccesorio[tipo].conA : kIconosAccesorio[tipo].sinA;
}

// Type 12 gives 82; -1 or 18 falls outside the table and gives 0.
int CDlgItemBasePreciosUser::DameIconoValvula(int tipo) {
  return tipo >= 0 && tipo < int(std::size(kIconosValvula)) ? kIconosValvula[tipo] : 0;
}

void CDlgItemBasePreciosUser::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_LISTA, m_lista);
  DDX_Text(dx, IDC_REFERENCIA, m_strReferencia);
  DDX_Text(dx, IDC_DESCRIPCION, m_strDescripcion);
}

BOOL CDlgItemBasePreciosUser::OnInitDialog() {
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  // Inserting rows makes the list send item changes; while this is FALSE OnCambioFila ignores
  // them. The picture is then set once, to number 0.
  m_bRellenado = FALSE;
  InicializarLista();
  RellenarLista();
  m_bRellenado = TRUE;
  MostrarImagenElemento(GetDlgItem(IDC_IMAGEN1), 0, m_icono);
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgItemBasePreciosUser::InicializarLista() {
  m_lista.SetExtendedStyle(m_lista.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  const int ancho = cliente.Width();
  // The shares add up to twelve twelfths and the corrections to -15, so the columns end about 15
  // pixels short of the client width: 600 gives 80, 90, 330 and 85, which is 585.
  m_lista.InsertColumn(kFamilia, Cadena(IDS_PRECIOS_FAMILIA), LVCFMT_LEFT, ancho * 2 / 12 - 20);
  m_lista.InsertColumn(kCodigo, Cadena(IDS_PRECIOS_CODIGO), LVCFMT_LEFT, ancho * 2 / 12 - 10);
  m_lista.InsertColumn(kConcepto, Cadena(IDS_PRECIOS_CONCEPTO), LVCFMT_LEFT, ancho * 7 / 12 - 20);
  m_lista.InsertColumn(kPrecio, Cadena(IDS_PRECIOS_PRECIO), LVCFMT_RIGHT, ancho / 12 + 35);
  // Only the price column stays editable; codes must not change, as AplicarPreciosUsuario and
  // RecogerItems identify the prices by them.
  for (int columna : {kFamilia, kCodigo, kConcepto}) m_lista.SetReadOnlyColumn(columna);
  m_lista.SetValidationCallback(CDlgItemBasePreciosUser_ValidarPrecio);
}

void CDlgItemBasePreciosUser::ReunirCodigos() {
  m_indiceCodigos.clear();
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return;
  // The flag beside each catalogue tells CodigosPrecio whether its sizes are pipes.
  const std::pair<const CBaseXML*, bool> catalogos[] = {
      {&aplicacion->m_baseTuberia, true}, {&aplicacion->m_baseAccesorios, false}, {&aplicacion->m_baseValvulas, false}};
  for (const auto& [catalogo, tuberia] : catalogos)
    for (const auto& familia : catalogo->Familias())
      for (const auto& modelo : familia->Modelos())
        for (const auto& diametro : modelo->Diametros())
          for (const CString& codigo : CodigosPrecio(*diametro, tuberia))
            if (!codigo.IsEmpty()) m_indiceCodigos.emplace(codigo.GetString(), -1);
}

void CDlgItemBasePreciosUser::LeerBasePrecios() {
  // The index holds positions in m_conceptos, so both are emptied together, and the codes must be
  // collected before reading because records with other codes are skipped.
  m_conceptos.clear();
  ReunirCodigos();
  FIEBDC_InicializaLista();
  // Without a price base the editor shows its headers and models, and says nothing.
  const CString ruta = DameRutaDatos(DameArchivoBasePrecios());
  std::error_code error;
  // The error_code overload reports a bad path as false instead of throwing. After this return the
  // codes keep their -1, so no price rows are added.
  if (!std::filesystem::is_regular_file(kv::NativePath(ruta), error) || !FIEBDC_CargarFichero(ruta)) return;
  char letra = 0;
  while (FIEBDC_ImportarSiguienteRegistro(&letra) == 1) {
    // In the FIEBDC format a "C" record describes a concept with its summary and prices; the other
    // record types aren't needed here.
    if (letra != 'C') continue;
    const char* codigo = FIEBDC_Dame_C_Codigo();
    // Only the codes the catalogues ask for; the first of a repeated code stays.
    const auto pedido = m_indiceCodigos.find(std::string_view(codigo));
    // Skips codes no catalogue wants, codes already filled and concepts without a price. A skipped
    // concept without a price leaves the -1, so a later record of the same code can still fill it.
    if (pedido == m_indiceCodigos.end() || pedido->second >= 0 || FIEBDC_Dame_C_Cuantos_Precios(codigo) < 1) continue;
    // The size before push_back is the position the new concept will get: with two read so far,
    // the next one is 2.
    pedido->second = int(m_conceptos.size());
    m_conceptos.push_back({codigo, FIEBDC_Dame_C_Resumen(codigo), FIEBDC_Dame_C_Precio(codigo, 1)});
  }
  FIEBDC_Cerrar();
}

// Returns -1 in three cases: an empty code, one no catalogue holds, and one collected but never
// found in the file, whose stored -1 is passed on.
int CDlgItemBasePreciosUser::BuscarCodigo(const CString& codigo) const {
  if (codigo.IsEmpty()) return -1;
  const auto encontrado = m_indiceCodigos.find(std::string_view(codigo.GetString()));
  return encontrado == m_indiceCodigos.end() ? -1 : encontrado->second;
}

int CDlgItemBasePreciosUser::AnadirFila(const CString& familia, const CString& codigo, const CString& concepto,
                                        const CString& precio, int imagen) {
  const int fila = m_lista.InsertItem(m_lista.GetItemCount(), familia);
  m_lista.SetItemText(fila, kCodigo, codigo);
  m_lista.SetItemText(fila, kConcepto, concepto);
  m_lista.SetItemText(fila, kPrecio, precio);
  // The picture number travels as the row's item data, from which OnCambioFila takes it when the
  // row is chosen.
  m_lista.SetItemData(fila, DWORD_PTR(imagen));
  return fila;
}

void CDlgItemBasePreciosUser::AnadirCabecera(UINT cadena) { AnadirFila(Cadena(cadena), "", "", "", 0); }

// The index must come from BuscarCodigo and be 0 or more; it isn't checked here. The family cell
// stays empty, as only header rows fill it.
void CDlgItemBasePreciosUser::AnadirPrecio(int concepto, int imagen) {
  const Concepto& leido = m_conceptos[std::size_t(concepto)];
  AnadirFila("", leido.codigo, leido.resumen, Precio(leido.precio), imagen);
}

void CDlgItemBasePreciosUser::RellenarLista() {
  m_lista.DeleteAllItems();
  // Reading comes before the rows, which look their codes up in its result, and the user's prices
  // come last because they overwrite price cells that must already exist.
  LeerBasePrecios();
  AnadirCabecera(IDS_PRECIOS_TUBERIAS);
  AnadirTuberias();
  AnadirCabecera(IDS_PRECIOS_ACCESORIOS);
  AnadirAccesorios();
  AnadirCabecera(IDS_PRECIOS_VALVULAS);
  AnadirValvulas();
  AplicarPreciosUsuario();
}

void CDlgItemBasePreciosUser::AnadirTuberias() {
  const CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return;
  for (const auto& familia : aplicacion->m_baseTuberia.Familias())
    for (const auto& modelo : familia->Modelos()) {
      // The model row is added even when none of its sizes has a price. A pipe size with two codes
      // can give two price rows below it.
      AnadirFila("", "", modelo->DameNombre(), "", DameIconoTuberia());
      for (const auto& diametro : modelo->Diametros())
        for (const CString& codigo : CodigosPrecio(*diametro, true))
          if (const int concepto = BuscarCodigo(codigo); concepto >= 0) AnadirPrecio(concepto, DameIconoTuberia());
    }
}

// Shared by fittings and valves, whose models must both be CModeloFiguras for the cast to hold.
// The model row asks for its picture with the text "A", so a fitting shows the first of its pair
// there, while each price row chooses by the size's own reference.
template <typename Base, typename Icono>
void CDlgItemBasePreciosUser::AnadirFiguras(const Base& base, Icono icono) {
  for (const auto& familia : base.Familias())
    for (const auto& modelo : familia->Modelos()) {
      const auto& figura = static_cast<const CModeloFiguras&>(*modelo);
      AnadirFila("", "", figura.DameNombre(), "", icono(figura.DameTipo(), "A"));
      for (const auto& diametro : figura.Diametros())
        if (const int concepto = BuscarCodigo(CodigosPrecio(*diametro, false)[0]); concepto >= 0)
          AnadirPrecio(concepto, icono(figura.DameTipo(), diametro->DameReferencia()));
    }
}

void CDlgItemBasePreciosUser::AnadirAccesorios() {
  if (const CContextoAplicacion* aplicacion = DameAplicacion())
    AnadirFiguras(aplicacion->m_baseAccesorios, [](int tipo, const CString& texto) { return DameIconoAccesorio(tipo, texto); });
}

void CDlgItemBasePreciosUser::AnadirValvulas() {
  // Valve pictures depend on the type alone, so the text AnadirFiguras passes is ignored.
  if (const CContextoAplicacion* aplicacion = DameAplicacion())
    AnadirFiguras(aplicacion->m_baseValvulas, [](int tipo, const CString&) { return DameIconoValvula(tipo); });
}

void CDlgItemBasePreciosUser::AplicarPreciosUsuario() {
  std::unordered_map<std::string, double> precios;
  for (POSITION pos = m_lstItems.GetHeadPosition(); pos;) {
    const auto* item = static_cast<const CItemBPUser*>(m_lstItems.GetNext(pos));
    // When two items share a code the first one's price is kept. Items without a code come from
    // header and model rows and are passed over.
    if (!item->DameCodigo().IsEmpty()) precios.emplace(item->DameCodigo().GetString(), item->DamePrecio());
  }
  for (int fila = 0; fila < m_lista.GetItemCount(); ++fila) {
    const CString codigo = m_lista.GetItemText(fila, kCodigo);
    if (codigo.IsEmpty()) continue;
    // Rows whose code has no item keep the price from the price base. An item whose code has no
    // row changes nothing, and RecogerItems later builds none for it.
    if (const auto precio = precios.find(codigo.GetString()); precio != precios.end())
      m_lista.SetItemText(fila, kPrecio, Precio(precio->second));
  }
}

void CDlgItemBasePreciosUser::VaciarItems() { ucLimpiarBase(m_lstItems); }

// One item per row, in row order: header and model rows give items without code, which price
// nothing, as bases written by other versions of the program hold them.
void CDlgItemBasePreciosUser::RecogerItems() {
  ucLimpiarBase(m_lstItems);
  for (int fila = 0; fila < m_lista.GetItemCount(); ++fila) {
    const CString codigo = m_lista.GetItemText(fila, kCodigo);
    // The list takes over the new item; ucLimpiarBase releases it the next time the list is
    // emptied.
    auto* item = new CItemBPUser;
    item->AsignaCodigo(codigo);
    const CString precio = m_lista.GetItemText(fila, kPrecio);
    // An empty price cell, as header and model rows have, is stored as 0.
    item->AsignaPrecio(precio.IsEmpty() ? 0.0 : nuConvertIntlStrToFlt(precio));
    m_lstItems.AddTail(item);
  }
}

void CDlgItemBasePreciosUser::Regenerar() {
  m_bRellenado = FALSE;
  // The user's prices go first; otherwise AplicarPreciosUsuario would put them back over the fresh
  // ones. m_lstItems then stays empty until OnOK collects the rows.
  VaciarItems();
  RellenarLista();
  m_bRellenado = TRUE;
}

void CDlgItemBasePreciosUser::OnCambioFila(NMHDR* cabecera, LRESULT* resultado) {
  *resultado = 0;
  const auto* cambio = reinterpret_cast<const NMLISTVIEW*>(cabecera);
  // Only a row going from no state to some, such as becoming selected, counts. The row that loses
  // the selection reports a non-zero old state, and a change for the whole list carries the index
  // -1, which has no item data.
  if (!m_bRellenado || cambio->uOldState != 0 || cambio->iItem < 0) return;
  MostrarImagenElemento(GetDlgItem(IDC_IMAGEN1), int(m_lista.GetItemData(cambio->iItem)), m_icono);
  GetDlgItem(IDC_IMAGEN1)->Invalidate();
}

// TRUE makes the list keep the edited text; refusing a price is left to
// CDlgItemBasePreciosUser_ValidarPrecio.
void CDlgItemBasePreciosUser::OnFinEdicion(NMHDR*, LRESULT* resultado) { *resultado = TRUE; }

void CDlgItemBasePreciosUser::OnOK() {
  if (!UpdateData(TRUE)) return;
  UINT error = 0;
  if (m_strReferencia.IsEmpty()) error = IDS_PRECIOS_SIN_REFERENCIA;
  // Without m_pBases no duplicate test is made, and the walk stops at the first error.
  for (POSITION pos = m_pBases ? m_pBases->GetHeadPosition() : nullptr; pos && !error;) {
    const auto* base = static_cast<const CItemBasePreciosUser*>(m_pBases->GetNext(pos));
    // The edited base is passed over so that it can keep its own reference. For a new one m_pBase
    // is null, so each base in the list is compared.
    if (base != m_pBase && base->DameReferencia() == m_strReferencia) error = IDS_PRECIOS_REFERENCIA_EXISTE;
  }
  if (error) {
    AfxMessageBox(error, MB_ICONERROR);
    GetDlgItem(IDC_REFERENCIA)->SetFocus();
    return;
  }
  // The rows are collected only after the checks pass, so a refused OK leaves m_lstItems as it
  // was, and before EndDialog, while the list control still exists.
  RecogerItems();
  EndDialog(IDOK);
}
