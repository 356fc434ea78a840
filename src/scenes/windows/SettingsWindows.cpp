/*
 * Builds the options, language, rating and account windows and registers their templates. Captions
 * given as numbers are fixed here, while those created empty are handed to the window as Text
 * pointers to be filled. Handlers reach the window through a captured reference or a bound member
 * function, so the window must outlive the buttons. The options window also carries the about
 * panel, a second window on a dimmed layer within the same root.
 */
#include "scenes/windows/SettingsWindows.h"

#include "engine/animation/Animator.h"
#include "platform/Bidi.h"
#include "scenes/Look.h"
#include "scenes/windows/WindowTemplate.h"
#include "screens/map/GameCenterWindow.h"
#include "screens/map/LanguageWindow.h"
#include "screens/map/OptionWindow.h"
#include "screens/map/RateWindow.h"

namespace {

using look::Hue;

/// Names only, so that it reads the same in every language.
constexpr const char* kCredits =
    "SDL · OpenAL Soft · Pango · Cairo\nFriBidi · OpenSSL · libzip · stb\nGLM · fmt · nlohmann/json · CLI11\n"
    "Quicksand · Nanum · Noto\nWenQuanYi · FluidR3";

void BuildAbout(Node& root, OptionWindow& window) {
    // The about window is built inside the dimmed layer, and m_licence points to that layer, so
    // switching this one node shows or hides both.
    Node& about = look::Dim(root).GetNode();
    Node& panel = look::Window(about, {540, 660}, 1150, [&window] { window.CloseSupport(); }).panel;
    look::Picture(panel, "Logo", "logo", {0, 160}, {260, 190});
    Node& well = look::Well(panel, "Well", {0, -52}, {450, 230});
    window.m_licenceLabel = &look::Label(well, "Credits", kCredits, look::kCaption, Vec2(0), {410, 200});
    look::IconTextButton(panel, "Support", "icon_mail", 1029, Hue::Green, {0, -232}, {340, 96},
                         [&window] { window.Support(); });
    window.m_licence = &about;
}

void BuildOptions(Node& root, OptionWindow& window) {
    const look::WindowFrame frame = look::Window(root, {580, 840}, "", [&window] { window.Close(); });
    Node& panel = frame.panel;
    window.m_title = &frame.title;
    // Makes a button with an empty caption and returns the caption, not the button, which is what
    // the window's fields hold. The handler must be a member of OptionWindow without parameters;
    // bind_front ties it to this window.
    const auto button = [&window](Node& parent, const char* name, const char* icon, Hue hue, Vec2 at, Vec2 size,
                                  void (OptionWindow::*onClick)()) {
        return &look::CaptionOf(
            look::IconTextButton(parent, name, icon, "", hue, at, size, std::bind_front(onClick, &window)));
    };

    window.m_language =
        button(panel, "Language", "icon_globe", Hue::Blue, {0, 286}, {490, 88}, &OptionWindow::LanguageClick);
    window.m_howtoplay =
        button(panel, "HowToPlay", "icon_help", Hue::Blue, {0, 192}, {490, 88}, &OptionWindow::displayhowtoplay);

    Node& alerts = look::Well(panel, "Alerts", {0, 94}, {484, 84});
    look::Picture(alerts, "Icon", "icon_bell", {-196, 0}, Vec2(44)).SetColor(Color::Hex(0xffb526));
    look::Label(alerts, "Caption", 1023, look::kBody.Sized(30), {-24, 0}, {270, 50}).SetAlignment(anchor::kLeft);
    window.m_notification = &look::Switch(alerts, "Notification", {176, 0}, [&window] { window.OnNotification(); });

    // The two buttons are children of this well, so their -24 means -40 - 24 = -64 in the panel.
    // Each is 226 wide around -116 or 116, which leaves a gap of 6 between them.
    Node& cloud = look::Well(panel, "Cloud", {0, -40}, {484, 156});
    look::Label(cloud, "Caption", 1151, look::kBody, {0, 45}, {440, 40});
    window.m_save = button(cloud, "Save", "icon_cloud_up", Hue::Green, {-116, -24}, {226, 80}, &OptionWindow::Save);
    window.m_load = button(cloud, "Load", "icon_cloud_down", Hue::Gold, {116, -24}, {226, 80}, &OptionWindow::Load);

    // The three links stand 74 apart and are 66 high, so 8 remains between one and the next.
    constexpr Vec2 kLinkSize(484, 66);
    window.m_privacyPolicy =
        button(panel, "PrivacyPolicy", "icon_shield", Hue::Purple, {0, -172}, kLinkSize, &OptionWindow::PrivacyPolicy);
    window.m_termsofService =
        button(panel, "TermsOfService", "icon_page", Hue::Purple, {0, -246}, kLinkSize, &OptionWindow::TermsofService);
    look::IconTextButton(panel, "About", "icon_info", 1150, Hue::Purple, {0, -320}, kLinkSize,
                         [&window] { window.OpenSupport(); });
    // Built last, so that the dimmed layer follows the options frame among the root's children.
    BuildAbout(root, window);
}

// One entry of the language list: code becomes the name of the button's node, ownName its label,
// and onClick the handler that is bound to the window.
struct LanguageChoice {
    const char* code;
    const char* ownName;
    void (LanguageWindow::*onClick)();
};

/// By the languages' numbers. Each is named in itself, so that a player who is lost in another can find the way back.
constexpr LanguageChoice kLanguages[] = {
    {"ko", "한국어", &LanguageWindow::ko_Click},         {"en", "English", &LanguageWindow::en_Click},
    {"ja", "日本語", &LanguageWindow::ja_Click},         {"zh_tw", "繁體中文", &LanguageWindow::ch_tw_Click},
    {"zh_cn", "简体中文", &LanguageWindow::ch_cn_Click}, {"hi", "हिन्दी", &LanguageWindow::hi_Click},
    {"ar", "العربية", &LanguageWindow::ar_Click},        {"ru", "Русский", &LanguageWindow::ru_Click},
    {"de", "Deutsch", &LanguageWindow::de_Click},        {"pl", "Polski", &LanguageWindow::pl_Click},
    {"fr", "Français", &LanguageWindow::fr_Click},       {"it", "Italiano", &LanguageWindow::it_Click},
    {"es", "Español", &LanguageWindow::es_Click},        {"pt", "Português", &LanguageWindow::pt_Click},
    {"tr", "Türkçe", &LanguageWindow::tr_Click},         {"th", "ไทย", &LanguageWindow::th_Click},
    {"vi", "Tiếng Việt", &LanguageWindow::vi_Click},     {"id", "Indonesia", &LanguageWindow::id_Click},
    {"ms", "Melayu", &LanguageWindow::ms_Click},         {"uk", "Українська", &LanguageWindow::uk_Click},
    {"ro", "Română", &LanguageWindow::ro_Click},         {"nl", "Nederlands", &LanguageWindow::nl_Click},
};

void BuildLanguages(Node& root, LanguageWindow& window) {
    // Two columns of 11 rows hold the 22 languages exactly. One more entry would open a twelfth
    // row below the others, so this number and the window's height belong with the length of the
    // table.
    constexpr int kRows = 11;
    constexpr Vec2 kSize(244, 66);
    const look::WindowFrame frame = look::Window(root, {590, 890}, "", [&window] { window.ExitClick(); });
    window.m_titletxt = &frame.title;

    for (int i = 0; const LanguageChoice& language : kLanguages) {
        // Even indices go left and odd ones right, and the integer division i / 2 gives the row.
        // Index 0 lands at -18 + 68 * 5 = 322, index 10 in the middle row at -18, and index 21 at
        // -18 - 68 * 5 = -358.
        const Vec2 at(i % 2 == 0 ? -125 : 125, -18 + 68 * (kRows / 2 - i / 2));
        Node& button = look::PictureButton(frame.panel, language.code, "button_small_blue", at, kSize,
                                           std::bind_front(language.onClick, &window))
                           .GetNode();
        // Writes the name on a face, once on the blue button and once on the green mark, with the
        // same place and size so that the two labels coincide. The label is 244 - 70 = 174 by 66 -
        // 16 = 50.
        const auto inscribe = [&](Node& face, Hue hue) {
            Node& label = face.AddChild("Label").SetLocalPosition(0, 4).SetSize(kSize - Vec2(70, 16));
            // Names such as the Arabic one run from right to left, so the text is put into display
            // order first.
            label.Add<Text>(platform::ToDisplayOrder(language.ownName), look::Outlined(hue, 27)).SetBestFit(true);
        };
        inscribe(button, Hue::Blue);

        Node& mark = look::Picture(button, "Mark", "button_small_green", Vec2(0), kSize).GetNode();
        inscribe(mark, Hue::Green);
        look::Picture(mark, "Tick", "icon_check", {-96, 3}, Vec2(30));
        // The list holds the marks and not the buttons, in the order of kLanguages, so an index in
        // it is the language's number. The mark is as large as its button and hides the blue face
        // while it is shown.
        window.m_languageList.push_back(&mark);
        ++i;
    }
}

void BuildRating(Node& root, RateWindow& window) {
    const look::WindowFrame frame = look::Window(root, {560, 540}, "", [&window] { window.ExitClick(); });
    window.m_title = &frame.title;

    // One state on the panel's Animator moves all five stars, which keeps them in step as it
    // loops.
    Animator::State wave{.name = "Wave", .length = 2.2f, .loops = true};
    for (int i = -2; i <= 2; ++i) {
        // The stars form an arch, smaller and lower towards the ends. For i = 0 the star is at 0,
        // 128 and 112 wide; for i = -2 or 2 it is at -184 or 184, 100 and 96 wide.
        const Vec2 at(92 * i, 128 - 7 * i * i);
        Node& star = look::Picture(frame.panel, "Star", "star_on", at, Vec2(112 - 8 * std::abs(i))).GetNode();
        star.SetLocalRotation(-8 * i);
        // Each star begins 0.12 after its left neighbour, from 0.36 for the first to 0.84 for the
        // last. The last one is back at scale 1 at 1.24, so the row rests until the state ends at
        // 2.2.
        const float start = 0.6f + 0.12f * i;
        wave.tracks.push_back({.node = &star, .scale = {{start, 1}, {start + 0.18f, 1.2f}, {start + 0.4f, 1}}});
    }
    // Has to follow the loop, because the finished tracks are moved out of wave here.
    frame.panel.Add<Animator>().AddState(std::move(wave));

    Node& well = look::Well(frame.panel, "Well", {0, -20}, {460, 130});
    window.m_info = &look::Label(well, "Info", "", look::kBody.Sized(30), Vec2(0), {420, 100});
    window.m_btnTxt = &look::CaptionOf(look::IconTextButton(frame.panel, "Rate", "icon_heart", "", Hue::Green,
                                                            {0, -162}, {380, 96}, [&window] { window.moveToRate(); }));
}

void BuildGameCenter(Node& root, GameCenterWindow& window) {
    const look::WindowFrame frame = look::Window(root, {560, 460}, "", [&window] { window.Close(); });
    Node& panel = frame.panel;
    window.m_title = &frame.title;
    // This field and m_achievement point to captions, which are empty until the window writes
    // them.
    window.m_leaderboard =
        &look::CaptionOf(look::IconTextButton(panel, "Leaderboards", "icon_ranking", "", Hue::Blue, {0, 85}, {450, 96},
                                              [&window] { window.GoToLeaderBoard(); }));
    window.m_achievement =
        &look::CaptionOf(look::IconTextButton(panel, "Achievements", "icon_trophy", "", Hue::Gold, {0, -25}, {450, 96},
                                              [&window] { window.GotoAhievement(); }));
    look::Label(panel, "Remark", 1170, look::kCaption, {0, -128}, {440, 64});

    Button& logout =
        look::TextButton(panel, "SignOut", "", Hue::Pink, {0, -220}, {260, 72}, [&window] { window.logout(); });
    // Here the window gets the button's node as well as its caption, so it can switch the whole
    // button and not just change the text.
    window.m_logout = &logout.GetNode();
    window.m_logoutText = &look::CaptionOf(logout);
}

}  // namespace

void AddSettingsWindows(engine::Scene& scene) {
    AddWindow<OptionWindow>(scene, WindowIds::option_window, BuildOptions);
    AddWindow<LanguageWindow>(scene, WindowIds::language_window, BuildLanguages);
    AddWindow<RateWindow>(scene, WindowIds::rate_window, BuildRating);
    AddWindow<GameCenterWindow>(scene, WindowIds::game_center_window, BuildGameCenter);
}
