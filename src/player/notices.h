#pragma once

#include "foundation/enums.h"

#include <string_view>

namespace ruvenhall {

/// The ids of the texts that the rules show.
namespace TextId {

inline constexpr std::string_view NotEnoughGold = "1000000013";
inline constexpr std::string_view NotEnoughHonor = "1000000014";
inline constexpr std::string_view NotEnoughCarat = "1000000015";
inline constexpr std::string_view NotEnoughSoulStone = "1000000949";
inline constexpr std::string_view NotEnoughCopies = "1000000807";
inline constexpr std::string_view Revived = "1000000028";
inline constexpr std::string_view SentToStorage = "1000000034";
inline constexpr std::string_view SquadNeedsOne = "1000000035";
inline constexpr std::string_view SquadFull = "1000000037";
inline constexpr std::string_view AtHighestLevel = "1000000148";
inline constexpr std::string_view Sold = "1000000164";
inline constexpr std::string_view Enchanted = "1000000808";
inline constexpr std::string_view SoldierNotOwned = "1000000820";
inline constexpr std::string_view PurchaseFailed = "1000000953";
inline constexpr std::string_view ShareTitle = "1000000964";
inline constexpr std::string_view SupportMailBody = "1000000998";

} // namespace TextId

/// Shows the text of that id as a toast.
void ShowToast(std::string_view textId);

/// Tells the player the level that a soldier's enchant or an item has just reached.
void ShowEnchantToast(int level);

/// Whether `tab` is the bottom tab on show.
bool IsTabShown(ContentsState tab);

} // namespace ruvenhall
