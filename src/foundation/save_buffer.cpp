#include "foundation/save_buffer.h"

namespace ruvenhall {

const Common::Flat_All_Data* OpenSave(std::span<const std::uint8_t> bytes) {
    // The verifier asserts on a buffer above its limit instead of refusing it.
    if (bytes.size() < sizeof(flatbuffers::uoffset_t) || bytes.size() >= FLATBUFFERS_MAX_BUFFER_SIZE)
        return nullptr;
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    return Common::VerifyFlat_All_DataBuffer(verifier) ? Common::GetFlat_All_Data(bytes.data()) : nullptr;
}

std::vector<std::uint8_t> PackSave(const Common::Flat_All_DataT& save) {
    flatbuffers::FlatBufferBuilder builder(1);
    builder.Finish(Common::Flat_All_Data::Pack(builder, &save));
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

} // namespace ruvenhall
