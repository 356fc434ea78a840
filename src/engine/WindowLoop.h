#pragma once

namespace platform {
class Window;
}

namespace engine {

class Application;

/// Runs the application in the window, sixty steps a second, until it quits. While the window is minimised nothing is
/// stepped or drawn.
void RunInWindow(Application& application, platform::Window& window);

}  // namespace engine
