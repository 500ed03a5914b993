// The element base on the real drawing: its entity and symbol, rotation, incidences and marks,
// its archive record and its copies.
#include <cmath>
#include <memory>
#include <vector>

#include "Kelvora/Network/ArrayElementos.h"
#include "Kelvora/Network/CuadroIncidencias.h"
#include "Kelvora/Network/elementos/ElmComponente.h"
#include "Kelvora/Network/elementos/ElmCompresor.h"
#include "Kelvora/Network/elementos/ElmConducto.h"
#include "Kelvora/Network/tests/Ayuda.h"
#include "OstrelaItem/OstrelaItem.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"

namespace {

using Elemento = RedTest;
using Elemento3D = Red3DTest;

}  // namespace

TEST_F(Elemento, RotationFoldsIntoOneTurn) {
  // 359.9999995 is close enough to a full turn to become 0, a tiny negative stays as it is, -90 +
  // 360 gives 270 and 720.5 - 720 gives 0.5.
  const struct {
    double grados, esperado;
  } casos[] = {{0, 0}, {90, 90}, {359.9999995, 0}, {-0.0000005, -0.0000005}, {-90, 270}, {720.5, 0.5}};
  for (const auto& caso : casos) {
    auto* elemento = Nuevo<CElmComponente>("KVRF_FILTRO", 0, 0, caso.grados);
    // The tolerance tells 0 from 359.9999995, which is what matters at the seam; it does not tell
    // the tiny negative angle from 0.
    EXPECT_NEAR(elemento->DameRotacion(), caso.esperado, 1e-6) << caso.grados;
  }
}

TEST_F(Elemento, ItsEntityIsAReferenceToASymbolOfItsCategory) {
  auto* filtro = Nuevo<CElmComponente>("KVRF_FILTRO");
  EXPECT_TRUE(filtro->TieneSuEntidad());
  EXPECT_EQ(filtro->DameNombreSimbolo(), "KVRF_FILTRO");
  // The symbol exists and is placed, but its category is that of another kind, so the compressor
  // must not take it as its own.
  auto* compresor = Nuevo<CElmCompresor>("KVRF_FILTRO");  // a component's symbol
  EXPECT_FALSE(compresor->TieneSuEntidad());
  auto* suelto = Nuevo<CElmComponente>(nullptr);
  EXPECT_FALSE(suelto->TieneSuEntidad());
  EXPECT_EQ(suelto->DameNombreSimbolo(), "Componente");  // the type's name without a symbol
  // A line is a valid entity but refers to no symbol, so it is refused whatever its id.
  EXPECT_FALSE(filtro->EsSuEntidad(sgLinea(0, 0, 1, 1)));
}

TEST_F(Elemento, AnIncidenceGoesOnceToTheListWithItsMarkerAndEntity) {
  std::vector<CString> filas;
  // The window is replaced by one that writes its rows into filas, so the test can read what would
  // have been shown.
  proyecto->AsignaCuadroIncidencias(std::make_unique<CuadroRegistro>(&filas));
  auto* filtro = Nuevo<CElmComponente>("KVRF_FILTRO", 2, 3, 0, "FIL01");
  CStringArray lista;
  EXPECT_TRUE(filtro->AnadirIncidencia(&lista, "AVISO 13: uno", 99, kIncidenciaAviso));
  EXPECT_FALSE(filtro->AnadirIncidencia(&lista, "AVISO 13: uno", 99, kIncidenciaAviso));
  CString entidad;
  entidad.Format("@%u", unsigned(filtro->DameIdEntidad()));  // the element's own entity, not the argument
  // Three lines for one incidence: marker, text, entity. The repeated call returned FALSE and
  // added none, or there would be six.
  ASSERT_EQ(lista.GetSize(), 3);
  EXPECT_EQ(lista[0], "~W");
  EXPECT_EQ(lista[1], "AVISO 13: uno");
  EXPECT_EQ(lista[2], entidad);
  ASSERT_EQ(filas.size(), 1u);
  // Mid(1) drops the @, so for an entity 57 the list holds "@57" and the row reads "2 57 AVISO 13:
  // uno".
  EXPECT_EQ(filas[0], "2 " + entidad.Mid(1) + " AVISO 13: uno");
  EXPECT_EQ(filtro->QuitarIncidenciasRepetidas(), 1);

  // A section: a line break line, then "#S"; no entity, no window row.
  EXPECT_TRUE(filtro->AnadirIncidencia(&lista, "Resumen", 0, kIncidenciaSeccion));
  // Three more lines, 3 to 5. The section adds no entity line and the window still has the single
  // row from before.
  ASSERT_EQ(lista.GetSize(), 6);
  EXPECT_EQ(lista[3], "\r\n");
  EXPECT_EQ(lista[4], "#S");
  EXPECT_EQ(filas.size(), 1u);
}

