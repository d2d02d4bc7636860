#pragma once

#include "resources/update/curl_transfer.h"

namespace tamrel {

/// A transfer into memory that can be repeated over one connection. After `Reset` and `AddURL`, each request is
/// `AddRange`, `CreateMemoryStream`, `Perform` and `GetData`. It keeps no more than the range asked for: from a server
/// that sends more, or the whole file, it takes the range's bytes and then breaks the answer off.
class CURLE_Engine : public CurlTransfer {
public:
    CURLE_Engine();
    ~CURLE_Engine() override;

    /// How many transfers of this kind have not ended yet.
    static size_t LiveCount();

    void Reset();
    void KeepALIVE();
    void CreateMemoryStream();

    /// Without `keep`, the transfer has ended afterwards.
    int Perform(bool keep, const std::stop_token& stop = {});

    /// Takes the body out.
    Bytes GetData();

private:
    static size_t WriteFunction(char* data, size_t size, size_t count, void* easy);
    bool HasAllItNeeds() const override { return ms.IsComplete(); }
    void Leave();

    HttpBody ms;
};

}  // namespace tamrel
