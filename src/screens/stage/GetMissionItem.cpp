/*
 * Gives a flying icon and its optional shadow the same sprite, then makes the shadow copy the
 * icon's place, turn and scale on each late update.
 */
#include "screens/stage/GetMissionItem.h"

#include "engine/ui/Image.h"
#include "frame/AtlasManager.h"

Image& GetMissionItem::SetSprite(std::string_view spriteName) {
    const Sprite* sprite = AtlasManager::Instance()->GetSprite(spriteName);
    for (Image* image : {m_image, m_shadow}) {
        if (!image) continue;
        image->SetSprite(sprite);
        image->SetNativeSize();
        image->GetNode().SetLocalScale(1).SetLocalRotation(0);
    }
    if (m_shadow) m_shadow->SetColor(engine::kBlack.WithAlpha(m_alpha));
    return *m_image;
}

void GetMissionItem::OnLateUpdate() {
    if (!m_shadow) return;
    const Node& icon = m_image->GetNode();
    m_shadow->GetNode()
        .SetPosition(icon.Position() - Vec3(0, m_height, 0))
        .SetLocalScale(icon.LocalScale() * m_size)
        .SetLocalRotation(icon.LocalRotation());
}
