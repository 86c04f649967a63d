/*
 * Checks each installed puppet: every one of the five states needs a clip, its events must come in
 * the expected order, and its tracks must end where they began. It works on the real baked content
 * and not on samples, so it guards the drawings and clips themselves.
 */
#include <gmock/gmock.h>

#include <map>

#include "baker/sources.h"
#include "engine/puppet.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "support/engine_fixture.h"

namespace ruvenhall::baker {
namespace {

using testing::MatchesRegex;
using BakedPuppets = EngineFixture;

// In the same unit as the event times of a clip.
constexpr float LongestArrowFlight = 0.35f;

// A space follows each name, the last one too, so the patterns below end in a space as well.
std::string EventsOf(const Clip& clip) {
    std::string names;
    for (const Clip::Event& event : clip.events)
        names += event.name + ' ';
    return names;
}

TEST_F(BakedPuppets, LoadWithClipsThatLandTheirBlowsAndJoinUp) {
    // MatchesRegex needs the whole text to match, so an empty pattern means that the clip may have
    // no events at all.
    const std::map<std::string, std::string> events{
        {"Idle", ""},
        {"Walk", ""},
        {"Attack", "OnAttack (OnHit|OnArrow|OnProjection) OnAttackEnd "},
        {"Skill", "OnSkill (OnGround )?(OnHit )+OnSkillEnd "},
        {"Die", "OnDie "}};
    const std::vector<fs::path> files = FilesUnder(fs::path(Resources::InstalledFolder()) / "Puppet");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        const std::string path = "Puppet" / file.stem();
        const PuppetModel model = PuppetModel::Read(Resources::LoadTemplate(path)->Root());
        for (const auto& [state, pattern] : events) {
            SCOPED_TRACE(path + ' ' + state);
            const Clip* clip = model.states.Find(state);
            ASSERT_NE(clip, nullptr);
            ASSERT_THAT(EventsOf(*clip), MatchesRegex(pattern));
            // An arrow has to land before the last event of the clip. If that comes at 0.9, the
            // arrow must leave before 0.55.
            for (const Clip::Event& event : clip->events)
                ASSERT_TRUE(event.name != "OnArrow" ||
                            event.time + LongestArrowFlight < clip->events.back().time);
            // A jump between the last and first value would show when clips repeat or follow each
            // other. Die is exempt, as it may end in another pose.
            for (const Clip::Track& track : clip->tracks)
                ASSERT_TRUE(state == "Die" || track.ValueAt(0) == track.ValueAt(clip->length))
                    << track.target;
        }
    }
}

} // namespace
} // namespace ruvenhall::baker
