/*
 * Reduces eight bytes from OpenSSL's generator to a remainder, so a limit of 10 gives 0 to 9. The
 * limit must not be zero.
 */
#include "server/secrets.h"

#include <openssl/rand.h>

#include <array>
#include <bit>
#include <stdexcept>

namespace ruvenhall {

std::uint64_t SecretNumber(std::uint64_t limit) {
    std::array<unsigned char, sizeof(std::uint64_t)> bytes{};
    // Going on after a failure could return a predictable number.
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("the system has no randomness to give");
    return std::bit_cast<std::uint64_t>(bytes) % limit;
}

} // namespace ruvenhall
