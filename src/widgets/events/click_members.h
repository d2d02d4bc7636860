#pragma once

#include "engine/object/type_builder.h"

namespace tamrel {

/// Registers what templates set of every class that counts clicks, of which scripts may see `triggerTime`.
template <class T>
TypeBuilder<T> AddClickFields(TypeBuilder<T> type, Scripts triggerTime = Scripts::ReadWrite) {
    return type.Setting("triggerTime", &T::triggerTime, triggerTime)
        .Setting("totalTime", &T::totalTime)
        .Setting("clickCount", &T::clickCount)
        .Setting("isClick", &T::isClick)
        .Setting("clickEnable", &T::clickEnable);
}

/// And what scripts see of those that tell single clicks from double ones.
template <class T>
TypeBuilder<T> AddClickMembers(TypeBuilder<T> type) {
    return AddClickFields(type)
        .Method("OnPointerClick", &T::OnPointerClick, "eventData")
        .Method("OnSingleClick", &T::OnSingleClick)
        .Method("OnDoubleClick", &T::OnDoubleClick);
}

/// And what they see of the cells among them.
template <class T>
void AddClickSwitches(TypeBuilder<T> type) {
    type.Method("EnableClickEvent", &T::EnableClickEvent)
        .Method("DisableClickEvent", &T::DisableClickEvent)
        .Method("Update", &T::Update);
}

}  // namespace tamrel
