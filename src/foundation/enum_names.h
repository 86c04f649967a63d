#pragma once

#include "foundation/enums.h"

#include <optional>
#include <span>
#include <string_view>

namespace ruvenhall {

template <class Enum>
struct EnumMember {
    Enum value;
    std::string_view name;
};

/// The members, in order, of the enumerations whose names serve as texts. The argument only picks the type.
std::span<const EnumMember<ObjectState>> MembersOf(ObjectState);
std::span<const EnumMember<ObjectType>> MembersOf(ObjectType);
std::span<const EnumMember<AttackType>> MembersOf(AttackType);
std::span<const EnumMember<SkillInclude>> MembersOf(SkillInclude);
std::span<const EnumMember<SkillType>> MembersOf(SkillType);
std::span<const EnumMember<GoodsType>> MembersOf(GoodsType);
std::span<const EnumMember<GachaType>> MembersOf(GachaType);
std::span<const EnumMember<DungeonType>> MembersOf(DungeonType);
std::span<const EnumMember<DungeonRewardType>> MembersOf(DungeonRewardType);
std::span<const EnumMember<AchievementType>> MembersOf(AchievementType);
std::span<const EnumMember<AchievementSubType>> MembersOf(AchievementSubType);
std::span<const EnumMember<Language>> MembersOf(Language);

/// The member's name, or the empty text for a value that is no member.
template <class Enum>
std::string_view NameOf(Enum value) {
    for (const auto& member : MembersOf(value))
        if (member.value == value)
            return member.name;
    return {};
}

/// The member with exactly that name, letter case included.
template <class Enum>
std::optional<Enum> MemberNamed(std::string_view name) {
    for (const auto& member : MembersOf(Enum{}))
        if (member.name == name)
            return member.value;
    return std::nullopt;
}

} // namespace ruvenhall
