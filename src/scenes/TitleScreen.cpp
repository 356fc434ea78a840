#include "scenes/TitleScreen.h"

#include "engine/ui/Image.h"
#include "frame/UI_Main.h"

UI_Base& AddTitleScreen(Node& canvas) {
    Node& root = canvas.AddChild("Title").Stretch();
    root.AddChild("Backdrop").Stretch().Add<Image>(engine::GetSprite("title_backdrop"), Image::Fit::Cover);
    auto& title = root.Add<UI_Main>();
    title.Progress_barbg = &root.AddChild("Track").Add<Image>();
    title.Progress_bar = &root.AddChild("Fill").Add<Image>();
    return title;
}
