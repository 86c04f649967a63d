#pragma once

#include "engine/object.h"

namespace ruvenhall {

/// Lays out the active children of its object in rows, the first on the object itself or all centred on it.
class Grid : public Component {
public:
    /// Runs by itself when the grid is built; call it after children are added, shown or hidden.
    void Reposition();

    Vec2 cell{100, 100};
    /// 0 puts them all in one row.
    int columns = 0;
    bool centred = false;

protected:
    void Configure(const Settings& settings) override;
    void OnCreate() override { Reposition(); }
};

} // namespace ruvenhall
