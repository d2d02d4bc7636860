#pragma once

#include "engine/object/type_builder.h"

namespace tamrel {

/// Registers what scripts see of every class that derives from `CountsClicks`.
template <class T>
TypeBuilder<T> AddClickMembers(TypeBuilder<T> type) {
    return type.Setting("triggerTime", &T::triggerTime, Scripts::ReadWrite)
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
