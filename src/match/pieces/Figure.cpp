/*
 * Switches a figure between body shown with twin hidden and the reverse, and dresses the body in a
 * base skin with a colour over it.
 */
#include "match/pieces/Figure.h"

#include <array>

#include "engine/animation/Skeleton.h"

namespace figure {

void Reset(Skeleton& body, Skeleton* twin) {
    body.GetNode().SetActive(true);
    body.SetColor(engine::kWhite);
    body.ClearTracks();
    if (!twin) return;
    twin->GetNode().SetActive(false);
    twin->ClearTracks();
}

void Dress(Skeleton& body, std::string_view base, int index) {
    constexpr std::array kColorSkins{"red", "yellow", "green", "blue", "purple", "orange"};
    body.SetSkin(base);
    // Index 0 adds red and 5 orange; outside that range only the base skin is worn.
    if (index >= 0 && index < std::ssize(kColorSkins)) body.AddSkin(kColorSkins[index]);
}

void ShowAsShadow(Skeleton& body, Skeleton& twin) {
    body.GetNode().SetActive(false);
    twin.GetNode().SetActive(true).SetLocalPosition({0, 0, 0.1f});
}

}  // namespace figure
