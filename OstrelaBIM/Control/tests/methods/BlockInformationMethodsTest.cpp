// The block, description, category and parameters behind an entity, duplication, attributes and
// expressions, and the video recording of a view, through the dispatch table of a sited control.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Model/AttributesTable.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"
#include "Platform/Video/AviClip.h"

namespace {

// A handle that no entity of these small documents has.
constexpr LONG kUnknown = 987654;

class BlockInformationMethods : public bim::test::SitedControl {
 protected:
  // A reference of a block "Valvula" whose parameters are D = 0.05, L = 0 and N = 2.
  LONG PlaceValve() {
    // The block comes from a library file written here and loaded through the control, and its
    // parameters are then added directly in the document.
    const std::string library = WriteSquareBlocksLibrary(
        (std::filesystem::temp_directory_path() / "Valvula.sb3").string(), {"Valvula"}, 1.0);
    EXPECT_TRUE(CallBool(1004, {CComVariant(library.c_str())}));
    CBlock* block = Document().m_blocks.FindBlockByName("Valvula");
    EXPECT_NE(block, nullptr);
    // An assertion can't be used in a function that returns a value, so a failure is reported as
    // handle 0, which the callers assert against.
    if (!block) return 0;
    for (const auto& [name, value] : {std::pair{"D", 0.05}, std::pair{"L", 0.0}, std::pair{"N", 2.0}}) {
      // The value is set after construction, over the expression "0". The parameters must be in
      // the block before the reference is placed below, since the tests read them through the
      // reference.
      auto param = std::make_unique<CItemParam>(CString("Parámetro ") + name, name, "0");
      param->SetValue(value);
      block->GetParamTable().Add(std::move(param));
    }
    double origin[3] = {0, 0, 0}, z[3] = {0, 0, 1}, y[3] = {0, 1, 0};
    return CallLong(2110, {CComVariant("Valvula"), CComVariant(LONG(0)), CComVariant(origin), CComVariant(z),
                           CComVariant(y), CComVariant(LONG(0)), CComVariant::Bool(false)});
  }
};

}  // namespace

TEST_F(BlockInformationMethods, AReferenceAnswersForItsBlockAndItsParameters) {
  const LONG valve = PlaceValve();
  ASSERT_NE(valve, 0);
  EXPECT_EQ(CallText(434, {CComVariant(valve)}), "Valvula");
  double value = 0;
  EXPECT_TRUE(CallBool(293, {CComVariant(valve), CComVariant("N"), CComVariant(&value)}));
  EXPECT_EQ(value, 2.0);
  // The result tells whether the parameter exists, so a caller can tell an unknown name from a
  // parameter whose value is 0.
  EXPECT_FALSE(CallBool(293, {CComVariant(valve), CComVariant("Z"), CComVariant(&value)}));
  // Zeros are left out, and the text is the same whatever decimals and options are asked.
  const CString decimal = nuGetSDecimal();
  // The separator is the one of the user's format and a fraction is written without its leading
  // zero: with a comma, 0.05 gives "#D=,05". L is 0 and so has no entry.
  const CString expected = "#D=" + decimal + "05#N=2";
  for (LONG decimals : {LONG(0), LONG(2), LONG(7)})
    EXPECT_EQ(CallText(436, {CComVariant(valve), CComVariant(decimals), CComVariant(LONG(3))}), expected) << decimals;
  // An unknown parameter set is still TRUE.
  EXPECT_TRUE(CallBool(290, {CComVariant(valve), CComVariant("Z"), CComVariant(1.0)}));
  // A line has no block behind it.
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  for (DISPID id : {434, 435, 448}) EXPECT_TRUE(CallText(id, {CComVariant(line)}).IsEmpty()) << id;
  EXPECT_TRUE(CallText(436, {CComVariant(line), CComVariant(LONG(4)), CComVariant(LONG(0))}).IsEmpty());
  // An unknown handle gives an empty text too, not an error.
  EXPECT_TRUE(CallText(321, {CComVariant(kUnknown)}).IsEmpty());
}

// A parameter whose expression the calculator refuses is shown to the user when the reference
// works its parameters out again; the others keep going.
TEST_F(BlockInformationMethods, AnExpressionTheCalculatorRefusesIsShownInABox) {
  const LONG valve = PlaceValve();
  ASSERT_NE(valve, 0);
  auto* reference = dynamic_cast<CBlockRef*>(Document().FindEntity(valve));
  ASSERT_NE(reference, nullptr);
  // The two arguments lack the ";" between them, which is what the calculator complains of. The
  // parameter is added to this reference alone, not to its block.
  reference->GetParams().Add(std::make_unique<CItemParam>("Mayor", "M", "max(2 7)"));
  ASSERT_TRUE(CallBool(290, {CComVariant(valve), CComVariant("N"), CComVariant(3.0)}));
  // The script must be in place before the parameters are worked out again, or the box would wait
  // for a person. It also records what was shown.
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  // The call still answers TRUE, so the box is the only sign of the refused expression here.
  // Exactly one is expected, for M, although the reference has other parameters.
  EXPECT_TRUE(CallBool(291, {CComVariant(valve)}));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Error en expresión paramétrica");
  EXPECT_EQ(boxes.Boxes()[0].text, "Expresión: «max(2 7)»\nFalta «;»");
  // The type also carries the buttons, so only the icon bits are compared.
  EXPECT_EQ(boxes.Boxes()[0].type & MB_ICONMASK, MB_ICONERROR);
}

