/*
 * Looks up a table among the resources and decrypts its text; a missing resource throws with its
 * name instead of giving an empty result.
 */
#include "engine/resources.h"
#include "foundation/cryptography.h"
#include "foundation/csv_reader.h"

#include <stdexcept>

namespace ruvenhall {

std::optional<std::string> CsvReader::Read(std::string_view file) {
    const std::string name = ResourceName(file);
    const std::optional<std::string> text = Resources::Text(name);
    if (!text)
        throw std::runtime_error("The table " + name + " is missing.");
    return Cryptography::DecryptAES256(*text);
}

} // namespace ruvenhall
