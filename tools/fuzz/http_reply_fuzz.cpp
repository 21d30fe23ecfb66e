// The reply reader of game-packet POSTs over arbitrary headers and bodies:
// every slice handed out must lie inside the body, in order, and the bytes
// handed out never exceed the body.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "HTTPReply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    // The first two bytes give the length of the header part.
    size_t headerLength = static_cast<size_t>(data[0]) | (static_cast<size_t>(data[1]) << 8);
    const char* text = reinterpret_cast<const char*>(data + 2);
    size_t rest = size - 2;
    headerLength = headerLength < rest ? headerLength : rest;
    const std::string headers(text, headerLength);
    // The body lives in its own allocation so that a read past it is caught.
    const std::vector<char> body(text + headerLength, text + rest);
    const char* base = body.data();

    std::string session = "before";
    size_t expectedOffset = 0;
    size_t consumed = 0;
    size_t badSlice = 0;
    const httpreply::Status status = httpreply::HandleReply(
        headers, base, body.size(), session,
        [&](int, const char* slice, int length) {
            if (length < 0 || slice != base + expectedOffset || expectedOffset + static_cast<size_t>(length) > body.size()) {
                std::abort();
            }
            volatile char sink = 0;
            for (int i = 0; i < length; ++i) {
                sink = static_cast<char>(sink ^ slice[i]);
            }
            expectedOffset += static_cast<size_t>(length);
        },
        consumed, badSlice);
    if (consumed != expectedOffset || consumed > body.size()) {
        std::abort();
    }
    if (session.size() > httpreply::kMaxSessionIdLength) {
        std::abort();
    }
    if (status == httpreply::kOk || status == httpreply::kBadSlice) {
        (void)httpreply::ParseSlices(headers);
    }
    return 0;
}
