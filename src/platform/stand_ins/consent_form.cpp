/*
 * Stands in for an ad service's consent dialogue with a card on the overlay. The answer goes into
 * a text file in the data folder, and it is the presence of that file, not what it says, that
 * keeps `ShowFormIfRequired` from asking again. Whichever way a request ends, `done` is called
 * with no value.
 */
#include "engine/device.h"
#include "platform/ads.h"
#include "platform/european_union.h"
#include "platform/stand_ins/overlay.h"
#include "platform/stand_ins/stand_in.h"
#include "platform/whole_file.h"

namespace ruvenhall {

namespace {

constexpr const char* AnswerFile = "AdConsent";

/// Asks a player in the European Union at every start, until they have answered.
class ConsentForm : public StandInComponent, public AdConsent {
public:
    void UpdateInformation(bool /*underAgeOfConsent*/, Completion done) override {
        Later([done] { done(std::nullopt); });
    }

    void ShowFormIfRequired(Completion done) override {
        if (IsInEuropeanUnion(Device::Locale().country) && !ReadWholeFile(DataFile(AnswerFile)))
            ShowPrivacyOptions(std::move(done));
        else
            done(std::nullopt);
    }

    void ShowPrivacyOptions(Completion done) override {
        const auto answering = [done](const char* answer) {
            return [done, answer] {
                KeepText(DataFile(AnswerFile), answer);
                done(std::nullopt);
            };
        };
        // The back key calls `done` but writes no file, so the next `ShowFormIfRequired` asks the
        // player again.
        Overlay::Get().OpenCard(
            "ConsentCard",
            {{"Consent Allow", answering("allowed\n")}, {"Consent Decline", answering("declined\n")}},
            [done] { done(std::nullopt); });
    }
};

} // namespace

AdConsent& AdConsent::StandIn() {
    return TheStandIn<ConsentForm>("Consent Form");
}

} // namespace ruvenhall
