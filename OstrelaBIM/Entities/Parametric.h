#pragma once
// TParametric: what the parametric kinds share over their plain kind. Expression texts over one
// parameter table of the document (by key) are evaluated into the kind's own geometry; a
// repetitions text makes the entity stand for several instances, the entity itself and copies of
// the plain kind evaluated with the parameter "i" = 1, 2...; an edit matrix keeps what editing
// did to the entity across every evaluation.
#include <cmath>
#include <memory>
#include <vector>

#include "OstrelaBIM/Entities/ParamPointTable.h"
#include "OstrelaBIM/Geometry/Calculadora.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "OstrelaBIM/Model/OwnedArchive.h"
#include "OstrelaBIM/Model/ParamTable.h"
#include "OstrelaBIM/Model/ParamText.h"
#include "Platform/Ui/PropertySheet.h"

namespace parametric {
// More repetitions than this are an expression error, not copies to make.
inline constexpr int kMaxRepetitions = 10000;
inline constexpr const char* kInstanceParam = "i";
// The repetitions text of an entity that stands for itself alone.
inline const CString kSingleRepetition("1");
// The repetition count of a repetitions text evaluated with the table; 1 with an error shown when
// the value is not finite or above the limit.
int EvaluateRepetitions(const CString& text, const CParamTable& table, int entityHandle);
// Every occurrence of the table's previous names by the current ones in the texts; how many changed.
int ApplyRenames(const CParamTable& table, const std::vector<CString*>& texts);
// The same in every text of a table of parametric points.
int ApplyPointRenames(const CParamTable& table, CParamPointTable& points);
// The entity's property sheet: its General and Texture pages, the kind's geometry page when it has
// one, and the parameter tables page on a copy of the document's set with the key's table chosen.
// On OK the document takes the page's set and the key becomes the table chosen; false on Cancel.
bool RunPropertySheet(CEntity& entity, EntitySheet& sheet, CPropertyPage* geometry, int& tableKey);
}  // namespace parametric

template <class Base>
class TParametric : public Base {
 public:
  // ---- What each kind gives
  // The texts evaluated with the table (or none) into the target's geometry, then the edit matrix
  // applied and the box updated. Returns 1.
  virtual int EvaluateInto(Base& target, const CParamTable* table) const = 0;
  // Texts that give back the entity's current geometry, repetitions "1".
  virtual void SetExpressionsFromGeometry() = 0;
  virtual const CString& GetRepetitionsText() const = 0;
  // Every expression text, for renames.
  virtual std::vector<CString*> GetExpressionTexts() = 0;

  // The kind's geometry page in its parametric form, holding the entity's texts; none for a kind
  // whose page is not built. The sheet it will run in is given for a page that talks to the others.
  virtual std::unique_ptr<CPropertyPage> MakeGeometryPage(EntitySheet& sheet) {
    (void)sheet;
    return nullptr;
  }
  // The texts and the kind's options from that page after OK; true when it asked for the edit
  // matrix to be reset.
  virtual bool TakeGeometryPage(CPropertyPage& page) {
    (void)page;
    return false;
  }

  // ---- Shared operations
  bool IsParametricKind() const override { return true; }
  // The sheet of RunPropertySheet; the document regenerates the entity afterwards.
  bool EditProperties(int) override {
    EntitySheet sheet;
    std::unique_ptr<CPropertyPage> geometry = MakeGeometryPage(sheet);
    if (!parametric::RunPropertySheet(*this, sheet, geometry.get(), m_tableKey)) return false;
    if (geometry && TakeGeometryPage(*geometry)) ResetEditMatrix();
    return true;
  }
  int ParametricQuery1() const override { return m_tableKey; }
  void SetParamTableKey(int key) override { m_tableKey = key; }
  int GetInstanceCount() const override { return m_repetitions; }
  int GetCopyCount() const { return int(m_copies.size()); }
  Base* GetCopy(int index) const { return m_copies[std::size_t(index)].get(); }
  const CMat4x4& GetEditMatrix() const { return m_editMatrix; }
  void ResetEditMatrix() { m_editMatrix.SetIdentity(); }
  void DeleteCopies() { m_copies.clear(); }

