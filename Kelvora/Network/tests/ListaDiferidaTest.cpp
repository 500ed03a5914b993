// An array member made on first change answers, stores and loads as the array it stands for.
#include <gtest/gtest.h>

#include <vector>

#include "Kelvora/Network/ListaDiferida.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/File.h"

namespace {

template <typename Objeto>
std::vector<BYTE> Guarda(Objeto& objeto) {
  CMemFile fichero;
  {
    CArchive ar(&fichero, CArchive::store);
    objeto.Serialize(ar);
  }
  return fichero.Detach();
}

template <typename Objeto>
void Carga(Objeto& objeto, const std::vector<BYTE>& bytes) {
  CMemFile fichero(bytes.data(), UINT(bytes.size()));
  CArchive ar(&fichero, CArchive::load);
  objeto.Serialize(ar);
}

// The cause the load throws with, 0 when it loads.
template <typename Objeto>
int CausaAlCargar(Objeto& objeto, const std::vector<BYTE>& bytes) {
  try {
    Carga(objeto, bytes);
  } catch (const CArchiveException& error) {
    return int(error.m_cause);
  }
  return 0;
}

template <typename Lista, typename Valor>
void CompruebaComoLaLista(const std::vector<std::vector<Valor>>& casos) {
  for (const auto& valores : casos) {
    Lista lista;
    CListaDiferida<Lista> diferida;
    for (const auto& valor : valores) {
      lista.Add(valor);
      diferida.Add(valor);
    }
    const std::vector<BYTE> bytes = Guarda(lista);
    EXPECT_EQ(Guarda(diferida), bytes) << valores.size();

    CListaDiferida<Lista> leida;
    leida.Add(Valor());  // a load replaces what was there
    Carga(leida, bytes);
    ASSERT_EQ(leida.GetSize(), lista.GetSize());
    for (INT_PTR i = 0; i < lista.GetSize(); ++i) EXPECT_EQ(leida[i], lista[i]);
    EXPECT_EQ(Guarda(leida), bytes);
    // Walked in order; an absent array (no values added) walks nothing.
    EXPECT_EQ(std::vector<Valor>(diferida.begin(), diferida.end()), valores);
    EXPECT_EQ(std::vector<Valor>(leida.begin(), leida.end()), valores);

    // Cut short: the same error as the array's, and what was there stays.
    if (bytes.size() < 3) continue;
    const std::vector<BYTE> corto(bytes.begin(), bytes.end() - 1);
    Lista listaCorta;
    listaCorta.Add(Valor());
    CListaDiferida<Lista> diferidaCorta;
    diferidaCorta.Add(Valor());
    EXPECT_EQ(CausaAlCargar(diferidaCorta, corto), CausaAlCargar(listaCorta, corto));
    EXPECT_NE(CausaAlCargar(diferidaCorta, corto), 0);
    EXPECT_EQ(diferidaCorta.GetSize(), 1);
  }
}

}  // namespace

TEST(ListaDiferida, StoresAndLoadsTheBytesOfTheArray) {
  CompruebaComoLaLista<CDWordArray, DWORD>({{}, {7}, {1, 2, 0xFFFFFFFF}});
  CompruebaComoLaLista<CStringArray, CString>({{}, {""}, {"uno", "", "una cadena de mas de quince letras"}});
}

TEST(ListaDiferida, AnAbsentArrayReadsEmptyAndChangesMakeIt) {
  CListaDiferida<CStringArray> lista;
  EXPECT_TRUE(lista.IsEmpty());
  EXPECT_EQ(lista.begin(), lista.end());
  EXPECT_TRUE(static_cast<const CStringArray&>(lista).IsEmpty());
  CStringArray otra;
  otra.Add("a");
  otra.Add("b");
  EXPECT_EQ(lista.Append(otra), 0);
  EXPECT_EQ(lista.Append(CStringArray()), 2);
  lista.Copy(lista.Lee());  // itself: unchanged
  ASSERT_EQ(lista.GetCount(), 2);
  EXPECT_EQ(lista[1], "b");
  lista.Cambia()[0] = "z";
  EXPECT_EQ(lista.Lee()[0], "z");
  lista.Copy(CStringArray());
  EXPECT_TRUE(lista.IsEmpty());
  lista.Add("c");
  lista.RemoveAll();
  EXPECT_EQ(lista.GetSize(), 0);
}
