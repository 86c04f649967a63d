#pragma once

#include "engine/survey.h"
#include "platform/whole_file.h"
#include "services/services.h"
#include "support/player_fixture.h"

#include <gmock/gmock.h>

namespace ruvenhall {

/// A new player with the services and their stand-ins, and no screen of the game.
class ServicesFixture : public PlayerFixture {
protected:
    static bool Shown(std::string_view name) {
        const Object* object = TryFindObject(name);
        return object && object->ActiveInHierarchy();
    }

    void Press(std::string_view name) { Tap(Survey().Find(FindObject(name))->placement.transform.origin); }

    void PressBack() {
        engine->Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
        Step();
    }

    /// A file of the data folder; empty when it is missing.
    std::string FileText(const std::string& name) const {
        const auto bytes = ReadWholeFile(data.Path() + "/" + name).value_or(std::vector<std::uint8_t>());
        return {bytes.begin(), bytes.end()};
    }

    Services services;
};

} // namespace ruvenhall
