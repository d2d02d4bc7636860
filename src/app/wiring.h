#pragma once

#include <string>

namespace tamrel {

class Engine;
class Registry;

/// Registers the classes of every framework folder, after the engine's.
void RegisterFrameworkTypes(Registry& types);

/// Puts the framework on an engine: its classes, its host, and what lower folders need of higher ones.
void WireFramework(Engine& engine, const std::string& appFolder, const std::string& dataFolder);

}  // namespace tamrel
