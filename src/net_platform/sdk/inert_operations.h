#pragma once

namespace tamrel {

class SDKRoot;
template <class T>
class TypeBuilder;

// What scripts may ask of services that this product does not have: operations that do nothing, and questions with a
// fixed answer.

void AddInertOperations(TypeBuilder<SDKRoot>& bridge);
void AddInertOperations(TypeBuilder<void>& tools);

}  // namespace tamrel
