/*
 * Lays out the dialog that switches an element's label on and picks where it goes, out of nine
 * radio buttons. Their ids run on from IDC_POSICION_DEFECTO: +0 is the default place, +1 the upper
 * left, +3 the upper right, +5 the lower right and +8 the middle left. Only the first has WS_GROUP
 * and Aceptar starts the next group, so the nine exclude one another. The two icons share one
 * rectangle, so only one can be seen at a time.
 */
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/Messages.h"

namespace {

// The eight positions, upper left first, clockwise.

constexpr kv::DialogItem kPosicionaRotulacionItems[] = {
    kv::CheckBox("Rotular el elemento", IDC_ROTULAR, 7, 7, 170, 10),
    kv::Icon("#332", IDC_IMAGEN_ROTULO, kRotuloImagenX, kRotuloImagenY, kRotuloImagen, kRotuloImagen),
    kv::Icon("#333", IDC_IMAGEN_SIN_ROTULO, kRotuloImagenX, kRotuloImagenY, kRotuloImagen, kRotuloImagen),
    kv::AutoRadioButton("Colocar la rotulación en su posición por defecto", IDC_POSICION_DEFECTO, 7, 22, 170, 10,
                        WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 1, kRotuloIzquierda, kRotuloArriba, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 2, kRotuloCentro, kRotuloArriba, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 3, kRotuloDerecha, kRotuloArriba, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 4, kRotuloDerecha, kRotuloMedio, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 5, kRotuloDerecha, kRotuloAbajo, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 6, kRotuloCentro, kRotuloAbajo, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 7, kRotuloIzquierda, kRotuloAbajo, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 8, kRotuloIzquierda, kRotuloMedio, 10, 10),
    kv::DefPushButton("Aceptar", IDOK, 73, 104, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 127, 104, 50, 14),
};

}  // namespace

// The size leaves 7 units past the buttons: 127 + 50 + 7 = 184 wide and 104 + 14 + 7 = 125 high.
const kv::DialogTemplate kPosicionaRotulacion = Ventana("Posición de la rotulación", 184, 125, kPosicionaRotulacionItems);
