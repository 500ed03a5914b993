// The block sheet: every block of the table drawn into the model in a labelled cell, row by row
// per category, on six layers that the automatic block definition reads back.
#include <algorithm>

#include "OstrelaBIM/Model/BlockDocument.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr double kTextMargin = 0.05;
constexpr double kTextStep = 0.15;
constexpr double kTextHeight = 0.1;
constexpr double kTitleHeight = 0.3;
constexpr double kTextWidth = 0.7;
constexpr double kReferenceStep = 0.125;
constexpr double kBoxMargin = 0.5;
constexpr double kCellAllowance = 0.1;
constexpr double kCellGap = 0.2;
constexpr double kTitleGap = 0.5;
constexpr int kFirstPointShape = 404;
constexpr int kOtherPointShape = 403;

// The enumerators below index both kLayers and CSheet::m_layers, so a new layer needs its
// enumerator and its table row at the same position.
struct SheetLayer {
  const char* name;
  short colour;
};
enum { kCategories, kTexts, kBox, kEntities, kPoints, kAuxiliar };
constexpr SheetLayer kLayers[] = {{"BLOCKS: Categories", 5}, {"BLOCKS: Texts", 7},  {"BLOCKS: Box", 4},
                                  {"BLOCKS: Entities", 8},   {"BLOCKS: Points", 8}, {"BLOCKS: Auxiliar", 8}};

// The offsets go into the fourth row, the layout for points multiplied as row vectors.
CMat4x4 Translation(double x, double y, double z) {
  CMat4x4 m;
  m.m[3][0] = x;
  m.m[3][1] = y;
  m.m[3][2] = z;
  return m;
}

// Constructing the sheet already provides the six layers in the document, which is why
// DrawBlockSheet makes it only after the test for an empty table.
class CSheet {
 public:
  CSheet(IBlockDocument& document, IBlockSheetFactory& factory) : m_document(document), m_factory(factory) {
    for (int i = 0; i < int(std::size(kLayers)); ++i) m_layers[i] = document.ProvideLayer(kLayers[i].name, kLayers[i].colour, 1);
  }

  CEntity* Add(CEntity* entity, int layer, const char* label = nullptr) {
    // The label is set before the document receives the entity, so the entity arrives there
    // already labelled.
    if (label) entity->SetLabel(label);
    m_document.AddEntity(entity, m_layers[layer]);
    return entity;
  }
  CEntity* Text(const CString& text, const CVector& at, double height, int layer, const char* label = nullptr) {
    return Add(m_factory.NewText(text, at, CVector(0, 0, 1), 0, 0, height, kTextWidth), layer, label);
  }

  IBlockDocument& m_document;
  IBlockSheetFactory& m_factory;
  CLayer* m_layers[std::size(kLayers)] = {};
};

}  // namespace

