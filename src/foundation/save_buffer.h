#pragma once

#include "foundation/save_game_generated.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ruvenhall {

/// Verifies a save and gives a view of its root, which lasts as long as the bytes do; null for bytes that
/// are no save. An absent text or list is a null pointer in the view.
const Common::Flat_All_Data* OpenSave(std::span<const std::uint8_t> bytes);

/// The bytes of a save. Every text and list is present in them, also when it is empty.
std::vector<std::uint8_t> PackSave(const Common::Flat_All_DataT& save);

/// The elements of one of a save's lists; none when the list is absent.
template <class T>
std::vector<const T*> ElementsOf(const flatbuffers::Vector<flatbuffers::Offset<T>>* list) {
    std::vector<const T*> elements;
    if (list)
        for (const T* element : *list)
            elements.push_back(element);
    return elements;
}

} // namespace ruvenhall
