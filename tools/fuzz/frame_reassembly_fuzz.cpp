// Frame reassembly over a byte stream cut into reads of fuzzer-chosen sizes.
// Every completed frame must equal the frame a plain sequential reading of
// the stream finds, and reading must stop at the first bad length field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "FrameCodec.h"

namespace {

struct Reference
{
    std::vector<std::string> frames;
    bool badLength = false;
};

Reference ReadPlainly(const uint8_t* data, size_t size)
{
    Reference ref;
    size_t at = 0;
    while (size - at >= 6) {
        const uint32_t length = netframe::GetU32(reinterpret_cast<const char*>(data + at + 2));
        if (length < netframe::kHeadLength || length > netframe::kMaxFrameLength) {
            ref.badLength = true;
            break;
        }
        if (size - at < length) {
            break;
        }
        ref.frames.emplace_back(reinterpret_cast<const char*>(data + at), length);
        at += length;
    }
    return ref;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    // The first two bytes pick the read sizes; the rest is the stream.
    const uint8_t seedA = data[0] | 1;
    const uint8_t seedB = data[1];
    const uint8_t* stream = data + 2;
    const size_t length = size - 2;

    BufferPool pool;
    pool.Create(1);
    std::deque<cobra_win::MemNode*> frames;
    size_t at = 0;
    unsigned step = 0;
    FrameReceiver::Result result = FrameReceiver::kIdle;
    {
        FrameReceiver receiver(pool);
        auto read = [&](char* dst, int n) -> int {
            ++step;
            if (at == length) {
                return -2;  // the peer closed
            }
            if ((step * seedB) % 7 == 3) {
                return 0;  // nothing now
            }
            size_t chunk = 1 + (step * seedA) % 97;
            chunk = chunk < static_cast<size_t>(n) ? chunk : static_cast<size_t>(n);
            chunk = chunk < length - at ? chunk : length - at;
            std::memcpy(dst, stream + at, chunk);
            at += chunk;
            return static_cast<int>(chunk);
        };
        do {
            result = receiver.Receive(read, frames);
        } while (result == FrameReceiver::kIdle);
    }

    const Reference ref = ReadPlainly(stream, length);
    if (frames.size() != ref.frames.size()) {
        std::abort();
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        const std::string& expected = ref.frames[i];
        if (frames[i]->get_write_pos() != expected.size() ||
            std::memcmp(frames[i]->get_buff(), expected.data(), expected.size()) != 0) {
            std::abort();
        }
        pool.Release(frames[i]);
    }
    if ((result == FrameReceiver::kBadLength) != ref.badLength) {
        std::abort();
    }
    return 0;
}
