#pragma once

#include "engine/handle.h"

namespace ruvenhall {

class Object;
struct DBSoldier;

/// The live figure of a soldier in a screen. It stands on the screen's object "Dummy_Soldier".
class SoldierModel {
public:
    SoldierModel() = default;
    explicit SoldierModel(Object& screen);

    /// Replaces the figure by one of that kind, with its feet on the anchor. Returns false, leaving none,
    /// when the kind has no model.
    bool Show(const DBSoldier& kind);
    /// The same for a reveal: larger, and with a shadow.
    bool Reveal(const DBSoldier& kind);
    void Destroy();

    void SetVisible(bool visible) const;
    /// Plays one attack, after which the figure is at ease again.
    void Attack() const;

private:
    bool Create(const DBSoldier& kind, float zoom);

    Handle<Object> m_anchor;
    Handle<Object> m_Soldier;
};

} // namespace ruvenhall
