/*
 * Fits the game to the device's locale, switches languages, loads the word filters and writes the
 * squad out as text. CheckLanguage and CheckFlagLanguage walk constant tables from the top and
 * return the first match, with US English and NoFlag as their fallbacks. They just report what
 * they find; it takes ChangeLanguage to store a language and pass it on to the text table and, on
 * request, to the database. GetFilterList fills the filter lists from resources through
 * SplitWords.
 */
#include "engine/device.h"
#include "engine/resources.h"
#include "foundation/db_mgr.h"
#include "foundation/enum_names.h"
#include "foundation/string_tools.h"
#include "player/player_mgr.h"
#include "widgets/text_table.h"

#include <fmt/format.h>

#include <algorithm>

namespace ruvenhall {

namespace {

struct SpokenLanguage {
    Language language;
    // Compared as a whole and with case, so the device has to report exactly this code; "en-US"
    // would not match "en".
    std::string_view code;
    /// Empty when any country will do.
    std::string_view country;
};

// Saves and the text table's columns rest on the way in which the two Chinese languages are paired here.
constexpr std::array<SpokenLanguage, 25> SpokenLanguages{{
    {Language::KR, "ko"},         {Language::US, "en"},         {Language::JA, "ja"}, {Language::FR, "fr"},
    {Language::RU, "ru"},         {Language::PT, "pt"},         {Language::DE, "de"}, {Language::ES, "es"},
    {Language::TH, "th"},         {Language::IT, "it"},         {Language::ID, "in"}, {Language::VI, "vi"},
    {Language::ZH_T, "zh", "CN"}, {Language::ZH_S, "zh", "TW"}, {Language::MS, "ms"}, {Language::TR, "tr"},
    {Language::HI, "hi"},         {Language::NL, "nl"},         {Language::FI, "fi"}, {Language::NO, "no"},
    {Language::SV, "sv"},         {Language::DA, "da"},         {Language::PL, "pl"}, {Language::CS, "cs"},
    {Language::UK, "uk"},
}};

// Lies outside the table below, whose flags run from 0 to 175.
constexpr int NoFlag = 255;

/// The country codes of each flag, in the order of the flags' numbers.
constexpr std::array<std::string_view, 176> FlagCountries{
    "GH",     "GA",     "GM",     "GT",        "GRD",    "EL GR",  "GN",     "GW",     "NAM",    "NGA",
    "ZAF",    "NL NLD", "NP NPL", "NO NOR",    "NZ NZL", "NE NER", "NI NIC", "TW TWN", "KR KOR", "DK DNK",
    "DM DMA", "DO DOM", "DE DEU", "LA LAO",    "LR LBR", "LV LVA", "RU RUS", "LB LBN", "RO ROU", "LU LUX",
    "RW RWA", "LY LBY", "LT LTU", "LI LIE",    "MO MAC", "MY MYS", "ML MLI", "MX MEX", "MC MCO", "MA MAR",
    "MU MUS", "MZ MOZ", "MD MDA", "MV MDV",    "MLT",    "US USA", "MM MMR", "FM FSM", "VU VUT", "BH BHR",
    "VA VAT", "BS BHS", "BD BGD", "BM BMU",    "BJ BEN", "VE VEN", "VN VNM", "BE BEL", "BY BLR", "BZ BLZ",
    "BA BIH", "BW BWA", "BO BOL", "BF BFA",    "MK MKD", "BG BGR", "BR BRA", "WS WSM", "SA SAU", "SM SMR",
    "SN SEN", "RS SRB", "SC SYC", "LC LCA",    "KN KNA", "SO SOM", "SB SLB", "SD SDN", "SR SUR", "LK LKA",
    "SE SWE", "CH CHE", "ES ESP", "SK SVK",    "SI SVN", "SL SLE", "SG SGP", "AE ARE", "AW ABW", "AM ARM",
    "AR ARG", "IS ISL", "HT HTI", "IE IRL",    "AZ AZE", "AL ALB", "DZ DZA", "AO AGO", "AG ATG", "ER ERI",
    "EE EST", "EC ECU", "SV SLV", "GB UK GBR", "VG VGB", "YE YEM", "OM OMN", "AU AUS", "AT AUT", "HN HND",
    "JO JOR", "UG UGA", "UY URY", "UZ UZB",    "UA UKR", "IQ IRQ", "IR IRN", "IL ISR", "EG EGY", "IT ITA",
    "IN IND", "ID IDN", "JP JPN", "JM JAM",    "ZM ZMB", "GE GEO", "CN CHN", "DJ DJI", "GI GIB", "ZW ZWE",
    "TD TCD", "CZ CZE", "CL CHL", "CM CMR",    "CV CPV", "KZ KAZ", "QA QAT", "KH KHM", "CA CAN", "KE KEN",
    "KY CYM", "KM COM", "CR CRI", "CI CIV",    "CO COL", "CG COG", "CD COD", "CU CUB", "KW KWT", "CW CUW",
    "HR HRV", "KG KGZ", "CY CYP", "TJ TJK",    "TZ TZA", "TH THA", "TC TCA", "TR TUR", "TG TGO", "TO TON",
    "TM TKM", "TN TUN", "TT TTO", "PA PAN",    "PY PRY", "PK PAK", "PG PNG", "PE PER", "PT PRT", "PL POL",
    "FR FRA", "FJ FJI", "FI FIN", "PH PHL",    "HU HUN", "HK HKG",
};

std::vector<std::string> SplitWords(std::string_view text) {
    constexpr std::string_view lineEnd = "\r\n";
    std::vector<std::string> words;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further line break `find` returns npos, which `min` turns into the end of the
        // text, so the last word needs no break after it. "ab\r\n\r\ncd" gives "ab" and "cd": the
        // empty line between them starts and ends at 4 and is skipped.
        const std::size_t end = std::min(text.find(lineEnd, start), text.size());
        if (end > start)
            words.emplace_back(text.substr(start, end - start));
        start = end + lineEnd.size();
    }
    return words;
}

} // namespace

