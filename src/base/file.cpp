/*
 * Reads and writes through a POSIX descriptor at explicit offsets, so calls share no file
 * position. A read first checks its range against the current size, then loops until every byte
 * has arrived. A replacement gathers its content in a second file, which Commit renames over the
 * target; without a successful commit the destructor removes that second file. The free functions
 * build on these classes or ask the file system by path.
 */
#include "base/file.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/error.h"
#include "base/path.h"

namespace tamrel {
namespace {

// The default for `code` is evaluated at each call, so nothing that may change errno can come
// between the failed operation and Fail.
[[noreturn]] void Fail(std::string_view verb, const std::string& path, int code = errno) {
    throw Error("cannot {} {}: {}", verb, path, std::generic_category().message(code));
}

int Open(const std::string& path, File::Mode mode) {
    // Without O_NONBLOCK, opening a pipe would wait for its other end for ever.
    constexpr int kAlways = O_CLOEXEC | O_NONBLOCK;
    if (mode == File::Mode::Read) return open(path.c_str(), kAlways | O_RDONLY);

    const int flags = kAlways | O_RDWR | O_CREAT | (mode == File::Mode::Create ? O_TRUNC : 0);
    const int descriptor = open(path.c_str(), flags, 0666);
    // With O_CREAT, ENOENT points to a missing folder rather than a missing file, so the folders
    // are made and the open is tried once more.
    if (descriptor >= 0 || errno != ENOENT) return descriptor;
    MakeFolders(std::string(FolderOf(path)));
    return open(path.c_str(), flags, 0666);
}

bool IsOfKind(const std::string& path, mode_t kind) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == kind;
}

}  // namespace

// The path is declared before the descriptor and so is initialised first; `this->path` is needed
// because the parameter of that name has been moved from.
File::File(std::string path, Mode mode) : path(std::move(path)), descriptor(Open(this->path, mode)) {
    if (descriptor < 0) Fail("open", this->path);
}

File::File(File&& other) noexcept : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}

// Swapping hands the old descriptor to `other`, whose destructor closes it.
File& File::operator=(File&& other) noexcept {
    std::swap(path, other.path);
    std::swap(descriptor, other.descriptor);
    return *this;
}

File::~File() {
    if (descriptor >= 0) close(descriptor);
}

uint64_t File::Size() const {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) Fail("examine", path);
    // A folder can be opened for reading, so it is refused here, before its size is taken for a
    // length of content.
    if (S_ISDIR(status.st_mode)) Fail("read", path, EISDIR);
    return status.st_size;
}

void File::RequireRange(uint64_t offset, uint64_t count) const {
    const uint64_t size = Size();
    // Subtracting avoids the sum offset + count, which could wrap around. With size 10, offset 8
    // and count 3, 3 > 2 fails.
    if (offset > size || count > size - offset)
        throw Error("cannot read {} bytes at offset {} of {}: it has {} bytes", count, offset, path, size);
}

void File::Fill(uint64_t offset, Bytes& bytes) const {
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t got = pread(descriptor, &bytes[done], bytes.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        // Zero means the file ended inside a range that was checked earlier, as when it shrinks
        // meanwhile; errno is not set then, so ENODATA stands in.
        if (got <= 0) Fail("read", path, got < 0 ? errno : ENODATA);
        done += got;
    }
}

Bytes File::ReadAt(uint64_t offset, uint64_t count) const {
    RequireRange(offset, count);
    Bytes bytes(count, '\0');
    Fill(offset, bytes);
    return bytes;
}

void File::ReadInPieces(uint64_t offset, uint64_t count, FunctionRef<void(ByteView)> take) const {
    constexpr uint64_t kPieceSize = 256 << 10;
    RequireRange(offset, count);
    Bytes piece;
    for (uint64_t done = 0; done < count; done += piece.size()) {
        // The last piece is only as long as what remains: 600 KiB arrive as 256, 256 and 88. The
        // view given to `take` holds only during that call, as the buffer is reused.
        piece.resize(std::min(kPieceSize, count - done));
        Fill(offset + done, piece);
        take(piece);
    }
}

void File::WriteAt(uint64_t offset, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = pwrite(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail("write", path);
        // A write may take only part of the bytes; the loop goes on with the rest at the advanced
        // offset.
        bytes.remove_prefix(written);
        offset += written;
    }
}

void File::Resize(uint64_t size) {
    if (ftruncate(descriptor, static_cast<off_t>(size)) != 0) Fail("resize", path);
}

void File::Sync() {
    if (fdatasync(descriptor) != 0) Fail("write", path);
}

FileReplacement::FileReplacement(std::string path, std::string temporaryPath)
    : path(std::move(path)), temporary(std::move(temporaryPath), File::Mode::Create) {}

FileReplacement::~FileReplacement() {
    // This runs before the member `temporary` closes its descriptor; POSIX allows removing the
    // name of an open file.
    if (!committed) unlink(temporary.Path().c_str());
}

void FileReplacement::Append(ByteView bytes) {
    temporary.WriteAt(size, bytes);
    size += bytes.size();
}

void FileReplacement::Commit() {
    const auto move = [&] { return rename(temporary.Path().c_str(), path.c_str()) == 0; };
    if (!move()) {
        if (errno != ENOENT) Fail("replace", path);
        MakeFolders(std::string(FolderOf(path)));
        // A failure here leaves `committed` false, so the temporary file is still removed.
        if (!move()) Fail("replace", path);
    }
    committed = true;
}

Bytes ReadFile(const std::string& path) {
    const File file(path, File::Mode::Read);
    return file.ReadAt(0, file.Size());
}

void WriteFile(const std::string& path, ByteView bytes) {
    FileReplacement file(path);
    file.Append(bytes);
    file.Commit();
}

bool FileExists(const std::string& path) {
    return IsOfKind(path, S_IFREG);
}

bool FolderExists(const std::string& path) {
    return IsOfKind(path, S_IFDIR);
}

void MakeFolders(const std::string& path) {
    std::error_code error;
    // FolderOf gives an empty path for a bare file name, and then there is nothing to make.
    if (!path.empty()) std::filesystem::create_directories(path, error);
    if (error) Fail("make the folder", path, error.value());
}

void RemoveFile(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
}

std::vector<std::string> ListFiles(const std::string& folder) {
    std::vector<std::string> names;
    if (!FolderExists(folder)) return names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(folder).generic_string());
    // Directory iteration has no fixed order, so sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

}  // namespace tamrel
