/*
 * Holds helpers that write numbers and times for the player, draw random orders and reach files in
 * the device's data folder. The file functions resolve bare names through `pathForDocumentsFile`,
 * and both `StrParse` overloads share one template, so they round alike. `RandCount` takes its
 * order from the shared `staticRandom`, by way of `ShuffleList`.
 */
#include "foundation/util.h"

#include "engine/device.h"
#include "foundation/log.h"
#include "foundation/string_tools.h"
#include "platform/whole_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <numeric>

namespace ruvenhall::Util {
namespace {

template <class Real>
std::string WithOneDecimal(Real value) {
    if (!std::isfinite(value))
        return fmt::format("{}", value);

    // The rounding works on the shortest digits that spell the value: 6.35 is a half to the player, though
    // the nearest float lies just below it.
    std::array<char, 400> buffer;
    // A double in fixed notation needs at most 309 digits before the point, or somewhat over 320
    // characters when it is tiny, so the buffer cannot overflow.
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::fixed).ptr;
    const auto pieces = Strings::Split({buffer.data(), end}, '.');
    const std::string_view decimals = pieces.size() > 1 ? pieces[1] : "";
    // Two decimals, padded with zeros, make whole hundredths: 6.35 gives 635, plus 5 is 640, so 64
    // tenths. A value of 2 gives "200". The digits can exceed any built-in integer, hence
    // `BigInteger`.
    const BigInteger tenths = (BigInteger(fmt::format("{}{:0<2.2}", pieces[0], decimals)) + 5) / 10;
    // The sign is dropped when nothing is left after rounding: -0.04 shows as 0.0, not -0.0.
    return fmt::format("{}{}{}{}", value < 0 && tenths > 0 ? "-" : "", (tenths / 10).ToString(),
                       DecimalSeparator(), (tenths % 10).ToInt());
}

} // namespace

std::string ParseSecond(std::int64_t second) {
    second = std::max<std::int64_t>(second, 0);
    // Two digits are a minimum, so 3725 gives "62:05" and 6000 gives "100:00".
    return fmt::format("{:02}:{:02}", second / 60, second % 60);
}

std::string StrParse(float value) {
    return WithOneDecimal(value);
}

std::string StrParse(double value) {
    return WithOneDecimal(value);
}

char DecimalSeparator() {
    static constexpr std::string_view CommaLanguages[] = {
        "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fr",
        "gl", "hr", "hu", "hy", "id", "in", "is", "it", "ka", "kk", "lt", "lv", "mk", "nb", "nl",
        "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tr", "uk", "uz", "vi"};
    // These write a point whichever of those languages they speak.
    static constexpr std::string_view PointCountries[] = {"CH", "DO", "GT", "HN", "LI", "MX",
                                                          "NI", "PA", "PE", "PR", "SV", "US"};

    const DeviceLocale& locale = Device::Locale();
    // Spanish takes a comma in "ES" but a point in "MX"; a language outside the first list takes a
    // point in every country.
    const bool comma = std::ranges::count(CommaLanguages, locale.language) > 0 &&
                       std::ranges::count(PointCountries, locale.country) == 0;
    return comma ? ',' : '.';
}

std::vector<int> RandCount(int count) {
    // A negative count gives an empty list; unclamped, it would turn into an enormous size.
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    return ShuffleList(numbers);
}

std::string pathForDocumentsFile(std::string_view filename) {
    return std::filesystem::path(Device::DataFolder()) / filename;
}

bool FileExists(std::string_view filename) {
    // With an error code to fill, a failed query gives false instead of throwing.
    std::error_code undetermined;
    return std::filesystem::is_regular_file(pathForDocumentsFile(filename), undetermined);
}

bool ByteArrayToFile(std::string_view filename, std::span<const std::uint8_t> buffer) {
    return WriteWholeFile(pathForDocumentsFile(filename), buffer);
}

std::optional<std::vector<std::uint8_t>> FileToByteArray(std::string_view filename) {
    return ReadWholeFile(pathForDocumentsFile(filename));
}

std::string ByteToString(std::span<const std::uint8_t> bytes) {
    return Strings::MendUtf8({bytes.begin(), bytes.end()});
}

std::vector<std::uint8_t> StringToByte(std::string_view str) {
    return {str.begin(), str.end()};
}

} // namespace ruvenhall::Util

std::string ruvenhall::Log::pathForDocumentsFile(std::string_view filename) {
    return Util::pathForDocumentsFile(filename);
}
