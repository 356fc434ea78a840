#include "platform/services/LocalPushMessaging.h"

#include <random>

#include <fmt/format.h>

#include "platform/Files.h"

namespace platform {

void LocalPushMessaging::Listen(Listener listener) {
    m_listener = std::move(listener);
    if (m_folder.empty() || !m_listener.onToken) return;

    // An empty file notes the registration; the token itself is kept nowhere. Whatever stands under its name, a link
    // that leads nowhere included, counts as the mark and is left alone.
    const std::filesystem::path mark = m_folder / "push-registered";
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(mark, error))) return;
    std::filesystem::create_directories(m_folder, error);
    if (!AppendToFile(mark, "")) return;

    std::random_device random;
    m_listener.onToken(fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
}

void LocalPushMessaging::Deliver(const std::string& sender) const {
    if (m_listener.onMessage) m_listener.onMessage(sender);
}

}  // namespace platform
