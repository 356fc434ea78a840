/*
 * Plays a pooled text once and returns its node; alpha is reset first because the last fade left
 * 0.
 */
#include "frame/widgets/AniText.h"

#include "engine/text/Text.h"
#include "frame/ObjectPool.h"

void AniText::Play() {
    GetNode().SetLocalScale(1);
    Text->SetAlpha(1);
    tween::Sequence(GetNode()).AppendInterval(1).Append(tween::Fade(*Text, 0, 0.3f)).OnComplete([this] { Restore(); });
}

void AniText::Restore() {
    ObjectPool::Instance()->Restore(GetNode());
}
