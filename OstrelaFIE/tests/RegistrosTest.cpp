// Each record's parse and text, with the cases of the format's corners.
#include <gtest/gtest.h>

#include "OstrelaFIE/Fiebdc/Fiebdc.h"

using namespace fie;

// Reads literal records into each record class with Lee, checks the fields it split out, and
// compares what Texto writes back. Texto is no plain echo of the input: it closes open lists,
// leaves out fields the chosen edition lacks and fills gaps. CVersion takes that edition from its
// own format field, while the decomposition, measurement and coefficient records get it as a
// number. The last tests stop looking at text and check how records and lists share memory.
TEST(Version, ReadsHeaderLabelsAndLaterFields) {
  CVersion v;
  v.Lee("~V|YO|FIEBDC-3/2020\\01022024|PROG|OBRA\\A\\B\\|850|coment|2|7|01012024|http://x|");
  EXPECT_EQ(v.letra, "V");
  EXPECT_EQ(v.formato, "FIEBDC-3/2020");
  EXPECT_EQ(v.fecha, "01022024");
  EXPECT_EQ(v.cabecera, "OBRA");
  ASSERT_EQ(v.rotulos.size(), 2u);
  EXPECT_EQ(v.rotulos[1], "B");
  EXPECT_EQ(v.juego, "850");
  EXPECT_EQ(v.numeroCertificacion, "7");
  EXPECT_EQ(v.urlBase, "http://x");
  EXPECT_EQ(v.NumeroFormato(), 2020);
  // A header without a backslash is a title with no labels. The last field counts here even
  // without its closing bar, unlike the file list of ~G further down.
  CVersion all;
  all.Lee("~V|YO|F|P|CABECERA SOLA|ANSI");
  EXPECT_EQ(all.cabecera, "CABECERA SOLA");
  EXPECT_TRUE(all.rotulos.empty());
  EXPECT_EQ(all.juego, "ANSI");
  EXPECT_EQ(all.tipoInformacion, "");  // fields after a last one without "|" become empty
}

// The same input is written under four editions, and only the format name differs. 2002 stops
// after the character set, 2004 adds the comment, 2007 adds three more fields and 2020 the URL.
// The empty header comes out as a lone backslash in all four.
TEST(Version, WritesPerEdition) {
  struct Case {
    const char* formato;
    const char* text;
  } cases[] = {
      {"FIEBDC-3/2002", "~V|YO|FIEBDC-3/2002\\01022024|P|\\|ANSI|\r\n"},
      {"FIEBDC-3/2004", "~V|YO|FIEBDC-3/2004\\01022024|P|\\|ANSI|c|\r\n"},
      {"FIEBDC-3/2007", "~V|YO|FIEBDC-3/2007\\01022024|P|\\|ANSI|c|2|||\r\n"},
      {"FIEBDC-3/2020", "~V|YO|FIEBDC-3/2020\\01022024|P|\\|ANSI|c|2|||u|\r\n"},
  };
  for (const Case& c : cases) {
    CVersion v;
    v.Lee((CString("~V|YO|") + c.formato + "\\01022024|P||ANSI|c|2|||u|").str());
    EXPECT_EQ(v.Texto(), c.text);
  }
}

TEST(Version, FillsDefaultsWhenNeverRead) {
  // This is a global that Texto reads for the program field, so the test empties it again at the
  // end to keep it from leaking into other tests.
  nombrePrograma = "KELVORA";
  CVersion v;
  // Texto writes its defaults into the object as well as into the text, which is why the fields
  // are checked only after this call.
  CString text = v.Texto();
  EXPECT_EQ(v.propiedad, "OSTRELA");
  EXPECT_EQ(v.formato, "FIEBDC-3/2020");
  EXPECT_EQ(v.fecha.GetLength(), 8);
  // The date comes from v itself, so the expected text holds whatever day was filled in.
  EXPECT_EQ(text, "~V|OSTRELA|FIEBDC-3/2020\\" + v.fecha + "|KELVORA|\\|ANSI||2||||\r\n");
  nombrePrograma.Empty();
}

TEST(Version, ConvertsOnlyTheNamedFieldsFromOem) {
  CVersion v;
  // The literal is split after \xA5 because the next letter, A, is a hexadecimal digit and would
  // otherwise be taken into the escape. In the OEM code pages 437 and 850, A5 is Ñ and A4 is ñ.
  v.Lee("~V|ESPA\xA5" "A|F\xA4|P\xA4|C\xA4\\R\xA4\\|850|co\xA4|");
  v.ConvierteDesdeOem();
  EXPECT_EQ(v.propiedad, "ESPAÑA");
  EXPECT_EQ(v.formato, "Fñ");
  EXPECT_EQ(v.programa, "Pñ");
  EXPECT_EQ(v.cabecera, "Cñ");
  EXPECT_EQ(v.rotulos[0], "Rñ");
  // The comment keeps its raw byte: the conversion covers the owner, format, program, header and
  // labels, but not this field.
  EXPECT_EQ(v.comentario, "co\xA4");
}