TEST_F(BlockInformationMethods, AReferenceGivesTheVerticesOfItsLabelledParts) {
  CParamTableSet tables;
  CParamTable table;
  table.Add(std::make_unique<CItemParam>("Altura", "alto", "2"));
  // The set takes a copy of the table, so the value of "alto" must be worked out before it is
  // added.
  table.Recalculate();
  tables.AddTableCopy(table);
  const double square[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  CObArray entities;
  auto* prism = new CParamPrism(CPrism(square, 4, 0, 1), 100);
  prism->AddFlags(CPrism::kClosed);
  // The prism is built 1 high, but its height is given by the parameter "alto", which is 2. The
  // top vertices are therefore expected at z = 2.
  prism->height = "alto";
  prism->SetLabel("Brida");
  entities.Add(prism);
  auto block = std::make_unique<CBlock>("Caja", "", 0, entities, &tables);
  // The document takes over the block at release, so this plain pointer is kept to create the
  // reference from it afterwards.
  CBlock* kept = block.get();
  ASSERT_GT(Document().m_blocks.AddBlock(block.release()), 0);
  CMat4x4 placement;
  // Translations sit in the fourth row of the matrix, so this moves the block by 5 along x.
  placement.m[3][0] = 5;
  const LONG reference = Document().AddEntity(Document().CreateBlockRefFromBlock(*kept, placement).release(), false,
                                              nullptr, 0);
  ASSERT_NE(reference, 0);
  double lifted[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 10, 1};
  // Indices count from 0 and base chooses the lower (0) or upper (1) outline. Vertex 2 of the
  // square is (1, 1), which the placement takes to (6, 1, 0) below and (6, 1, 2) above. The extra
  // matrix acts on top of that and lifts it to z = 2 + 10 = 12. A base of 2, a label in another
  // case and an entity that is no reference are refused.
  const struct {
    LONG entity;
    const char* label;
    LONG index, base;
    double* matrix;
    bool found;
    std::vector<double> point;
  } cases[] = {
      {reference, "Brida", 2, 0, nullptr, true, {6, 1, 0}},
      {reference, "Brida", 2, 1, nullptr, true, {6, 1, 2}},
      {reference, "Brida", 2, 1, lifted, true, {6, 1, 12}},
      {reference, "Brida", 0, 2, nullptr, false, {}},
      {reference, "brida", 0, 0, nullptr, false, {}},
      {AddLine({0, 0, 0}, {1, 0, 0}), "Brida", 0, 0, nullptr, false, {}},
  };
  for (const auto& c : cases) {
    double point[3] = {-1, -1, -1};
    EXPECT_EQ(CallBool(329, {CComVariant(c.entity), CComVariant(c.label), CComVariant(c.index), CComVariant(c.base),
                             CComVariant(c.matrix), CComVariant(point)}),
              c.found)
        << c.label << " " << c.index << " " << c.base;
    // A refused case has no expected point, so only the result is checked for it.
    if (c.found) {
      EXPECT_EQ(std::vector<double>(point, point + 3), c.point) << c.index << " " << c.base;
    }
  }
}

TEST_F(BlockInformationMethods, DuplicatesAreCountedAndExpressionsEvaluatedInTheUsersFormat) {
  const LONG a = AddLine({0, 0, 0}, {1, 0, 0}), b = AddLine({0, 2, 0}, {1, 2, 0});
  LONG both[] = {a, b, kUnknown};
  // The unknown handle is skipped without failing the others: two of the three are duplicated.
  // With no matrix the copies lie on the originals and only the lines are counted.
  EXPECT_EQ(CallLong(452, {CComVariant(both), CComVariant(LONG(3)), CComVariant(static_cast<double*>(nullptr)),
                           CComVariant(LONG(0))}),
            2);
  LONG none[] = {kUnknown};
  EXPECT_EQ(CallLong(452, {CComVariant(none), CComVariant(LONG(1)), CComVariant(static_cast<double*>(nullptr)),
                           CComVariant(LONG(0))}),
            0);
  // Lifts by 5 along z, so the copy ends at (0, 0, 5) and (1, 0, 5), where there are no nodes yet.
  // The count is then 3: the line and its two nodes.
  double move[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 5, 1};
  // Moved away, the line brings the nodes at its new ends.
  EXPECT_EQ(CallLong(440, {CComVariant(a), CComVariant(move), CComVariant(LONG(0))}), 3);

  double result = 0;
  EXPECT_TRUE(CallBool(527, {CComVariant("2+3"), CComVariant(&result)}));
  EXPECT_EQ(result, 5);
  // A marker text, to show that a refused expression leaves the last error as it was.
  Document().m_lastError = "antes";
  // One expression has a letter outside ASCII in UTF-8 and the other a byte that is never valid in
  // UTF-8. Both must be refused.
  for (const char* foreign : {"2+\xC3\xA1", "1\xFF"}) {
    EXPECT_FALSE(CallBool(527, {CComVariant(foreign), CComVariant(&result)})) << foreign;
  }
  EXPECT_EQ(Document().m_lastError, "antes");
  // Built with the user's separator, so the test holds whatever the format of the machine: with a
  // comma it reads "1,5*2" and gives 3.
  const CString oneAndAHalf = "1" + nuGetSDecimal() + "5*2";
  EXPECT_TRUE(CallBool(527, {CComVariant(oneAndAHalf.GetString()), CComVariant(&result)}));
  EXPECT_EQ(result, 3);

  // Attributes by key, and their failure values.
  Document().m_layers.FindEntity(a)->GetAttributes().SetLong(7, 42);
  Document().m_layers.FindEntity(a)->GetAttributes().SetDouble(8, 2.5);
  Document().m_layers.FindEntity(a)->GetAttributes().SetString(9, "tubo");
  EXPECT_EQ(CallLong(456, {CComVariant(a), CComVariant(LONG(7))}), 42);
  EXPECT_EQ(CallDouble(457, {CComVariant(a), CComVariant(LONG(8))}), 2.5);
  EXPECT_EQ(CallText(455, {CComVariant(a), CComVariant(LONG(9))}), "tubo");
  // A key the entity doesn't have answers 0, so the number alone doesn't show that the attribute
  // is missing.
  EXPECT_EQ(CallLong(456, {CComVariant(a), CComVariant(LONG(99))}), 0);
  const DISPID missing[] = {455, 456, 457, 458, 459, 460, 465, 472};
  bim::test::ExpectFailureValues(*m_control, missing);
}

TEST_F(BlockInformationMethods, TheViewsShadingAnswersThePreviousModel) {
  // The answer of the first call is left unchecked, because it depends on the model the view
  // started with. After it the model is 1, so the next call answers 1 while setting 0, and the
  // last answers 0.
  CallLong(454, {CComVariant(SHORT(1)), CComVariant(SHORT(3))});
  EXPECT_EQ(CallLong(454, {CComVariant(SHORT(0)), CComVariant(SHORT(3))}), 1);
  EXPECT_EQ(CallLong(454, {CComVariant(SHORT(0)), CComVariant(SHORT(3))}), 0);
}

TEST_F(BlockInformationMethods, AVideoOfTheViewIsRecordedIntoAnAviFile) {
  // The process id in the name keeps runs at the same time apart, and the removal makes sure that
  // the file read at the end was recorded here.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("video" + std::to_string(::getpid()) + ".avi");
  std::filesystem::remove(file);
  // The save dialog answered with the file, the compressor with full frames, the question after
  // the recording with No.
  const kv::FileDialogHook files = kv::SetFileDialogHook([&](CFileDialog& dialog) {
    dialog.SetChosenPaths({file.c_str()});
    return INT_PTR(IDOK);
  });
  // The compressor's dialog is modal, so it is answered from a hook: once it is idle, the first
  // entry of its list is chosen and the click on OK is sent as the button itself would send it.
  kv::test::ModalHookScope compressor([](CWnd& dialog) {
    kv::WaitForIdle();
    dialog.SendDlgItemMessage(1001, CB_SETCURSEL, 0, 0);
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(dialog.GetDlgItem(IDOK)->m_hWnd));
  });
  AddLine({0, 0, 0}, {1, 1, 0});
  // Method 298 tells whether the view is being recorded and 297 switches it: the first call starts
  // the recording and the second stops it.
  EXPECT_FALSE(CallBool(298, {CComVariant(SHORT(3))}));
  ASSERT_TRUE(CallBool(297, {CComVariant(SHORT(3))}));
  EXPECT_TRUE(CallBool(298, {CComVariant(SHORT(3))}));
  for (int frame = 0; frame < 3; ++frame) {
    Call(1203, {});
    // Pending work must be finished before the next round, so that the view's messages are handled
    // while the recording still runs.
    ASSERT_TRUE(kv::WaitForIdle());
  }
  kv::MessageBoxScript boxes;
  // The question comes only when the recording stops. No is answered so that the video isn't
  // opened for viewing.
  boxes.Answer(IDNO);
  ASSERT_TRUE(CallBool(297, {CComVariant(SHORT(3))}));
  kv::SetFileDialogHook(files);
  EXPECT_FALSE(CallBool(298, {CComVariant(SHORT(3))}));
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Vídeo grabado correctamente. ¿ Desea visualizarlo ahora ?");
  kv::AviClip clip;
  std::string error;
  ASSERT_TRUE(kv::ReadAviFile(file.c_str(), clip, error)) << error;
  // The test asks for at least one frame and not for three, so the number recorded may differ from
  // the rounds above.
  EXPECT_FALSE(clip.frames.empty());
  std::filesystem::remove(file);
}
