/*
 * Builds the node trees of three message windows and registers each builder under its window id. A
 * builder gets the root node and the window object, creates the frame, texts and buttons, and
 * stores pointers to some of those parts in the window's fields. Titles and messages start out
 * empty. The button handlers hold the window by reference, so it must be alive whenever a button
 * can be pressed.
 */
#include "scenes/windows/MessageWindows.h"

#include "frame/widgets/Motion.h"
#include "frame/windows/NoticeWindow.h"
#include "frame/windows/OneButtonWindow.h"
#include "scenes/Look.h"
#include "scenes/windows/WindowTemplate.h"

namespace {

using look::Hue;

constexpr int kOkText = 1000;
constexpr int kCancelText = 1001;
// Shared by both picture messages. The notice, 112 high around -86, ends at -142, and a 96 high
// button around this row reaches up to -157, which leaves a gap of 15.
constexpr float kButtonRow = -205;

void BuildNotice(Node& root, NoticeWindow& window) {
    const look::WindowFrame frame = look::Window(root, {590, 440}, "", [&window] { window.ExitClick(); });
    window.m_titleTtxt = &frame.title;
    Node& well = look::Well(frame.panel, "Well", {0, 42}, {510, 190});
    window.m_noticeTxt = &look::Label(well, "Notice", "", {.size = 26, .color = look::kInk}, Vec2(0), {484, 164});
    look::TextButton(frame.panel, "OK", kOkText, Hue::Green, {0, -122}, {260, 96}, [&window] { window.ButtonClick(); });
}

/// All but the buttons. Gives the panel.
Node& BuildPictureMessage(Node& root, OneButtonWindow& window) {
    // No close action is passed here, so leaving the window depends on the buttons that the
    // callers add.
    const look::WindowFrame frame = look::Window(root, {560, 610}, "");
    window.m_titleText = &frame.title;

    Node& well = look::Well(frame.panel, "Well", {0, 100}, {470, 240});
    Image& rays = look::Picture(well, "Rays", "rays", Vec2(0), Vec2(230));
    rays.SetColor(Color::Hex(0xfffbe6));
    rays.GetNode().Add<Rotate>(-20);
    window.m_imageSprite = &look::Picture(well, "Picture", "gift", Vec2(0), Vec2(150));
    window.m_countText = &look::Label(well, "Count", "", look::Outlined(Hue::Pink, 48), {0, -78}, {300, 64});

    window.m_noticeText = &look::Label(frame.panel, "Notice", "", look::kBody, {0, -86}, {460, 112});
    return frame.panel;
}

void BuildOneButton(Node& root, OneButtonWindow& window) {
    look::TextButton(BuildPictureMessage(root, window), "OK", kOkText, Hue::Green, {0, kButtonRow}, {260, 96},
                     [&window] { window.OnOKClickButton(); });
}

void BuildTwoButton(Node& root, TwoButtonWindow& window) {
    // The helper takes a OneButtonWindow, so this call needs TwoButtonWindow to convert to that
    // type.
    Node& panel = BuildPictureMessage(root, window);
    look::TextButton(panel, "Cancel", kCancelText, Hue::Pink, {-120, kButtonRow}, {230, 96},
                     [&window] { window.OnCloseClickButton(); });
    look::TextButton(panel, "OK", kOkText, Hue::Green, {120, kButtonRow}, {230, 96},
                     [&window] { window.OnOKClickButton(); });
}

}  // namespace

void AddMessageWindows(engine::Scene& scene) {
    AddWindow<NoticeWindow>(scene, WindowIds::notice_window, BuildNotice);
    AddWindow<OneButtonWindow>(scene, WindowIds::one_button_window, BuildOneButton);
    AddWindow<TwoButtonWindow>(scene, WindowIds::two_button_window, BuildTwoButton);
}
