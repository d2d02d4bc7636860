/*
 * Collects the body of an answer block by block, either whole up to a limit or just one range of
 * bytes. Take hands each block to TakeWhole or TakeRange, then counts it in seen, which is the
 * offset of the next block within the body. Release or Clear resets that state before the object
 * serves another answer.
 */
#include "engine/io/http_body.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "base/limits.h"
#include "engine/io/curl_easy.h"

namespace tamrel {
namespace {

constexpr int kWholeFile = 200, kPartialContent = 206;

/// The first byte that a partial answer says that it holds: "bytes 100-199/1000" holds it from 100.
std::optional<uint64_t> FirstByteOf(CURL* easy) {
    curl_header* header = nullptr;
    // The -1 asks for the latest request, so after a redirect it is the final answer's header that
    // counts.
    if (curl_easy_header(easy, "Content-Range", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return std::nullopt;
    constexpr std::string_view kUnit = "bytes ";
    const std::string_view value = header->value;
    if (!value.starts_with(kUnit)) return std::nullopt;
    uint64_t first = 0;
    const auto [end, error] = std::from_chars(value.data() + kUnit.size(), value.data() + value.size(), first);
    if (error != std::errc() || end == value.data() + value.size() || *end != '-') return std::nullopt;
    return first;
}

}  // namespace

// Reads "first-last" with both ends included: "100-199" gives 100 bytes from 100. Both numbers are
// required, so "5-" and "-5" are refused. So is a last of UINT64_MAX, because first + count, the
// end that TakeRange works out, would wrap round to 0.
std::optional<HttpBody::Range> HttpBody::Parse(std::string_view text) {
    uint64_t first = 0, last = 0;
    const char* const end = text.data() + text.size();
    const auto [dash, firstError] = std::from_chars(text.data(), end, first);
    if (firstError != std::errc() || dash == end || *dash != '-') return std::nullopt;
    const auto [after, lastError] = std::from_chars(dash + 1, end, last);
    if (lastError != std::errc() || after != end || last < first || last == UINT64_MAX) return std::nullopt;
    return Range{first, last - first + 1};
}

HttpBody::HttpBody(size_t limit) : limit(limit ? limit : Limits::Current().responseBytes) {}

HttpBody::HttpBody(Range range) : range(range), limit(range.count) {}

bool HttpBody::Take(CURL* easy, ByteView bytes) {
    if (range)
        TakeRange(easy, bytes);
    else
        TakeWhole(easy, bytes);
    seen += bytes.size();
    // False once the range is complete, as nothing more is needed; a whole body never sets
    // complete.
    return !complete;
}

void HttpBody::TakeWhole(CURL* easy, ByteView bytes) {
    curl_off_t announced = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // An unknown length is -1, which a plain comparison with an unsigned limit would take for a
    // huge number. The bytes themselves are counted too, since the length may be missing.
    if (std::cmp_greater(announced, limit) || kept.size() + bytes.size() > limit)
        throw BodyTooLong("the answer is longer than the {} bytes that it may have", limit);
    // Growing by doubling would hold the body twice over for a moment.
    if (kept.empty() && announced > 0) kept.reserve(static_cast<size_t>(announced));
    kept += bytes;
}

void HttpBody::TakeRange(CURL* easy, ByteView bytes) {
    const int status = CurlStatus(easy);
    // Checked on the first block only. A missing or unreadable Content-Range also counts as a
    // mismatch.
    if (status == kPartialContent && seen == 0)
        if (const auto first = FirstByteOf(easy); first != range->first)
            throw Error("the answer holds other bytes than the {} from {} that were asked for", range->count,
                        range->first);
    // A server that ignores the range sends the whole file from its start, where the range is at its own offset.
    const uint64_t start = status == kWholeFile ? range->first : 0;
    const uint64_t end = start + range->count;
    // Cuts the block down to its overlap with the range. For bytes 100 to 199 of a whole file in
    // blocks of 150, the first block gives its bytes 100 to 149 and the second its first 50. A
    // block outside the range gives nothing, as both ends clamp to the same place.
    const uint64_t from = std::clamp(start, seen, seen + bytes.size());
    const uint64_t to = std::clamp(end, seen, seen + bytes.size());
    kept += bytes.substr(from - seen, to - from);
    complete = seen + bytes.size() >= end;
}

Bytes HttpBody::Release() {
    Bytes body = std::exchange(kept, {});
    Clear();
    return body;
}

void HttpBody::Clear() {
    kept.clear();
    // Offsets, and the check of the first block in TakeRange, depend on this starting at 0 for
    // each answer. The range and the limit stay.
    seen = 0;
    complete = false;
}

}  // namespace tamrel
