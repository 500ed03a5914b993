#pragma once
// What the kinds with editable vertices (lines, surfaces, prisms, camera paths) answer to the
// selection tool's vertex commands, and whether an entity has a vertex at a point (0.001 in each
// coordinate, the vertex edits' tolerance).
class CEntity;
class CVector;

namespace bim {

inline constexpr double kVertexEditTolerance = 0.001;

bool HasVertexAt(const CEntity& entity, const CVector& point);
// Whether the entity's vertex at from now stands at to (lines through their grips).
bool MoveVertex(CEntity& entity, const CVector& from, const CVector& to);
bool CanDeleteVertex(const CEntity& entity, const CVector& point);
// Whether the vertex at the point went; an entity of another kind never deletes one.
bool DeleteVertex(CEntity& entity, const CVector& point);
bool CanInsertVertex(const CEntity& entity, const CVector& point);
// Whether a vertex was inserted beside the one at the point.
bool InsertVertex(CEntity& entity, const CVector& point);

}  // namespace bim
