// One attempt at a TCP connection. Outgoing texts are framed by a sequence digit and a line feed; incoming bytes are
// cut into lines. All waiting is done by the receive thread, so no operation blocks its caller.
#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "net/ISocket.h"

namespace Quillmar::Net {

class TCPConnectHandler final : public ISocket {
public:
    enum SocketCloseStatus { InternalServerError = 1011, IDisposableCall = 1012, Immediately = 3978 };

    static constexpr int MaxReceiveSize = 32'768;
    static constexpr size_t MaxLineSize = 16 << 20;
    static constexpr char TextDelimiterForSending = '\n';

    static std::unique_ptr<ISocket> Create(bool isUseBinary);
    TCPConnectHandler();
    ~TCPConnectHandler() override;

    ConnectionState State() const override;
    // Not supported: throws.
    void Connect(const std::string& url) override;
    void Connect(const std::string& host, int port) override;
    void CloseImmediately() override;
    void Close(int code, const std::string& reason) override;
    // What is sent before the connection is open goes out with the first send that finds it open.
    bool Send(const std::string& text) override;
    void Send(Bytes bytes) override;
    void Dispose() override;

private:
    struct Client;
    using ArrayByte = std::string;

    bool Drop();
    void Queue(std::string_view bytes, bool isText);
    void StartWriter();

    // These run on the receive thread.
    void ConnectClient(int port);
    void OnClientConnected();
    void Write();
    void Read();
    void Receive(std::string_view bytes);
    void Report(const std::string& problem);

    std::shared_ptr<Client> _client;
    std::atomic<bool> _connected = false;
    ArrayByte _receiveTextData;
    std::thread _receiveThread;

    // Guards what follows.
    std::mutex _sendMutex;
    // Whole frames, oldest first.
    ArrayByte _commandQueue;
    uint64_t _commandSeq = 0;
    // Those queued and those being written.
    size_t _waitingFrames = 0;
    size_t _waitingBytes = 0;
    // Once more was to wait than may, nothing is taken.
    bool _overflowed = false;
};

}  // namespace Quillmar::Net
