#include "support/loopback.h"

#include <csignal>
#include <cstring>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <unistd.h>

#include "base/error.h"

namespace tamrel {
namespace {

void SwitchOn(int descriptor, int level, int option) {
    const int on = 1;
    setsockopt(descriptor, level, option, &on, sizeof on);
}

/// Port 0 asks for a free one, and is replaced by it.
int BoundSocket(uint16_t& port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Must be set before bind, and on both sockets, or the listener's second bind to the same port
    // would fail.
    SwitchOn(descriptor, SOL_SOCKET, SO_REUSEPORT);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // With port 0 the kernel chooses during bind, so the number has to be read back from the
    // socket.
    if (bind(descriptor, generic, size) != 0 || getsockname(descriptor, generic, &size) != 0)
        throw Error("cannot bind a loopback port: {}", std::strerror(errno));
    port = ntohs(address.sin_port);
    return descriptor;
}

SSL* NewSelfSignedSession() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so a small clock difference does not matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_certificate(context.get(), certificate.get());
    SSL_CTX_use_PrivateKey(context.get(), key.get());
    // The session holds its own reference to the context, so it outlives the smart pointers here.
    // The caller must free it.
    return SSL_new(context.get());
}

/// OpenSSL writes without MSG_NOSIGNAL. Ignoring the signal for the whole process would hide the client's faults.
void BlockSigpipeOnThisThread() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

LoopbackPeer::~LoopbackPeer() {
    // Freeing a null session does nothing, so plain peers pass here too. SSL_set_fd leaves the
    // descriptor to its owner, hence the separate close.
    SSL_free(tls);
    close(descriptor);
}

bool LoopbackPeer::StartTls() {
    // The mask belongs to the calling thread, so a peer under TLS should be written to from the
    // thread that ran the handshake.
    BlockSigpipeOnThisThread();
    tls = NewSelfSignedSession();
    SSL_set_fd(tls, descriptor);
    return SSL_accept(tls) == 1;
}

Bytes LoopbackPeer::ReceiveUpTo(size_t count) {
    Bytes bytes(count, '\0');
    const ssize_t got = tls ? SSL_read(tls, bytes.data(), static_cast<int>(count))
                            : TEMP_FAILURE_RETRY(recv(descriptor, bytes.data(), count, 0));
    // A failed read gives a negative number, which becomes 0, so an error and the end of the
    // stream both yield empty bytes.
    bytes.resize(std::max<ssize_t>(got, 0));
    return bytes;
}

Bytes LoopbackPeer::Receive() {
    return ReceiveUpTo(16 << 10);
}

Bytes LoopbackPeer::Receive(size_t count) {
    Bytes bytes;
    while (bytes.size() < count) {
        // Asks for no more than is missing, so bytes of the next message stay unread. For 600 KiB
        // the requests are 256, 256 and 88 KiB if each is filled.
        const Bytes more = ReceiveUpTo(std::min<size_t>(count - bytes.size(), 256 << 10));
        if (more.empty()) break;
        bytes += more;
    }
    return bytes;
}

bool LoopbackPeer::Send(ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = tls ? SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()))
                                 : TEMP_FAILURE_RETRY(send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        if (sent <= 0) return false;
        // One call may take only part of the data; the loop goes on with the rest.
        bytes.remove_prefix(sent);
    }
    return true;
}

void LoopbackPeer::ResetOnClose() {
    // Lingering for zero seconds makes close drop unsent data and send RST instead of FIN.
    const linger abrupt{.l_onoff = 1, .l_linger = 0};
    setsockopt(descriptor, SOL_SOCKET, SO_LINGER, &abrupt, sizeof abrupt);
}

void LoopbackPeer::Interrupt() {
    shutdown(descriptor, SHUT_RDWR);
}

// A socket that was given any free port loses it when it stops listening; one that named its port does not.
LoopbackListener::LoopbackListener() : reservation(BoundSocket(port)), descriptor(BoundSocket(port)) {
    // Both sockets are bound by now: the first, given port 0, stored the chosen number in `port`,
    // and the second bound to that number. This relies on `port` being declared before the two
    // descriptors.
    Listen();
}

LoopbackListener::~LoopbackListener() {
    close(descriptor);
    close(reservation);
}

std::unique_ptr<LoopbackPeer> LoopbackListener::Accept() {
    const int peer = TEMP_FAILURE_RETRY(accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC));
    if (peer < 0) return nullptr;
    SwitchOn(peer, IPPROTO_TCP, TCP_NODELAY);
    return std::make_unique<LoopbackPeer>(peer);
}

void LoopbackListener::Stop() {
    // On Linux this ends listening and makes a blocked accept fail, so Accept returns null. The
    // socket stays bound, and Listen can revive it.
    shutdown(descriptor, SHUT_RDWR);
}

void LoopbackListener::Listen() {
    if (listen(descriptor, SOMAXCONN) != 0) throw Error("cannot listen on port {}: {}", port, std::strerror(errno));
}

}  // namespace tamrel
