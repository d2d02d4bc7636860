/*
 * Converts times, colours and texts for callers that need no object. The parsed colours are the
 * state it keeps between calls.
 */
#include "core/helpers/tool.h"

#include "base/digest.h"
#include "base/error.h"
#include "engine/scene/engine.h"
#include "engine/ui/events/event_system.h"

namespace tamrel {

int Tool::ConvertDataTimeToInt() {
    // A clock showing 1970-01-01 08:00:10 counts 28'810'000 ms; less 28'800'000 and divided by
    // 1000, that gives 10.
    constexpr int64_t kEightHours = 8 * 3'600'000;
    return static_cast<int>((WallTimeNow() - kEightHours) / 1000);
}

int Tool::GetLastTime(int serverTime) {
    return static_cast<int>(int64_t{serverTime} - ConvertDataTimeToInt());
}

DateTime Tool::ServerLongToDataTime(int64_t longTime) {
    constexpr int64_t kYear1 = -62'135'596'800'000, kYear10000 = 253'402'300'800'000;
    if (longTime < kYear1 || longTime >= kYear10000) throw Error("{} is no time in the years 1 to 9999", longTime);
    return DateTime::Of(WallTimeAt(0) + longTime);
}

int64_t Tool::MinuteStamp() {
    constexpr int64_t kMinutesFrom1601To1970 = 194'074'560;
    // Dividing first drops the seconds, so the stamp holds still within a minute: 119'999 ms count
    // as 1 minute.
    return (kMinutesFrom1601To1970 + WallTimeNow() / 60'000) * 6;
}

Vector3 Tool::GetMiddlePosition(Vector3 a, Vector3 b, Vector3 direction, float distance) {
    const Vector3 line = b - a;
    // With a (0,0,0), b (10,0,0), direction (0,1,0) and distance 0.5, the push runs along (0,0,1)
    // for 5 units, giving (3,0,5).
    return a + 0.3f * line + Normalized(glm::cross(line, direction)) * glm::length(line) * distance;
}

Color Tool::CoverHtmlToRGB(std::string_view h) {
    auto& cache = HtmlToRGBDic->entries;
    if (const auto found = cache.find(h); found != cache.end()) return found->second;
    const std::optional<Color> parsed = ParseColor(h);
    // Texts that fail to parse stay out of the cache and are parsed again each time.
    if (parsed) cache.emplace(h, *parsed);
    return parsed.value_or(Color());
}

std::string Tool::ReplaceStringSpace(std::string_view str) {
    std::string replaced;
    // Going byte by byte works for UTF-8, where no byte of a longer character equals a blank.
    for (const char& c : str) replaced += c == ' ' ? std::string_view("\u00A0") : std::string_view(&c, 1);
    return replaced;
}

std::string Tool::fileToMD5(const std::string& fileName) {
    return Md5OfFile(fileName);
}

bool Tool::IsPointerOverUIObject(Vector3 position) {
    const EventSystem& events = Service<EventSystem>();
    return !events.suspended && events.IsPointerOverUI(Vector2(position));
}

}  // namespace tamrel
