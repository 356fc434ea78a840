#pragma once

#include <functional>

namespace platform {

/// Has a call made on the main thread after that many seconds, and never before the asking call has returned.
/// It is how the local services answer late, as real ones do, without being polled.
using Defer = std::function<void(float seconds, std::function<void()> call)>;

}  // namespace platform
