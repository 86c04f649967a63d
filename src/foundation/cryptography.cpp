/*
 * Turns text into Base64 of its AES-256-CBC form and back. Both directions share RunCipher, and a
 * failure in any step comes out as an empty optional instead of an exception. The cipher key and
 * the initialisation vector are fixed, so equal texts encrypt to equal results.
 */
#include "foundation/cryptography.h"

#include "foundation/string_tools.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace ruvenhall::Cryptography {
namespace {

static_assert(KEY.size() == 32);

constexpr std::size_t BlockSize = 16;
/// OpenSSL counts in ints, and Base64 makes a text a third longer.
constexpr std::size_t LongestText = std::numeric_limits<int>::max() / 2;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* BytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* BufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> RunCipher(std::string_view input, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so a text of 16 bytes needs 32.
    std::string output(input.size() + BlockSize, '\0');
    int body = 0;
    int tail = 0;
    // The final call writes behind what the update wrote. When decrypting, it also checks the
    // padding, and fails if the input is empty or not whole blocks.
    if (!cipher ||
        !EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, BytesOf(KEY_256), BytesOf(KEY_128),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(cipher.get(), BufferOf(output), &body, BytesOf(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), BufferOf(output) + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

std::optional<std::string> FromBase64(std::string text) {
    std::erase_if(text, [](char letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); });

    // OpenSSL reads "=" as zero bits wherever it stands, and counts the padding among the bytes.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    // Padding is counted from the first "=", so "A=B=" counts 3 and is refused.
    if (text.size() % 4 != 0 || padding > 2 || (padding > 0 && text.back() != '='))
        return std::nullopt;
    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(BufferOf(bytes), BytesOf(text), static_cast<int>(text.size())) != std::ssize(bytes))
        return std::nullopt;
    // "QUI=" decodes to 3 bytes, of which the last only stands for the padding, leaving 2.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // The extra byte is for the terminator that OpenSSL writes; its returned length leaves that
    // out. 16 bytes give 24 letters.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(BufferOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

} // namespace

std::optional<std::string> DecryptAES256(std::string_view encrypt) {
    // The length is checked first because the sizes are later cast to int.
    const auto bytes = encrypt.size() <= LongestText ? FromBase64(std::string(encrypt)) : std::nullopt;
    auto plain = bytes ? RunCipher(*bytes, Direction::Decrypt) : std::nullopt;
    if (!plain)
        return std::nullopt;
    return Strings::MendUtf8(std::move(*plain));
}

std::optional<std::string> EncryptAES256(std::string_view plain) {
    const auto bytes = plain.size() <= LongestText ? RunCipher(plain, Direction::Encrypt) : std::nullopt;
    if (!bytes)
        return std::nullopt;
    return ToBase64(*bytes);
}

} // namespace ruvenhall::Cryptography
