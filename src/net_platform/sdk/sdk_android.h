#pragma once

#include "engine/scene/component.h"

namespace tamrel {

/// Receives the host's messages, on the main thread. Its registration passes `SDKRoot::Answers` on to the bridge.
class SDKAndroid : public Component {
public:
    /// Has start-up check for updates again.
    static inline Action checkForUpdates;

    void onSDKInitSuccess() const;
};

}  // namespace tamrel
