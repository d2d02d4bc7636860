/*
 * Passes arriving bytes on to a FileReplacement while counting and hashing them, and commits it
 * only once size and digest match the order.
 */
#include "base/checked_file.h"

#include "base/error.h"
#include "base/text.h"

namespace tamrel {
namespace {

bool IsMd5(std::string_view text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

std::string TemporaryPathOf(const FileOrder& order) {
    return order.temporaryPath.empty() ? order.path + std::string(FileReplacement::kSuffix) : order.temporaryPath;
}

}  // namespace

// The file is built from order, not from wanted, which has been moved from by then; this needs
// order to be declared before file.
CheckedFile::CheckedFile(FileOrder wanted) : order(std::move(wanted)), file(order.path, TemporaryPathOf(order)) {
    if (IsMd5(order.md5)) digest.emplace();
}

void CheckedFile::Append(ByteView bytes) {
    // Checked before writing, so a piece that goes over the ordered size never reaches the file.
    if (order.size && Size() + bytes.size() > *order.size) throw Error("expected {} bytes, got more", *order.size);
    file.Append(bytes);
    if (digest) digest->Add(bytes);
}

void CheckedFile::Commit() {
    if (order.size && Size() != *order.size) throw Error("expected {} bytes, got {}", *order.size, Size());
    if (digest)
        if (const std::string md5 = digest->Finish(); !EqualsIgnoringCase(md5, order.md5))
            throw Error("expected the MD5 {}, got {}", order.md5, md5);
    file.Commit();
}

}  // namespace tamrel
