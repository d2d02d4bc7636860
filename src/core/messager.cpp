/*
 * Guards the message bus by comparing listener types before the templates in the header touch a
 * chain. Those templates cast the stored chain to the type they were called with, so an approval
 * here must mean an exact match of signatures.
 */
#include "core/messager.h"

#include <bit>

#include <cxxabi.h>

#include "core/loger.h"

namespace tamrel {
namespace {

std::string NameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `free` as the deleter. When demangling
    // fails the pointer is null and the raw name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      free);
    return name ? name.get() : type.name();
}

/// The number by which a broadcast's error line names an id: the upper half of its bits, or else the lower.
int32_t GetMessageName(double id) {
    // For id 1.0 the upper half is 0x3FF00000, so the line shows 1072693248; for 0.0 it shows 0.
    const auto bits = std::bit_cast<uint64_t>(id);
    return static_cast<int32_t>(bits >> 32 != 0 ? bits >> 32 : bits);
}

void Report(const std::string& line) {
    Loger::Error(line, "red");
}

}  // namespace

void Messager::OnListenerAdding(double id, const Entry& entry, const std::type_info& signature) {
    // An entry without a signature takes any listener, and the first one then fixes the type.
    if (!entry.signature || *entry.signature == signature) return;
    const std::string stored = NameOf(*entry.signature), added = NameOf(signature);
    Report(fmt::format("{} 消息参数{}类型不一致, 应该为： {}\n", id, stored, added));
    // Thrown before the listener is stored, so the existing chain stays as it was.
    throw Error("the listeners of message {} are {}, not {}", id, stored, added);
}

bool Messager::OnListenerRemoving(double id, const std::type_info* signature) {
    // Looks up with `find`, because indexing would create an entry for an unknown id.
    const auto found = eventDic.find(id);
    if (found == eventDic.end()) return false;
    const std::type_info* stored = found->second.signature;
    if (!stored)
        Report(fmt::format("{} 消息没有回调方法! \n", id));
    else if (signature && *signature != *stored)
        Report(fmt::format("{} 消息回调参数类型不一致，应该为：{}\n", id, NameOf(*signature)));
    return stored && signature && *signature == *stored;
}

bool Messager::OnBroadcasting(double id, const std::type_info& signature) {
    const auto found = eventDic.find(id);
    // An id that nobody listens to is no error and is passed over silently.
    if (found == eventDic.end()) return false;
    if (found->second.signature && *found->second.signature == signature) return true;
    Report(fmt::format("Message LogError: {} 消息的回调方法为空!\n", GetMessageName(id)));
    return false;
}

}  // namespace tamrel