TEST(Concepto, ReadsCodePricesDatesAndMark) {
  CConcepto c;
  // Only the first of the code's synonyms is kept. One date for two prices is repeated, so fechas
  // ends up as long as precios.
  c.Lee("~C|A\\B\\C|m2|Resumen|10\\20\\|01012020|0|");
  EXPECT_EQ(c.codigo, "A");
  ASSERT_EQ(c.precios.size(), 2u);
  ASSERT_EQ(c.fechas.size(), 2u);
  EXPECT_EQ(c.fechas[1], "01012020");
  CConcepto noDates;
  // With no date at all the list is still filled to the number of prices, here with two empty
  // entries.
  noDates.Lee("~C|X|u|r|1\\2\\||0|");
  EXPECT_EQ(noDates.fechas, (Lista{"", ""}));
  CConcepto empty;
  // An empty price between two others keeps its place, while the closing backslash adds no entry.
  empty.Lee("~C|X|u|r|1\\\\3\\|d|0|");
  EXPECT_EQ(empty.precios, (Lista{"1", "", "3"}));
  CConcepto root;
  // The marks are cut off the code and counted, so "0##" becomes code "0" with category 2, and
  // Texto puts both marks back. Single prices and dates gain a closing backslash, and reading that
  // text again must give the same text.
  root.Lee("~C|0##|ud|Obra|100.5|01012020|0|");
  EXPECT_EQ(root.codigo, "0");
  EXPECT_EQ(root.categoria, 2);
  EXPECT_EQ(root.Texto(), "~C|0##|ud|Obra|100.5\\|01012020\\|0|\r\n");
  CConcepto back;
  back.Lee(root.Texto().str());
  EXPECT_EQ(back.Texto(), root.Texto());
}

TEST(TextoGraficaClave, ReadAndWrite) {
  CTexto t;
  // A tilde inside the text does not end the record, and the text is taken although its closing
  // bar is missing. Texto adds the bar.
  t.Lee("~T|01#|Texto ~ con tilde");
  EXPECT_EQ(t.codigo, "01");
  EXPECT_EQ(t.categoria, 1);
  EXPECT_EQ(t.texto, "Texto ~ con tilde");
  EXPECT_EQ(t.Texto(), "~T|01#|Texto ~ con tilde|\r\n");
  CGrafica g;
  // Here the unclosed last field is dropped, so no file is read until the bar is there.
  g.Lee("~G|E01|a.jpg\\b.png");
  EXPECT_TRUE(g.archivos.empty());
  g.Lee("~G|E01|a.jpg\\b.png\\|http://ignored|");
  EXPECT_EQ(g.archivos, (Lista{"a.jpg", "b.png"}));
  EXPECT_EQ(g.Texto(), "~G|E01|a.jpg\\b.png\\|\r\n");
  CClave a;
  a.Lee("~A|E01|K1\\\\K3\\|");
  EXPECT_EQ(a.listaClaves, (Lista{"K1", "", "K3"}));
  EXPECT_EQ(a.Texto(), "~A|E01|K1\\\\K3\\|\r\n");
}

