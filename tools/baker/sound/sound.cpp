/*
 * Plans one job for each score, which reads the score and the shared instruments afresh when it
 * runs and encodes the performance as a WAV.
 */
#include "baker/sound/sound.h"

#include "baker/sound/mixer.h"

namespace ruvenhall::baker {

void PlanSound(Plan& plan) {
    const fs::path folder = plan.content / "sound";
    const fs::path orchestra = folder / "instruments.xml";
    for (const fs::path& file : FilesUnder(folder, ".xml")) {
        if (file == orchestra)
            continue;
        const fs::path baked = "Sound" / file.lexically_relative(folder).replace_extension(".wav");
        const auto perform = [=] {
            Instruments instruments;
            ReadInstruments(XmlSource(orchestra), instruments);
            return Outputs{{baked, EncodeWav(Perform(ReadScore(XmlSource(file), instruments)))}};
        };
        // The sound depends on both files, so the text of both goes into the inputs.
        plan.jobs.push_back({file, ReadSource(file) + ReadSource(orchestra), perform, "sound"});
    }
}

} // namespace ruvenhall::baker