TEST_F(Elemento, TwoElementsWithOneTextAreBothMarked) {
  auto* uno = Nuevo<CElmCompresor>(nullptr, 0, 0, 0, "");
  auto* otro = Nuevo<CElmCompresor>(nullptr, 0, 0, 0, "");
  CStringArray lista;
  EXPECT_TRUE(uno->AnadirIncidencia(&lista, "ERROR 20: sin modelo", 0, kIncidenciaError));
  // FALSE only says that the list already had the text. The element still keeps it among its own
  // incidences, so it can be marked too.
  EXPECT_FALSE(otro->AnadirIncidencia(&lista, "ERROR 20: sin modelo", 0, kIncidenciaError));
  // Two lines and not three: without a symbol there is no entity to write after the text.
  EXPECT_EQ(lista.GetSize(), 2);
  EXPECT_EQ(uno->m_arrIncidencias.GetSize(), 1);
  EXPECT_EQ(otro->m_arrIncidencias.GetSize(), 1);
}

TEST_F(Elemento, TheMarkIsTheWorstOfItsTextsAtTheExtentsCentre) {
  // A null marca means that no mark is expected. One ERROR outweighs any AVISO, and a text with
  // neither word makes no mark.
  const struct {
    std::vector<const char*> textos;
    const char* marca;
  } casos[] = {{{"AVISO 11: a", "AVISO 12: b"}, "AVISO"},
               {{"AVISO 11: a", "ERROR 15: b"}, "ERROR"},
               {{"Resumen"}, nullptr},
               {{}, nullptr}};
  for (const auto& caso : casos) {
    auto* filtro = Nuevo<CElmComponente>("KVRF_FILTRO", 4, 6);
    for (const char* texto : caso.textos) filtro->m_arrIncidencias.Add(texto);
    // The result tells whether the element has texts, not whether a mark was made: "Resumen" gives
    // TRUE with no mark, and an empty list gives FALSE.
    EXPECT_EQ(filtro->MarcarIncidencias(CElemento::DamePalabrasIncidencia()), caso.textos.empty() ? FALSE : TRUE);
    if (!caso.marca) {
      EXPECT_EQ(filtro->DameIdEntidad2(), 0u);
      continue;
    }
    char nombre[64] = {};
    ASSERT_TRUE(sgDameNombre(filtro->DameIdEntidad2(), nombre, sizeof nombre));
    EXPECT_STREQ(nombre, caso.marca);
    double x = 0, y = 0;
    // The symbol was placed at 4, 6 and the mark's insertion point must fall there, the centre of
    // its extents.
    ASSERT_TRUE(sgDamePunto(filtro->DameIdEntidad2(), 0, &x, &y));
    EXPECT_NEAR(x, 4, 1e-9);
    EXPECT_NEAR(y, 6, 1e-9);
    // Kept before the reset, since the element may no longer know the id afterwards; the engine is
    // then asked for it and must answer 0.
    const DWORD marca = filtro->DameIdEntidad2();
    filtro->ReiniciarResultados();  // the mark goes with the results
    EXPECT_EQ(sgDameNombre(marca, nombre, sizeof nombre), 0);
  }
}

// The host is silenced while the marks are made: the project must still come out changed exactly
// when a mark was made, and no mark may become an element.
TEST_F(Elemento, MarkingTheProjectLeavesItChangedOnlyWhenAMarkIsMade) {
  const struct {
    const char* texto;
    bool marca;
  } casos[] = {{"AVISO 11: a", true}, {"Resumen", false}, {nullptr, false}};
  for (const auto& caso : casos) {
    auto* filtro = Nuevo<CElmComponente>("KVRF_FILTRO", 4, 6);
    if (caso.texto) filtro->m_arrIncidencias.Add(caso.texto);
    const INT_PTR elementos = proyecto->m_arrElementos.GetSize();
    // Both flags start at the opposite of what a mark must leave, so a case that makes one shows
    // both changes and a case that makes none shows them untouched.
    proyecto->m_bModificado = 0;
    proyecto->m_bCalculado = 1;
    EXPECT_TRUE(proyecto->MarcarIncidencias());
    EXPECT_EQ(filtro->DameIdEntidad2() != 0, caso.marca) << caso.texto;
    EXPECT_EQ(proyecto->m_bModificado, caso.marca ? 1 : 0) << caso.texto;
    // A mark changes the drawing, so the project also stops counting as calculated; without a mark
    // the 1 set above must survive.
    EXPECT_EQ(proyecto->m_bCalculado, caso.marca ? 0 : 1) << caso.texto;
    EXPECT_EQ(proyecto->m_arrElementos.GetSize(), elementos);
    // The filter stays in the project for the next case. If its mark and text stayed too, the next
    // call would mark it again and the project would come out changed where it must not.
    filtro->ReiniciarResultados();
  }
}

