#pragma once

#include "frame/Engine.h"

/// What the pieces that are cut-out figures share: a body, and a twin of it that serves as its shadow.
namespace figure {

/// The body is shown, untinted and at rest; the twin, which may be null, is hidden.
void Reset(Skeleton& body, Skeleton* twin);
/// Leaves only the twin, just behind where the body was.
void ShowAsShadow(Skeleton& body, Skeleton& twin);

}  // namespace figure
