#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/callback.h"

namespace tamrel {

/// Writes coloured lines to the log through channels: one for each developer of the scripts, and one for errors.
/// Main thread only.
class Loger {
public:
    enum class Sayer : uint8_t {
        QD,
        Dev1,
        Dev2,
        Dev3,
        Dev4,
        PX,
        Dev6,
        Dev7,
        Dev8,
        Dev9,
        Dev10,
        Dev11,
        Dev12,
        Dev13,
        Dev14,
        Error,
        Engine
    };

    static constexpr size_t maxRecordErrorNum = 50;

    /// Enables these channels and the error channel, for good: only the first call counts. No file is written.
    static void Init(std::string_view filePath, bool useCustom, const std::vector<Sayer>& sayer);

    /// Writes a line when the channel is enabled.
    static void Say(Sayer channel, std::string_view content, std::string_view color);
    static void Error(std::string_view content, std::string_view color) { Say(Sayer::Error, content, color); }
    static void QD(std::string_view content, std::string_view color) { Say(Sayer::QD, content, color); }
    static void PX(std::string_view content, std::string_view color) { Say(Sayer::PX, content, color); }

    /// Writes a line under any name, when `Init` allowed that.
    static void Custom(std::string_view modelname, std::string_view content, std::string_view color);

    /// Notes a text among the recent ones, and tells whether it was new to them.
    static bool CanUploadLog(std::string_view condition);

    /// The channel's name in scripts.
    static const char* NameOf(Sayer channel);

    /// A slot for the scripts; nothing here calls it.
    static Action& RefleshAction();
};

}  // namespace tamrel
