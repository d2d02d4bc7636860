#pragma once

#include <optional>

#include "base/digest.h"
#include "base/file.h"

namespace tamrel {

/// Where arriving bytes are to go, and what they must turn out to be.
struct FileOrder {
    std::string path;
    std::string temporaryPath;  ///< Beside the file when empty.
    std::optional<uint64_t> size;
    std::string md5;  ///< In either case. A text that is no MD5 asks for nothing.
};

/// A replacement that takes the file's place only when it is what was ordered. It hashes as it goes.
class CheckedFile {
public:
    explicit CheckedFile(FileOrder order);

    /// Fails as soon as there are too many bytes.
    void Append(ByteView bytes);
    uint64_t Size() const { return file.Size(); }

    /// Fails, and leaves the old file, when the size or the digest is not the ordered one.
    void Commit();

private:
    FileOrder order;
    FileReplacement file;
    std::optional<Md5> digest;
};

}  // namespace tamrel
