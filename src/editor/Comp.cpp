/*
 * Fills in an entry's picture and label, lends the picture to other images and passes clicks up to
 * the group.
 */
#include "editor/Comp.h"

#include "editor/CompManager.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"

void Comp::Init() {
    if (!m_Image) m_Image = GetNode().Get<Image>();
}

// Reads m_Image, so Init must have run unless the image was set beforehand.
void Comp::ShowOn(Image& image) const {
    image.SetSprite(m_Image->GetSprite());
    image.SetColor(m_Image->GetColor());
    image.GetNode().SetActive(true);
}

void Comp::OnPointerClick(const engine::PointerEvent& event) {
    GetNode().GetInParents<CompManager>()->EventPointerClick(event, GetNode());
}

void PanelComp::Init() {
    Comp::Init();
    if (Node* label = GetNode().Find("Text")) label->Get<Text>()->SetText(EnumName(m_PanelType));
}

bool PanelComp::HasRandomColor() const {
    // For a ring, Defence holds a colour instead of a strength.
    return m_PanelType == PanelType::Ring && ColorType{Defence} == ColorType::Rnd;
}
