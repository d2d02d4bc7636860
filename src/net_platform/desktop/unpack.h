#pragma once

#include <string>

namespace tamrel {

// Each of these writes a file in one step, and without `replace` leaves one that exists alone.

void CopyWholeFile(const std::string& source, const std::string& destination, bool replace);

/// Writes the archive's plain files into the folder. An entry whose name would leave it is logged and left out.
void UnpackZip(const std::string& source, const std::string& folder, bool replace);

/// Unpacks a file that is one LZMA or xz stream.
void UnpackLzma(const std::string& source, const std::string& destination, bool replace);

}  // namespace tamrel
