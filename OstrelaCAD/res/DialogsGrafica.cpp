// The templates of the chart pages and of the series and categories editors, in dialog units.
#include "OstrelaCAD/res/DialogsGrafica.h"

#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Messages.h"

namespace cad {
namespace {

// WS_CHILD makes the template a page hosted inside a parent window. DS_SETFONT declares that a
// face and size follow in the template; dialog units are measured from that font, so changing it
// rescales the whole layout.
constexpr DWORD kPagina = DS_SETFONT | WS_CHILD | WS_CAPTION;
// Popup style for the two editors, which stand alone. DS_CENTER places the window, so the 0, 0
// origin in their templates is no fixed position, and WS_SYSMENU adds the close box, which a
// standard dialog reports as IDCANCEL.
constexpr DWORD kModal = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
// LVS_SHOWSELALWAYS keeps the chosen row marked when focus moves to a button such as "Borrar";
// without it the user could not see which row the button will act on.
constexpr DWORD kLista = LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP;
// ES_NUMBER is left out because that style accepts digits alone and would refuse a decimal
// separator or a sign. The two division counts, which are whole numbers, use it instead of this
// constant.
constexpr DWORD kNumero = ES_AUTOHSCROLL | ES_RIGHT;
// Pick-only list. The height given to a combo box in a template includes its dropped list, hence
// 60 or 120 units for a control that shows a single row when closed.
constexpr DWORD kDesplegable = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
// The button shows a picture in place of text, so its caption is empty and the image has to be set
// at run time.
constexpr DWORD kBotonImagen = BS_BITMAP;

// The etched frame reserves the strip for the tool bar: it ends at 7 + 24 = 31 and the list starts
// at 33. The label must stay directly before the edit box, since its mnemonic passes the focus to
// the next control that can take it.
constexpr kv::DialogItem kGraficaDatos[] = {
    kv::Control("", IDC_GRAFICA_MARCO_BARRA, WC_STATIC, SS_ETCHEDFRAME, 7, 7, 246, 24),
    kv::Control("", IDC_GRAFICA_SERIES, WC_LISTVIEW, kLista | LVS_SINGLESEL, 7, 33, 246, 160),
    kv::LText("&Tamaño / espesor de las líneas y puntos de las series:", IDC_STATIC, 7, 203, 186, 8),
    kv::EditText(IDC_GRAFICA_TAMANO_PUNTOS, 196, 201, 57, 12, kNumero),
};

// Template order is tab order and also defines the radio groups. WS_GROUP on "Tamaño de paso"
// opens the first group and WS_GROUP on the "Eje X:" label after the two buttons closes it, so
// arrow keys do not run on into the edit boxes. The legend's four buttons open a group of their
// own; otherwise they could clear the axis choice. The colour and line style buttons are
// BS_OWNERDRAW: they stay blank unless the page paints them on WM_DRAWITEM.
constexpr kv::DialogItem kGraficaOpciones[] = {
    kv::GroupBox("Títulos:", IDC_STATIC, 7, 2, 246, 54),
    kv::CheckBox("&Gráfica:", IDC_GRAFICA_MOSTRAR_TITULO, 13, 14, 50, 10),
    kv::EditText(IDC_GRAFICA_TITULO, 65, 13, 159, 12, ES_AUTOHSCROLL),
    kv::PushButton("", IDC_GRAFICA_FORMATO_TITULO, 228, 13, 18, 12, kBotonImagen),
    kv::CheckBox("Eje &X:", IDC_GRAFICA_MOSTRAR_TITULO_X, 13, 27, 50, 10),
    kv::EditText(IDC_GRAFICA_TITULO_X, 65, 26, 159, 12, ES_AUTOHSCROLL),
    kv::PushButton("", IDC_GRAFICA_FORMATO_TITULO_X, 228, 26, 18, 12, kBotonImagen),
    kv::CheckBox("Eje &Y:", IDC_GRAFICA_MOSTRAR_TITULO_Y, 13, 40, 50, 10),
    kv::EditText(IDC_GRAFICA_TITULO_Y, 65, 39, 159, 12, ES_AUTOHSCROLL),
    kv::PushButton("", IDC_GRAFICA_FORMATO_TITULO_Y, 228, 39, 18, 12, kBotonImagen),

    kv::GroupBox("Divisiones en los ejes:", IDC_STATIC, 7, 58, 120, 58),
    kv::AutoRadioButton("Tamaño de paso", IDC_GRAFICA_POR_PASO, 13, 68, 108, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Número máximo de divisiones", IDC_GRAFICA_POR_NUMERO, 13, 93, 110, 10),
    kv::LText("Eje X:", IDC_STATIC, 13, 81, 22, 8, WS_GROUP),
    kv::EditText(IDC_GRAFICA_PASO_X, 36, 79, 30, 12, kNumero),
    kv::LText("Eje Y:", IDC_STATIC, 70, 81, 22, 8),
    kv::EditText(IDC_GRAFICA_PASO_Y, 92, 79, 30, 12, kNumero),
    kv::LText("Eje X:", IDC_STATIC, 13, 103, 22, 8),
    kv::EditText(IDC_GRAFICA_DIVISIONES_X, 36, 101, 30, 12, ES_AUTOHSCROLL | ES_NUMBER),
    kv::LText("Eje Y:", IDC_STATIC, 70, 103, 22, 8),
    kv::EditText(IDC_GRAFICA_DIVISIONES_Y, 92, 101, 30, 12, ES_AUTOHSCROLL | ES_NUMBER),

    kv::GroupBox("Etiquetas en los ejes:", IDC_STATIC, 133, 58, 120, 58),
    kv::CheckBox("Mostrar etiquetas en el eje X", IDC_GRAFICA_ETIQUETAS_X, 139, 70, 110, 10),
    kv::CheckBox("Mostrar etiquetas en el eje Y", IDC_GRAFICA_ETIQUETAS_Y, 139, 83, 110, 10),
    kv::PushButton("", IDC_GRAFICA_FORMATO_ETIQUETAS, 139, 98, 18, 12, kBotonImagen),

    kv::GroupBox("Escala de los ejes:", IDC_STATIC, 7, 118, 120, 46),
    kv::LText("Eje X:", IDC_STATIC, 13, 132, 22, 8),
    kv::ComboBox(IDC_GRAFICA_ESCALA_X, 36, 130, 54, 60, kDesplegable),
    kv::EditText(IDC_GRAFICA_PARAMETRO_X, 94, 130, 28, 12, kNumero),
    kv::LText("Eje Y:", IDC_STATIC, 13, 148, 22, 8),
    kv::ComboBox(IDC_GRAFICA_ESCALA_Y, 36, 146, 54, 60, kDesplegable),
    kv::EditText(IDC_GRAFICA_PARAMETRO_Y, 94, 146, 28, 12, kNumero),
    kv::CheckBox("&Fondo degradado", IDC_GRAFICA_DEGRADADO, 13, 169, 110, 10),

    kv::GroupBox("Líneas de división:", IDC_STATIC, 133, 118, 120, 64),
    kv::CheckBox("Prolongar líneas de división en el eje X", IDC_GRAFICA_PROLONGAR_X, 139, 128, 112, 10),
    kv::PushButton("", IDC_GRAFICA_COLOR_DIVISIONES_X, 139, 140, 52, 12, BS_OWNERDRAW),
    kv::PushButton("", IDC_GRAFICA_ESTILO_DIVISIONES_X, 195, 140, 52, 12, BS_OWNERDRAW),
    kv::CheckBox("Prolongar líneas de división en el eje Y", IDC_GRAFICA_PROLONGAR_Y, 139, 155, 112, 10),
    kv::PushButton("", IDC_GRAFICA_COLOR_DIVISIONES_Y, 139, 167, 52, 12, BS_OWNERDRAW),
    kv::PushButton("", IDC_GRAFICA_ESTILO_DIVISIONES_Y, 195, 167, 52, 12, BS_OWNERDRAW),

    kv::GroupBox("Leyenda:", IDC_STATIC, 7, 184, 246, 34),
    kv::CheckBox("Mostrar leyenda:", IDC_GRAFICA_MOSTRAR_LEYENDA, 13, 199, 64, 10),
    kv::AutoRadioButton("Arriba", IDC_GRAFICA_LEYENDA_ARRIBA, 78, 199, 36, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Abajo", IDC_GRAFICA_LEYENDA_ARRIBA + 1, 114, 199, 36, 10),
    kv::AutoRadioButton("Izquierda", IDC_GRAFICA_LEYENDA_ARRIBA + 2, 150, 199, 40, 10),
    kv::AutoRadioButton("Derecha", IDC_GRAFICA_LEYENDA_DERECHA, 190, 199, 36, 10),
    kv::PushButton("", IDC_GRAFICA_FORMATO_LEYENDA, 230, 198, 18, 12, kBotonImagen),
};

// The colour and style buttons and the marker combo are owner-drawn, so the dialog supplies their
// painting; CBS_OWNERDRAWFIXED gives the list rows one common height. "Aceptar" is the default
// button and answers Enter. The right-hand column ends at 243 + 50 = 293, leaving the 7-unit
// margin of a dialog 300 wide.
constexpr kv::DialogItem kGraficaSerie[] = {
    kv::LText("&Nombre:", IDC_STATIC, 7, 9, 40, 8),
    kv::EditText(IDC_SERIE_NOMBRE, 50, 7, 120, 14, ES_AUTOHSCROLL),
    kv::LText("&Título:", IDC_STATIC, 7, 27, 40, 8),
    kv::EditText(IDC_SERIE_TITULO, 50, 25, 243, 14, ES_AUTOHSCROLL),
    kv::GroupBox("Propiedades de representación de la serie:", IDC_STATIC, 7, 45, 286, 86),
    kv::LText("Color de trazo:", IDC_STATIC, 13, 59, 64, 8),
    kv::PushButton("", IDC_SERIE_COLOR_LINEA, 80, 57, 70, 14, BS_OWNERDRAW),
    kv::LText("Estilo de trazo:", IDC_STATIC, 158, 59, 60, 8),
    kv::PushButton("", IDC_SERIE_ESTILO_LINEA, 220, 57, 66, 14, BS_OWNERDRAW),
    kv::LText("Color de relleno:", IDC_STATIC, 13, 77, 64, 8),
    kv::PushButton("", IDC_SERIE_COLOR_RELLENO, 80, 75, 70, 14, BS_OWNERDRAW),
    kv::LText("Estilo de relleno:", IDC_STATIC, 158, 77, 60, 8),
    kv::PushButton("", IDC_SERIE_ESTILO_RELLENO, 220, 75, 66, 14, BS_OWNERDRAW),
    kv::LText("Estilo de punto:", IDC_STATIC, 13, 96, 64, 8),
    kv::ComboBox(IDC_SERIE_PUNTO, 80, 94, 70, 120, kDesplegable | CBS_OWNERDRAWFIXED),
    kv::CheckBox("Adaptar a spline.", IDC_SERIE_SPLINE, 158, 96, 128, 10),
    kv::CheckBox("Rellenar área hasta eje X.", IDC_SERIE_RELLENAR, 158, 112, 128, 10),
    kv::GroupBox("Serie de valores:", IDC_STATIC, 7, 135, 286, 88),
    kv::Control("", IDC_SERIE_VALORES, WC_LISTVIEW, kLista | LVS_SINGLESEL, 13, 146, 210, 71),
    kv::PushButton("Añadir", IDC_SERIE_ANADIR, 230, 146, 56, 14),
    kv::PushButton("Borrar", IDC_SERIE_BORRAR, 230, 164, 56, 14),
    kv::DefPushButton("Aceptar", IDOK, 189, 229, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 243, 229, 50, 14),
};

// The group box has an id of its own instead of IDC_STATIC, so code can reach the frame as well as
// the two axis buttons inside it. WS_GROUP on "Eje X" starts the pair, which makes the two choices
// exclude each other.
constexpr kv::DialogItem kGraficaCategorias[] = {
    kv::Control("", IDC_CATEGORIAS_LISTA, WC_LISTVIEW, kLista | LVS_SINGLESEL, 7, 7, 132, 160),
    kv::PushButton("Añadir", IDC_CATEGORIAS_ANADIR, 145, 7, 56, 14),
    kv::PushButton("Borrar", IDC_CATEGORIAS_BORRAR, 145, 25, 56, 14),
    kv::GroupBox("Eje de la categoría", IDC_CATEGORIAS_GRUPO, 145, 47, 56, 42),
    kv::AutoRadioButton("Eje X", IDC_CATEGORIAS_EJE_X, 151, 59, 44, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Eje Y", IDC_CATEGORIAS_EJE_Y, 151, 73, 44, 10),
    kv::DefPushButton("Aceptar", IDOK, 97, 175, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 151, 175, 50, 14),
};

}  // namespace

// The header's extern declaration gives this const object external linkage; without that include
// it would be private to this source. Both pages measure 260 x 224, so they fill the same area:
// 246 units of content plus 7 on either side.
const kv::DialogTemplate kTplGraficaDatos = {"Datos de gráfica", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8,
                                             kGraficaDatos};
const kv::DialogTemplate kTplGraficaOpciones = {"Opciones de gráfica", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8,
                                                kGraficaOpciones};
// The item arrays have static storage, so the template can refer to them for the life of the
// program.
const kv::DialogTemplate kTplGraficaSerie = {"Propiedades de la serie", 0, 0, 300, 250, kModal, 0, "MS Shell Dlg", 8,
                                             kGraficaSerie};
const kv::DialogTemplate kTplGraficaCategorias = {"Categorías", 0, 0, 208, 196, kModal, 0, "MS Shell Dlg", 8,
                                                  kGraficaCategorias};

}  // namespace cad
