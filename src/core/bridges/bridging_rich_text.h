#pragma once

#include "core/bridges/bridging_lua_file.h"

namespace tamrel {

class RichLabel;

/// A light bridge on a rich-text label. Its table finds this component under "text".
class BridgingRichText : public BridgingLuaFile {
public:
    /// When it is not set, the label of the same object is taken.
    Ref<RichLabel> text;

    /// A text that comes before the label is known is shown when the component wakes.
    void SetText(std::string value);

    /// "{0}", "{1}" and so on stand for the values, and a doubled brace for one. "{0,4}" pads on the left, and
    /// "{0,-4}" on the right. A mistake is an error that shows nothing.
    void SetTextFormat(std::string_view format, const std::vector<std::string>& value);

private:
    void Awake() override;
    void LuaTableFinish() override;
    void OnDelete() override { text = nullptr; }

    void FindLabel();

    std::string showValue;
};

}  // namespace tamrel