TEST_F(Elemento, RecordRoundTripAndOlderVersions) {
  CElmComponente original;
  // Only a number to store: no entity of the drawing stands behind it, as the record is read and
  // written without one.
  original.m_idEntidad = 77;
  original.m_strNombre = "DEP01";
  original.m_bNombreManual = 1;
  original.m_nReservado = 5;
  original.m_strSerie = "Horizontales";
  original.m_strModelo = "Horizontales#H100";
  original.m_strReferencia = "H100";
  original.m_nColor = 31;
  original.m_bRotular = 0;
  original.m_nPosicionRotulo = 4;
  original.m_nOpcionDimensionado1 = 2;
  original.m_nOpcionDimensionado2 = 1;
  original.m_arrRotulos.Add(12);
  original.m_arrRotulos.Add(13);
  original.m_dPerdidaFija = 150;
  const std::vector<BYTE> bytes = Guarda(original);
  CElmComponente leido;
  Carga(leido, bytes);
  EXPECT_EQ(leido.m_idEntidad, 77u);
  EXPECT_EQ(leido.m_strNombre, "DEP01");
  EXPECT_EQ(leido.m_strModelo, "Horizontales#H100");
  EXPECT_EQ(leido.m_nPosicionRotulo, 4);
  EXPECT_EQ(leido.m_nOpcionDimensionado2, 1);
  EXPECT_EQ(leido.m_arrRotulos.GetSize(), 2);
  EXPECT_DOUBLE_EQ(leido.m_dPerdidaFija, 150);
  // Storing what was read must give the same bytes, which also covers the fields not compared one
  // by one, such as m_nReservado and m_nColor.
  EXPECT_EQ(Guarda(leido), bytes);

  // Older records: what a version does not hold keeps its initial value (label on, default
  // position, both sizing options 0); what it holds is read, the label ids after it.
  const struct {
    // Each row gives what must be found after reading that version. Version 2 adds the label flag
    // and position, 0 and 6; version 3 adds the first sizing option, 2. The second option is in
    // none of them.
    SHORT version;
    int rotular, posicion, opcion1, opcion2;
  } versiones[] = {{1, 1, 0, 0, 0}, {2, 0, 6, 0, 0}, {3, 0, 6, 2, 0}};
  for (const auto& caso : versiones) {
    SCOPED_TRACE(caso.version);
    CMemFile fichero;
    {
      // In a block of its own, so the archive is closed and its buffer written out before Detach
      // takes the bytes.
      CArchive ar(&fichero, CArchive::store);
      SHORT version = caso.version;
      ASSERT_TRUE(ucSerializeVerObject(ar, caso.version, version));
      // The record is written by hand in its stored order. The types matter as much as the values,
      // since each one decides how many bytes go in; changing a cast here would shift all that
      // follows.
      ar << DWORD(8) << CString("V1") << 0 << 0 << int(kTipoComponente) << CString("") << CString("libre")
         << CString("") << 0 << DWORD(0) << 150;
      if (caso.version >= 2) ar << 0 << 6;
      if (caso.version >= 3) ar << 2;
      CDWordArray rotulos;
      rotulos.Add(41);
      // The ids come after the fields that depend on the version, so a reader that takes one field
      // too many or too few fails to find them.
      rotulos.Serialize(ar);
    }
    const std::vector<BYTE> bytes = fichero.Detach();
    CElemento antiguo;
    // Values unlike the initial ones, so that Inicializar has to restore them. In version 1 the
    // label must come back as 1 although it is set to 0 here.
    antiguo.m_bRotular = 0;
    antiguo.m_nPosicionRotulo = 7;
    antiguo.m_nOpcionDimensionado1 = antiguo.m_nOpcionDimensionado2 = 3;
    antiguo.Inicializar();
    Carga(antiguo, bytes);
    EXPECT_EQ(antiguo.m_strNombre, "V1");
    EXPECT_EQ(antiguo.m_strModelo, "libre");
    EXPECT_EQ(antiguo.m_bRotular, caso.rotular);
    EXPECT_EQ(antiguo.m_nPosicionRotulo, caso.posicion);
    EXPECT_EQ(antiguo.m_nOpcionDimensionado1, caso.opcion1);
    EXPECT_EQ(antiguo.m_nOpcionDimensionado2, caso.opcion2);
    // One id, 41, shows that the reader stopped at the right place for this version.
    ASSERT_EQ(antiguo.m_arrRotulos.GetSize(), 1);
    EXPECT_EQ(antiguo.m_arrRotulos[0], 41u);
  }
}

