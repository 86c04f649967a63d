#pragma once

#include "constants/random_source.h"
#include "foundation/big_integer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ruvenhall::Util {

/// The unit suffixes "a" to "z" and "aa" to "iz"; entry i stands for 1000^(i + 1).
extern const std::array<std::string_view, 260> digitparse;

/// Plain digits below 1000; from there on up to three digits, one cut-off decimal and a suffix: "25.4b".
std::string ParseString(const BigInteger& bigint);

/// Reads what `ParseString` writes. It is lenient: signs are dropped, an unknown suffix counts as "a", and
/// a point divides by ten only before a suffix. Throws when the digits are missing or exceed 32 bits.
BigInteger ParseBigInteger(std::string_view value);

/// Reads a design table's whole number, in plain digits or as in "1.1091E+11". Throws for anything else.
BigInteger ParseBigInteger(std::string_view value, int radix);

/// "mm:ss", with minutes that grow past 59. A negative count shows as "00:00".
std::string ParseSecond(std::int64_t second);

/// Exactly one decimal, halves rounded away from zero, with the device's decimal separator.
std::string StrParse(float value);
std::string StrParse(double value);

/// "." or ",", as the device's locale writes numbers.
char DecimalSeparator();

/// Decides shuffles and the rolls of boxes and items. The application seeds it at start.
inline RandomSource staticRandom;

/// The numbers from 0 to `count` - 1 in random order.
std::vector<int> RandCount(int count);

/// Returns the elements in random order and leaves `inputList` empty.
template <class T>
std::vector<T> ShuffleList(std::vector<T>& inputList) {
    std::vector<T> shuffled;
    shuffled.reserve(inputList.size());
    while (!inputList.empty()) {
        const auto drawn = inputList.begin() + staticRandom.Next(0, static_cast<int>(inputList.size()));
        shuffled.push_back(std::move(*drawn));
        inputList.erase(drawn);
    }
    return shuffled;
}

/// The full path of one of the game's own files, such as "UserData". The three below take the bare name.
std::string pathForDocumentsFile(std::string_view filename);

bool FileExists(std::string_view filename);

/// Replaces the file's content, all or nothing: after a false result or a crash the old content is whole.
bool ByteArrayToFile(std::string_view filename, std::span<const std::uint8_t> buffer);

/// The whole file, or nothing when it is missing or cannot be read to its end.
std::optional<std::vector<std::uint8_t>> FileToByteArray(std::string_view filename);

/// Between UTF-8 text and its bytes. Malformed bytes become the replacement character.
std::string ByteToString(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> StringToByte(std::string_view str);

} // namespace ruvenhall::Util
