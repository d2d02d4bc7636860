#pragma once

#include <mutex>
#include <thread>

#include "base/log.h"
#include "engine/host/host_object.h"

namespace tamrel {

enum class HostPart { Activity, AssetManager, Utility, Helper, Resolver, Count };

/// The service that keeps the host objects that `MobileUtility` calls.
class HostLinks {
public:
    static HostLinks& Current();

    /// Fetches the object on first need. When that fails it is logged, the result is null, and the next call tries
    /// again.
    HostRef Get(HostPart part);

    bool OnMainThread() const { return std::this_thread::get_id() == mainThread; }

    std::string channel;

private:
    HostRef Fetch(HostPart part);

    const std::thread::id mainThread = std::this_thread::get_id();
    std::recursive_mutex mutex;
    std::array<HostRef, static_cast<size_t>(HostPart::Count)> objects;
};

/// Guards one operation: a failure is logged behind the label, and gives the fallback.
template <class Result = std::monostate>
struct HostCall {
    std::string_view label;
    LogLevel level = LogLevel::Info;
    Result fallback{};

    template <class Work>
    Result Run(Work work) const {
        try {
            return work();
        } catch (const std::exception& failure) {
            Log(level, fmt::format("{}{}", label, failure.what()));
            return fallback;
        }
    }

    /// An argument that is a `HostPart` stands for that object. When the target or one of those is missing, nothing is
    /// called.
    template <class... Args>
    Result operator()(HostPart target, std::string_view method, const Args&... args) const {
        bool missing = false;
        const auto resolve = [&]<class Arg>(const Arg& arg) -> HostValue {
            if constexpr (std::is_same_v<Arg, HostPart>) {
                HostRef object = HostLinks::Current().Get(arg);
                missing = missing || !object;
                return object;
            } else {
                return arg;
            }
        };
        const auto object = std::get<HostRef>(resolve(target));
        const std::array<HostValue, sizeof...(Args)> arguments{resolve(args)...};
        if (missing) return fallback;
        return Run([&] {
            HostValue result = object->Invoke(method, arguments);
            if constexpr (std::is_same_v<Result, std::monostate>)
                return Result();
            else
                return HostObject::ResultAs<Result>(method, std::move(result));
        });
    }
};

}  // namespace tamrel
