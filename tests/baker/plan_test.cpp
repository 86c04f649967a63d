/*
 * Runs small plans several times over in one workshop and counts the jobs, to show what makes a
 * job run again. Each run compares with what the runs before it left behind, so the order of the
 * steps inside a test matters.
 */
#include "baker/scenes.h"
#include "workshop.h"

namespace ruvenhall::baker {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Baking = Workshop;

TEST_F(Baking, RedoesOnlyWhatChangedOrWentMissingAndRemovesWhatHasNoSource) {
    Write("scenes/Prefab/A.xml", "<a/>");
    Write("scenes/B.xml", "<b/>");
    EXPECT_EQ(Run(PlanScenes).jobsRun, 2);
    EXPECT_EQ(Run(PlanScenes).jobsRun, 0);

    Write("scenes/Prefab/A.xml", "<c/>");
    EXPECT_EQ(Run(PlanScenes).jobsRun, 1);
    EXPECT_EQ(ReadSource(Baked("Prefab/A.xml")), "<c/>");

    // One output and the other source are removed together. Only B is made again, and A's output
    // is deleted without counting as a job.
    fs::remove(Baked("B.xml"));
    fs::remove(Source("scenes/Prefab/A.xml"));
    EXPECT_EQ(Run(PlanScenes).jobsRun, 1);
    EXPECT_THAT(FilesUnder(Baked("")), ElementsAre(Baked("B.xml")));
}

TEST_F(Baking, AFaultIsReportedUntilItIsMendedAndStopsNoOtherJob) {
    Write("scenes/Bad.xml", "<a>\n<b>\n</a>");
    Write("scenes/Good.xml", "<a/>");
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(Run(PlanScenes).errors, ElementsAre(HasSubstr("scenes/Bad.xml:3: ")));
    EXPECT_TRUE(fs::exists(Baked("Good.xml")));
}

TEST_F(Baking, AJobIsRedoneWhenItsOwnCodeChanges) {
    // The last field names the code folder that the job depends on, so a change under sound leaves
    // it alone and one under art reruns it.
    const auto step = [](Plan& plan) { plan.jobs.push_back({"job", "", [] { return Outputs{}; }, "art"}); };
    Run(step);
    Write("code/sound/mixer.cpp", "new");
    EXPECT_EQ(Run(step).jobsRun, 0);
    Write("code/art/atlas.cpp", "new");
    EXPECT_EQ(Run(step).jobsRun, 1);
}

TEST_F(Baking, TwoJobsMayNotMakeOneFile) {
    const auto step = [](std::vector<std::string> names) {
        return [=](Plan& plan) {
            for (const std::string& name : names)
                plan.jobs.push_back({name, "", [=] { return Outputs{{"file", name}}; }});
        };
    };
    Run(step({"a"}));
    // The job that comes second gets the blame. The last run then shows that the file still holds
    // what the first job made.
    EXPECT_THAT(Run(step({"a", "b"})).errors, ElementsAre("b: file is also made by a"));
    Run(step({"a"}));
    EXPECT_EQ(ReadSource(Baked("file")), "a");
}

} // namespace
} // namespace ruvenhall::baker
