#pragma once

#include <string>
#include <string_view>

namespace platform {

class Settings;

std::string ProductName();
std::string AppVersion();
/// The maker's name for this computer, or its kind of processor when that is not known.
std::string DeviceModel();
std::string OperatingSystem();

/// Percent-encodes the text for the query of a link. A space becomes "%20", which mail programs read too.
std::string EscapeURL(std::string_view text);
/// A desktop has no store application, so a store link leads to the page named in the settings. Others stay as they
/// are.
std::string DesktopLink(const std::string& link, const Settings& settings);

}  // namespace platform
