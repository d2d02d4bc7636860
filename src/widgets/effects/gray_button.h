#pragma once

#include "engine/ui/controls/control.h"

namespace tamrel {

/// A button that can switch itself off and turn its image grey.
class GrayButton : public Button {
public:
    void BeGray() { SetGray(true); }
    void BeNormal() { SetGray(false); }

private:
    void SetGray(bool gray);
};

}  // namespace tamrel
