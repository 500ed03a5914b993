#pragma once
// Undo and redo. The host opens an action under an id of its own, the engine files a full copy of
// every entity changed while it records (of a polyline about to be transformed, only its
// coordinates), every entity deleted (the entity itself, which the drawing lets go of) and the id of
// every entity created, and undo and redo exchange the drawing's entities with those copies. A
// created entity is copied only when undo takes it out, whole with the changes filed since, so the
// action files no change of it at all: redo puts that copy back. Copies name their layer by id,
// never by address, so an action applied after its layer was deleted cannot reach freed memory.
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

#include "Platform/Core/Object.h"
#include "Platform/Core/Types.h"

class CDatosGraficos;
class CEntidad;
class CCapa;
class CCoordenadasGuardadas;

class CAction : public CObject {
  DECLARE_SERIAL(CAction)
 public:
  // Kinds of filing.
  static constexpr int kBorrada = 0;
  static constexpr int kCreada = 1;
  static constexpr int kModificada = 2;

  CAction();
  explicit CAction(DWORD id);
  ~CAction() override;

  // Files a copy of a modified entity, or the id of a created one; a modified entity only once per
  // action, and none created in it. 1 when something was filed; a deleted entity is not filed here.
  int AnadeEntidad(CEntidad* entidad, const int& tipo);
  // A deleted entity is filed in two steps, so that nothing is copied: its place now, ahead of what
  // its deletion takes along (the number returned), then the entity itself once the drawing has let
  // go of it. TomaBorrada owns the entity when it answers true; false when the number is not this
  // entity's place still waiting for it.
  std::size_t ReservaBorrada(const CEntidad& entidad);
  bool TomaBorrada(std::size_t reserva, CEntidad* entidad);
  // Files an entity as modified ahead of a move, rotation, scale or mirror and nothing else.
  int AnadeTransformada(CEntidad* entidad);
  // Apply the action backwards or forwards. An action is undone only when it stands done and
  // redone only when it stands undone, so a repeated or out-of-order call changes nothing.
  int Deshacer(CDatosGraficos& motor);
  int Rehacer(CDatosGraficos& motor);
  bool EstaDeshecha() const { return m_deshecha; }
  int NumeroCopias(int tipo) const;

  DWORD m_id = 0;
  double m_extensionAntes[4] = {0, 0, 0, 0};
  double m_extensionDespues[4] = {0, 0, 0, 0};

 private:
  // A created entity's copy is null until undo first takes the entity out; a deleted one's until
  // the drawing hands it over.
  struct Copia {
    std::unique_ptr<CEntidad> entidad;
    DWORD idCapa = 0;
    DWORD id = 0;
  };
  static void UnionCopias(const std::vector<Copia>& copias, double rect[4]);
  static CCapa* CapaDeCopia(CDatosGraficos& motor, const Copia& copia);
  static void ReinsertaCopias(CDatosGraficos& motor, std::vector<Copia>& copias);
  static void IntercambiaEstados(CDatosGraficos& motor, std::vector<Copia>& copias);
  // Takes the entities of the copies' ids out of the drawing; with guardar, each copy becomes the
  // entity as it was taken out.
  static void RetiraEntidades(CDatosGraficos& motor, std::vector<Copia>& copias, bool guardar);
  // Whether the entity is filed as modified already; a polyline kept by its coordinates gets its
  // full copy now, ahead of a change they do not cover.
  bool YaModificada(const CEntidad& entidad);
  CCoordenadasGuardadas& Guardadas();
  void UnionModificadas(double rect[4]) const;
  void AplicaModificadas(CDatosGraficos& motor);

  std::vector<Copia> m_borradas;
  std::vector<Copia> m_modificadas;
  std::vector<Copia> m_creadas;
  // Every modified or created entity's id, and the polylines filed by their coordinates; made on
  // first use.
  std::unique_ptr<CCoordenadasGuardadas> m_guardadas;
  bool m_deshecha = false;
};

// Keeps every action until the host removes it: the host alone decides how far back undo reaches.
class CListaAcciones {
 public:
  int CreaAccion(const DWORD& id);
  CAction* BuscaAccion(const DWORD& id) const;
  // Removes and deletes the first action with the id; false when there is none.
  bool BorraAccion(DWORD id);
  void BorraAcciones();
  // The filing rule: into the open action while recording.
  int Archiva(CEntidad* entidad, int tipo);
  // The same for an entity about to be deleted: the number to hand it over with once the drawing
  // has let go of it, 0 when nothing was filed. Entrega gives it to the action that filed it, or
  // frees it when that action is not the open one any more or none filed it.
  std::size_t ArchivaBorrada(const CEntidad& entidad);
  void Entrega(std::size_t archivo, CEntidad* entidad);
  int ArchivaTransformada(CEntidad* entidad);
  std::size_t NumeroAcciones() const { return m_acciones.size(); }

  int m_grabando = 0;
  CAction* m_abierta = nullptr;

 private:
  // The open action while recording, else null.
  CAction* Receptora() const { return m_grabando == 1 ? m_abierta : nullptr; }

  std::deque<std::unique_ptr<CAction>> m_acciones;
};
