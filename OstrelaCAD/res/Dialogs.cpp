// The library's dialog templates, in dialog units.
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/DialogsEdicion.h"
#include "OstrelaCAD/res/DialogsEsquema.h"
#include "OstrelaCAD/res/DialogsGrafica.h"

#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/TreeCtrl.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Messages.h"

namespace cad {
namespace {

// Describes dialogs, property pages and panels as constant tables. Each one has an array of
// control items with positions in dialog units, then a template that puts a title, size, window
// style and font around that array; the table at the end pairs dialog ids with the templates'
// addresses. Nothing here fills or reads a control, so the ids are the link to the code that does.
// Item order carries meaning as well as layout: it sets the tab order, bounds the radio groups
// through WS_GROUP and gives an up-down control its buddy.
constexpr DWORD kPagina = DS_SETFONT | WS_CHILD | WS_CAPTION;
// DS_CENTER has the system centre the dialog, which is why the templates using this style can
// leave their position at 0, 0. DS_MODALFRAME gives a fixed border, so these dialogs cannot be
// resized and their item positions hold as written.
constexpr DWORD kModal = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
// UDS_AUTOBUDDY takes the control created just before as the buddy, so a spin with this style must
// directly follow its edit in the item array; an item put between them would become the buddy
// instead. UDS_ALIGNRIGHT then moves the spin to the buddy's right edge and narrows the buddy,
// overriding the x given here. UDS_SETBUDDYINT writes the position into the edit as a whole
// number. The range cannot be set in a template: until code sets one, the control runs from 100
// down to 0 and its up arrow lowers the value.
constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;

// The two radios have no text of their own; the labels around the picture explain them by column.
// The left radio stands for wheel up zooming out and wheel down zooming in, the right one for the
// reverse. The left labels are right-aligned and end at 15 + 90 = 105, the right ones start at
// 155, so both columns hug the picture at 113 to 147.
constexpr kv::DialogItem kNavegacion[] = {
    kv::GroupBox("Funcionamiento de la rueda del ratón:", IDC_STATIC, 7, 7, 246, 100),
    kv::Control("", IDC_RUEDA_DIBUJO, WC_STATIC, SS_BITMAP, 113, 32, 34, 50),
    kv::AutoRadioButton("", IDC_RUEDA_IZQUIERDA, 98, 52, 10, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("", IDC_RUEDA_DERECHA, 153, 52, 10, 10),
    kv::RText("Zoom alejar (-)", IDC_RUEDA_ALEJAR_ARRIBA, 15, 30, 90, 8),
    kv::LText("(+) Zoom acercar", IDC_RUEDA_ACERCAR_ARRIBA, 155, 30, 90, 8),
    kv::RText("Zoom acercar (+)", IDC_RUEDA_ACERCAR_ABAJO, 15, 78, 90, 8),
    kv::LText("(-) Zoom alejar", IDC_RUEDA_ALEJAR_ABAJO, 155, 78, 90, 8),
};

// The ten radios form one exclusive group, closed by WS_GROUP on the first check box, while the
// nine check boxes combine freely; the extra radio is the "none" choice. The ids follow neither
// the screen order nor a fixed offset between a radio and its check box: Punto Final is 903 and
// 901, Centro 1061 and 1058, Cercano 1065 and 1060. Code therefore has to map them one by one
// instead of stepping through a range.
constexpr kv::DialogItem kReferencias[] = {
    kv::GroupBox("Referencias fijas (busca al pulsar el botón del ratón):", IDC_STATIC, 7, 7, 246, 84),
    kv::AutoRadioButton("&Ninguna", 1056, 15, 19, 100, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Punto &Final", 903, 15, 30, 100, 10),
    kv::AutoRadioButton("Punto &Medio", 904, 15, 41, 100, 10),
    kv::AutoRadioButton("C&entro", 1061, 15, 52, 100, 10),
    kv::AutoRadioButton("&Inserción", 1063, 15, 63, 100, 10),
    kv::AutoRadioButton("C&onexión", 1373, 130, 19, 100, 10),
    kv::AutoRadioButton("In&tersección", 907, 130, 30, 100, 10),
    kv::AutoRadioButton("Ce&rcano", 1065, 130, 41, 100, 10),
    kv::AutoRadioButton("&Perpendicular", 910, 130, 52, 100, 10),
    kv::AutoRadioButton("Tan&gente", 911, 130, 63, 100, 10),
    kv::LText("NOTA: Pulse la tecla SHIFT para anular temporalmente la referencia fija.", IDC_STATIC, 15, 77, 234, 8),
    kv::GroupBox("Referencias automáticas (busca mientras se desplaza el ratón):", IDC_STATIC, 7, 96, 246, 92),
    kv::CheckBox("Punto &Final", 901, 15, 108, 75, 10, WS_GROUP),
    kv::CheckBox("Punto &Medio", 902, 95, 108, 75, 10),
    kv::CheckBox("C&entro", 1058, 175, 108, 75, 10),
    kv::CheckBox("&Inserción", 1059, 15, 119, 75, 10),
    kv::CheckBox("C&onexión", 1371, 95, 119, 75, 10),
    kv::CheckBox("In&tersección", 906, 175, 119, 75, 10),
    kv::CheckBox("Ce&rcano", 1060, 15, 130, 75, 10),
    kv::CheckBox("&Perpendicular", 908, 95, 130, 75, 10),
    kv::CheckBox("Tan&gente", 909, 175, 130, 75, 10),
    kv::PushButton("", IDC_MARCAR_TODO, 15, 142, 16, 14),
    kv::PushButton("", IDC_DESMARCAR_TODO, 34, 142, 16, 14),
    kv::CheckBox("&Comprobar sólo en capas de cálculo", IDC_SOLO_CAPAS_CALCULO, 15, 160, 200, 10),
    kv::LText("&Distancia de enganche (píxeles):", IDC_STATIC, 15, 174, 112, 8),
    kv::EditText(IDC_DISTANCIA_ENGANCHE, 130, 172, 32, 12, ES_NUMBER),
    kv::Control("", IDC_SPIN_DISTANCIA, UPDOWN_CLASS, kSpin, 162, 172, 10, 12),
    kv::GroupBox("Otras ayudas al dibujo:", IDC_STATIC, 7, 193, 246, 26),
    kv::CheckBox("Buscar relaciones geométricas en el dibujo de polilíneas.", IDC_RELACIONES_GEOMETRICAS, 15, 205, 230, 10),
};

// A single WS_GROUP on the first radio makes the three sizes exclude one another. The page is
// mostly empty because it keeps the size of the other option pages.
constexpr kv::DialogItem kSeleccion[] = {
    kv::GroupBox("Tamaño del cursor de selección:", IDC_STATIC, 7, 7, 246, 56),
    kv::AutoRadioButton("&Normal", IDC_CURSOR_NORMAL, 15, 20, 100, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("&Medio", IDC_CURSOR_MEDIO, 15, 33, 100, 10),
    kv::AutoRadioButton("&Grande", IDC_CURSOR_GRANDE, 15, 46, 100, 10),
};

// No colour control is listed here. The etched frame has an id of its own, so code can find its
// rectangle, 230 by 120 units, at run time; giving it IDC_STATIC would make it indistinguishable
// from the group box.
constexpr kv::DialogItem kColores[] = {
    kv::GroupBox("Color de fondo (cuando no está forzado a negro):", IDC_STATIC, 7, 7, 246, 140),
    kv::Control("", IDC_MARCO_COLORES, WC_STATIC, SS_ETCHEDFRAME, 15, 20, 230, 120),
};

// BS_PUSHLIKE makes a check box look like a button that stays pressed while checked, and BS_ICON
// makes it show an image instead of text. Both flags lie outside the low bits that hold the button
// type, so adding them leaves the check box behaviour unchanged. Since no caption is shown, each
// such button needs a separate label beside it.
constexpr DWORD kBotonIcono = BS_PUSHLIKE | BS_ICON;

// The numeric edits leave out ES_NUMBER because that style accepts digits alone and would block a
// minus sign or a decimal separator, which origins and angles need. The range printed beside the
// angle is just text: the template does not enforce -180 to 180, so whoever reads the field has
// to. The two icon check boxes have empty captions and take their wording from the labels to their
// right.
constexpr kv::DialogItem kEntramado[] = {
    kv::GroupBox("Origen:", IDC_STATIC, 7, 7, 90, 46),
    kv::LText("O&x:", IDC_STATIC, 15, 21, 18, 8),
    kv::EditText(IDC_ORIGEN_X_ENTRAMADO, 35, 19, 55, 12, ES_AUTOHSCROLL),
    kv::LText("O&y:", IDC_STATIC, 15, 36, 18, 8),
    kv::EditText(IDC_ORIGEN_Y_ENTRAMADO, 35, 34, 55, 12, ES_AUTOHSCROLL),
    kv::GroupBox("Paso:", IDC_STATIC, 103, 7, 90, 46),
    kv::LText("M&u:", IDC_STATIC, 111, 21, 18, 8),
    kv::EditText(IDC_PASO_U_ENTRAMADO, 131, 19, 55, 12, ES_AUTOHSCROLL),
    kv::LText("M&v:", IDC_STATIC, 111, 36, 18, 8),
    kv::EditText(IDC_PASO_V_ENTRAMADO, 131, 34, 55, 12, ES_AUTOHSCROLL),
    kv::GroupBox("Ángulo:", IDC_STATIC, 7, 57, 186, 30),
    kv::LText("a:", IDC_ETIQUETA_ANGULO_ENTRAMADO, 15, 71, 18, 8),
    kv::EditText(IDC_ANGULO_ENTRAMADO, 35, 69, 55, 12, ES_AUTOHSCROLL),
    kv::LText("(-180° a 180°)", IDC_STATIC, 96, 71, 90, 8),
    kv::CheckBox("", IDC_VISUALIZAR_ENTRAMADO, 15, 91, 18, 16, kBotonIcono | WS_GROUP),
    kv::LText("Visualizar", IDC_STATIC, 37, 95, 56, 8),
    kv::CheckBox("", IDC_IMANTAR_ENTRAMADO, 111, 91, 18, 16, kBotonIcono),
    kv::LText("Imantar", IDC_STATIC, 133, 95, 56, 8),
    kv::Control("", IDC_DIBUJO_ENTRAMADO, WC_STATIC, SS_BITMAP, 201, 11, 80, 57),
    kv::PushButton("&Designar >>", IDC_DESIGNAR, 7, 112, 60, 14),
    kv::DefPushButton("Aceptar", IDOK, 179, 112, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 233, 112, 50, 14),
};

// Without ES_AUTOHSCROLL a single-line edit stops accepting characters once the box is full, which
// in these narrow fields would cut long numbers short.
constexpr DWORD kEdicion = ES_AUTOHSCROLL;

// Three independent radio groups share this dialog: the area, the scale and the placement on
// paper. Each begins with WS_GROUP on its first radio, and WS_GROUP on the first edit after the
// radios ends it; without those flags a choice in one group could clear another. The captions
// beside the dependent fields have their own ids so that code can reach them along with the
// fields. The layer combo's height of 100 measures the opened list, not the closed box, so 129 +
// 100 may exceed the dialog's height of 177.
constexpr kv::DialogItem kOpcionesImpresion[] = {
    kv::GroupBox("Área de impresión:", IDC_STATIC, 7, 7, 160, 92),
    kv::AutoRadioButton("&Extensión", IDC_AREA_EXTENSION, 15, 20, 70, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("&Vista actual", IDC_AREA_VISTA, 15, 34, 70, 10),
    kv::AutoRadioButton("&Todo", IDC_AREA_TODO, 15, 48, 70, 10),
    kv::AutoRadioButton("Ve&ntana", IDC_AREA_VENTANA, 15, 62, 70, 10),
    kv::AutoRadioButton("Sele&cción", IDC_AREA_SELECCION, 15, 76, 70, 10),
    kv::LText("Izq.", IDC_ETIQUETA_IZQUIERDA, 88, 21, 18, 8),
    kv::EditText(IDC_AREA_IZQUIERDA, 108, 19, 52, 12, kEdicion | WS_GROUP),
    kv::LText("Sup.", IDC_ETIQUETA_SUPERIOR, 88, 35, 18, 8),
    kv::EditText(IDC_AREA_SUPERIOR, 108, 33, 52, 12, kEdicion),
    kv::LText("Der.", IDC_ETIQUETA_DERECHA, 88, 49, 18, 8),
    kv::EditText(IDC_AREA_DERECHA, 108, 47, 52, 12, kEdicion),
    kv::LText("Inf.", IDC_ETIQUETA_INFERIOR, 88, 63, 18, 8),
    kv::EditText(IDC_AREA_INFERIOR, 108, 61, 52, 12, kEdicion),
    kv::PushButton("&Designar >>", IDC_DESIGNAR, 108, 79, 52, 14),
    kv::GroupBox("Escala:", IDC_STATIC, 173, 7, 180, 92),
    kv::AutoRadioButton("&Ajustar al papel", IDC_AJUSTAR_PAPEL, 181, 20, 80, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("E&scalar:", IDC_ESCALAR, 181, 34, 45, 10),
    kv::EditText(IDC_ESCALA_PAPEL, 228, 32, 40, 12, kEdicion | WS_GROUP),
    kv::CText(":", IDC_ETIQUETA_ESCALA, 268, 34, 8, 8),
    kv::EditText(IDC_ESCALA_REAL, 276, 32, 50, 12, kEdicion),
    kv::EditText(IDC_UNIDADES_REALES, 181, 50, 40, 12, kEdicion),
    kv::LText("uds =", IDC_ETIQUETA_UNIDADES_REALES, 224, 52, 22, 8),
    kv::EditText(IDC_METROS_REALES, 248, 50, 40, 12, kEdicion),
    kv::LText("m reales", IDC_ETIQUETA_METROS_REALES, 291, 52, 50, 8),
    kv::EditText(IDC_UNIDADES_PAPEL, 181, 65, 40, 12, kEdicion),
    kv::LText("uds =", IDC_ETIQUETA_UNIDADES_PAPEL, 224, 67, 22, 8),
    kv::EditText(IDC_MILIMETROS_PAPEL, 248, 65, 40, 12, kEdicion),
    kv::LText("mm papel", IDC_ETIQUETA_MILIMETROS_PAPEL, 291, 67, 50, 8),
    kv::AutoRadioButton("Cent&rar", IDC_CENTRAR, 181, 83, 42, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("&Origen:", IDC_ORIGEN, 225, 83, 38, 10),
    kv::LText("X=", IDC_ETIQUETA_ORIGEN_X, 265, 84, 10, 8),
    kv::EditText(IDC_ORIGEN_X, 276, 82, 30, 12, kEdicion | WS_GROUP),
    kv::LText("Y=", IDC_ETIQUETA_ORIGEN_Y, 309, 84, 10, 8),
    kv::EditText(IDC_ORIGEN_Y, 320, 82, 30, 12, kEdicion),
    kv::LText("(Necesario 297 x 210 mm)", IDC_TEXTO_PAPEL, 7, 104, 346, 8),
    kv::GroupBox("Formato y cajetín:", IDC_STATIC, 7, 116, 346, 32),
    kv::LText("Ca&pa:", IDC_STATIC, 15, 131, 22, 8),
    kv::ComboBox(IDC_CAPA_MARCO, 40, 129, 120, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    kv::LText("Escala:", IDC_STATIC, 170, 131, 28, 8),
    kv::EditText(IDC_MARCO_UNIDADES, 200, 129, 40, 12, kEdicion),
    kv::LText("uds =", 1047, 243, 131, 22, 8),
    kv::EditText(IDC_MARCO_MILIMETROS, 267, 129, 40, 12, kEdicion),
    kv::LText("mm papel", 1051, 310, 131, 40, 8),
    kv::PushButton("Pl&umillas...", IDC_PLUMILLAS, 7, 156, 55, 14),
    kv::PushButton("I&mpresora...", IDC_IMPRESORA, 66, 156, 55, 14),
    kv::PushButton("V&ista previa", IDC_VISTA_PREVIA, 125, 156, 55, 14),
    kv::DefPushButton("Aceptar", IDOK, 249, 156, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 303, 156, 50, 14),
};

// LVS_OWNERDRAWFIXED hands the painting of each row to the parent through WM_DRAWITEM, so rows
// stay blank unless the dialog handles it. A report list also shows nothing until columns are
// inserted, and a template cannot describe columns; that has to happen when the dialog starts.
// LVS_SHOWSELALWAYS keeps the selected rows marked while the focus is in another control.
constexpr kv::DialogItem kPlumillas[] = {
    kv::Control("", IDC_LISTA_PLUMILLAS, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | LVS_OWNERDRAWFIXED | WS_BORDER | WS_TABSTOP, 7, 7,
                286, 150),
    kv::GroupBox("Opciones:", IDC_STATIC, 7, 162, 286, 46),
    kv::CheckBox("Visualiza el dibujo con los colores y espesores asignados para la impresión.", IDC_VISTA_IMPRESION,
                 15, 174, 274, 10),
    kv::LText("Longitud de trazo en líneas discontinuas (mm):", IDC_ETIQUETA_TRAZO, 15, 190, 160, 8),
    kv::EditText(IDC_LONGITUD_TRAZO, 180, 188, 40, 12, ES_AUTOHSCROLL),
    kv::DefPushButton("Aceptar", IDOK, 189, 214, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 243, 214, 50, 14),
};

// This spin leaves out kSpin's UDS_SETBUDDYINT and UDS_AUTOBUDDY. The thickness is in millimetres
// and may have decimals, while UDS_SETBUDDYINT would write whole numbers into the edit. So the
// template ties the spin to no edit, and stepping the text is left to code. It therefore keeps the
// place given here, flush with the edit's right edge at 60 + 40 = 100.
constexpr kv::DialogItem kPlumillaEspesor[] = {
    kv::LText("Espesor (mm):", IDC_ETIQUETA_ESPESOR, 7, 9, 50, 8),
    kv::EditText(IDC_ESPESOR, 60, 7, 40, 12, ES_AUTOHSCROLL),
    kv::Control("", IDC_SPIN_ESPESOR, UPDOWN_CLASS, UDS_ALIGNRIGHT | UDS_ARROWKEYS, 100, 7, 10, 12),
    kv::LText("Color:", IDC_STATIC, 7, 27, 50, 8),
    kv::PushButton("", IDC_COLOR_IMPRESION, 60, 25, 50, 14, BS_OWNERDRAW),
    kv::DefPushButton("Aceptar", IDOK, 7, 48, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 63, 48, 50, 14),
};

// The list begins at y 30 and no item takes the strip above it. LVS_EDITLABELS allows renaming in
// place, but a new label is kept only if the parent accepts it in its end-of-edit notification. As
// in the report list of kPlumillas, both the rows' painting and the columns depend on the dialog's
// code.
constexpr kv::DialogItem kGestionCapas[] = {
    kv::Control("", IDC_LISTA_CAPAS, WC_LISTVIEW,
                LVS_REPORT | LVS_EDITLABELS | LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 30,
                326, 250),
    kv::DefPushButton("Aceptar", IDOK, 229, 291, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 283, 291, 50, 14),
};

// The four buttons are owner-drawn and carry no text, so they look empty until the dialog paints
// the current colour or style on them. Their ids return in kSeleccionarTodo, kEntidadGeneral and
// kExtremosCota; that is allowed because an id needs to be unique just within its own dialog, and
// it lets the same handling serve them all. Renaming one id here would split that set.
constexpr kv::DialogItem kPropiedadesCapas[] = {
    kv::LText("Color de trazo:", IDC_STATIC, 7, 9, 70, 8),
    kv::PushButton("", IDC_COLOR_PLUMA, 80, 7, 90, 14, BS_OWNERDRAW),
    kv::LText("Estilo de trazo:", IDC_STATIC, 7, 27, 70, 8),
    kv::PushButton("", IDC_ESTILO_PLUMA, 80, 25, 90, 14, BS_OWNERDRAW),
    kv::LText("Color de relleno:", IDC_STATIC, 7, 45, 70, 8),
    kv::PushButton("", IDC_COLOR_RELLENO, 80, 43, 90, 14, BS_OWNERDRAW),
    kv::LText("Estilo de relleno:", IDC_STATIC, 7, 63, 70, 8),
    kv::PushButton("", IDC_ESTILO_RELLENO, 80, 61, 90, 14, BS_OWNERDRAW),
    kv::DefPushButton("Aceptar", IDOK, 66, 84, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 120, 84, 50, 14),
};

// A drop-down list without an edit part: the user can pick an entry but cannot type one.
// WS_VSCROLL lets the open list scroll when its entries do not fit the height given in the item.
constexpr DWORD kListaDesplegable = CBS_DROPDOWNLIST | WS_VSCROLL;

// Owner-drawn, so that code can paint each entry, yet CBS_HASSTRINGS keeps the strings in the
// control. That is what lets CBS_SORT order them by itself; without it the control would hold item
// data alone and ask the parent to compare entries. Because of the sorting, an entry's index is
// not the order in which it was added, so code must use the index returned on insertion or search
// by text.
constexpr DWORD kListaFuentes = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | CBS_SORT | WS_VSCROLL | WS_TABSTOP;
// For fields that offer usual values but also accept a typed one. The text may then match no list
// entry, in which case the current selection index is CB_ERR; read the text rather than the
// selection.
constexpr DWORD kComboEditable = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;

// One row of the text format table: seven items lined up on a common centre. With y = 32 the
// fields run from 32 to 44, the labels start at 34 and are 8 high, and the button starts at 31 and
// is 14 high, so each is centred on 38. It is a macro because one entry of a braced list has to
// become several, and it ends without a comma so that the call supplies it. The y argument is not
// parenthesised: pass a plain number.
#define KV_FILA_FORMATO(texto, y, fuente, altura, mm, color)                              \
  kv::LText(texto, IDC_STATIC, 15, y + 2, 40, 8), kv::ComboBox(fuente, 57, y, 110, 150, kListaFuentes), \
      kv::EditText(altura, 172, y, 45, 12, ES_AUTOHSCROLL), kv::LText("uds =", IDC_STATIC, 220, y + 2, 20, 8), \
      kv::ComboBox(mm, 242, y, 52, 100, kComboEditable), kv::LText("mm", IDC_STATIC, 297, y + 2, 12, 8), \
      kv::PushButton("", color, 312, y - 1, 54, 14, BS_OWNERDRAW)

// The three headings repeat the macro's x positions for font, height and colour (57, 172 and 312),
// so moving a column means changing both places. Rows are 18 units apart; the last starts at 68
// and its button ends at 67 + 14 = 81, inside the group box that ends at 91. A further row would
// need a taller box and would push down the scale field, the buttons and the template's height.
constexpr kv::DialogItem kFormato[] = {
    kv::GroupBox("Textos:", IDC_STATIC, 7, 7, 366, 84),
    kv::LText("Fuente", IDC_STATIC, 57, 20, 60, 8),
    kv::LText("Altura", IDC_STATIC, 172, 20, 60, 8),
    kv::LText("Color", IDC_STATIC, 312, 20, 40, 8),
    KV_FILA_FORMATO("Peque&ños:", 32, IDC_FUENTE_PEQUENOS, IDC_ALTURA_PEQUENOS, IDC_MM_PEQUENOS, IDC_COLOR_PEQUENOS),
    KV_FILA_FORMATO("Me&dianos:", 50, IDC_FUENTE_MEDIANOS, IDC_ALTURA_MEDIANOS, IDC_MM_MEDIANOS, IDC_COLOR_MEDIANOS),
    KV_FILA_FORMATO("Gra&ndes:", 68, IDC_FUENTE_GRANDES, IDC_ALTURA_GRANDES, IDC_MM_GRANDES, IDC_COLOR_GRANDES),
    kv::LText("E 1:", IDC_STATIC, 15, 101, 16, 8),
    kv::ComboBox(IDC_ESCALA_FORMATO, 33, 99, 60, 150, kComboEditable),
    kv::DefPushButton("Aceptar", IDOK, 269, 98, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 323, 98, 50, 14),
};
#undef KV_FILA_FORMATO

// The dialog opens with just the start and leave buttons usable; stop, delete and select begin
// with WS_DISABLED, and code must enable them when a search runs or has found something. The
// percentage is a separate label, so it has to be updated together with the progress bar. The
// leave button is the default and has IDCANCEL, which makes Enter, Esc and the close box all
// arrive as the same command.
constexpr kv::DialogItem kLimpiarDibujo[] = {
    kv::LText("Pulse sobre el botón \"Iniciar la búsqueda\" para comenzar a buscar los elementos a limpiar.",
              IDC_ESTADO_LIMPIEZA, 7, 7, 246, 18),
    kv::Control("", IDC_LISTA_LIMPIEZA, WC_LISTVIEW, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                7, 28, 246, 176),
    kv::Control("", IDC_PROGRESO_LIMPIEZA, PROGRESS_CLASS, WS_BORDER, 7, 210, 206, 10),
    kv::CText(" 0 %", IDC_PORCENTAJE_LIMPIEZA, 217, 211, 36, 8),
    kv::PushButton("&Iniciar la búsqueda", IDC_INICIAR_BUSQUEDA, 7, 228, 92, 14),
    kv::PushButton("&Detener la búsqueda", IDC_DETENER_BUSQUEDA, 103, 228, 92, 14, WS_DISABLED),
    kv::PushButton("&Eliminar encontrados", IDC_ELIMINAR_ENCONTRADOS, 7, 246, 92, 14, WS_DISABLED),
    kv::PushButton("&Seleccionar encontrados", IDC_SELECCIONAR_ENCONTRADOS, 103, 246, 92, 14, WS_DISABLED),
    kv::DefPushButton("&Abandonar", IDCANCEL, 203, 246, 50, 14),
};

// The two hidden statics are built as DialogItem directly so that their style is exactly WS_CHILD,
// without WS_VISIBLE; they reserve 133 by 14 units above the tree and above the list. The layer
// half repeats the type half shifted by 150: 12 becomes 162. Move a placeholder together with the
// control below it, or the bar will no longer line up. In the lower box each check box decides
// whether the colour or style on the button beside it takes part in the filter.
constexpr kv::DialogItem kSeleccionarTodo[] = {
    kv::GroupBox("Filtro por tipo de entidad:", IDC_STATIC, 7, 7, 143, 200),
    kv::DialogItem{WC_STATIC, "", IDC_HUECO_BARRA_TIPOS, 12, 18, 133, 14, WS_CHILD},  // hidden: the bar's place
    kv::Control("", IDC_ARBOL_TIPOS, WC_TREEVIEW,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_CHECKBOXES | TVS_SHOWSELALWAYS | WS_BORDER |
                    WS_TABSTOP,
                12, 34, 133, 168),
    kv::GroupBox("Filtro por capa:", IDC_STATIC, 157, 7, 143, 200),
    kv::DialogItem{WC_STATIC, "", IDC_HUECO_BARRA_CAPAS, 162, 18, 133, 14, WS_CHILD},
    kv::Control("", IDC_LISTA_CAPAS_FILTRO, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 162,
                34, 133, 168),
    kv::GroupBox("Filtro por propiedades de dibujo:", IDC_STATIC, 7, 211, 293, 44),
    kv::CheckBox("Color de trazo:", IDC_FILTRO_COLOR_PLUMA, 15, 224, 70, 10),
    kv::PushButton("", IDC_COLOR_PLUMA, 87, 222, 60, 14, BS_OWNERDRAW),
    kv::CheckBox("Estilo de trazo:", IDC_FILTRO_ESTILO_PLUMA, 157, 224, 70, 10),
    kv::PushButton("", IDC_ESTILO_PLUMA, 229, 222, 60, 14, BS_OWNERDRAW),
    kv::CheckBox("Color de relleno:", IDC_FILTRO_COLOR_RELLENO, 15, 240, 70, 10),
    kv::PushButton("", IDC_COLOR_RELLENO, 87, 238, 60, 14, BS_OWNERDRAW),
    kv::CheckBox("Estilo de relleno:", IDC_FILTRO_ESTILO_RELLENO, 157, 240, 70, 10),
    kv::PushButton("", IDC_ESTILO_RELLENO, 229, 238, 60, 14, BS_OWNERDRAW),
    kv::CheckBox("&Filtrar selección actual.", IDC_FILTRAR_SELECCION, 7, 262, 200, 10),
    kv::CheckBox("Realizar zoom sobre los elementos seleccionados.", IDC_ZOOM_SELECCION, 7, 275, 200, 10),
    kv::DefPushButton("Aceptar", IDOK, 196, 290, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 250, 290, 50, 14),
};


// The page shares its four colour and style ids with kPropiedadesCapas, laid out here in two
// columns, trace above fill. The tree omits TVS_EDITLABELS, so its entries cannot be renamed in
// place. It ends at 109 + 108 = 217, which leaves the 7-unit margin of a page 224 high.
constexpr kv::DialogItem kEntidadGeneral[] = {
    kv::LText("Capa:", IDC_STATIC, 7, 9, 60, 8),
    kv::ComboBox(IDC_CAPA_ENTIDADES, 70, 7, 183, 150, kListaDesplegable),
    kv::GroupBox("Propiedades de dibujo:", IDC_STATIC, 7, 25, 246, 62),
    kv::LText("Color de trazo:", IDC_STATIC, 15, 39, 60, 8),
    kv::PushButton("", IDC_COLOR_PLUMA, 78, 37, 50, 14, BS_OWNERDRAW),
    kv::LText("Color de relleno:", IDC_STATIC, 15, 57, 60, 8),
    kv::PushButton("", IDC_COLOR_RELLENO, 78, 55, 50, 14, BS_OWNERDRAW),
    kv::LText("Estilo de trazo:", IDC_STATIC, 136, 39, 56, 8),
    kv::PushButton("", IDC_ESTILO_PLUMA, 193, 37, 55, 14, BS_OWNERDRAW),
    kv::LText("Estilo de relleno:", IDC_STATIC, 136, 57, 56, 8),
    kv::PushButton("", IDC_ESTILO_RELLENO, 193, 55, 55, 14, BS_OWNERDRAW),
    kv::LText("Entidades seleccionadas:", 672, 7, 96, 150, 8),
    kv::PushButton("", IDC_EXPORTAR_ENTIDADES, 235, 91, 18, 16),
    kv::Control("", IDC_ARBOL_ENTIDADES, WC_TREEVIEW,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 109,
                246, 108),
};

// The combo accepts free text as well as a listed entry, and the three lines below show the forms
// a link may take. In the local path the backslashes are doubled for the C++ literal; the user
// sees single ones. Nothing in the template checks which form was typed.
constexpr kv::DialogItem kEntidadHipervinculo[] = {
    kv::CheckBox("Asignar hipervínculo:", IDC_ASIGNAR_HIPERVINCULO, 7, 9, 200, 10),
    kv::ComboBox(IDC_HIPERVINCULO, 7, 22, 246, 120, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL),
    kv::GroupBox("Puede insertar:", IDC_STATIC, 7, 44, 246, 52),
    kv::LText("Una dirección web: https://www.ejemplo.com", IDC_STATIC, 15, 57, 230, 8),
    kv::LText("Un documento local: C:\\Documentos\\catalogo.pdf", IDC_STATIC, 15, 69, 230, 8),
    kv::LText("Una marca de seguimiento: #123", IDC_STATIC, 15, 81, 230, 8),
};

// BS_3STATE is the manual kind: a click only notifies the parent, and code must set the next
// state, including whether the grey state can be reached by hand. Use it with kv::Control and
// WC_BUTTON, not with kv::CheckBox. Button types are values in the low bits, not flags: BS_3STATE
// is 5, and combined with a plain check box (2) or an automatic one (3) it gives 7, which is
// BS_GROUPBOX.
constexpr DWORD kTresEstados = BS_3STATE | WS_TABSTOP;

// The colour and style buttons have IDC_ITEM ids of their own rather than the IDC_COLOR_PLUMA set
// used by other dialogs, so a handler written for those ids does not reach them. The symbol button
// is owner-drawn too, at 60 by 50 units, to leave room for a picture. The attribute list needs its
// columns inserted by code before it shows anything.
constexpr kv::DialogItem kEsquemaItem[] = {
    kv::LText("Nombre:", IDC_STATIC, 7, 9, 60, 8),
    kv::EditText(IDC_ITEM_NOMBRE, 70, 7, 160, 14, ES_AUTOHSCROLL),
    kv::LText("Tipo:", IDC_STATIC, 7, 28, 60, 8),
    kv::AutoRadioButton("Unión", IDC_ITEM_UNION, 70, 27, 60, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Nudo", IDC_ITEM_NUDO, 135, 27, 60, 10),
    kv::LText("Símbolo:", IDC_STATIC, 7, 44, 60, 8),
    kv::PushButton("", IDC_ITEM_SIMBOLO, 70, 42, 60, 50, BS_OWNERDRAW),
    kv::LText("Color de trazo:", IDC_STATIC, 7, 102, 60, 8),
    kv::PushButton("", IDC_ITEM_COLOR_LINEA, 70, 100, 80, 14, BS_OWNERDRAW),
    kv::LText("Color de relleno:", IDC_STATIC, 7, 120, 60, 8),
    kv::PushButton("", IDC_ITEM_COLOR_RELLENO, 70, 118, 80, 14, BS_OWNERDRAW),
    kv::LText("Estilo de trazo:", IDC_STATIC, 160, 102, 60, 8),
    kv::PushButton("", IDC_ITEM_ESTILO_LINEA, 222, 100, 80, 14, BS_OWNERDRAW),
    kv::LText("Estilo de relleno:", IDC_STATIC, 160, 120, 60, 8),
    kv::PushButton("", IDC_ITEM_ESTILO_RELLENO, 222, 118, 80, 14, BS_OWNERDRAW),
    kv::LText("Atributos:", IDC_STATIC, 7, 138, 60, 8),
    kv::Control("", IDC_ITEM_ATRIBUTOS, WC_LISTVIEW, LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 7, 148,
                295, 70),
    kv::DefPushButton("Aceptar", IDOK, 198, 226, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 252, 226, 50, 14),
};

// A hidden static that marks where a page lays out what it creates itself.
constexpr DWORD kMarcaOculta = WS_CHILD | SS_LEFT;

// The marker and the tree overlap on purpose: the marker is hidden and spans the whole usable
// area, 7 to 217, while the tree covers it from 30 down, since 30 + 187 = 217. That leaves 23
// units free above the tree. If one of them is resized, keep the two lower edges equal.
// TVS_INFOTIP makes the tree ask its parent for tooltip text, so tips appear only if the page
// answers.
constexpr kv::DialogItem kTabEsquemaDatos[] = {
    kv::DialogItem{WC_STATIC, "", IDC_ESQUEMA_AREA, 7, 7, 246, 210, kMarcaOculta},
    kv::Control("", IDC_ESQUEMA_ARBOL, WC_TREEVIEW,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_INFOTIP | WS_BORDER | WS_TABSTOP,
                7, 30, 246, 187),
};

// A lone hidden marker: the page looks empty until code creates its content within this rectangle.
constexpr kv::DialogItem kTabEsquemaOpciones[] = {
    kv::DialogItem{WC_STATIC, "", IDC_ESQUEMA_REJILLA, 7, 7, 246, 210, kMarcaOculta},
};

// The path is read-only, so it cannot be typed over but can still be selected and copied, which a
// disabled field would not allow; changes have to come from code, with the >> button beside it.
// The last option needs BS_MULTILINE because its caption is longer than one line, and its height
// of 16 leaves room for two lines of 8.
constexpr kv::DialogItem kTabVinculo[] = {
    kv::GroupBox("", IDC_STATIC, 7, 7, 246, 44),
    kv::CheckBox("Archivo vinculado", IDC_VINCULO_FICHERO, 15, 17, 200, 10),
    kv::EditText(IDC_VINCULO_CAMINO, 15, 31, 205, 13, ES_AUTOHSCROLL | ES_READONLY),
    kv::PushButton(">>", IDC_VINCULO_EXAMINAR, 224, 30, 22, 14),
    kv::GroupBox("Opciones", IDC_STATIC, 7, 56, 246, 48),
    kv::Control("&Guardar el camino como relativo", IDC_VINCULO_RELATIVO, WC_BUTTON, kTresEstados, 15, 70, 230, 10),
    kv::Control("&Cargar sombreados complejos en la vinculación de ficheros en formato DXF/DWG",
                IDC_VINCULO_SOMBREADOS, WC_BUTTON, kTresEstados | BS_MULTILINE, 15, 84, 234, 16),
};

// Text, font and height each pair a check box with a field, so a value can be marked as given or
// not given apart from what the field holds. The style boxes need no such partner because their
// third state can say it. WS_GROUP on the justification combo closes the pair of height radios.
// Those radios have no caption; the icons beside them explain the choice, and an SS_ICON static
// takes its size from the icon, not from the 24 by 20 written here.
constexpr kv::DialogItem kTabTexto[] = {
    kv::CheckBox("&Texto:", IDC_TEXTO_DADO, 7, 9, 60, 10),
    kv::EditText(IDC_TEXTO, 70, 7, 183, 14, ES_AUTOHSCROLL),
    kv::CheckBox("&Fuente:", IDC_FUENTE_DADA, 7, 29, 60, 10),
    kv::ComboBox(IDC_FUENTE, 70, 27, 183, 120, kListaDesplegable),
    kv::CheckBox("&Altura:", IDC_ALTURA_DADA, 7, 49, 60, 10),
    kv::EditText(IDC_ALTURA, 70, 47, 60, 14, ES_AUTOHSCROLL),
    kv::AutoRadioButton("", IDC_ALTURA_TOTAL, 140, 50, 10, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("", IDC_ALTURA_MAYUSCULAS, 190, 50, 10, 10),
    kv::Control("", IDC_DIBUJO_ALTURA_TOTAL, WC_STATIC, SS_ICON, 152, 44, 24, 20),
    kv::Control("", IDC_DIBUJO_ALTURA_MAYUSCULAS, WC_STATIC, SS_ICON, 202, 44, 24, 20),
    kv::LText("&Justificación:", IDC_STATIC, 7, 71, 60, 8),
    kv::ComboBox(IDC_JUSTIFICACION, 70, 69, 90, 80, kListaDesplegable | WS_GROUP),
    kv::GroupBox("Estilo:", IDC_STATIC, 7, 89, 246, 40),
    kv::Control("&Negrita", IDC_NEGRITA, WC_BUTTON, kTresEstados, 15, 101, 60, 10),
    kv::Control("&Cursiva", IDC_CURSIVA, WC_BUTTON, kTresEstados, 80, 101, 60, 10),
    kv::Control("&Subrayado", IDC_SUBRAYADO, WC_BUTTON, kTresEstados, 15, 114, 60, 10),
    kv::Control("Tac&hado", IDC_TACHADO, WC_BUTTON, kTresEstados, 80, 114, 60, 10),
    kv::CheckBox("&Establecer como datos por defecto", IDC_POR_DEFECTO, 7, 137, 200, 10),
};

// The pattern list uses icon view with one selection at a time, so the pictures must come from an
// image list that code attaches. The angle and scale check boxes work like those of kTabTexto:
// they tell whether the field's value is given.
constexpr kv::DialogItem kTabSombreado[] = {
    kv::LText("&Estilo:", 1329, 7, 7, 60, 8),
    kv::Control("", IDC_LISTA_PATRONES, WC_LISTVIEW, LVS_ICON | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP,
                7, 18, 246, 160),
    kv::CheckBox("&Ángulo (°):", IDC_ANGULO_DADO, 7, 187, 70, 10),
    kv::EditText(IDC_ANGULO_PATRON, 80, 185, 50, 14, ES_AUTOHSCROLL),
    kv::CheckBox("&Factor de escala:", IDC_ESCALA_DADA, 7, 205, 70, 10),
    kv::EditText(IDC_ESCALA_PATRON, 80, 203, 50, 14, ES_AUTOHSCROLL),
};

// ---- dimension styles, the elevation dialog and the dimension, image and multiline text pages ----

constexpr kv::DialogItem kTablaEstilos[] = {
    kv::Control("", IDC_LISTA_ESTILOS, WC_LISTVIEW, LVS_ICON | LVS_EDITLABELS | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP,
                7, 30, 496, 190),
    kv::DefPushButton("Aceptar", IDOK, 399, 229, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 453, 229, 50, 14),
};

// A page with a single field, kept apart from the other dimension style pages because the name
// belongs to the style as a whole and not to one of its parts.
constexpr kv::DialogItem kEstiloGeneral[] = {
    kv::LText("&Nombre:", IDC_STATIC, 7, 9, 50, 8),
    kv::EditText(IDC_NOMBRE_ESTILO, 60, 7, 193, 14, ES_AUTOHSCROLL),
};

// The two ends are chosen separately but share one size, one angle and one set of drawing
// properties. Those properties use the same four ids as kPropiedadesCapas. The pages of a sheet
// may repeat ids, so look a control up from its own page and not from the sheet.
constexpr kv::DialogItem kExtremosCota[] = {
    kv::LText("1er extremo:", IDC_STATIC, 7, 9, 60, 8),
    kv::ComboBox(IDC_EXTREMO1, 80, 7, 100, 100, kListaDesplegable),
    kv::LText("2do extremo:", IDC_STATIC, 7, 27, 60, 8),
    kv::ComboBox(IDC_EXTREMO2, 80, 25, 100, 100, kListaDesplegable),
    kv::LText("&Tamaño:", IDC_STATIC, 7, 47, 60, 8),
    kv::EditText(IDC_TAMANO_EXTREMO, 80, 45, 60, 14, ES_AUTOHSCROLL),
    kv::LText("Ángulo (°):", IDC_STATIC, 7, 65, 60, 8),
    kv::EditText(IDC_ANGULO_EXTREMO, 80, 63, 60, 14, ES_AUTOHSCROLL),
    kv::GroupBox("Propiedades de dibujo:", IDC_STATIC, 7, 86, 246, 88),
    kv::LText("&Color trazo:", IDC_STATIC, 15, 101, 60, 8),
    kv::PushButton("", IDC_COLOR_PLUMA, 80, 99, 100, 14, BS_OWNERDRAW),
    kv::LText("&Estilo trazo:", IDC_STATIC, 15, 119, 60, 8),
    kv::PushButton("", IDC_ESTILO_PLUMA, 80, 117, 100, 14, BS_OWNERDRAW),
    kv::LText("C&olor relleno:", IDC_STATIC, 15, 137, 60, 8),
    kv::PushButton("", IDC_COLOR_RELLENO, 80, 135, 100, 14, BS_OWNERDRAW),
    kv::LText("E&stilo relleno:", IDC_STATIC, 15, 155, 60, 8),
    kv::PushButton("", IDC_ESTILO_RELLENO, 80, 153, 100, 14, BS_OWNERDRAW),
};

// Bold, italic, underline and strike-out are plain two-state boxes here, although they use the
// same ids as the three-state ones of kTabTexto; shared code must not count on a grey state on
// this page. The decimals spin directly follows its edit, as kSpin requires, and ES_NUMBER suits
// that field because the count is a whole number. The multiplier has no ES_NUMBER, so it can hold
// decimals. The sample label starts empty and has an id, so code can set its font and text.
constexpr kv::DialogItem kTextoCota[] = {
    kv::CheckBox("&Suprimir el texto de cota", IDC_SUPRIMIR_TEXTO, 7, 7, 120, 10),
    kv::CheckBox("&Fondo relleno", IDC_FONDO_RELLENO, 140, 7, 110, 10),
    kv::LText("&Altura de texto:", IDC_STATIC, 7, 25, 60, 8),
    kv::EditText(IDC_ALTURA_TEXTO_COTA, 70, 23, 50, 14, ES_AUTOHSCROLL),
    kv::LText("C&olor:", IDC_STATIC, 140, 25, 30, 8),
    kv::PushButton("", IDC_COLOR_TEXTO_COTA, 175, 23, 78, 14, BS_OWNERDRAW),
    kv::LText("Nº de &decimales:", IDC_STATIC, 7, 43, 60, 8),
    kv::EditText(IDC_DECIMALES, 70, 41, 40, 14, ES_AUTOHSCROLL | ES_NUMBER),
    kv::Control("", IDC_SPIN_DECIMALES, UPDOWN_CLASS, kSpin, 110, 41, 10, 14),
    kv::LText("&Multiplicador:", IDC_STATIC, 140, 43, 50, 8),
    kv::EditText(IDC_MULTIPLICADOR, 195, 41, 58, 14, ES_AUTOHSCROLL),
    kv::LText("&Añadir al texto:", IDC_STATIC, 7, 61, 60, 8),
    kv::ComboBox(IDC_SUFIJO, 70, 59, 50, 100, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL),
    kv::LText("&Posición:", IDC_STATIC, 140, 61, 50, 8),
    kv::ComboBox(IDC_POSICION_TEXTO, 195, 59, 58, 100, kListaDesplegable),
    kv::LText("&Fuente:", IDC_STATIC, 7, 79, 60, 8),
    kv::ComboBox(IDC_FUENTE, 70, 77, 120, 120, kListaDesplegable),
    kv::LText("", IDC_MUESTRA_FUENTE, 195, 75, 58, 16, SS_CENTER | WS_BORDER),
    kv::CheckBox("&Negrita", IDC_NEGRITA, 7, 97, 55, 10),
    kv::CheckBox("&Cursiva", IDC_CURSIVA, 70, 97, 55, 10),
    kv::CheckBox("&Subrayado", IDC_SUBRAYADO, 130, 97, 55, 10),
    kv::CheckBox("Tac&hado", IDC_TACHADO, 195, 97, 55, 10),
    kv::GroupBox("Considerar la altura como:", IDC_STATIC, 7, 113, 246, 40),
    kv::AutoRadioButton("", IDC_ALTURA_TOTAL, 20, 131, 10, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("", IDC_ALTURA_MAYUSCULAS, 130, 131, 10, 10),
    kv::Control("", IDC_DIBUJO_ALTURA_TOTAL, WC_STATIC, SS_ICON, 32, 125, 24, 20),
    kv::Control("", IDC_DIBUJO_ALTURA_MAYUSCULAS, WC_STATIC, SS_ICON, 142, 125, 24, 20),
};

// The two suppress boxes and the trace style use the same ids as in kLineaReferencia, whereas the
// colour button has its own id on each page. A handler shared by both pages must therefore treat
// the colour apart.
constexpr kv::DialogItem kLineaCota[] = {
    kv::GroupBox("Suprimir:", IDC_STATIC, 7, 7, 246, 26),
    kv::CheckBox("&Primera", IDC_SUPRIMIR_PRIMERA, 15, 18, 80, 10),
    kv::CheckBox("&Segunda", IDC_SUPRIMIR_SEGUNDA, 110, 18, 80, 10),
    kv::LText("&Color trazo:", IDC_STATIC, 7, 43, 60, 8),
    kv::PushButton("", IDC_COLOR_LINEA_COTA, 80, 41, 100, 14, BS_OWNERDRAW),
    kv::LText("&Estilo trazo:", IDC_STATIC, 7, 61, 60, 8),
    kv::PushButton("", IDC_ESTILO_PLUMA, 80, 59, 100, 14, BS_OWNERDRAW),
};

// Same arrangement as kLineaCota with two length fields added, which moves the colour and style
// rows down by 38 units: 41 becomes 79 and 59 becomes 97.
constexpr kv::DialogItem kLineaReferencia[] = {
    kv::GroupBox("Suprimir:", IDC_STATIC, 7, 7, 246, 26),
    kv::CheckBox("&Primera", IDC_SUPRIMIR_PRIMERA, 15, 18, 80, 10),
    kv::CheckBox("&Segunda", IDC_SUPRIMIR_SEGUNDA, 110, 18, 80, 10),
    kv::LText("&Extensión:", IDC_STATIC, 7, 43, 60, 8),
    kv::EditText(IDC_EXTENSION, 80, 41, 60, 14, ES_AUTOHSCROLL),
    kv::LText("&Desfasar origen:", IDC_STATIC, 7, 61, 60, 8),
    kv::EditText(IDC_DESFASE_ORIGEN, 80, 59, 60, 14, ES_AUTOHSCROLL),
    kv::LText("&Color trazo:", IDC_STATIC, 7, 81, 60, 8),
    kv::PushButton("", IDC_COLOR_REFERENCIA, 80, 79, 100, 14, BS_OWNERDRAW),
    kv::LText("&Estilo trazo:", IDC_STATIC, 7, 99, 60, 8),
    kv::PushButton("", IDC_ESTILO_PLUMA, 80, 97, 100, 14, BS_OWNERDRAW),
};

// WS_GROUP on the relative check box ends the pair of radios, and the one on the first edit starts
// the group of fields. The axis captions have ids instead of IDC_STATIC, so code can reword or
// hide them when the kind of coordinates changes. Items are listed in the order Tab should follow:
// kind, relative, X, Y, Z, then the buttons.
constexpr kv::DialogItem kIntroducirCoordenadas[] = {
    kv::AutoRadioButton("&Rectangulares", IDC_RECTANGULARES, 7, 7, 70, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("&Polares", IDC_POLARES, 80, 7, 60, 10),
    kv::CheckBox("R&elativas", IDC_RELATIVAS, 7, 22, 70, 10, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP),
    kv::RText("X:", IDC_ETIQUETA_X, 7, 42, 20, 8),
    kv::EditText(IDC_COORDENADA_X, 30, 40, 80, 14, ES_AUTOHSCROLL | WS_GROUP | WS_TABSTOP),
    kv::RText("Y:", IDC_ETIQUETA_Y, 7, 60, 20, 8),
    kv::EditText(IDC_COORDENADA_Y, 30, 58, 80, 14, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::RText("Z:", IDC_ETIQUETA_Z, 7, 78, 20, 8),
    kv::EditText(IDC_COORDENADA_Z, 30, 76, 80, 14, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::DefPushButton("Aceptar", IDOK, 124, 7, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 124, 24, 50, 14),
};

// The caption states the unit, so the code that reads the field has to convert if it works in
// radians. The template sets no limits on the value.
constexpr kv::DialogItem kAngulo[] = {
    kv::LText("Ángulo (grados):", IDC_STATIC, 7, 9, 60, 8),
    kv::EditText(IDC_ANGULO, 70, 7, 50, 14, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::DefPushButton("Aceptar", IDOK, 129, 7, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 129, 24, 50, 14),
};

// The spin is already drawn inside the edit's right end, 152 to 162 of an edit that runs from 117
// to 162, so the layout matches what UDS_ALIGNRIGHT makes of it. It must stay directly after the
// edit to have it as its buddy. The range of sides has to be set by code.
constexpr kv::DialogItem kPoligonoRegular[] = {
    kv::RText("&Número de lados:", IDC_STATIC, 7, 9, 79, 8),
    kv::EditText(IDC_NUMERO_LADOS, 117, 7, 45, 13, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::Control("", IDC_SPIN_LADOS, UPDOWN_CLASS, kSpin, 152, 6, 10, 14),
    kv::DefPushButton("Aceptar", IDOK, 59, 27, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 112, 27, 50, 14),
};

// Offers two ways to divide: a number of equal segments, or a number of segments of a given length
// measured from a chosen vertex. The items do not follow the screen from top to bottom, since the
// second radio comes before the first row's fields; WS_GROUP on the first edit then closes the
// radios. Each spin directly follows its own edit because of UDS_AUTOBUDDY. The preview is an
// owner-drawn button with WS_DISABLED: it receives drawing requests from the system but takes no
// click or focus.
constexpr kv::DialogItem kDividir[] = {
    // The two radios one after the other: a radio group runs up to its first other control.
    kv::AutoRadioButton("En", IDC_DIVIDIR_IGUALES, 7, 10, 22, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("En ", IDC_DIVIDIR_LONGITUD, 7, 32, 22, 10),
    kv::EditText(IDC_DIVIDIR_PARTES, 31, 8, 36, 13, ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP),
    kv::Control("", IDC_SPIN_DIVIDIR_PARTES, UPDOWN_CLASS, kSpin, 57, 8, 10, 13),
    kv::LText("segmentos iguales", IDC_STATIC, 71, 10, 70, 8),
    kv::EditText(IDC_DIVIDIR_SEGMENTOS, 31, 30, 36, 13, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::Control("", IDC_SPIN_DIVIDIR_SEGMENTOS, UPDOWN_CLASS, kSpin, 57, 30, 10, 13),
    kv::LText("segmentos de", IDC_STATIC, 71, 32, 46, 8),
    kv::EditText(IDC_DIVIDIR_DISTANCIA, 119, 30, 44, 13, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::LText("(m)", IDC_STATIC, 166, 32, 14, 8),
    kv::LText("desde el vérticie", IDC_STATIC, 31, 51, 60, 8),
    kv::ComboBox(IDC_DIVIDIR_DESDE, 93, 49, 70, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    kv::PushButton("", IDC_DIVIDIR_VISTA, 188, 7, 85, 85, BS_OWNERDRAW | WS_DISABLED),
    kv::DefPushButton("Aceptar", IDOK, 169, 100, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 223, 100, 50, 14),
};

// The field has no ES_NUMBER, so a minimum length with decimals can be typed.
constexpr kv::DialogItem kSimplificar[] = {
    kv::LText("Longitud mínima de segmento:", IDC_STATIC, 7, 9, 104, 8),
    kv::EditText(IDC_LONGITUD_MINIMA, 113, 7, 50, 13, ES_AUTOHSCROLL | WS_TABSTOP),
    kv::DefPushButton("Aceptar", IDOK, 59, 28, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 113, 28, 50, 14),
};

// The close button sends IDOK, yet Esc and the title bar's close box still send IDCANCEL, so the
// dialog has to end on both.
constexpr kv::DialogItem kInformacion[] = {
    kv::Control("", IDC_ARBOL_INFORMACION, WC_TREEVIEW,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP, 7, 7, 246, 200),
    kv::DefPushButton("&Cerrar", IDOK, 203, 213, 50, 14),
};

// The combo lies on screen between the second and third radios, at y 35 between 23 and 53, but is
// listed after the third. This keeps the radios consecutive, and WS_GROUP on the combo ends their
// group; moving it to its visual place would cut the third radio off from the other two. The
// highest and lowest elevations are read-only because code supplies them, and just the new
// elevation is typed.
constexpr kv::DialogItem kForzarCota[] = {
    kv::AutoRadioButton("Todas las entidades.", IDC_TODAS_ENTIDADES, 7, 9, 100, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Entidades de una capa:", IDC_ENTIDADES_CAPA, 7, 23, 100, 10),
    kv::AutoRadioButton("Entidades seleccionadas.", IDC_ENTIDADES_SELECCIONADAS, 7, 53, 100, 10),
    kv::ComboBox(IDC_CAPA_COTA, 19, 35, 104, 150, kListaDesplegable | WS_GROUP),
    kv::LText("Cota mayor:", IDC_STATIC, 7, 75, 50, 8),
    kv::EditText(IDC_COTA_MAYOR, 60, 73, 60, 14, ES_AUTOHSCROLL | ES_READONLY),
    kv::LText("Cota menor:", IDC_STATIC, 7, 93, 50, 8),
    kv::EditText(IDC_COTA_MENOR, 60, 91, 60, 14, ES_AUTOHSCROLL | ES_READONLY),
    kv::LText("Nueva cota:", IDC_STATIC, 7, 115, 50, 8),
    kv::EditText(IDC_NUEVA_COTA, 60, 113, 60, 14, ES_AUTOHSCROLL),
    kv::DefPushButton("Aceptar", IDOK, 129, 7, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 129, 24, 50, 14),
};

// ES_WANTRETURN makes Enter insert a line in the text; without it Enter would press the default
// button. The check box tells whether the text is given, as in kTabTexto.
constexpr kv::DialogItem kTabCota[] = {
    kv::CheckBox("&Texto:", IDC_TEXTO_COTA_DADO, 7, 9, 60, 10),
    kv::EditText(IDC_TEXTO, 70, 7, 183, 50, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL),
    kv::LText("&Estilo:", IDC_STATIC, 7, 69, 60, 8),
    kv::ComboBox(IDC_ESTILO_COTA, 70, 67, 183, 120, kListaDesplegable),
};

// Width and height each offer units or resolution, and WS_GROUP on the first radio of each pair
// keeps the pairs apart. Were it missing on the height pair and on the check box above it, the
// four radios would form one group, and choosing a resolution for the height would clear the
// choice for the width. Position, width and height also have check boxes that mark each value as
// given, while the two options below use the third state for that.
constexpr kv::DialogItem kTabImagen[] = {
    kv::GroupBox("Posición:", IDC_STATIC, 7, 7, 246, 46),
    kv::CheckBox("X:", IDC_X_DADA, 15, 20, 40, 10),
    kv::EditText(IDC_X, 100, 18, 70, 14, ES_AUTOHSCROLL),
    kv::CheckBox("Y:", IDC_Y_DADA, 15, 36, 40, 10),
    kv::EditText(IDC_Y, 100, 34, 70, 14, ES_AUTOHSCROLL),
    kv::GroupBox("Dimensiones:", IDC_STATIC, 7, 58, 246, 104),
    kv::CheckBox("Ancho:", IDC_ANCHO_DADO, 15, 70, 60, 10),
    kv::AutoRadioButton("Unidades:", IDC_ANCHO_UNIDADES, 25, 84, 70, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Resolución (ppu):", IDC_ANCHO_RESOLUCION, 25, 100, 70, 10),
    kv::EditText(IDC_ANCHO, 100, 82, 70, 14, ES_AUTOHSCROLL),
    kv::EditText(IDC_RESOLUCION_X, 100, 98, 70, 14, ES_AUTOHSCROLL),
    kv::CheckBox("Alto:", IDC_ALTO_DADO, 15, 116, 60, 10, WS_GROUP),
    kv::AutoRadioButton("Unidades:", IDC_ALTO_UNIDADES, 25, 130, 70, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("Resolución (ppu):", IDC_ALTO_RESOLUCION, 25, 146, 70, 10),
    kv::EditText(IDC_ALTO, 100, 128, 70, 14, ES_AUTOHSCROLL),
    kv::EditText(IDC_RESOLUCION_Y, 100, 144, 70, 14, ES_AUTOHSCROLL),
    kv::GroupBox("Opciones:", IDC_STATIC, 7, 167, 246, 40),
    kv::Control("Dibujar transparente.", IDC_DIBUJAR_TRANSPARENTE, WC_BUTTON, kTresEstados | WS_GROUP, 15, 179, 150, 10),
    kv::Control("&Suavizar.", IDC_SUAVIZAR, WC_BUTTON, kTresEstados, 15, 192, 150, 10),
};

// The layout of kTabTexto with the same ids plus a vertical justification. The text box is 44 high
// instead of 14, so the rows below move down 30: the font goes from 29 to 59 and the height from
// 49 to 79. The extra row adds 18 more, which takes the style box from 89 to 137. Code that
// handles the common ids can serve both pages, but it must allow for the vertical combo being
// absent in the other. ES_WANTRETURN keeps Enter inside the text.
constexpr kv::DialogItem kTabMTexto[] = {
    kv::CheckBox("&Texto:", IDC_TEXTO_DADO, 7, 9, 60, 10),
    kv::EditText(IDC_TEXTO, 70, 7, 183, 44, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL),
    kv::CheckBox("&Fuente:", IDC_FUENTE_DADA, 7, 59, 60, 10),
    kv::ComboBox(IDC_FUENTE, 70, 57, 183, 120, kListaDesplegable),
    kv::CheckBox("&Altura:", IDC_ALTURA_DADA, 7, 79, 60, 10),
    kv::EditText(IDC_ALTURA, 70, 77, 60, 14, ES_AUTOHSCROLL),
    kv::AutoRadioButton("", IDC_ALTURA_TOTAL, 140, 80, 10, 10, WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("", IDC_ALTURA_MAYUSCULAS, 190, 80, 10, 10),
    kv::Control("", IDC_DIBUJO_ALTURA_TOTAL, WC_STATIC, SS_ICON, 152, 74, 24, 20),
    kv::Control("", IDC_DIBUJO_ALTURA_MAYUSCULAS, WC_STATIC, SS_ICON, 202, 74, 24, 20),
    kv::LText("&Justificación Horizontal:", IDC_STATIC, 7, 101, 90, 8),
    kv::ComboBox(IDC_JUSTIFICACION, 100, 99, 90, 80, kListaDesplegable | WS_GROUP),
    kv::LText("&Justificación Vertical:", IDC_STATIC, 7, 119, 90, 8),
    kv::ComboBox(IDC_JUSTIFICACION_VERTICAL, 100, 117, 90, 80, kListaDesplegable),
    kv::GroupBox("Estilo:", IDC_STATIC, 7, 137, 246, 40),
    kv::Control("&Negrita", IDC_NEGRITA, WC_BUTTON, kTresEstados, 15, 149, 60, 10),
    kv::Control("&Cursiva", IDC_CURSIVA, WC_BUTTON, kTresEstados, 80, 149, 60, 10),
    kv::Control("&Subrayado", IDC_SUBRAYADO, WC_BUTTON, kTresEstados, 15, 162, 60, 10),
    kv::Control("Tac&hado", IDC_TACHADO, WC_BUTTON, kTresEstados, 80, 162, 60, 10),
    kv::CheckBox("&Establecer como datos por defecto", IDC_POR_DEFECTO, 7, 185, 200, 10),
};

// The button reads Aceptar but has IDCANCEL, so Enter, Esc, the close box and the button all give
// one result; the dialog informs and offers no choice. The icon, the text and the tree start empty
// and must be filled before it is of use.
constexpr kv::DialogItem kAvisoVinculos[] = {
    kv::Control("", IDC_ICONO_AVISO, WC_STATIC, SS_ICON, 7, 7, 21, 20),
    kv::LText("", IDC_TEXTO_AVISO, 36, 9, 257, 24),
    kv::Control("", IDC_ARBOL_VINCULOS, WC_TREEVIEW,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP, 7, 38, 286, 130),
    kv::DefPushButton("Aceptar", IDCANCEL, 243, 174, 50, 14),
};


// The fields are title, position, size, style, a zero, font and items. Option pages share 260 by
// 224 units: their boxes are 246 wide with a margin of 7 on each side, and 224 less the margin
// leaves 217 as the lowest usable line. Dialog units derive from the font, so changing "MS Shell
// Dlg" or its 8 points would rescale every position and size on the page. DS_SETFONT in kPagina is
// what makes the font count.
constexpr kv::DialogTemplate kTplNavegacion = {"Navegación", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8, kNavegacion};
constexpr kv::DialogTemplate kTplReferencias = {"Referencias a entidades", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8,
                                                kReferencias};
constexpr kv::DialogTemplate kTplSeleccion = {"Selección", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8, kSeleccion};
constexpr kv::DialogTemplate kTplColores = {"Colores", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8, kColores};
// Size follows content: the cancel button ends at 303 + 50 = 353 and 156 + 14 = 170, and the
// 7-unit margin gives 360 by 177. Anything added below the buttons needs the height raised too,
// since controls past the edge are clipped.
constexpr kv::DialogTemplate kTplOpcionesImpresion = {"Area de impresión", 0, 0, 360, 177, kModal, 0, "MS Shell Dlg", 8,
                                                       kOpcionesImpresion};
constexpr kv::DialogTemplate kTplEntramado = {"Definir entramado", 0, 0, 290, 133, kModal, 0, "MS Shell Dlg", 8,
                                               kEntramado};
constexpr kv::DialogTemplate kTplPlumillas = {"Asignar plumillas", 0, 0, 300, 235, kModal, 0, "MS Shell Dlg", 8, kPlumillas};
constexpr kv::DialogTemplate kTplPlumillaEspesor = {"Espesor y color de impresión", 0, 0, 120, 69, kModal, 0,
                                                    "MS Shell Dlg", 8, kPlumillaEspesor};
// Written out in full because kRedimensionable, which has the same flags, is declared further
// down. WS_THICKFRAME lets the user resize the window, but controls do not follow by themselves:
// the item positions are just the starting layout and code must move them on each size change.
constexpr kv::DialogTemplate kTplGestionCapas = {"Gestión de capas", 0, 0, 340, 312,
                                                  DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_CENTER,
                                                  0, "MS Shell Dlg", 8, kGestionCapas};
constexpr kv::DialogTemplate kTplPropiedadesCapas = {"Propiedades de dibujo", 0, 0, 177, 105, kModal, 0, "MS Shell Dlg", 8,
                                                     kPropiedadesCapas};

constexpr kv::DialogTemplate kTplAvisoVinculos = {"Advertencia", 0, 0, 300, 195, kModal, 0, "MS Shell Dlg", 8,
                                                  kAvisoVinculos};


// Entity pages keep the 260 by 224 of the option pages, so they can stand side by side in a sheet
// without one of them being clipped.
constexpr kv::DialogTemplate kTplEntidadGeneral = {"General", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8,
                                                  kEntidadGeneral};
constexpr kv::DialogTemplate kTplEntidadHipervinculo = {"Hipervínculo", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8,
                                                       kEntidadHipervinculo};
constexpr kv::DialogTemplate kTplTabTexto = {"Texto", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8, kTabTexto};
constexpr kv::DialogTemplate kTplTabSombreado = {"Sombreado", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8,
                                                 kTabSombreado};

// kModal with the sizing border in place of DS_MODALFRAME. The dialogs that use it have no
// IDC_STATIC items: a resize routine has to find each control by id, and a lookup of a shared id
// would return just the first one.
constexpr DWORD kRedimensionable = DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_CENTER;
constexpr kv::DialogTemplate kTplTablaEstilos = {"Gestión de estilos de acotación", 0, 0, 510, 250, kRedimensionable, 0,
                                                 "MS Shell Dlg", 8, kTablaEstilos};
// Name and category use the same ids as in kPropiedadesSimbolo, so filling and reading them can be
// shared. The category caption has an id of its own, which lets code treat it together with its
// combo.
constexpr kv::DialogItem kNuevoSimbolo[] = {
    kv::LText("&Nombre:", IDC_STATIC, 7, 9, 50, 8),
    kv::EditText(IDC_NOMBRE_SIMBOLO, 60, 7, 153, 14, ES_AUTOHSCROLL),
    kv::LText("Categ&oría:", IDC_ETIQUETA_CATEGORIA_NUEVO, 7, 29, 50, 8),
    kv::ComboBox(IDC_CATEGORIA_SIMBOLO, 60, 27, 153, 150, kListaDesplegable),
    kv::DefPushButton("Aceptar", IDOK, 109, 50, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 163, 50, 50, 14),
};

// The list fills the middle and the row at y 193 holds scale, layer and buttons, so a resize
// should stretch the list and move that whole row. The captions have ids for that purpose; labels
// sit 2 units below their fields, at 195, to line up with the text inside them.
constexpr kv::DialogItem kLibreriaSimbolos[] = {
    kv::LText("Categ&oría:", IDC_ETIQUETA_CATEGORIA, 7, 9, 40, 8),
    kv::ComboBox(IDC_CATEGORIAS, 50, 7, 253, 150, kListaDesplegable),
    kv::Control("", IDC_LISTA_SIMBOLOS, WC_LISTVIEW, LVS_ICON | LVS_SHOWSELALWAYS | LVS_SINGLESEL | WS_BORDER | WS_TABSTOP,
                7, 25, 296, 160),
    kv::LText("&Insertar a escala:", IDC_ETIQUETA_ESCALA_SIMBOLO, 7, 195, 60, 8),
    kv::EditText(IDC_ESCALA_SIMBOLO, 68, 193, 40, 14, ES_AUTOHSCROLL),
    kv::LText("y en &capa:", IDC_ETIQUETA_CAPA_SIMBOLO, 114, 195, 36, 8),
    kv::ComboBox(IDC_CAPA_SIMBOLO, 150, 193, 45, 150, kListaDesplegable),
    kv::DefPushButton("Aceptar", IDOK, 199, 193, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 253, 193, 50, 14),
};

// As in kGestionCapas, the strip above y 30 is left free of items. TVS_EDITLABELS allows renaming
// in the tree, and a new label stays only if the parent's end-of-edit handler returns TRUE.
constexpr kv::DialogItem kGestionSimbolos[] = {
    kv::Control("", IDC_ARBOL_SIMBOLOS, WC_TREEVIEW,
                TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS | TVS_SHOWSELALWAYS | WS_BORDER |
                    WS_TABSTOP,
                7, 30, 226, 200),
    kv::DefPushButton("Aceptar", IDOK, 129, 237, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 183, 237, 50, 14),
};

// The preview is an owner-drawn button, this time enabled, so it also sends a command when
// pressed. Attached data is a multi-line field that keeps Enter for itself. The information tree
// below has no TVS_EDITLABELS and so serves for display.
constexpr kv::DialogItem kPropiedadesSimbolo[] = {
    kv::LText("&Nombre:", IDC_STATIC, 7, 9, 60, 8),
    kv::EditText(IDC_NOMBRE_SIMBOLO, 70, 7, 123, 14, ES_AUTOHSCROLL),
    kv::LText("&Categoría:", IDC_STATIC, 7, 29, 60, 8),
    kv::ComboBox(IDC_CATEGORIA_SIMBOLO, 70, 27, 123, 150, kListaDesplegable),
    kv::LText("&Datos adjuntos:", IDC_STATIC, 7, 47, 60, 8),
    kv::EditText(IDC_DATOS_ADJUNTOS, 7, 57, 186, 40, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL),
    kv::PushButton("", IDC_VISTA_SIMBOLO, 200, 7, 90, 90, BS_OWNERDRAW),
    kv::LText("Información:", IDC_STATIC, 7, 103, 60, 8),
    kv::Control("", IDC_INFORMACION_SIMBOLO, WC_TREEVIEW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER | WS_TABSTOP,
                7, 113, 283, 90),
    kv::DefPushButton("Aceptar", IDOK, 186, 210, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 240, 210, 50, 14),
};

// The dimension style pages are all 260 by 190, shorter than the entity pages; their lowest
// content is the box in kExtremosCota, which ends at 86 + 88 = 174. A page that grows past that
// height needs the set enlarged together.
constexpr kv::DialogTemplate kTplEstiloGeneral = {"General", 0, 0, 260, 190, kPagina, 0, "MS Shell Dlg", 8, kEstiloGeneral};
constexpr kv::DialogTemplate kTplExtremosCota = {"Extremos de cota", 0, 0, 260, 190, kPagina, 0, "MS Shell Dlg", 8,
                                                 kExtremosCota};
constexpr kv::DialogTemplate kTplTextoCota = {"Texto de cota", 0, 0, 260, 190, kPagina, 0, "MS Shell Dlg", 8, kTextoCota};
constexpr kv::DialogTemplate kTplLineaCota = {"Líneas de cota", 0, 0, 260, 190, kPagina, 0, "MS Shell Dlg", 8, kLineaCota};
constexpr kv::DialogTemplate kTplLineaReferencia = {"Líneas de referencia", 0, 0, 260, 190, kPagina, 0, "MS Shell Dlg", 8,
                                                    kLineaReferencia};
constexpr kv::DialogTemplate kTplIntroducirCoordenadas = {"Introducir coordenadas", 0, 0, 181, 97, kModal, 0,
                                                          "MS Shell Dlg", 8, kIntroducirCoordenadas};
constexpr kv::DialogTemplate kTplAngulo = {"Ángulo", 0, 0, 186, 45, kModal, 0, "MS Shell Dlg", 8, kAngulo};

// Several items occupy the same place on purpose. Both combos start at 2, 17 over the first row,
// and the trace and fill controls lie over the second row, which begins at y 32. The dialog's code
// has to show the set for the current tab and hide the rest, or they would paint over one another.
// The rows end at 32 + 16 = 48 and 2 + 206 = 208, within the template's 210 by 48, so there is no
// room for a third row without enlarging it.
constexpr kv::DialogItem kBarraPropiedades[] = {
    kv::Control("", IDC_BARRA_PESTANAS, WC_TABCONTROL, TCS_FIXEDWIDTH, 0, 0, 210, 14),
    kv::Control("", IDC_BARRA_FILA1, WC_STATIC, 0, 2, 16, 206, 16),
    kv::Control("", IDC_BARRA_FILA2, WC_STATIC, 0, 2, 32, 206, 16),
    kv::ComboBox(IDC_BARRA_CAPAS, 2, 17, 130, 120, CBS_DROPDOWNLIST | WS_VSCROLL),
    kv::ComboBox(IDC_BARRA_HIPERVINCULOS, 2, 17, 160, 120, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL),
    kv::LText("Trazo:", IDC_BARRA_ROTULO_TRAZO, 2, 36, 22, 8),
    kv::PushButton("", IDC_BARRA_COLOR_TRAZO, 25, 33, 36, 13, BS_OWNERDRAW),
    kv::PushButton("", IDC_BARRA_ESTILO_TRAZO, 63, 33, 40, 13, BS_OWNERDRAW),
    kv::LText("Relleno:", IDC_BARRA_ROTULO_RELLENO, 106, 36, 29, 8),
    kv::PushButton("", IDC_BARRA_COLOR_RELLENO, 136, 33, 36, 13, BS_OWNERDRAW),
    kv::PushButton("", IDC_BARRA_ESTILO_RELLENO, 174, 33, 34, 13, BS_OWNERDRAW),
};
// A floating toolkit window over the host's frame, owned by it: the tabs a compact strip, the
// tool bars drawn by themselves, so that everything fits the template's size.
constexpr kv::DialogTemplate kTplBarraPropiedades = {"Propiedades", 0, 0, 210, 48,
                                                     DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                                                     "MS Shell Dlg", 8, kBarraPropiedades};
// Panels have no margins: the combo sits at the top edge and the list takes the rest, 15 + 205 =
// 220. The list names no view, and since LVS_ICON is zero it starts in large icon view until code
// picks another.
constexpr kv::DialogItem kPanelComandos[] = {
    kv::ComboBox(IDC_PANEL_GRUPOS, 0, 0, 150, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    kv::Control("", IDC_PANEL_LISTA, WC_LISTVIEW, LVS_SHOWSELALWAYS | WS_TABSTOP, 0, 15, 150, 205),
};
// Uses the same combo id and place as kPanelComandos, so the group selector can be handled alike
// in both. The black frame covers the area the list has there and marks, by its id, the rectangle
// left for the properties.
constexpr kv::DialogItem kPanelPropiedades[] = {
    kv::ComboBox(IDC_PANEL_GRUPOS, 0, 0, 150, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP),
    kv::Control("", IDC_PANEL_MARCO, WC_STATIC, SS_BLACKFRAME, 0, 15, 150, 205),
};
// The tree covers the whole 150 by 220 of the panel; without a group combo there is no 15-unit
// strip at the top.
constexpr kv::DialogItem kPanelInformacion[] = {
    kv::Control("", IDC_PANEL_ARBOL, WC_TREEVIEW, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_TABSTOP, 0, 0, 150,
                220),
};
// The panels use the page style, so they are child windows and need a parent to hold them; their
// 150 by 220 is a starting size.
constexpr kv::DialogTemplate kTplPanelComandos = {"Comandos", 0, 0, 150, 220, kPagina, 0, "MS Shell Dlg", 8, kPanelComandos};
constexpr kv::DialogTemplate kTplPanelPropiedades = {"Propiedades", 0, 0, 150, 220, kPagina, 0, "MS Shell Dlg", 8,
                                                     kPanelPropiedades};
constexpr kv::DialogTemplate kTplPanelInformacion = {"Información", 0, 0, 150, 220, kPagina, 0, "MS Shell Dlg", 8,
                                                     kPanelInformacion};
constexpr kv::DialogTemplate kTplPoligonoRegular = {"Polígono regular", 0, 0, 169, 48, kModal, 0, "MS Shell Dlg", 8,
                                                    kPoligonoRegular};
constexpr kv::DialogTemplate kTplDividir = {"Dividir", 0, 0, 280, 121, kModal, 0, "MS Shell Dlg", 8, kDividir};
constexpr kv::DialogTemplate kTplSimplificar = {"Simplificar", 0, 0, 170, 49, kModal, 0, "MS Shell Dlg", 8, kSimplificar};
constexpr kv::DialogTemplate kTplInformacion = {"Información del dibujo", 0, 0, 260, 234, kModal, 0, "MS Shell Dlg", 8,
                                                kInformacion};
constexpr kv::DialogTemplate kTplForzarCota = {"Forzar Cota", 0, 0, 186, 134, kModal, 0, "MS Shell Dlg", 8, kForzarCota};
constexpr kv::DialogTemplate kTplTabCota = {"Cota lineal", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8, kTabCota};
// Although it is listed among pages, this one has kModal: it opens as a window of its own, not
// inside a sheet.
constexpr kv::DialogTemplate kTplEsquemaItem = {"Propiedades del elemento del esquema", 0, 0, 310, 247, kModal, 0,
                                                 "MS Shell Dlg", 8, kEsquemaItem};
constexpr kv::DialogTemplate kTplTabEsquemaDatos = {"Datos de esquema", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8,
                                                    kTabEsquemaDatos};
constexpr kv::DialogTemplate kTplTabEsquemaOpciones = {"Opciones de esquema", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8,
                                                       kTabEsquemaOpciones};
constexpr kv::DialogTemplate kTplTabVinculo = {"Vínculo externo", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8, kTabVinculo};
constexpr kv::DialogTemplate kTplTabImagen = {"Imagen", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8, kTabImagen};
constexpr kv::DialogTemplate kTplNuevoSimbolo = {"Nuevo Símbolo", 0, 0, 220, 71, kModal, 0, "MS Shell Dlg", 8, kNuevoSimbolo};
constexpr kv::DialogTemplate kTplLibreriaSimbolos = {"Librería de símbolos", 0, 0, 310, 214, kRedimensionable, 0,
                                                     "MS Shell Dlg", 8, kLibreriaSimbolos};
constexpr kv::DialogTemplate kTplGestionSimbolos = {"Gestión de símbolos", 0, 0, 240, 258, kRedimensionable, 0,
                                                    "MS Shell Dlg", 8, kGestionSimbolos};
constexpr kv::DialogTemplate kTplPropiedadesSimbolo = {"Propiedades del símbolo", 0, 0, 297, 231, kModal, 0,
                                                       "MS Shell Dlg", 8, kPropiedadesSimbolo};
constexpr kv::DialogTemplate kTplSeleccionarTodo = {"Seleccionar", 0, 0, 307, 311, kModal, 0, "MS Shell Dlg", 8,
                                                    kSeleccionarTodo};
constexpr kv::DialogTemplate kTplLimpiarDibujo = {"Limpiar Dibujo", 0, 0, 260, 267, kModal, 0, "MS Shell Dlg", 8,
                                                  kLimpiarDibujo};
constexpr kv::DialogTemplate kTplFormato = {"Formato", 0, 0, 380, 119, kModal, 0, "MS Shell Dlg", 8, kFormato};
constexpr kv::DialogTemplate kTplTabMTexto = {"Texto multilínea", 0, 0, 260, 224, kPagina, 0, "MS Shell Dlg", 8, kTabMTexto};

}  // namespace

// Binds each dialog id to its template, so a template left out of here cannot be found through the
// table, even if it compiles. Each id appears once; keep it so, since a second entry would make
// the result depend on the direction of the search. The entries hold addresses, which stay valid
// because the templates are constants with static lifetime. The extern is needed because a const
// at namespace scope is otherwise private to its source file.
extern const kv::DialogEntry kDialogs[] = {
    {IDD_TAB_ENTIDAD_GENERAL, &kTplEntidadGeneral}, {IDD_TAB_ENTIDAD_HIPERVINCULO, &kTplEntidadHipervinculo},
    {IDD_TAB_TEXTO, &kTplTabTexto}, {IDD_TAB_SOMBREADO, &kTplTabSombreado},
    {IDD_TAB_COTA, &kTplTabCota}, {IDD_TAB_IMAGEN, &kTplTabImagen}, {IDD_TAB_MTEXTO, &kTplTabMTexto},
    {IDD_TAB_VINCULO, &kTplTabVinculo}, {IDD_ESQUEMA_ITEM, &kTplEsquemaItem},
    {IDD_TAB_GRAFICA_DATOS, &kTplGraficaDatos}, {IDD_TAB_GRAFICA_OPCIONES, &kTplGraficaOpciones},
    {IDD_GRAFICA_SERIE, &kTplGraficaSerie}, {IDD_GRAFICA_CATEGORIAS, &kTplGraficaCategorias},
    {IDD_TAB_ESQUEMA_DATOS, &kTplTabEsquemaDatos}, {IDD_TAB_ESQUEMA_OPCIONES, &kTplTabEsquemaOpciones},
    {IDD_TABLA_ESTILOS_ACOTACION, &kTplTablaEstilos}, {IDD_TAB_ESTILO_GENERAL, &kTplEstiloGeneral},
    {IDD_TAB_EXTREMOS_COTA, &kTplExtremosCota}, {IDD_TAB_TEXTO_COTA, &kTplTextoCota},
    {IDD_TAB_LINEA_COTA, &kTplLineaCota}, {IDD_TAB_LINEA_REFERENCIA, &kTplLineaReferencia},
    {IDD_FORZAR_COTA, &kTplForzarCota}, {IDD_POLIGONO_REGULAR, &kTplPoligonoRegular},
    {IDD_DIVIDIR, &kTplDividir}, {IDD_SIMPLIFICAR, &kTplSimplificar}, {IDD_INFORMACION, &kTplInformacion},
    {IDD_INTRODUCIR_COORDENADAS, &kTplIntroducirCoordenadas}, {IDD_ANGULO, &kTplAngulo},
    {IDD_BARRA_PROPIEDADES, &kTplBarraPropiedades},
    {IDD_PANEL_COMANDOS, &kTplPanelComandos},
    {IDD_PANEL_PROPIEDADES, &kTplPanelPropiedades},
    {IDD_PANEL_INFORMACION, &kTplPanelInformacion},
    {IDD_OPCIONES_IMPRESION, &kTplOpcionesImpresion},
    {IDD_ENTRAMADO, &kTplEntramado},
    {IDD_OPCIONES_COLORES, &kTplColores},        {IDD_OPCIONES_NAVEGACION, &kTplNavegacion},
    {IDD_OPCIONES_REFERENCIAS, &kTplReferencias}, {IDD_OPCIONES_SELECCION, &kTplSeleccion},
    {IDD_PLUMILLA_ESPESOR, &kTplPlumillaEspesor}, {IDD_PLUMILLAS, &kTplPlumillas},
    {IDD_PROPIEDADES_CAPAS, &kTplPropiedadesCapas}, {IDD_GESTION_CAPAS, &kTplGestionCapas},
    {IDD_FORMATO, &kTplFormato}, {IDD_SELECCIONAR_TODO, &kTplSeleccionarTodo}, {IDD_LIMPIAR_DIBUJO, &kTplLimpiarDibujo},
    {IDD_AVISO_VINCULOS, &kTplAvisoVinculos},
    {IDD_NUEVO_SIMBOLO, &kTplNuevoSimbolo}, {IDD_LIBRERIA_SIMBOLOS, &kTplLibreriaSimbolos},
    {IDD_GESTION_SIMBOLOS, &kTplGestionSimbolos}, {IDD_PROPIEDADES_SIMBOLO, &kTplPropiedadesSimbolo},
};
// Computed here, where the array's full type is known; a file that sees just a declaration without
// bounds cannot apply sizeof to it. Adding or removing an entry updates the count by itself.
extern const std::size_t kDialogCount = sizeof(kDialogs) / sizeof(kDialogs[0]);

}  // namespace cad
