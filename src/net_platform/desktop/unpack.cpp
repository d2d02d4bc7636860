#include "net_platform/desktop/unpack.h"

#include <clocale>
#include <memory>

#include <archive.h>
#include <archive_entry.h>

#include "base/error.h"
#include "base/file.h"
#include "base/log.h"
#include "base/path.h"
#include "base/scope_exit.h"

namespace tamrel {
namespace {

constexpr size_t kPieceSize = 64 << 10;

class ArchiveReader {
public:
    /// `allow` switches on the formats and filters that the file may have.
    ArchiveReader(std::string source, FunctionRef<void(archive*)> allow) : path(std::move(source)) {
        allow(reader.get());
        Check(archive_read_open_filename(reader.get(), path.c_str(), kPieceSize));
    }

    /// Null at the end.
    archive_entry* NextEntry() {
        archive_entry* entry = nullptr;
        return Check(archive_read_next_header(reader.get(), &entry)) == ARCHIVE_EOF ? nullptr : entry;
    }

    bool IsCompressed() const { return archive_filter_code(reader.get(), 0) != ARCHIVE_FILTER_NONE; }

    void WriteEntryTo(const std::string& destination, bool replace) {
        if (!replace && FileExists(destination)) return;
        FileReplacement file(destination);
        Bytes piece(kPieceSize, '\0');
        while (const la_ssize_t size = Check(archive_read_data(reader.get(), piece.data(), piece.size())))
            file.Append({piece.data(), static_cast<size_t>(size)});
        file.Commit();
    }

private:
    /// A wrong checksum is only a warning to the library, so warnings fail too.
    la_ssize_t Check(la_ssize_t result) const {
        if (result >= 0) return result;
        const char* reason = archive_error_string(reader.get());
        throw Error("{}: {}", path, reason ? reason : "the archive is damaged");
    }

    std::string path;
    std::unique_ptr<archive, int (*)(archive*)> reader{archive_read_new(), archive_read_free};
};

/// The library gives names in the thread's locale, and refuses those that it cannot express.
auto UseUtf8Locale() {
    static const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    return ScopeExit([previous = uselocale(utf8)] { uselocale(previous); });
}

}  // namespace

void CopyWholeFile(const std::string& source, const std::string& destination, bool replace) {
    if (!replace && FileExists(destination)) return;
    const File original(source, File::Mode::Read);
    FileReplacement copy(destination);
    original.ReadInPieces(0, original.Size(), [&](ByteView piece) { copy.Append(piece); });
    copy.Commit();
}

void UnpackZip(const std::string& source, const std::string& folder, bool replace) {
    const auto restoreLocale = UseUtf8Locale();
    ArchiveReader zip(source, [](archive* reader) { archive_read_support_format_zip(reader); });
    while (archive_entry* entry = zip.NextEntry()) {
        const char* name = archive_entry_pathname(entry);
        if (archive_entry_filetype(entry) != AE_IFREG || !name) continue;
        if (const auto destination = TryPathUnder(folder, name))
            zip.WriteEntryTo(*destination, replace);
        else
            LogError("{}: the entry \"{}\" would leave {}, and is left out", source, name, folder);
    }
}

void UnpackLzma(const std::string& source, const std::string& destination, bool replace) {
    ArchiveReader stream(source, [](archive* reader) {
        archive_read_support_filter_lzma(reader);
        archive_read_support_filter_xz(reader);
        archive_read_support_format_raw(reader);
        archive_read_support_format_empty(reader);
    });
    if (!stream.IsCompressed()) throw Error("{}: this is no LZMA stream", source);
    if (stream.NextEntry())
        stream.WriteEntryTo(destination, replace);
    else if (replace || !FileExists(destination))
        WriteFile(destination, "");
}

}  // namespace tamrel
