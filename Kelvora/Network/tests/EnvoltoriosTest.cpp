// Every method of the two control wrappers reaches the control under its dispatch id, with its
// arguments in the control's order and kinds.
#include <functional>
#include <span>

#include "Kelvora/Network/tests/Ayuda.h"

namespace {

using Envoltorios = Red3DTest;

// One call on a wrapper paired with the line the recording control should log for it. The line
// starts with the dispatch id, then gives a kind and a value for each argument in the order sent.
struct Llamada {
  // Takes both wrappers so that the two tables can share one row type; a row uses one and ignores
  // the other. A getter's result is dropped, since only the logged call is compared.
  std::function<void(COstrelaBIM&, COstrelaDoc&)> llamar;
  // Written without the closing newline, which the comparison adds.
  const char* esperada;
};

// At namespace scope because the rows' lambdas capture nothing yet must pass pointers that are
// still valid when they run. Each array starts with a different value, so swapped pointers show
// up: SetScaleMatrix expects 1.5, 2.5, 3.5 in that order.
double g_a[16] = {1.5}, g_b[16] = {2.5}, g_c[16] = {3.5};
// A by-reference argument is logged with & and its first element only, so RemoveEntities(g_ids, 2,
// 1) shows &I4 41 and the 42 does not appear.
LONG g_ids[4] = {41, 42};
// SHORT elements are expected as &I2, unlike the LONG ids above, which are &I4.
SHORT g_colores[4] = {7};

// The leading number is the dispatch id even where the first argument repeats it: SetDoubleFix(7,
// 2, 1.25) gives id 7, then I4 7, I4 2, R8 1.25. A BOOL that is TRUE reads as -1, the automation
// value for true, and FALSE as 0.
const Llamada kLlamadasDoc[] = {
    {[](COstrelaBIM&, COstrelaDoc& d) { d.BuildDocument(); }, "1"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.RemoveAll(); }, "2"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.SetControl(3, TRUE); }, "3 I4 3 BOOL -1"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.SetString(4, "texto"); }, "4 I4 4 BSTR texto"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.SetLong(5, -6); }, "5 I4 5 I4 -6"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.SetDoubleFix(7, 2, 1.25); }, "7 I4 7 I4 2 R8 1.25"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.StepIt(8); }, "8 I4 8"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.OpenDocuments("p.htm", "s.htm", FALSE); }, "9 BSTR p.htm BSTR s.htm BOOL 0"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.CloseDocuments(TRUE); }, "10 BOOL -1"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.HTMLToPDFConvert("a.htm", "a.pdf", TRUE); }, "15 BSTR a.htm BSTR a.pdf BOOL -1"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.HTMLToPDFPageSize("A4"); }, "16 BSTR A4"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.HTMLToPDFMargins("1", "2", "3", "4"); }, "17 BSTR 1 BSTR 2 BSTR 3 BSTR 4"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.HTMLToPDFOrientation("Landscape"); }, "19 BSTR Landscape"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.HTMLToPDFImageDPI("300"); }, "21 BSTR 300"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.HTMLToPDFPageWidth("210mm"); }, "22 BSTR 210mm"},
    {[](COstrelaBIM&, COstrelaDoc& d) { d.HTMLToPDFPageHeight("297mm"); }, "23 BSTR 297mm"},
};

