/*
 * Converts the support service's records to JSON and back. Each record has one Members overload
 * that pairs names with fields, and ToJson and FromJson both walk it, calling themselves for every
 * field, so the two directions cannot drift apart. A member of the wrong kind throws from Require,
 * and ReadSupportRecord turns that into an empty result.
 */
#include "protocol/support_records.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <stdexcept>

namespace ruvenhall {

namespace {

using JsonValue = nlohmann::ordered_json;

// Each record's members, for writing and reading alike.

void Members(RequestCsNameCreate& record, const auto& member) {
    member("packageName", record.packageName);
}

void Members(RequestCsReward& record, const auto& member) {
    member("packageName", record.packageName);
    member("csName", record.csName);
}

void Members(ResponseCsNameCreate& record, const auto& member) {
    member("result", record.result);
    member("csName", record.csName);
}

void Members(TypeValueObj& record, const auto& member) {
    member("type", record.type);
    member("value", record.value);
}

void Members(ResponseCsReward& record, const auto& member) {
    member("result", record.result);
    member("rewards", record.rewards);
}

// The value is taken as a copy because Members wants a record it may change, for the sake of
// reading, and a const one would not bind to it.
template <class Value>
JsonValue ToJson(Value value) {
    if constexpr (std::is_same_v<Value, int> || std::is_same_v<Value, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<Value, std::vector<TypeValueObj>>) {
        // Starting from an explicit array makes an empty list come out as [] and not as null.
        JsonValue array = JsonValue::array();
        for (const TypeValueObj& element : value)
            array.push_back(ToJson(element));
        return array;
    } else {
        JsonValue object;
        Members(value, [&](const char* name, const auto& field) { object[name] = ToJson(field); });
        return object;
    }
}

void Require(bool condition) {
    if (!condition)
        throw std::invalid_argument("a support record has a member of the wrong kind");
}

template <class Value>
void FromJson(const JsonValue& json, Value& value) {
    if constexpr (std::is_same_v<Value, int>) {
        // The range is tested as a double before the narrowing, so 3000000000 is refused and does
        // not wrap. The test is symmetric, so -2147483648 is refused as well.
        Require(json.is_number_integer() && std::abs(json.get<double>()) <= std::numeric_limits<int>::max());
        value = json.get<int>();
    } else if constexpr (std::is_same_v<Value, std::string>) {
        Require(json.is_string());
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<Value, std::vector<TypeValueObj>>) {
        Require(json.is_array());
        // Elements are added to what the list already holds, so the caller has to pass a fresh
        // record, as ReadSupportRecord does.
        for (const JsonValue& element : json)
            FromJson(element, value.emplace_back());
    } else {
        Require(json.is_object());
        // A null member counts as absent and leaves the field's default, and members that the
        // record does not name are ignored.
        Members(value, [&](const char* name, auto& field) {
            if (const auto found = json.find(name); found != json.end() && !found->is_null())
                FromJson(*found, field);
        });
    }
}

} // namespace

template <class Record>
std::string WriteSupportRecord(const Record& record) {
    // The support id comes out of a save, which may hold any bytes.
    return ToJson(record).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

template <class Record>
std::optional<Record> ReadSupportRecord(std::string_view text) {
    try {
        Record record;
        // With exceptions turned off, parse returns a discarded value for malformed text. That is
        // no object, so it fails Require and takes the same way out as a wrong member.
        FromJson(JsonValue::parse(text, nullptr, false), record);
        return record;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// The templates are defined only in this file, so other files can link only against the records
// listed here. A new record needs its Members overload and a line for each direction it is used
// in.
template std::string WriteSupportRecord(const RequestCsNameCreate&);
template std::string WriteSupportRecord(const RequestCsReward&);
template std::string WriteSupportRecord(const ResponseCsNameCreate&);
template std::string WriteSupportRecord(const ResponseCsReward&);
template std::optional<RequestCsNameCreate> ReadSupportRecord(std::string_view);
template std::optional<RequestCsReward> ReadSupportRecord(std::string_view);
template std::optional<ResponseCsNameCreate> ReadSupportRecord(std::string_view);
template std::optional<ResponseCsReward> ReadSupportRecord(std::string_view);

} // namespace ruvenhall