TEST_F(Elemento, AModelIdNamingAStringWinsOverTheFileText) {
  CElmComponente original;
  original.m_strModelo = "texto del fichero";
  original.m_idTextoModelo = IDS_CLASE_SECADOR;
  CElmComponente leido;
  Carga(leido, Guarda(original));
  // The id names a string of the program, so its text replaces the one stored in the file.
  EXPECT_EQ(leido.m_strModelo, "Secador");
  original.m_strModelo = "texto del fichero";  // storing took the string too
  original.m_idTextoModelo = 59999;  // names no string: the text stays
  // leido still holds "Secador" from the first load, so this also shows that the file's text
  // replaces an earlier one.
  Carga(leido, Guarda(original));
  EXPECT_EQ(leido.m_strModelo, "texto del fichero");
}

TEST_F(Elemento, EveryKindIsCreatedByNameWithItsTypeAndClonesItsFields) {
  // The class names are what an archive stores and the numbers what each kind reports as its type;
  // the base class reports 0.
  const struct {
    const char* clase;
    int tipo;
  } clases[] = {{"CElemento", 0},       {"CElmCompresor", 5002}, {"CElmConducto", 5003}, {"CElmMontante", 5004},
                {"CElmAccesorio", 5005}, {"CElmComponente", 5006}, {"CElmValvula", 5007}, {"CElmAparato", 5008}};
  for (const auto& c : clases) {
    std::unique_ptr<CObject> objeto(CRuntimeClass::CreateObject(c.clase));
    auto* elemento = dynamic_cast<CElemento*>(objeto.get());
    ASSERT_NE(elemento, nullptr) << c.clase;
    EXPECT_EQ(elemento->DameTipoElemento(), c.tipo) << c.clase;
    EXPECT_EQ(elemento->DameTipoRed(), kRedIndeterminada);
    elemento->m_strNombre = "X";
    elemento->m_dCaudal = 3;
    // Cloned through a base pointer, so the runtime class is compared as well: a copy made as a
    // plain CElemento would keep the name and flow but lose its kind.
    std::unique_ptr<CElemento> copia(elemento->Clonar());
    EXPECT_EQ(copia->GetRuntimeClass(), elemento->GetRuntimeClass());
    EXPECT_EQ(copia->m_strNombre, "X");
    EXPECT_DOUBLE_EQ(copia->m_dCaudal, 3);
  }
}

namespace {

std::vector<BYTE> GuardaLista(const CListaElementos& lista) {
  CMemFile fichero;
  {
    CArchive ar(&fichero, CArchive::store);
    // The archive must close before the file gives up its bytes, hence the inner block.
    EscribirElementos(ar, lista);
  }
  return fichero.Detach();
}

void CargaLista(const std::vector<BYTE>& bytes, CListaElementos& lista) {
  CMemFile fichero(bytes.data(), UINT(bytes.size()));
  CArchive ar(&fichero, CArchive::load);
  // An error is let through on purpose of the tests below: lista then holds the elements read
  // before it, and the caller has to delete them.
  LeerElementos(ar, lista);
}

}  // namespace

