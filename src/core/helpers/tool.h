#pragma once

#include <string>

#include "base/color.h"
#include "base/geometry.h"
#include "base/local_time.h"
#include "core/helpers/dictionary.h"

namespace tamrel {

/// Small helpers for times, colours and digests, mostly for the scripts.
class Tool {
public:
    /// The colours that `CoverHtmlToRGB` has parsed. Never null.
    static inline std::shared_ptr<Dictionary<Color>> HtmlToRGBDic = std::make_shared<Dictionary<Color>>();

    /// Seconds from 1970-01-01 08:00 to what the device's clock shows: the Unix time, on a device in UTC+8.
    static int ConvertDataTimeToInt();
    static int GetLastTime(int serverTime);

    /// The local time of the Unix epoch plus so many milliseconds; later changes of the zone's offset play no part.
    static DateTime ServerLongToDataTime(int64_t longTime);
    static float TickToFloat(uint32_t tick) { return static_cast<float>(tick * 0.001); }

    /// What follows "?v=" in an address to get past caches. It grows by 6 every minute.
    static int64_t MinuteStamp();

    /// 30 % of the way from `a` to `b`, pushed aside by `distance` times their distance, at a right angle to both
    /// the line and `direction`.
    static Vector3 GetMiddlePosition(Vector3 a, Vector3 b, Vector3 direction, float distance);

    /// White for a text that is no colour.
    static Color CoverHtmlToRGB(std::string_view h);

    /// Turns blanks into no-break spaces.
    static std::string ReplaceStringSpace(std::string_view str);

    /// 32 lower-case hex digits. Any thread may call it.
    static std::string fileToMD5(const std::string& fileName);

    /// Whether any graphic that takes hits lies under this screen point, or a pointer there belongs to the UI since it
    /// was pressed on it, also in the frame in which it is let go. Never while the UI takes no input.
    static bool IsPointerOverUIObject(Vector3 position);
};

}  // namespace tamrel
