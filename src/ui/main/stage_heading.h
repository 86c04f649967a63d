#pragma once

#include "engine/object.h"

namespace ruvenhall {

class Label;

/// Keeps the word "Stage" and the number beside it in the middle of their plaque, and the count's label alone
/// while the word is hidden.
class StageHeading : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<Object> m_word;
    Handle<Label> m_count;
};

} // namespace ruvenhall
