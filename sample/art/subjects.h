#pragma once

#include <string>

namespace tamrel::art {

// Each of these adds its files to the packer's source tree in the folder `source`.
void DrawInterface(const std::string& source);
void DrawLandscapes(const std::string& source);
void DrawTreasures(const std::string& source);
void ComposeSounds(const std::string& source);
void DrawGround(const std::string& source);
void DrawScenery(const std::string& source);
void DrawFigures(const std::string& source);
void DrawSculptures(const std::string& source);

}  // namespace tamrel::art