// Lays the cells out from left to right and the categories upwards in y. An empty table returns
// before any event is fired or layer provided.
bool CBlockTable::DrawBlockSheet(IBlockDocument& document, IBlockSheetFactory& factory) {
  if (m_blocks.empty()) return false;
  document.FireBlockSheetStarting();
  CSheet sheet(document, factory);
  double y = 0, right = 0;
  std::vector<CEntity*> references, titles;
  std::vector<CCategory*> categories;
  m_categories.CollectAll(categories);
  // Walked backwards because y grows with each category: the last one collected gets the lowest
  // row and the first ends at the top. A category without blocks still takes its title and 0.7 of
  // height.
  for (auto it = categories.rbegin(); it != categories.rend(); ++it) {
    const CCategory& category = **it;
    double x = 0, rowHeight = 0;
    std::vector<CBlock*> blocks;
    CollectBlocksInCategory(category.m_id, blocks);
    for (CBlock* block : blocks) {
      // Index k pairs a text with its label and sets its line: VERSION lies lowest at y + 0.05,
      // REFERENCE highest at y + 0.5.
      const CString texts[4] = {"V." + block->GetVersionText(), category.m_name, block->GetDescription(), block->GetName()};
      static constexpr const char* kLabels[4] = {"VERSION", "CATEGORY", "DESCRIPTION", "REFERENCE"};
      CBoundingCube textBox;
      for (int k = 0; k < 4; ++k) {
        CEntity* text = sheet.Text(texts[k], CVector(x + kTextMargin, y + kTextMargin + kTextStep * k, 0), kTextHeight, kTexts, kLabels[k]);
        // The first text's box starts the union, so the default box does not count in it.
        if (k == 0) textBox = *text->GetBoundingCube();
        else textBox.Add(*text->GetBoundingCube());
      }
      // The drawing area starts above the four text lines, at y + 0.05 + 0.45 + 0.125 = y + 0.625.
      const double base = y + kTextMargin + 3 * kTextStep + kReferenceStep;
      const CBoundingCube& box = block->GetBoundingBox();
      const double grownWidth = box.m_max.x - box.m_min.x + 2 * kBoxMargin;
      const double grownHeight = box.m_max.y - box.m_min.y + 2 * kBoxMargin;
      // A block 2 wide and 1 high grows to 3 by 2. With texts 0.7 wide and 0.55 high together, the
      // cell is 3.1 wide and 2.65 high; longer texts widen it.
      const double width = std::max(grownWidth, textBox.m_max.x - textBox.m_min.x) + kCellAllowance;
      const double height = grownHeight + (textBox.m_max.y - textBox.m_min.y) + kCellAllowance;

      // A provisional place: the reference has to exist before its real box can be measured, and
      // the move below then centres that box in the drawing area and sets its underside at z = 0.
      const CMat4x4 insertion = Translation(x + kTextMargin, base, 0);
      CEntity* reference = sheet.Add(factory.NewBlockRef(*block, insertion), kEntities);
      const CBoundingCube placed = *reference->GetBoundingCube();
      const CVector centre = placed.GetCenter();
      const CMat4x4 move = Translation(x + width / 2 - centre.x, base + (y + height - base) / 2 - centre.y, -placed.m_min.z);
      reference->Transform(move);
      // The connection points are in block coordinates, so they need the insertion and the move
      // together to land on the reference as finally placed.
      const CMat4x4 total = insertion * move;
      for (int i = 0; i < block->GetConnectionPointCount(); ++i) {
        CVector at = *block->GetConnectionPointArray()[i];
        at.TransformPoint(total);
        at.w = 1;
        if (i == 0) {
          static constexpr struct {
            double dx, dy, dz;
            short colour;
          } kAxes[] = {{1, 0, 0, 1}, {0, 1, 0, 74}, {0, 0, 1, 152}};
          // Three lines of length 1 along x, y and z, drawn at the first connection point only.
          for (const auto& axis : kAxes) {
            CEntity* line = factory.NewLine({at, CVector(at.x + axis.dx, at.y + axis.dy, at.z + axis.dz)}, false);
            line->SetColor(axis.colour);
            sheet.Add(line, kAuxiliar, "AUX");
          }
        }
        // The label carries the point's position in the block's list, so the order can still be
        // read from the sheet.
        CString index;
        index.Format("%d", i);
        sheet.Add(factory.NewPoint(at, i == 0 ? kFirstPointShape : kOtherPointShape), kPoints, index);
      }
      references.push_back(reference);
      sheet.Add(factory.NewLine({CVector(x, y, 0), CVector(x + width, y, 0), CVector(x + width, y + height, 0), CVector(x, y + height, 0)}, true),
                kBox, "BLOCKDEF");
      // Tracks the right edge of the widest row, without the gap, for the title lines drawn at the
      // end.
      right = std::max(right, x + width);
      x += width + kCellGap;
      rowHeight = std::max(rowHeight, height);
    }
    y += rowHeight + kCellGap;
    titles.push_back(sheet.Text(category.m_name, CVector(0, y, 0), kTitleHeight, kCategories));
    y += kTitleGap;
  }
  // The title lines wait until all rows are placed, because only then is right final.
  for (const CEntity* title : titles) {
    const CBoundingCube& box = *const_cast<CEntity*>(title)->GetBoundingCube();
    sheet.Add(factory.NewLine({CVector(box.m_max.x + kTextMargin, box.m_min.y, 0), CVector(right, box.m_min.y, 0)}, false), kCategories);
  }
  document.InsertEntitiesFromSet(references);
  document.ClearSelection();
  document.FireBlockSheetDone();
  document.RedrawViews();
  return true;
}

// False means either that the question was not answered with yes or that the table has no blocks;
// the question comes before that test.
bool CBlockTable::OfferBlockSheet(IBlockDocument& document, IBlockSheetFactory& factory) {
  if (AfxMessageBox(ModelString(model_ids::kBlockSheetQuestion), MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  return DrawBlockSheet(document, factory);
}
