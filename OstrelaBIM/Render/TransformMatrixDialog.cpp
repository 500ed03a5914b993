/*
 * Builds a grid of sixteen edit boxes at compile time and passes their numbers through one flat
 * array, which SetMatrix fills before the dialog is shown and Matrix reads back afterwards.
 */
#include "OstrelaBIM/Render/TransformMatrixDialog.h"

#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DialogTemplate.h"

namespace {

constexpr DWORD kElementStyle = ES_AUTOHSCROLL | WS_TABSTOP;
constexpr short kColumns[] = {7, 48, 89, 130}, kRows[] = {7, 23, 39, 55};

// Index 6 gives control 1207 in column 2 of row 1, at (89, 23).
constexpr kv::DialogItem Element(int index) {
  return kv::EditText(CTransformMatrixDialog::kIdFirstElement + index, kColumns[index % 4], kRows[index / 4], 40, 14,
                      kElementStyle);
}

constexpr kv::DialogItem kItems[] = {
    Element(0),  Element(1),  Element(2),  Element(3),  Element(4),  Element(5),  Element(6),  Element(7),
    Element(8),  Element(9),  Element(10), Element(11), Element(12), Element(13), Element(14), Element(15),
    kv::DefPushButton("Aceptar", IDOK, 67, 73, 50, 14),
    kv::PushButton("Cancelar", IDCANCEL, 121, 73, 50, 14),
};

constexpr kv::DialogTemplate kTemplate{"Matriz de transformación", 0, 0, 178, 94,
                                       DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0,
                                       "MS Shell Dlg", 8, kItems};

}  // namespace

IMPLEMENT_DYNAMIC(CTransformMatrixDialog, CDialog)

CTransformMatrixDialog::CTransformMatrixDialog(CWnd* parent) : CDialog(kTemplateId, parent) {
  SetTemplate(&kTemplate);
  // The array has no initialiser, so without this the boxes would start with indeterminate values.
  SetMatrix(CMat4x4::Identity);
}

void CTransformMatrixDialog::SetMatrix(const CMat4x4& matrix) {
  // Element 13 goes to m[3][1], the translation in y; Matrix must use the same mapping.
  for (int i = 0; i < 16; ++i) m_elements[i] = matrix.m[i / 4][i % 4];
}

CMat4x4 CTransformMatrixDialog::Matrix() const {
  CMat4x4 matrix;
  for (int i = 0; i < 16; ++i) matrix.m[i / 4][i % 4] = m_elements[i];
  return matrix;
}

void CTransformMatrixDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // The ids must stay consecutive, since each box is found by adding i.
  for (int i = 0; i < 16; ++i) DDX_INTL_Text(dx, kIdFirstElement + i, m_elements[i], 4, 2);
}
