#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"
#include "base/function_ref.h"

namespace tamrel {

/// An open file. Every failure is an error that names the path. Reads and writes at an offset may come from several
/// threads at once.
class File {
public:
    enum class Mode {
        Read,
        Update,  ///< Reads and writes; makes the file and its folders when they are missing.
        Create,  ///< As `Update`, but starts empty.
    };

    File(std::string path, Mode mode);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    const std::string& Path() const { return path; }
    uint64_t Size() const;

    /// Fails, before it allocates, when the file ends sooner.
    Bytes ReadAt(uint64_t offset, uint64_t count) const;
    void ReadInPieces(uint64_t offset, uint64_t count, FunctionRef<void(ByteView)> take) const;

    void WriteAt(uint64_t offset, ByteView bytes);
    void Append(ByteView bytes) { WriteAt(Size(), bytes); }
    void Resize(uint64_t size);

    /// Waits until what was written would survive a power cut.
    void Sync();

private:
    void RequireRange(uint64_t offset, uint64_t count) const;
    void Fill(uint64_t offset, Bytes& bytes) const;

    std::string path;
    int descriptor = -1;
};

/// The next content of a file. It is written under a temporary name and takes the file's place on `Commit`, so the
/// file is at all times either old or new. Without a commit nothing is left.
class FileReplacement {
public:
    /// The temporary name is the path plus this, so that what a killed process left is reused by the next attempt.
    static constexpr std::string_view kSuffix = ".partial";

    explicit FileReplacement(const std::string& path) : FileReplacement(path, path + std::string(kSuffix)) {}

    /// With a temporary name of the caller's choice, on the same volume.
    FileReplacement(std::string path, std::string temporaryPath);
    ~FileReplacement();

    void Append(ByteView bytes);
    uint64_t Size() const { return size; }
    void Sync() { temporary.Sync(); }
    void Commit();

private:
    std::string path;
    File temporary;
    uint64_t size = 0;
    bool committed = false;
};

Bytes ReadFile(const std::string& path);

/// Replaces the file in one step, making its folders when they are missing.
void WriteFile(const std::string& path, ByteView bytes);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
void MakeFolders(const std::string& path);

/// A file that is not there is no failure.
void RemoveFile(const std::string& path);

/// Every file in and under the folder, relative to it and sorted. A missing folder has none.
std::vector<std::string> ListFiles(const std::string& folder);

}  // namespace tamrel
