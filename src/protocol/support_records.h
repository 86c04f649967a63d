#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bodies of the support service's two requests and their replies.

namespace ruvenhall {

inline constexpr int SupportPortNumber = 3000;
inline constexpr std::string_view SupportContentType = "text/json";

struct RequestCsNameCreate {
    static constexpr std::string_view Path = "/request/csNameCreate";
    std::string packageName;
};

struct RequestCsReward {
    static constexpr std::string_view Path = "/request/csReward";
    std::string packageName;
    std::string csName;
};

struct ResponseObject {
    /// 0 for success; every other value is a failure.
    int result = 0;
};

struct ResponseCsNameCreate : ResponseObject {
    std::string csName;
};

struct TypeValueObj {
    std::string type;
    /// The reward code.
    int value = 0;
};

struct ResponseCsReward : ResponseObject {
    std::vector<TypeValueObj> rewards;
};

/// One of the four bodies as JSON without whitespace, its members in the order of its fields.
template <class Record>
std::string WriteSupportRecord(const Record& record);

/// Nothing for a text that is not the JSON of such a body. Absent members keep their defaults.
template <class Record>
std::optional<Record> ReadSupportRecord(std::string_view text);

} // namespace ruvenhall
