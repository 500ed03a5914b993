#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "Platform/Core/String.h"

namespace {

TEST(Locale, NumbersStayInTheCFormatWhateverTheUsersLocale) {
  const char* requested = std::getenv("LC_ALL");
  if (requested && std::strncmp(requested, "es_ES", 5) == 0) {
    // The run is meaningful only when the Spanish locale really took effect for text.
    EXPECT_NE(std::strstr(std::setlocale(LC_CTYPE, nullptr), "es_ES"), nullptr);
  }
  CString text;
  text.Format("%.2f", 1234.5);
  EXPECT_EQ(text, "1234.50");
  EXPECT_DOUBLE_EQ(std::strtod("2.5", nullptr), 2.5);
}

TEST(Locale, FormatIgnoresASpanishNumericLocaleSetByAToolkit) {
  // GTK's start-up sets every category from the environment, LC_NUMERIC included.
  if (!std::setlocale(LC_NUMERIC, "es_ES.UTF-8")) GTEST_SKIP() << "no Spanish locale here";
  CString text;
  text.Format("%.2f", 2.675);
  std::setlocale(LC_NUMERIC, "C");
  EXPECT_EQ(text, "2.67");
}

}  // namespace