TEST(Descomposicion, ReadsBothListsAndWritesPerEdition) {
  CDescomposicion d;
  // The first list goes in threes: child, factor, yield. Q has nothing after it and gets an empty
  // yield, which keeps the child and yield lists the same length.
  d.Lee("~D|01#|01.1#\\1\\1\\P1\\2\\3.5\\Q\\|");
  EXPECT_EQ(d.codigo, "01");
  EXPECT_EQ(d.categoria, 1);
  EXPECT_EQ(d.hijos, (Lista{"01.1", "P1", "Q"}));
  EXPECT_EQ(d.categoriasHijos, (CDescomposicion::Categorias{1, 0, 0}));
  EXPECT_EQ(d.rendimientos, (Lista{"1", "3.5", ""}));
  CDescomposicion second;
  // When both lists are present the second wins, so A disappears. It goes in fours, the last being
  // the percentage codes, which may be empty. The child "0##" is held with category 1 and is
  // therefore written as "0#".
  second.Lee("~D|R|A\\1\\1\\|B\\2\\3\\PC\\0##\\1\\1\\\\|");
  EXPECT_EQ(second.hijos, (Lista{"B", "0"}));
  EXPECT_EQ(second.codigosPorcentaje, (Lista{"PC", ""}));
  EXPECT_EQ(second.categoriasHijos, (CDescomposicion::Categorias{0, 1}));
  EXPECT_EQ(second.Texto(2020), "~D|R||B\\2\\3\\PC\\0#\\1\\1\\\\|\r\n");
  // Every edition number keeps the percentage codes in the second list, two-digit ones too;
  // only a database without a format number writes the first list.
  for (int edition : {2007, 2002, 98})
    EXPECT_EQ(second.Texto(edition), "~D|R||B\\2\\3\\PC\\0#\\1\\1\\\\|\r\n") << edition;
  // Without an edition number the children go to the first list in threes, and the percentage code
  // PC is left out.
  EXPECT_EQ(second.Texto(0), "~D|R|B\\2\\3\\0#\\1\\1\\|\r\n");
  CDescomposicion none;
  none.Lee("~D|OSTRELA##||");
  EXPECT_EQ(none.Texto(2020), "~D|OSTRELA##||\r\n");
}

TEST(Medicion, ReadsLinesWithBimIdentifiersAndWritesPerEdition) {
  CMedicion m;
  // A line takes six values, so the text after the total is one line: 1, Planta, 2, 3.75 and two
  // empty ones. The parent's mark is read into categoria but not written back, and 2020 adds one
  // more empty field at the end than 2004.
  m.Lee("~M|01#\\P1|1\\2\\|7.5|1\\Planta\\2\\3.75\\\\\\|");
  EXPECT_EQ(m.codigoPadre, "01");
  EXPECT_EQ(m.categoria, 1);
  EXPECT_EQ(m.codigoHijo, "P1");
  EXPECT_EQ(m.clave, "1\\2\\");
  EXPECT_EQ(m.total, "7.5");
  ASSERT_EQ(m.Lineas(), 1u);
  EXPECT_EQ(m.idsBIM[0], "");
  EXPECT_EQ(m.Texto(2020), "~M|01\\P1|1\\2\\|7.5|1\\Planta\\2\\3.75\\\\\\||\r\n");
  EXPECT_EQ(m.Texto(2004), "~M|01\\P1|1\\2\\|7.5|1\\Planta\\2\\3.75\\\\\\|\r\n");

  CMedicion bim;
  // The identifier starts at the first # of the comment and runs to its end, later # included. The
  // space before it stays in the comment but is gone when 2016 joins the two again; 2012 writes no
  // identifier.
  bim.Lee("~M|P1|k|1|\\a\\1\\\\\\\\\\Muro norte #3F2a#77\\1\\\\\\\\\\c\\1\\\\\\\\|");
  ASSERT_EQ(bim.Lineas(), 3u);
  EXPECT_EQ(bim.idsBIM, (Lista{"", "#3F2a#77", ""}));
  EXPECT_EQ(bim.comentarios[1], "Muro norte ");
  EXPECT_NE(bim.Texto(2016).Find("Muro norte#3F2a#77\\"), -1);
  EXPECT_EQ(bim.Texto(2012).Find("#3F2a"), -1);
  CMedicion lone;
  // A single value is too little to make a line.
  lone.Lee("~M|P1|k|1|7|");
  EXPECT_EQ(lone.Lineas(), 0u);
}

TEST(Coeficiente, ReadsAndWritesThe2020Layout) {
  CCoeficiente k;
  // The third field fills the per-currency lists, and the first field is then written from those,
  // not as it was read: its fourth value, 3, comes back empty. The two values after the 21 are
  // dropped.
  k.Lee(2020, "~K|2\\6\\2\\3\\2\\2\\2\\2\\EUR\\|13\\6\\0\\0\\21\\9\\9|3\\2\\\\3\\3\\\\3\\2\\2\\2\\6\\2\\6\\2\\EUR\\|2|");
  EXPECT_EQ(k.decimalesCampo1, 1);
  EXPECT_EQ(k.decimalesCampo3, 1);
  EXPECT_EQ(k.DIVISA, (Lista{"EUR"}));
  EXPECT_EQ(k.DRC, (Lista{"3"}));
  EXPECT_EQ(k.DRO, (Lista{""}));
  EXPECT_EQ(k.DSP, (Lista{"6"}));
  EXPECT_EQ(k.DEC, (Lista{"2"}));
  EXPECT_TRUE(k.DR.empty());
  EXPECT_EQ(k.IVA, "21");
  EXPECT_EQ(k.PG, "2");
  EXPECT_EQ(k.Texto(2020), "~K|2\\6\\2\\\\2\\\\2\\\\EUR\\|13\\6\\0\\0\\21|3\\2\\\\3\\3\\\\3\\2\\2\\2\\6\\2\\6\\2\\EUR\\|2|\r\n");
}