// Here the integer width matters as much as the order: SetPaneFlagState(1, 2, 3) must send I4 1,
// then I2 2 and I2 3. Colours are logged in decimal, so 0xFF00 is expected as 65280.
const Llamada kLlamadasBIM[] = {
    {[](COstrelaBIM& c, COstrelaDoc&) { c.EditCopy(); }, "57"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetPaneFlagState(1, 2, 3); }, "106 I4 1 I2 2 I2 3"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.RemoveEntities(g_ids, 2, 1); }, "108 &I4 41 I4 2 I2 1"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetFlagState(9, 1); }, "130 I4 9 I2 1"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetToolTipInfo("tip", 2); }, "157 BSTR tip I2 2"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetSurfaceRenderInfo(5, g_a, 3, g_b, 4, g_c, g_colores, 6); },
     "175 I4 5 &R8 1.5 I2 3 &R8 2.5 I2 4 &R8 3.5 &I2 7 I4 6"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.CreateBmpFileFromCurrentView("v.bmp", 800, 1); }, "259 BSTR v.bmp I4 800 I2 1"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetEntityParamValue(3, "L", 2.5); }, "290 I4 3 BSTR L R8 2.5"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.ComputeEntityParams(3); }, "291 I4 3"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetPerspectiveMode(1, 0); }, "294 I2 1 I2 0"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.GetPerspectiveMode(2); }, "295 I2 2"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.TransformEntity(8, g_a); }, "305 I4 8 &R8 1.5"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.GetBoundingCube(1, g_a, g_b); }, "416 I4 1 &R8 1.5 &R8 2.5"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.EnsureEntitiesVisibility(g_ids, 2, 3, 1); }, "449 &I4 41 I4 2 I4 3 I2 1"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.Import("m.ifc"); }, "1004 BSTR m.ifc"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.ResetDocument(); }, "1021"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SelectTool(12); }, "1100 I4 12"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.GetCurrentTool(); }, "1102"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.UpdateAllViews(); }, "1203"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.CenterView(g_a, 4); }, "1204 &R8 1.5 I4 4"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.MakeZoom(1, 50); }, "1205 I4 1 I4 50"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetPredefinedView(6, 1); }, "1207 I4 6 I4 1"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetDegradedBackgroundColors(0xFF, 0xFF00); }, "1216 I4 255 I4 65280"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetScaleMatrix(g_a, g_b, g_c); }, "1252 &R8 1.5 &R8 2.5 &R8 3.5"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetOZRotationMatrix(g_a, 0.5); }, "1255 &R8 1.5 R8 0.5"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.ApplyMatrixTransformation(g_a, g_b, g_c); }, "1261 &R8 1.5 &R8 2.5 &R8 3.5"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.CreateLayer("Red", 5, 2); }, "1402 BSTR Red I2 5 I4 2"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetCurrentLayer(7); }, "1409 I4 7"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.RequestForRemoveLayerEntities(7); }, "1424 I4 7"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.GetEntityType(9); }, "2001 I4 9"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetEntityState(9, 4, FALSE); }, "2004 I4 9 I4 4 BOOL 0"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetEntityColor(9, 3); }, "2008 I4 9 I2 3"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetEntityTransparencyLevel(9, 50); }, "2010 I4 9 I2 50"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.CreateLine(g_a, g_b, TRUE, FALSE); }, "2103 &R8 1.5 &R8 2.5 BOOL -1 BOOL 0"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.CreateBlockRef("B", 1, g_a, g_b, 0.25, 2, TRUE); },
     "2109 BSTR B I4 1 &R8 1.5 &R8 2.5 R8 0.25 I4 2 BOOL -1"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.CreateBlockRefZY("B", 1, g_a, g_b, g_c, 2, FALSE); },
     "2110 BSTR B I4 1 &R8 1.5 &R8 2.5 &R8 3.5 I4 2 BOOL 0"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetLineRenderInfoOffsets(4, 0.1, 0.2); }, "2303 I4 4 R8 0.1 R8 0.2"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.SetLineTubeRenderInfo(4, 0.05, 0.04, 3, 1); }, "2307 I4 4 R8 0.05 R8 0.04 I2 3 I4 1"},
    {[](COstrelaBIM& c, COstrelaDoc&) { c.CreateSurface(3, g_a, 1, TRUE); }, "2501 I4 3 &R8 1.5 I4 1 BOOL -1"},
};

TEST_F(Envoltorios, CadaMetodoLlegaConSuIdYSusArgumentosEnOrden) {
  COstrelaDoc& documentos = DameControlDocumentos();
  // The span lets tables of different lengths share the loop, and both wrappers bind to the
  // CDispatchDriver base that reads the log back.
  auto comprobar = [&](std::span<const Llamada> llamadas, CDispatchDriver& receptor) {
    for (const Llamada& llamada : llamadas) {
      // Without this, CenterView's row, which expects 1.5 from g_a, would depend on what
      // GetBoundingCube left there earlier. Resetting element 0 is enough because no other element
      // is logged.
      g_a[0] = 1.5, g_b[0] = 2.5, g_c[0] = 3.5;  // the recording control's own methods write into them
      llamada.llamar(control, documentos);
      // The text must equal this single line, so the check relies on each read returning just the
      // calls made since the previous one. A method that dispatched twice would fail here. EXPECT
      // lets the remaining rows run after a mismatch.
      EXPECT_EQ(receptor.InvokeHelper(kDispLlamadas).Text(), CString(llamada.esperada) + "\n");
    }
  };
  // The receiver must be the wrapper that the table's rows call, since the log is read through it.
  comprobar(kLlamadasDoc, documentos);
  comprobar(kLlamadasBIM, control);
}

}  // namespace
