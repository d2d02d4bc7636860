/*
 * Starts another update check once the host's SDK is ready, unless the stored "HASLOGIN" is "1" or
 * no check has been set.
 */
#include "net_platform/sdk/sdk_android.h"

#include "engine/io/preferences.h"
#include "engine/scene/engine.h"

namespace tamrel {

void SDKAndroid::onSDKInitSuccess() const {
    if (checkForUpdates && Service<Preferences>().GetString("HASLOGIN") != "1") checkForUpdates();
}

}  // namespace tamrel
