#include "net_platform/utility/host_links.h"

#include "engine/host/host.h"
#include "engine/scene/engine.h"
#include "net_platform/utility/host_classes.h"

namespace tamrel {

HostLinks& HostLinks::Current() {
    return Service<HostLinks>();
}

HostRef HostLinks::Get(HostPart part) {
    constexpr std::string_view kLabels[] = {"GetCurrentActivity:  ", "GetAssetManager:  ", "GetApiInstance:  ",
                                            "GetAndroidHelperInstance:  ", "GetHttpDnsInstance:  "};
    const auto index = static_cast<size_t>(part);
    const std::lock_guard lock(mutex);
    if (!objects[index]) objects[index] = HostCall<HostRef>{kLabels[index]}.Run([&] { return Fetch(part); });
    return objects[index];
}

HostRef HostLinks::Fetch(HostPart part) {
    Host& host = Service<Host>();
    switch (part) {
        case HostPart::AssetManager: {
            const HostRef activity = Get(HostPart::Activity);
            return activity ? activity->Call<HostRef>("getAssets") : nullptr;
        }
        case HostPart::Utility: return host.FindClass(host_classes::kUtility)->Call<HostRef>("instance");
        case HostPart::Helper: return host.FindClass(host_classes::kHelper)->Call<HostRef>("instance");
        case HostPart::Resolver:
            host.NewObject(host_classes::kResolver, {});
            return host.FindClass(host_classes::kResolver)->Call<HostRef>("getInstance");
        default: return host.Activity();
    }
}

}  // namespace tamrel