  void ApplyParamTable(const CParamTable* table) override { RegenerateWithTable(table); }

  int RegenerateWithTable(const CParamTable* table) {
    EvaluateInto(*this, table);
    if (GetRepetitionsText() == parametric::kSingleRepetition) {
      m_repetitions = 1;
      DeleteCopies();
      return 1;
    }
    if (!table) return 1;
    m_repetitions = parametric::EvaluateRepetitions(GetRepetitionsText(), *table, this->m_handle);
    const std::size_t copies = m_repetitions > 1 ? std::size_t(m_repetitions - 1) : 0;
    if (copies > 0) {
      // The instances see "i" in a table of their own, so the caller's table never holds it.
      CParamTable withInstance(*table);
      CItemParam* instance = withInstance.FindParam(parametric::kInstanceParam);
      const bool own = instance == nullptr;
      if (own) {
        withInstance.Add(std::make_unique<CItemParam>("", parametric::kInstanceParam, "1"));
        instance = withInstance.FindParam(parametric::kInstanceParam);
      }
      for (std::size_t k = 0; k < copies; ++k) {
        if (own) {
          instance->expression.Format("%d", int(k + 1));
          instance->value = double(k + 1);
        }
        if (k == m_copies.size()) m_copies.push_back(std::make_unique<Base>());
        m_copies[k]->Base::Copy(*this);
        EvaluateInto(*m_copies[k], &withInstance);
      }
    }
    m_copies.resize(copies);
    if (!m_copies.empty()) UpdateBoundingCube();
    return 1;
  }

  bool ComputeFromParams(IModelDocument* document) override {
    const CParamTableSet* tables = document ? document->GetParamTables() : nullptr;
    RegenerateWithTable(tables ? tables->FindTable(m_tableKey) : nullptr);
    this->UpdateDisplayList();
    return true;
  }

  // Every text's previous parameter names by the current ones; how many texts changed.
  int ApplyParamRenames(const CParamTable& table) override {
    return parametric::ApplyRenames(table, GetExpressionTexts());
  }

  int CloneTransformed(CObArray& out, const CMat4x4& m) const override {
    if (m_repetitions <= 0) return 0;
    out.Add(PlainTransformed(*this, m));
    for (const auto& copy : m_copies) out.Add(PlainTransformed(*copy, m));
    return 1;
  }

  int Transform(const CMat4x4& m) override {
    Base::Transform(m_editMatrix.GetInverse());
    m_editMatrix = m_editMatrix * m;
    Base::Transform(m_editMatrix);
    for (const auto& copy : m_copies) copy->Transform(m);
    UpdateBoundingCube();
    return 1;
  }

  void UpdateBoundingCube() override {
    Base::UpdateBoundingCube();
    for (const auto& copy : m_copies) {
      copy->UpdateBoundingCube();
      this->m_box.Add(copy->GetBox());
    }
  }

  int Explode(CObArray& out) const override {
    out.Add(PlainCopy(*this));
    for (const auto& copy : m_copies) out.Add(PlainCopy(*copy));
    return 1;
  }

  void Draw(DWORD viewOptions, const CMat4x4* m) override {
    Base::Draw(viewOptions, m);
    for (const auto& copy : m_copies) copy->Draw(viewOptions, m);
  }
  void DrawWireframe(DWORD viewOptions) override {
    Base::DrawWireframe(viewOptions);
    for (const auto& copy : m_copies) copy->DrawWireframe(viewOptions);
  }
  void DrawShaded(DWORD viewOptions) override {
    Base::DrawShaded(viewOptions);
    for (const auto& copy : m_copies) copy->DrawShaded(viewOptions);
  }
  void DrawEdges(DWORD viewOptions) const override {
    Base::DrawEdges(viewOptions);
    for (const auto& copy : m_copies) copy->DrawEdges(viewOptions);
  }
  void DrawFaces(DWORD viewOptions) const override {
    Base::DrawFaces(viewOptions);
    for (const auto& copy : m_copies) copy->DrawFaces(viewOptions);
  }

