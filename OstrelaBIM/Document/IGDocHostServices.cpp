// Small services the host and the drawing ask of the document: the colour-table presets and chooser, the
// evaluation of an expression typed in the user's number format, and the back-face texture.
#include "OstrelaBIM/Document/EditedColourTable.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/Calculadora.h"
#include "OstrelaNum/OstrelaNum.h"

int CIGDoc::ChooseColorDialog(CWnd* parent, short& colour, bool layerAndBlock, bool editing) {
  if (!m_colours.ChooseColor(parent, colour, layerAndBlock, editing)) return 0;
  TakeEditedColourTable(*this);
  return 1;
}

int CIGDoc::LoadColorTablePreset(const int* preset) {
  switch (preset ? *preset : 0) {
    case 1:
      m_colours.LoadDefaultColors();
      break;
    case 2:
      m_colours.LoadAlternativeColors();
      break;
    case 3:
      m_colours.LoadGreys();
      break;
    case 4:
      m_colours.LoadLightColors();
      break;
    case 5:
      m_colours.LoadPastelColors();
      break;
    default:
      break;
  }
  m_colours.SetContrastColor(7);
  m_layers.UpdateAllDisplayLists();
  UpdateAllViews(nullptr);
  return 1;
}

bool CIGDoc::EvaluateExpression(const CString& text, double* result) {
  double value = 0;
  CString error;
  // The user's separators from the user's regional settings, not from the process's locale.
  if (EvaluateWithSeparators(text, nuGetSDecimal(), nuGetSThousand(), value, error)) {
    if (result) *result = value;
    return true;
  }
  if (!error.IsEmpty()) m_lastError = error;
  return false;
}

bool CIGDoc::EvaluateWithSeparators(const CString& text, const CString& decimal, const CString& thousands,
                                    double& value, CString& error) {
  for (int i = 0; i < text.GetLength(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (code >= 0x80) return false;
  }
  CString neutral = text;
  if (!thousands.IsEmpty() && thousands != decimal) neutral.Replace(thousands, "");
  if (!decimal.IsEmpty() && decimal != ".") neutral.Replace(decimal, ".");
  CCalculadora calculator;
  if (calculator.Evaluate(neutral, value, 0, 0)) return true;
  error = calculator.GetErrorText();
  return false;
}

int CIGDoc::GetBackFaceTexture() { return FindOrLoadTexture("~Trasdos"); }
