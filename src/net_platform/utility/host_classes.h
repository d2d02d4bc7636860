#pragma once

#include <string_view>

/// The names by which the framework asks the host for its classes.
namespace tamrel::host_classes {

constexpr std::string_view kUtility = "com.qd.utility.api";
constexpr std::string_view kHelper = "game2.pellork.com.helper.AndroidHelper";
constexpr std::string_view kResolver = "com.hollant.qwix.dns.QWIXDnsResolver";
constexpr std::string_view kBrightness = "com.example.screenbrightness.ScreenBrightnessFragment";
constexpr std::string_view kMediaScanner = "android.media.MediaScannerConnection";
constexpr std::string_view kContext = "android.content.Context";

}  // namespace tamrel::host_classes
