#pragma once

#include "foundation/date_time.h"
#include "foundation/enums.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ruvenhall {

/// Bytes that are not the message they claim to be.
class BadMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What stands before a message's fields: 64-bit FNV-1a over its name.
constexpr std::uint64_t TypeHash(std::string_view name) {
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char letter : name)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    return hash;
}

/// Appends fields in their wire form: little-endian numbers, and texts and lists behind their counts.
class MessageWriter {
public:
    void operator()(const auto&... fields) { (Serialize(fields), ...); }
    void Ticks(std::int64_t ticks) { Serialize(ticks); }

    /// Appends a whole message: its type hash and its fields.
    template <class Message>
    void Write(const Message& message) {
        constexpr std::uint64_t hash = TypeHash(Message::Name);
        (*this)(hash, message);
    }

    std::vector<std::uint8_t> bytes;

private:
    void Put(std::uint64_t value, std::size_t size);

    void Serialize(std::int32_t value) { Put(value, sizeof value); }
    void Serialize(std::int64_t value) { Put(value, sizeof value); }
    void Serialize(std::uint64_t value) { Put(value, sizeof value); }
    void Serialize(ErrorCode code) { Serialize(static_cast<std::int32_t>(code)); }
    void Serialize(DateTime time) { Ticks(time.Ticks()); }
    void Serialize(const std::string& text);
    void Serialize(const std::vector<std::string>& texts);
    template <class Record>
    void Serialize(const Record& record) {
        Record::Fields(record, *this);
    }
};

/// Takes fields off the front of some bytes. It throws `BadMessage` for a field that is cut short, a text
/// that is not UTF-8 and ticks outside the calendar.
class MessageReader {
public:
    explicit MessageReader(std::span<const std::uint8_t> bytes) : m_rest(bytes) {}

    void operator()(auto&... fields) { (Deserialize(fields), ...); }
    void Ticks(std::int64_t& ticks);
    bool AtEnd() const { return m_rest.empty(); }

private:
    std::span<const std::uint8_t> TakeBytes(std::size_t count);
    std::uint64_t Take(std::size_t size);

    void Deserialize(std::int32_t& value) { value = static_cast<std::int32_t>(Take(sizeof value)); }
    void Deserialize(std::int64_t& value) { value = static_cast<std::int64_t>(Take(sizeof value)); }
    void Deserialize(std::uint64_t& value) { value = Take(sizeof value); }
    void Deserialize(ErrorCode& code);
    void Deserialize(DateTime& time);
    void Deserialize(std::string& text);
    void Deserialize(std::vector<std::string>& texts);
    template <class Record>
    void Deserialize(Record& record) {
        Record::Fields(record, *this);
    }

    std::span<const std::uint8_t> m_rest;
};

} // namespace ruvenhall
