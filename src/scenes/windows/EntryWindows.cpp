/*
 * Builds the agreement window and the window that asks whether to quit. The builders connect
 * buttons to methods of their window and hand it the labels whose text is not fixed here.
 * AddEntryWindows registers each builder under its window id.
 */
#include "scenes/windows/EntryWindows.h"

#include "frame/widgets/TextLinks.h"
#include "scenes/Look.h"
#include "scenes/windows/WindowTemplate.h"
#include "screens/map/AgreementWindow.h"
#include "screens/map/GameQuitWindow.h"
#include "services/AdsMediumHightController.h"

namespace {

using look::Hue;

// No close action is passed to the frame, unlike in BuildQuit, so the answers wired up here are
// Decline and Accept.
void BuildAgreement(Node& root, AgreementWindow& window) {
    Node& panel = look::Window(root, {580, 820}, 1031).panel;
    Node& well = look::Well(panel, "Well", {0, 42}, {490, 570});
    window.uILabel = &look::Label(well, "Terms", "", look::kBody, {0, 2}, {450, 524});
    // Sits on the label's own node, next to the text whose links it serves.
    window.uILabel->GetNode().Add<TextLinks>();
    look::TextButton(panel, "Decline", 1025, Hue::Pink, {-137, -312}, {216, 96}, [&window] { window.OnClickCancel(); });
    look::TextButton(panel, "Accept", 1024, Hue::Green, {113, -312}, {264, 96}, [&window] { window.OnClickOk(); });
}

// Closing the window counts as staying: the frame's close action and the KeepPlay button call the
// same method, and only Quit calls GameQuit.
void BuildQuit(Node& root, GameQuitWindow& window) {
    const look::WindowFrame frame = look::Window(root, {560, 500}, "", [&window] { window.KeepPlay(); });
    Node& panel = frame.panel;
    auto& aboveAd = panel.Add<AdsMediumHightController>();
    // Taken from the panel itself, so it stays right when the window's size is changed above.
    aboveAd.heightHalf = panel.Size().y / 2;
    aboveAd.offset = 20;
    window.m_title = &frame.title;

    Node& well = look::Well(panel, "Well", {0, 85}, {470, 160});
    look::Picture(well, "Mascot", "app_icon", {-155, 0}, Vec2(116));
    window.m_info = &look::Label(well, "Info", "", look::kBody, {66, 0}, {300, 130});

    window.m_quit = &look::CaptionOf(
        look::TextButton(panel, "Quit", "", Hue::Pink, {-135, -62}, {200, 96}, [&window] { window.GameQuit(); }));
    window.m_keepGame = &look::CaptionOf(
        look::TextButton(panel, "KeepPlay", "", Hue::Green, {105, -62}, {260, 96}, [&window] { window.KeepPlay(); }));
    look::IconTextButton(panel, "MoreGames", "icon_gamepad", 1030, Hue::Blue, {0, -162}, {320, 68},
                         [&window] { window.OnMoreGameClick(); });
}

}  // namespace

void AddEntryWindows(engine::Scene& scene) {
    AddWindow<AgreementWindow>(scene, WindowIds::agreement_window, BuildAgreement);
    AddWindow<GameQuitWindow>(scene, WindowIds::game_quit_window, BuildQuit);
}