  void SetColor(short color) override {
    Base::SetColor(color);
    for (const auto& copy : m_copies) copy->SetColor(color);
  }
  void SetDocument(IModelDocument* document) override {
    Base::SetDocument(document);
    for (const auto& copy : m_copies) copy->SetDocument(document);
  }
  void SetOwner(CEntitySet* owner) override {
    Base::SetOwner(owner);
    for (const auto& copy : m_copies) copy->SetOwner(owner);
  }
  void AddFlags(DWORD mask) override {
    Base::AddFlags(mask);
    for (const auto& copy : m_copies) copy->AddFlags(mask);
  }
  void RemoveFlags(DWORD mask) override {
    Base::RemoveFlags(mask);
    for (const auto& copy : m_copies) copy->RemoveFlags(mask);
  }

  // Nothing for itself; else the plain kind's assignment, then (from the same kind) the texts, the
  // key and the edit matrix; the copies stay.
  CEntity& operator=(const CEntity& source) override {
    if (&source == this) return *this;
    Base::operator=(source);
    if (const TParametric* other = SameKind(source)) AssignParametric(*other, false);
    return *this;
  }
  // As the assignment, with the copies cloned and their count taken.
  void Copy(const CEntity& source) override {
    if (&source == this) return;
    Base::Copy(source);
    if (const TParametric* other = SameKind(source)) AssignParametric(*other, true);
  }

  int GetMemorySize() const override {
    int size = Base::GetMemorySize() + m_editMatrix.GetDataSize() + int(sizeof m_tableKey + sizeof m_repetitions);
    for (const CString* text : const_cast<TParametric*>(this)->GetExpressionTexts()) size += text->GetLength();
    for (const auto& copy : m_copies) size += copy->GetMemorySize();
    return size;
  }

 protected:
  // The texts, the key and the edit matrix; with copy also the copies (cloned) and their count.
  void AssignParametric(const TParametric& other, bool copy) {
    const std::vector<CString*> mine = GetExpressionTexts();
    const std::vector<CString*> theirs = const_cast<TParametric&>(other).GetExpressionTexts();
    for (std::size_t i = 0; i < mine.size(); ++i) *mine[i] = *theirs[i];
    m_tableKey = other.m_tableKey;
    m_editMatrix = other.m_editMatrix;
    AssignKindData(other);
    if (!copy) return;
    m_copies.clear();
    for (const auto& source : other.m_copies) m_copies.emplace_back(static_cast<Base*>(source->Clone()));
    m_repetitions = other.m_repetitions;
  }

  // What a kind holds besides its texts (the prism's point table).
  virtual void AssignKindData(const TParametric& /*other*/) {}

  // After the kind's texts and key: the copies and the edit matrix.
  void SerializeCopiesAndEditMatrix(CArchive& ar) {
    if (ar.IsStoring()) {
      kv::archive::StoreOwned(ar, m_copies);
      m_editMatrix.Serialize(ar);
      return;
    }
    m_copies = kv::archive::LoadOwned<Base>(ar);
    m_editMatrix.Serialize(ar);
    m_repetitions = int(m_copies.size()) + 1;
    UpdateBoundingCube();
  }

  // The edit matrix applied to a target just evaluated, then its box.
  void FinishEvaluation(Base& target) const {
    if (!m_editMatrix.IsIdentity()) target.Base::Transform(m_editMatrix);
    target.Base::UpdateBoundingCube();
  }

  int m_tableKey = 0;
  CMat4x4 m_editMatrix;
  int m_repetitions = 1;
  std::vector<std::unique_ptr<Base>> m_copies;

 private:
  const TParametric* SameKind(const CEntity& source) const {
    return source.GetRuntimeClass() == this->GetRuntimeClass() ? static_cast<const TParametric*>(&source) : nullptr;
  }
  static Base* PlainCopy(const Base& source) {
    auto* plain = new Base;
    plain->Base::Copy(source);
    return plain;
  }
  static Base* PlainTransformed(const Base& source, const CMat4x4& m) {
    Base* plain = PlainCopy(source);
    plain->Transform(m);
    return plain;
  }
};