TEST(Coeficiente, OlderLayouts) {
  CCoeficiente k2004;
  // The first field arrives empty, yet 2004 writes it as 2, 3, 2 and so on, taken from the third
  // field.
  k2004.Lee(2004, "~K|\\|13\\6\\0\\0\\16|3\\2\\\\3\\3\\\\3\\2\\2\\2\\3\\2\\EUR\\|");
  EXPECT_EQ(k2004.DN, (Lista{"2"}));
  EXPECT_TRUE(k2004.DSP.empty());
  EXPECT_EQ(k2004.Texto(2004), "~K|2\\3\\2\\\\2\\\\2\\\\EUR\\|13\\6\\0\\0\\16|3\\2\\\\3\\3\\\\3\\2\\2\\2\\3\\2\\EUR\\|\r\n");
  CCoeficiente k98;
  // Edition 98 has no third field to write. Once one has been read, the first field comes out with
  // empty values, while without one, as below, it is kept as it was.
  k98.Lee(98, "~K|2\\2\\3\\2\\2\\2\\2\\2|13\\6\\0\\0\\16|3\\2\\|");
  EXPECT_EQ(k98.Texto(98), "~K|\\\\\\\\\\\\\\|13\\6\\0\\0\\16|\r\n");
  CCoeficiente kept;
  kept.Lee(98, "~K|2\\2\\3\\2\\2\\2\\2\\2|13\\6\\0\\0\\16|");
  EXPECT_EQ(kept.Texto(98), "~K|2\\2\\3\\2\\2\\2\\2\\2|13\\6\\0\\0\\16|\r\n");
  CCoeficiente two;
  two.Lee(2020, "~K||||");
  // Nine values make one currency, so eighteen give two. The empty record read before leaves no
  // entry behind.
  two.Lee(2020, "~K|2\\6\\2\\\\2\\\\2\\\\EUR\\2\\6\\2\\\\2\\\\2\\\\USD\\|");
  EXPECT_EQ(two.DIVISA, (Lista{"EUR", "USD"}));
}

TEST(Parametrico, NormalisesTheDescription) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"A = B + C   # suma\r\nD=1", "A=B+C\r\nD=1\r\n"},
      {"# todo comentario\r\nA = 1", "#todocomentario\r\nA=1\r\n"},
      {"\\ ANCHO \\ 10\r\n 20\r\n \\\r\nX=1", "\\ANCHO\\10 20\\\r\nX=1\r\n"},
      {"L = 1 +\r\n2\r\nM = A\r\nB", "L=1+2\r\nM=A\r\nB\r\n"},
      {"$ T = \"Ladrillo de %A\"  resto", "$T=\"Ladrillo de %A\"  resto\r\n"},
      {"\tA\t=\t1", "A=1\r\n"},
      {" \r\n\t\r\n ", ""},
  };
  // Blanks and tabs go, except from a quotation mark onwards. A trailing comment is cut but a line
  // that starts with # stays. A line ending in an operator, or a parameter whose closing backslash
  // is still to come, takes in the next line. Blank input gives no line break at all.
  for (const Case& c : cases) EXPECT_EQ(CParametrico::Normaliza(c.in), c.out) << c.in;
  CParametrico p;
  p.Lee("~P|A#|X = 1|lib.dll|");
  EXPECT_EQ(p.codigo, "A");
  EXPECT_EQ(p.categoria, 1);
  EXPECT_EQ(p.Texto(), "~P|A|X=1\r\n|lib.dll|\r\n");
  // With no library name the whole field goes, not just its content.
  p.dll.Empty();
  EXPECT_EQ(p.Texto(), "~P|A|X=1\r\n|\r\n");
}

// A description of many lines normalises in one pass over it, comments, continued expressions
// and parameter definitions alike (each took time growing with its square).
TEST(Parametrico, LongDescriptionsNormaliseInOnePass) {
  constexpr int kLineas = 400000;
  std::string comments, continued, parameters, expectedComments, expectedContinued, expectedParameters;
  for (int i = 0; i < kLineas; ++i) {
    comments += "a = 1  # nota\r\n";
    expectedComments += "a=1\r\n";
    continued += "a +\r\n";
    expectedContinued += "a+";
    parameters += "\\ a \r\n";
    expectedParameters += "\\a";
  }
  EXPECT_EQ(CParametrico::Normaliza(comments), expectedComments);
  EXPECT_EQ(CParametrico::Normaliza(continued), expectedContinued + "\r\n");
  EXPECT_EQ(CParametrico::Normaliza(parameters), expectedParameters + "\r\n");
}

