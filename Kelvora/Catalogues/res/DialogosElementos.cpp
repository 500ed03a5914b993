#include "Kelvora/Catalogues/res/Dialogos.h"
#include "Kelvora/Catalogues/res/Plantillas.h"
#include "Platform/Ui/Messages.h"

namespace {

// The eight positions stand at the compass points of the picture, upper left first, clockwise.
constexpr short kIzquierda = 50, kCentro = 87, kDerecha = 124, kArriba = 40, kMedio = 62, kAbajo = 84;
constexpr short kImagenX = kCentro - 3, kImagenY = kMedio - 3, kImagen = 16;  // the 16-pixel picture, centred

constexpr kv::DialogItem kPosicionaRotulacionItems[] = {
    kv::CheckBox("Rotular el elemento", IDC_ROTULAR, 7, 7, 170, 10),
    kv::Icon("#332", IDC_IMAGEN_ROTULO, kImagenX, kImagenY, kImagen, kImagen),
    kv::Icon("#333", IDC_IMAGEN_SIN_ROTULO, kImagenX, kImagenY, kImagen, kImagen),
    kv::AutoRadioButton("Colocar la rotulación en su posición por defecto", IDC_POSICION_DEFECTO, 7, 22, 170, 10,
                        WS_GROUP | WS_TABSTOP),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 1, kIzquierda, kArriba, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 2, kCentro, kArriba, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 3, kDerecha, kArriba, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 4, kDerecha, kMedio, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 5, kDerecha, kAbajo, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 6, kCentro, kAbajo, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 7, kIzquierda, kAbajo, 10, 10),
    kv::AutoRadioButton("", IDC_POSICION_DEFECTO + 8, kIzquierda, kMedio, 10, 10),
    kv::DefPushButton("Aceptar", IDOK, 73, 104, 50, 14, WS_GROUP),
    kv::PushButton("Cancelar", IDCANCEL, 127, 104, 50, 14),
};

}  // namespace

const kv::DialogTemplate kPosicionaRotulacion = Ventana("Posición de la rotulación", 184, 125, kPosicionaRotulacionItems);
