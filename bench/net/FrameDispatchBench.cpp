// Frames per second through receive, reassembly, parse and dispatch of a
// mixed stream over a socket pair, next to bare parsing of the same payloads
// (the limit the transport can approach).
#include <sys/socket.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "NetSystem.h"
#include "PBMessage.pb.h"
#include "PacketFactoryManager.h"

namespace {

// Host whose log and event callbacks do nothing, so the measured loop spends no time on output.
class QuietHost : public NetHost
{
public:
    void Log(LogLevel, const std::string&) override {}
    void PushEvent(int, const std::vector<std::string>&) override {}
};

// Parses its payload into the message of its type, as a handler does.
template <class Message>
class ParsingFactory : public IPacketFactory
{
public:
    // All four factories share one counter owned by the benchmark, which waits on it. The counter
    // must outlive every registered factory.
    ParsingFactory(int type, long long* count) : m_Type(type), m_Count(count) {}
    int GetPacketType() const override { return m_Type; }
    void Handle(const void* data, int length) override
    {
        Message message;
        message.ParseFromArray(data, length);
        // Keeps the parse from being optimised away; the parse result itself is ignored and only
        // the count matters.
        benchmark::DoNotOptimize(message);
        ++*m_Count;
    }
    void OnException() override {}

private:
    int m_Type;
    long long* m_Count;
};

struct Payload
{
    int type;
    std::string bytes;
};

// A login reply, a nick-name list, an error and a role reply, repeated.
std::vector<Payload> MixedPayloads(int count)
{
    SC20004 login;
    login.mutable_player()->set_nickname("Hero of the loopback");
    login.mutable_player()->set_mainattendantid(1234567890123LL);
    login.mutable_player()->set_formationid(3);
    login.set_needrecoverenergynumtime(120000);
    login.set_needrecoverphysicalnumtime(60000);
    SC20018 names;
    for (int i = 0; i < 8; ++i) {
        names.add_name("Name" + std::to_string(i));
    }
    SC20000 error;
    error.set_errormsg("not enough gold for this purchase");
    error.set_handlertype(1);
    SC20002 role;
    role.set_iscreaterole(true);
    role.set_playerid("P-0123456789");
    role.set_qzuuid("qz-0123456789abcdef");
    // Each type number is paired with the message that ParsingFactory of that type parses. Each
    // entry is serialized once, outside any timing.
    const Payload kinds[] = {{20004, login.SerializeAsString()},
                             {20018, names.SerializeAsString()},
                             {20000, error.SerializeAsString()},
                             {20002, role.SerializeAsString()}};
    std::vector<Payload> payloads;
    for (int i = 0; i < count; ++i) {
        // Cycles through the four kinds in order. With count 256, each kind appears 64 times.
        payloads.push_back(kinds[i % 4]);
    }
    return payloads;
}

std::string Frame(const Payload& p)
{
    // The first 8 bytes are the head, which WriteHead fills with the body length and type; the
    // body follows. Example: a 30-byte body gives a 38-byte frame.
    std::string frame(8, '\0');
    netframe::WriteHead(&frame[0], static_cast<uint32_t>(p.bytes.size()), p.type);
    return frame + p.bytes;
}

// Frames written and dispatched per timed iteration, also used to scale the reported item and byte
// rates.
const int kBatch = 256;

void BM_SocketPairReceiveDispatch(benchmark::State& state)
{
    QuietHost host;
    NetSystem net;
    net.SetHost(&host);
    long long handled = 0;
    PacketFactoryManager& manager = PacketFactoryManager::Instance();
    manager.Register(new ParsingFactory<SC20004>(20004, &handled));
    manager.Register(new ParsingFactory<SC20018>(20018, &handled));
    manager.Register(new ParsingFactory<SC20000>(20000, &handled));
    manager.Register(new ParsingFactory<SC20002>(20002, &handled));

    int sv[2];
    // sv[0] is handed to NetSystem as the receiving end, and sv[1] is the end the benchmark writes
    // to.
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, sv) != 0) {
        state.SkipWithError("socketpair");
        return;
    }
    // Larger kernel buffers on both ends let more of each batch go through one write call. The
    // setsockopt results are not checked.
    int bufferSize = 1 << 20;
    setsockopt(sv[1], SOL_SOCKET, SO_SNDBUF, &bufferSize, sizeof(bufferSize));
    setsockopt(sv[0], SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof(bufferSize));
    net.AttachSocket(sv[0]);
    // The stream is built once, so every iteration writes identical bytes.
    std::string stream;
    for (const Payload& p : MixedPayloads(kBatch)) {
        stream += Frame(p);
    }

    for (auto _ : state) {
        // handled keeps growing across iterations, so the goal is relative. Example: after 3
        // iterations handled is 768, so the target is 1,024.
        const long long target = handled + kBatch;
        size_t written = 0;
        while (written < stream.size()) {
            // A write may take only part of the rest, or none at all (n <= 0 adds nothing), so the
            // loop resumes at the offset reached. Calling Tick between writes lets the receiving
            // side drain while writing goes on.
            const ssize_t n = write(sv[1], stream.data() + written, stream.size() - written);
            if (n > 0) {
                written += static_cast<size_t>(n);
            }
            net.Tick();
        }
        // After the last write, frames can still be in the socket or only partly reassembled, so
        // Tick is spun until every frame of this batch has been dispatched.
        while (handled < target) {
            net.Tick();
        }
    }
    // Items are frames; bytes include the 8-byte heads.
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
    manager.Destroy();
    net.CloseConnection();
    // sv[1] was never attached to net, so it is closed here directly.
    close(sv[1]);
}
BENCHMARK(BM_SocketPairReceiveDispatch);

// Baseline with the same 256 payloads but no framing, socket or registry: the type selects the
// message directly.
void BM_BareParseFromArray(benchmark::State& state)
{
    const std::vector<Payload> payloads = MixedPayloads(kBatch);
    for (auto _ : state) {
        for (const Payload& p : payloads) {
            switch (p.type) {
            case 20004: {
                SC20004 m;
                m.ParseFromArray(p.bytes.data(), static_cast<int>(p.bytes.size()));
                benchmark::DoNotOptimize(m);
                break;
            }
            case 20018: {
                SC20018 m;
                m.ParseFromArray(p.bytes.data(), static_cast<int>(p.bytes.size()));
                benchmark::DoNotOptimize(m);
                break;
            }
            case 20000: {
                SC20000 m;
                m.ParseFromArray(p.bytes.data(), static_cast<int>(p.bytes.size()));
                benchmark::DoNotOptimize(m);
                break;
            }
            // Here that means 20002, the only other type MixedPayloads produces.
            default: {
                SC20002 m;
                m.ParseFromArray(p.bytes.data(), static_cast<int>(p.bytes.size()));
                benchmark::DoNotOptimize(m);
                break;
            }
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_BareParseFromArray);

} // namespace