Language PlayerMgr::CheckLanguage() {
    const DeviceLocale& locale = Device::Locale();
    // A row with a country needs both parts to match. "zh" with "TW" passes the CN row and stops
    // at the next one, while "zh" with a country in neither row ends at the fallback.
    for (const SpokenLanguage& spoken : SpokenLanguages)
        if (spoken.code == locale.language && (spoken.country.empty() || spoken.country == locale.country))
            return spoken.language;
    return Language::US;
}

int PlayerMgr::CheckFlagLanguage() {
    // Splitting makes the match one of whole codes: "KR" and "KOR" both give 18. A plain substring
    // search for "ER" would already stop at "NE NER", flag 15, long before "ER ERI".
    for (int flag = 0; flag < std::ssize(FlagCountries); ++flag)
        if (std::ranges::count(Strings::Split(FlagCountries[flag], ' '), Device::Locale().country) > 0)
            return flag;
    return NoFlag;
}

void PlayerMgr::CheckCountryLanguage() {
    m_MyCountry = Device::Locale().country;
}

void PlayerMgr::ChangeLanguage(Language lang, bool ischange) {
    m_Language = lang;
    // The text table is switched on every call, but the database just when `ischange` is set;
    // CreateDefaultData passes false.
    TextTable::SetLanguage(NameOf(lang));
    if (ischange)
        DBMgr::Instance().LanguageSetting(lang);
}

void PlayerMgr::GetFilterList() {
    const auto load = [](std::string_view resource, std::vector<std::string>& words) {
        // A missing resource leaves the list as it was and reports false, while an empty one
        // counts as loaded and clears the list.
        const auto text = Resources::Text(resource);
        if (text)
            words = SplitWords(*text);
        return text.has_value();
    };
    // The order matters: the Japanese list is tried once both others have loaded, and a missing
    // Korean list stops the English one too.
    if (load("filter_ko_kr", Filter_KO) && load("filter_en_us", Filter_US))
        load("filter_ja_jp", Filter_JA);
}

std::string PlayerMgr::ContentStr(std::string_view content) const {
    std::string text;
    // Two soldiers give, for example, "24,0|69,3|", with a bar after the last one as well. Any
    // other content name gives an empty text. The squad must hold no placeholders here, since DB
    // is read unchecked.
    if (content == "MultyUser")
        for (const auto& soldier : Soldier)
            text += fmt::format("{},{}|", soldier->DB->Index, soldier->Enchant);
    return text;
}

} // namespace ruvenhall
