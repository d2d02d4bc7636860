#include "resources/update/curle_engine_file.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/io/curl_easy.h"

namespace tamrel {
namespace {

bool IsSuccess(int64_t status) {
    return status == 200 || status == 206;
}

}  // namespace

CURLE_EngineFile::CURLE_EngineFile(std::string address, FileOrder order)
    : url(std::move(address)), file(std::in_place, std::move(order)) {
    AddURL(url);
    ShareDns();
    SetReceiver(&WriteFunction, this);
}

int CURLE_EngineFile::Perform(const std::stop_token& stop) {
    return Conclude(Run(stop));
}

std::optional<int> CURLE_EngineFile::PerformSome() {
    const std::optional<int> result = Advance({});
    return result ? Conclude(*result) : result;
}

size_t CURLE_EngineFile::WriteFunction(char* data, size_t size, size_t count, void* self) {
    auto& transfer = *static_cast<CURLE_EngineFile*>(self);
    const ByteView bytes(data, size * count);
    const auto store = [&] {
        if (!IsSuccess(CurlStatus(transfer.Easy()))) return;
        transfer.file->Append(bytes);
        transfer.stored += bytes.size();
    };
    return Guarded([&] { Within(transfer.url, store); }) ? bytes.size() : CURL_WRITEFUNC_ERROR;
}

int CURLE_EngineFile::Conclude(int result) {
    Release();
    const auto commit = [&] { Within(url, [&] { file->Commit(); }); };
    if (result == CURLE_OK && IsSuccess(http_code) && !Guarded(commit)) result = CURLE_WRITE_ERROR;
    file.reset();
    return result;
}

}  // namespace tamrel
