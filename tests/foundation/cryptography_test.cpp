#include "foundation/cryptography.h"

#include "foundation/run_tool.h"

#include <fmt/format.h>

namespace ruvenhall {
namespace {

TEST(Cryptography, AgreesWithTheOpensslCommandBothWays) {
    const std::string command = fmt::format(
        "openssl enc -aes-256-cbc -base64 -K {:02x} -iv {:02x} -in in -out out",
        fmt::join(BuildSettings::TableKey, ""), fmt::join(BuildSettings::TableKey.substr(0, 16), ""));
    const TemporaryFolder folder;
    // One, two and three blocks give each length of Base64 padding; the command wraps the long one.
    for (const std::string& plain : {std::string(), std::string(16, 'x'), std::string(40, 'y'),
                                     "Index,Name\r\n1,루벤홀 é" + std::string(200, 'z')}) {
        folder.Write("in", plain);
        EXPECT_EQ(Cryptography::DecryptAES256(RunTool(folder, command, "out")), plain);
        folder.Write("in", Cryptography::EncryptAES256(plain).value());
        EXPECT_EQ(RunTool(folder, command + " -d -A", "out"), plain);
    }
}

TEST(Cryptography, GivesNothingForADamagedText) {
    const std::string good = Cryptography::EncryptAES256(std::string(70, 'x')).value();
    const std::string damaged[] = {
        "",
        "====",
        "*" + good.substr(1),
        "=" + good.substr(1),
        good.substr(1),
        good.substr(4),
        good.substr(0, 64)}; // Whole blocks, the last of which ends in "x" and not in padding.
    for (const std::string& text : damaged)
        EXPECT_EQ(Cryptography::DecryptAES256(text), std::nullopt) << text;
}

TEST(Cryptography, MendsMalformedCharacters) {
    const std::string cipher = Cryptography::EncryptAES256("é\xFF-\xE2\x82-\xED\xA0-\xF0\x9F").value();
    EXPECT_EQ(Cryptography::DecryptAES256(cipher), "é\uFFFD-\uFFFD-\uFFFD\uFFFD-\uFFFD");
}

} // namespace
} // namespace ruvenhall