TEST(Pliegos, ReadAndWrite) {
  CPliego l;
  // Sections and texts come in pairs, so B gets an empty text. The third field is not written
  // back.
  l.Lee("~L|01#|A\\Cimentación\\B|tercero|");
  EXPECT_EQ(l.codigo, "01");
  EXPECT_EQ(l.secciones, (Lista{"A", "B"}));
  EXPECT_EQ(l.textos, (Lista{"Cimentación", ""}));
  EXPECT_EQ(l.Texto(), "~L|01#|\r\nA\r\n\\Cimentación\r\n\\B\r\n\\\r\n\\|\r\n");
  CPliego2 q;
  // Here the values go in threes, and S2 is filled up with an empty paragraph and abbreviation.
  q.Lee("~Q|X\\Y|S1\\P1\\CAT\\S2\\|");
  EXPECT_EQ(q.codigo, "X");
  EXPECT_EQ(q.parrafos, (Lista{"P1", ""}));
  EXPECT_EQ(q.abreviaturas, (Lista{"CAT", ""}));
  CParrafo j;
  // Neither blanks nor the mark are trimmed from a paragraph's code.
  j.Lee("~J| P# | texto |");
  EXPECT_EQ(j.codigo, " P# ");
  EXPECT_EQ(j.textoRTF, "");
  EXPECT_EQ(j.texto, " texto ");
  CAmbito w;
  w.Lee("~W|CAT\\Cataluña\\MAD\\Madrid\\X|");
  EXPECT_EQ(w.ambitos, (Lista{"Cataluña", "Madrid", ""}));
  EXPECT_EQ(w.Texto(), "~W|CAT\\Cataluña\\MAD\\Madrid\\X\\\\|\r\n");
}

// Records and tree nodes come from shared 2 MB blocks: objects across several blocks must not
// overlap, survive their neighbours being freed, and the blocks must be reusable afterwards.
TEST(Reserva, ObjectsAcrossBlocksStayApartAndBlocksAreReused) {
  // The records of the first round are all freed at its end, so the second round can run on blocks
  // that were already used.
  for (int round = 0; round < 2; ++round) {
    std::vector<std::unique_ptr<CConcepto>> records;
    for (int i = 0; i < 30000; ++i) {  // some 7 MB of records: several blocks
      auto record = std::make_unique<CConcepto>();
      record->codigo = "C" + std::to_string(i);
      record->categoria = i;
      records.push_back(std::move(record));
    }
    // Freeing every other record leaves gaps between live ones, where the texts created next may
    // land.
    for (std::size_t i = 0; i < records.size(); i += 2) records[i].reset();
    auto large = std::make_unique<CParametrico>();  // larger than a block slot takes: from the heap
    Coleccion<CTexto> texts;
    for (int i = 0; i < 1000; ++i) {
      auto text = std::make_unique<CTexto>();
      text->codigo = "T" + std::to_string(i);
      // The reference is taken before the pointer is given away, because afterwards text may be
      // null. The record itself stays at its address.
      const CString& key = text->codigo;
      texts.Anade(key, std::move(text));
    }
    for (std::size_t i = 1; i < records.size(); i += 2) {
      ASSERT_EQ(records[i]->categoria, int(i));
      ASSERT_EQ(records[i]->codigo, CString("C") + std::to_string(i).c_str());
    }
    ASSERT_EQ(texts.Cuantos(), 1000u);
    EXPECT_EQ(texts.Busca("T999")->codigo, "T999");
  }
}

// Lists take their storage from the same blocks while small and from the heap once large; growing
// one among other records keeps every entry and every neighbour.
TEST(Reserva, ListsGrowAmongRecords) {
  Lista list;
  std::vector<std::unique_ptr<CTexto>> texts;
  for (int i = 0; i < 2000; ++i) {
    list.push_back(CString("entrada ") + std::to_string(i).c_str());
    texts.push_back(std::make_unique<CTexto>());
    texts.back()->codigo = list.back();
  }
  ASSERT_EQ(list.size(), 2000u);
  // Checked only after the last growth, so an entry damaged by any earlier move of the list would
  // show.
  for (int i = 0; i < 2000; ++i) {
    ASSERT_EQ(list[std::size_t(i)], CString("entrada ") + std::to_string(i).c_str());
    ASSERT_EQ(texts[std::size_t(i)]->codigo, list[std::size_t(i)]);
  }
}
