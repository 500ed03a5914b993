#include "Platform/Core/LocaleInfo.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace kv {
namespace {

struct LocaleRow {
  LANGID id;
  const char* posixName;     // language_TERRITORY as the environment names it
  const char* abbreviation;  // the abbreviated language name
};

// The first row of each language is its default territory (a bare "es" means Spain).
constexpr LocaleRow kLocales[] = {
    {0x0C0A, "es_ES", "ESN"}, {0x040A, "es_ES@traditional", "ESP"}, {0x080A, "es_MX", "ESM"},
    {0x2C0A, "es_AR", "ESS"}, {0x340A, "es_CL", "ESL"}, {0x240A, "es_CO", "ESO"},
    {0x280A, "es_PE", "ESR"}, {0x200A, "es_VE", "ESV"}, {0x540A, "es_US", "EST"},
    {0x0409, "en_US", "ENU"}, {0x0809, "en_GB", "ENG"}, {0x0C09, "en_AU", "ENA"},
    {0x1009, "en_CA", "ENC"}, {0x1409, "en_NZ", "ENZ"}, {0x1809, "en_IE", "ENI"},
    {0x040C, "fr_FR", "FRA"}, {0x080C, "fr_BE", "FRB"}, {0x0C0C, "fr_CA", "FRC"},
    {0x100C, "fr_CH", "FRS"}, {0x0407, "de_DE", "DEU"}, {0x0807, "de_CH", "DES"},
    {0x0C07, "de_AT", "DEA"}, {0x0410, "it_IT", "ITA"}, {0x0810, "it_CH", "ITS"},
    {0x0816, "pt_PT", "PTG"}, {0x0416, "pt_BR", "PTB"}, {0x0403, "ca_ES", "CAT"},
    {0x042D, "eu_ES", "EUQ"}, {0x0456, "gl_ES", "GLC"}, {0x0413, "nl_NL", "NLD"},
    {0x0813, "nl_BE", "NLB"}, {0x0415, "pl_PL", "PLK"}, {0x0419, "ru_RU", "RUS"},
    {0x0405, "cs_CZ", "CSY"}, {0x0418, "ro_RO", "ROM"}, {0x040E, "hu_HU", "HUN"},
    {0x041D, "sv_SE", "SVE"}, {0x0406, "da_DK", "DAN"}, {0x0414, "nb_NO", "NOR"},
    {0x040B, "fi_FI", "FIN"}, {0x0408, "el_GR", "ELL"}, {0x041F, "tr_TR", "TRK"},
    {0x0411, "ja_JP", "JPN"}, {0x0412, "ko_KR", "KOR"}, {0x0804, "zh_CN", "CHS"},
    {0x0404, "zh_TW", "CHT"}, {0x0401, "ar_SA", "ARA"},
};

constexpr LANGID kEnglishUnitedStates = 0x0409;

const LocaleRow* FindById(LANGID id) {
  for (const LocaleRow& row : kLocales)
    if (row.id == id) return &row;
  return nullptr;
}

// "es_ES.UTF-8@euro" -> the row of "es_ES"; a bare language takes its first row.
const LocaleRow* FindByPosixName(std::string_view name) {
  const std::string_view full = name.substr(0, name.find_first_of(".@"));
  for (const LocaleRow& row : kLocales)
    if (full == row.posixName) return &row;
  const std::string_view language = full.substr(0, full.find('_'));
  for (const LocaleRow& row : kLocales)
    if (std::string_view(row.posixName).substr(0, std::string_view(row.posixName).find('_')) == language) return &row;
  return nullptr;
}

}  // namespace

LANGID UserDefaultLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const LocaleRow* row = FindByPosixName(value);
    return row ? row->id : kEnglishUnitedStates;
  }
  return kEnglishUnitedStates;
}

bool GetLanguageAbbreviation(LANGID id, CString& abbreviation) {
  if (PRIMARYLANGID(id) == 0) id = UserDefaultLanguage();
  const LocaleRow* row = FindById(id);
  if (!row) return false;
  abbreviation = row->abbreviation;
  return true;
}

}  // namespace kv
