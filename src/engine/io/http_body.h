#pragma once

#include <cstdint>
#include <optional>

#include <curl/curl.h>

#include "base/bytes.h"
#include "base/error.h"

namespace tamrel {

/// An answer that is longer than its request allows.
class BodyTooLong : public Error {
public:
    using Error::Error;
};

/// A response body held in memory, never longer than the request implies: the length of the byte range that it asked
/// for, else a limit, by default `Limits::responseBytes`.
class HttpBody {
public:
    /// The first byte and the count, as a request for "first-(first + count - 1)" names them.
    struct Range {
        uint64_t first = 0;
        uint64_t count = 0;
    };

    /// Reads a range as a request names it, "0-1023". Gives nothing for any other form.
    static std::optional<Range> Parse(std::string_view text);

    /// A body of at most `limit` bytes; 0 stands for `Limits::responseBytes`.
    explicit HttpBody(size_t limit = 0);

    /// Keeps only the bytes of this range of the file, whether the server sends the range or the whole file.
    explicit HttpBody(Range range);

    /// Takes the next bytes of the answer that `easy` is receiving. Gives false once it holds all that the request
    /// asked for, so that the rest need not be received. Fails before it keeps anything more when an answer without a
    /// range would pass its limit, and when a partial answer holds another range.
    bool Take(CURL* easy, ByteView bytes);

    /// Whether all that a range asked for has arrived, so that a transfer that was cut off then has succeeded.
    bool IsComplete() const { return complete; }

    Bytes Release();
    void Clear();

private:
    void TakeWhole(CURL* easy, ByteView bytes);
    void TakeRange(CURL* easy, ByteView bytes);

    std::optional<Range> range;
    size_t limit = 0;
    uint64_t seen = 0;  ///< How many bytes of the answer have gone by.
    bool complete = false;
    Bytes kept;
};

}  // namespace tamrel