// An array of elements reads every kind back as itself, and a second mention of one (a store that
// keeps references) as that same element; an object of any other class ends the read with the
// bad-class error, the elements read before it left to the caller.
TEST_F(Elemento, AnArrayReadsEveryKindAndRefusesAnyOtherClass) {
  std::vector<std::unique_ptr<CElemento>> guardados;
  CListaElementos lista;
  for (const char* clase : {"CElmCompresor", "CElmConducto", "CElmMontante", "CElmAccesorio", "CElmComponente",
                            "CElmValvula", "CElmAparato"}) {
    // guardados owns the elements and lista only points at them, so the first can be listed twice
    // without being freed twice.
    guardados.emplace_back(static_cast<CElemento*>(CRuntimeClass::CreateObject(clase)));
    lista.Add(guardados.back().get());
  }
  lista.Add(guardados.front().get());
  CListaElementos leidos;
  CargaLista(GuardaLista(lista), leidos);
  ASSERT_EQ(leidos.GetSize(), lista.GetSize());
  for (INT_PTR i = 0; i < lista.GetSize(); ++i) EXPECT_EQ(leidos[i]->GetRuntimeClass(), lista[i]->GetRuntimeClass());
  // Seven kinds take places 0 to 6, and the repeated first one is at 7. It must be the same
  // object, not a second one with equal data.
  EXPECT_EQ(leidos[7], leidos[0]);
  // The repeated pointer is taken out first, or BorrarElementos would delete that element twice.
  leidos.RemoveAt(7);
  BorrarElementos(leidos);

  CElemento base;  // the base is no kind of element
  CListaElementos otra;
  // A good element goes before the bad one, to show that what was already read survives the error.
  otra.Add(guardados[1].get());
  otra.Add(&base);
  try {
    CargaLista(GuardaLista(otra), leidos);
    // Reached only if nothing was thrown, which would otherwise pass unnoticed.
    ADD_FAILURE() << "the base class was taken";
  } catch (const CArchiveException& error) {
    EXPECT_EQ(error.m_cause, CArchiveException::badClass);
  }
  ASSERT_EQ(leidos.GetSize(), 1);
  EXPECT_EQ(leidos[0]->GetRuntimeClass(), RUNTIME_CLASS(CElmConducto));
  // The failed read handed this element over, so it is deleted here.
  BorrarElementos(leidos);
}

TEST_F(Elemento, LabelsMoveWithTheDrawingsDisplacementAndTakeTheNetworkColour) {
  auto* filtro = Nuevo<CElmComponente>("KVRF_FILTRO");
  filtro->m_arrRotulos.Add(sgTexto(1.0, 1.0, 6, "FIL01", 0.2, 0.0));
  filtro->m_nTipoRed = kRedAnillo;
  EXPECT_TRUE(filtro->ColorearRotulos());
  short colores[4] = {};
  ASSERT_TRUE(sgGetEntityDrawProperties(filtro->m_arrRotulos[0], &colores[0], &colores[1], &colores[2], &colores[3]));
  // Only the first of the four values, the line colour, is checked: 84 is what a label of a
  // kRedAnillo element must take.
  EXPECT_EQ(colores[0], 84);
  // Without a displacement as the engine's last transform, nothing moves; the flag is as it was.
  const int antes = sgEstadoGFlag(0x20);
  EXPECT_TRUE(filtro->MoverRotulos());
  EXPECT_EQ(sgEstadoGFlag(0x20), antes);
  EXPECT_TRUE(filtro->BorrarRotulos());
  // The ids go together with the texts, so the element keeps none that name a deleted entity.
  EXPECT_EQ(filtro->m_arrRotulos.GetSize(), 0);
}

TEST_F(Elemento3D, EachDistinctIncidenceBecomesOneRowOfTheReport) {
  auto* filtro = Nuevo<CElmComponente>("KVRF_FILTRO", 0, 0, 0, "FIL01");
  for (const char* texto : {"AVISO 12: a", "AVISO 13: b", "AVISO 12: a"}) filtro->m_arrIncidencias.Add(texto);
  // The number of the next free row, passed in and moved on by the call: from 1, two distinct
  // texts leave it at 3, the repeated one taking no row.
  int filas = 1;
  EXPECT_TRUE(filtro->EscribirIncidencias(&filas));
  EXPECT_EQ(filas, 3);
  // Each row writes two cells, the element's name and then the text, in the order in which the
  // texts were first added.
  EXPECT_EQ(RegistroDocumentos(),
            "SetString 802 FIL01\nSetString 803 AVISO 12: a\nSetString 802 FIL01\nSetString 803 AVISO 13: b\n");
  filtro->m_arrIncidencias.RemoveAll();
  // With no incidences the call still succeeds, and the next free row stays where it was.
  EXPECT_TRUE(filtro->EscribirIncidencias(&filas));
  EXPECT_EQ(filas, 3);
}
