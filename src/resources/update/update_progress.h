#pragma once

#include <functional>
#include <string_view>

namespace tamrel {

/// Where every stage of the update says how far it has got. Main thread only.
class UpdateProgress {
public:
    using Display = void(std::string_view title, std::string_view content, float progress, bool showSlider);

    /// The program connects the start-up window here. Without it nothing is shown.
    static inline std::function<Display> display;

    static void Show(std::string_view title, std::string_view content, float progress) {
        if (display) display(title, content, progress, true);
    }

    /// Tells the log and the player why the update has come to a halt.
    static void ShowFailure(std::string_view content, std::string_view reason);

    /// 0 while there is nothing to do.
    static float Fraction(double done, double total) { return total > 0 ? static_cast<float>(done / total) : 0; }
    static double Megabytes(double bytes) { return bytes / (1 << 20); }
};

}  // namespace tamrel
