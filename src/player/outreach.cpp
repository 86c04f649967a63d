/*
 * Tracks which stage milestones have been reported and opens the device's mail and share functions
 * through ServicesPort. CheckSendAnalytics_ClearStage asks whether a milestone is still due and
 * ChangeAnalytics_ClearStage marks it as done; both find the entry in stage_over through
 * MilestoneSlot, so they agree on what counts.
 */
#include "constants/build_settings.h"
#include "foundation/db_mgr.h"
#include "player/notices.h"
#include "player/player_mgr.h"
#include "player/ports/services_port.h"

#include <fmt/format.h>

#include <utility>

namespace ruvenhall {

namespace {

constexpr int MilestoneStep = 100;

/// The place of a stage among `count` milestones; nothing when it is no milestone.
std::optional<std::size_t> MilestoneSlot(int stage, std::size_t count) {
    // Stage 100 takes slot 0 and 300 slot 2, while 250 has none. With 5 milestones, 600 is past
    // the end. `cmp_greater` compares the signed quotient with the unsigned count by value.
    if (stage < MilestoneStep || stage % MilestoneStep != 0 || std::cmp_greater(stage / MilestoneStep, count))
        return std::nullopt;
    return stage / MilestoneStep - 1;
}

} // namespace

bool PlayerMgr::CheckSendAnalytics_ClearStage(int clearStage) const {
    const auto slot = MilestoneSlot(clearStage, stage_over.size());
    return slot && !stage_over[*slot];
}

void PlayerMgr::ChangeAnalytics_ClearStage(int clearStage) {
    if (const auto slot = MilestoneSlot(clearStage, stage_over.size()))
        stage_over[*slot] = true;
}

void PlayerMgr::OnClickSendEmail() const {
    ServicesPort::Get().OpenLink(fmt::format("mailto:{}?subject={}&body={}", BuildSettings::SupportMail,
                                             EscapeURL("[AOS] Ruvenhall - Bug Report / Other Inquiries"),
                                             EscapeURL(DBMgr::GetText(TextId::SupportMailBody))));
}

std::string PlayerMgr::EscapeURL(std::string_view url) {
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char character : url) {
        // Works on bytes, so a space becomes %20 and a two-byte UTF-8 letter such as é becomes
        // %C3%A9. The cast gives bytes above 0x7F their values from 80 to FF.
        if (unreserved.find(character) != std::string_view::npos)
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    }
    return escaped;
}

void PlayerMgr::OnClickShare(const std::string& text) const {
    ShareAndroidText(DBMgr::GetText(TextId::ShareTitle), text);
}

void PlayerMgr::ShareAndroidText(const std::string& title, const std::string& text) const {
    ServicesPort::Get().ShareText("Share Via", title, text);
}

} // namespace ruvenhall
