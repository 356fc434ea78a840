#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The languages that the game tells apart when it asks the device for its own.
enum class SystemLanguage {
    Other,
    English,
    French,
    German,
    Japanese,
    Korean,
    Portuguese,
    Spanish,
    ChineseSimplified,
    ChineseTraditional,
};

SystemLanguage DeviceLanguage();

/// Has the allocator give blocks of a megabyte or more back to the system as soon as they are freed. Decoding a page
/// of pictures takes buffers of tens of megabytes for a moment. Left to itself the allocator raises its threshold for
/// mapping memory each time such a buffer is freed, and then keeps the next ones in its heaps, one for each thread that
/// decoded, for good. Called first thing in `main`.
void GiveLargeBlocksBack();

/// Whether the device is connected to any network. Nothing is sent to find out.
bool IsNetworkReachable();

/// Whether `OpenLink` takes the link: an http, https or mailto address without control characters.
bool IsOpenableLink(std::string_view link);
/// Hands the link to the user's browser or mail program, without a shell and without waiting for it.
/// False, with a warning in the log, when it is refused or nothing could be started.
bool OpenLink(const std::string& link);

}  // namespace platform
