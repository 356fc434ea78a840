#pragma once

#include <string_view>

#include "frame/Engine.h"

/// What the pieces that are cut-out figures share: a body, and a twin of it that serves as its shadow.
namespace figure {

/// The body is shown, untinted and at rest; the twin, which may be null, is hidden.
void Reset(Skeleton& body, Skeleton* twin);
/// Puts on the skin `base`, and over it that of the colour which `Item::SetSprite` means by `index`.
void Dress(Skeleton& body, std::string_view base, int index);
/// Leaves only the twin, just behind where the body was.
void ShowAsShadow(Skeleton& body, Skeleton& twin);

}  // namespace figure
