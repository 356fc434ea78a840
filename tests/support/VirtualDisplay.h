#pragma once

#include <optional>
#include <string>

#include "platform/Files.h"
#include "support/Process.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

/// An X server of the test's own, 1280 x 1024 and without a window manager. While it lives, this process and those it
/// starts use it as their display.
class VirtualDisplay {
public:
    VirtualDisplay() {
        std::string number;
        const bool started = Eventually([&] {
            number = platform::ReadFile(m_folder / "number").value_or("");
            return number.ends_with('\n');
        });
        if (!started) throw std::runtime_error("Xvfb did not start");
        m_display.emplace("DISPLAY", ":" + number.substr(0, number.size() - 1));
    }

private:
    TempDir m_folder;
    ChildProcess m_server{"Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1280x1024x24 2>/dev/null >" +
                          (m_folder / "number").string()};
    ScopedEnvironment m_driver{"SDL_VIDEODRIVER", ""};
    ScopedEnvironment m_wayland{"WAYLAND_DISPLAY", ""};
    std::optional<ScopedEnvironment> m_display;
};
