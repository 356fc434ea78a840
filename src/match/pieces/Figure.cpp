#include "match/pieces/Figure.h"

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

void ShowAsShadow(Skeleton& body, Skeleton& twin) {
    body.GetNode().SetActive(false);
    twin.GetNode().SetActive(true).SetLocalPosition({0, 0, 0.1f});
}

}  // namespace figure
