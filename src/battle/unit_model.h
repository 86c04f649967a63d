#pragma once

#include "engine/object.h"

namespace ruvenhall {

struct DBSoldier;

/// A new copy of a soldier's model. A model that the content lacks is an error.
Object& InstantiateModel(const DBSoldier& soldier, Object& parent);

/// Lays a shadow, half as high as it is wide, on each of the model's "dummy_shadow" anchors.
void AttachShadow(Object& model, float width = 12);

/// Raises or lowers a model until its anchor `feet` is level with `ground`.
void StandOn(Object& model, const Object& feet, const Object& ground);

} // namespace ruvenhall
