/*
 * Talks to the support service and turns reward codes into names. Both requests go through Ask,
 * which finds the service, posts the record and waits for the reply on the calling thread. An
 * unknown service, a failed post, an unreadable reply and a refusal all come back as an empty
 * optional, so callers need one check.
 */
#include "services/billing_mgr.h"

#include "constants/build_settings.h"
#include "engine/audio.h"
#include "platform/http.h"
#include "platform/store.h"
#include "player/player_mgr.h"
#include "player/shop_entries.h"
#include "player/support_reward.h"
#include "runtime/sound_mgr.h"
#include "services/server_locator.h"

#include <fmt/core.h>

namespace ruvenhall {

namespace {

constexpr std::chrono::milliseconds RequestTimeout{3000};

// A code with a fixed name in both languages, for rewards that an amount and a currency do not
// describe or that are worded differently.
struct NamedReward {
    int code;
    const char* english;
    const char* korean;
};

constexpr NamedReward NamedRewards[] = {
    {6, "Remove Ads", "광고 제거"},
    {7, "300 Carat", "300 보석"},
    {13, "Normal Package", "노멀 패키지"},
    {14, "Special Package", "스폐셜 패키지"},
    {15, "One-Time Limited Package", "1회 한정 패키지"},
    {23, "Remove Ads Package", "광고 제거 패키지"},
    {401, "★3~6 Mercenery Random Ticket", "★3~6 용병뽑기 티켓"},
    {402, "★4~6 Mercenery Random Ticket", "★4~6 용병뽑기 티켓"},
    {403, "★5~6 Mercenery Random Ticket", "★5~6 용병뽑기 티켓"},
    {404, "★3~6 Equipment Random Box", "★3~6 장비뽑기 티켓"},
    {405, "★4~6 Equipment Random Box", "★4~6 장비뽑기 티켓"},
    {406, "★5~6 Equipment Random Box", "★5~6 장비뽑기 티켓"},
};

// Goods other than Honor and SoulStone are named as jewels: 50 of Honor gives "50 Honor", 50 of
// Carat "50 Jewel".
std::string AmountName(const GoodsAmount& reward, bool korean) {
    const char* word = korean ? "보석" : "Jewel";
    if (reward.goods == GoodsType::Honor)
        word = korean ? "훈장" : "Honor";
    else if (reward.goods == GoodsType::SoulStone)
        word = korean ? "영혼석" : "SoulStone";
    return fmt::format("{} {}", reward.amount, word);
}

/// The service's reply, if one came and it reports success.
template <class Response, class Request>
std::optional<Response> Ask(const Request& request) {
    const auto service = ServerLocator::Instance().Support();
    if (!service)
        return std::nullopt;
    const auto body =
        HttpPost(*service, Request::Path, SupportContentType, WriteSupportRecord(request), RequestTimeout);
    auto response = body ? ReadSupportRecord<Response>(*body) : std::nullopt;
    // A result other than 0 is a refusal; the support desk answers 1 to a wrong package name.
    return response && response->result == 0 ? response : std::nullopt;
}

} // namespace

void BillingMgr::OnCreate() {
    Owner().KeepAcrossScenes();
    Instance = *this;
}

void BillingMgr::OnPause(bool paused) {
    // A pause can come before the sound manager is ready, and the output is then left alone.
    if (!SoundMgr::Instance().IsInitialize())
        return;
    if (paused)
        Audio::StopOutput();
    else
        Audio::StartOutput();
}

void BillingMgr::start_CsNameCreate() {
    StartRoutine(Owner(), CsNameCreating());
}

Routine BillingMgr::CsNameCreating() {
    CsNameCreate();
    // The request has already finished by now; the wait makes this function a coroutine that
    // StartRoutine can run.
    co_await NextFrame();
}

void BillingMgr::CsNameCreate() {
    if (const auto reply = Ask<ResponseCsNameCreate>(RequestCsNameCreate{std::string(BuildSettings::AppId)}))
        PlayerMgr::Instance().QuillomarUserId = reply->csName;
}

// The support desk deletes rewards as it hands them out, so the caller must grant what this
// returns: asking again does not bring them back.
std::optional<std::vector<TypeValueObj>> BillingMgr::CheckAndGetReward() {
    const auto reply = Ask<ResponseCsReward>(
        RequestCsReward{std::string(BuildSettings::AppId), PlayerMgr::Instance().QuillomarUserId});
    if (!reply || reply->rewards.empty())
        return std::nullopt;
    return reply->rewards;
}

std::string BillingMgr::GetProductName(int productcode) {
    const bool korean = PlayerMgr::Instance().m_Language == Language::KR;
    // The fixed names come first, then a product's carats, then plain amounts. Code 7 thus stops
    // here as "300 Carat" and does not become a "Jewel" text.
    for (const NamedReward& reward : NamedRewards)
        if (reward.code == productcode)
            return korean ? reward.korean : reward.english;
    if (const Product* pack = FindProduct(productcode))
        return AmountName({GoodsType::Carat, pack->carat}, korean);
    const auto plain = AmountOfRewardCode(productcode);
    return plain ? AmountName(*plain, korean) : std::string();
}

std::optional<std::string> BillingMgr::StorePrice(int num) {
    return Store::Get().Price(Store::ProductId(num));
}

} // namespace ruvenhall
