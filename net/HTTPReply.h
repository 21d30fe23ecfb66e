#ifndef NET_HTTPREPLY_H
#define NET_HTTPREPLY_H

#include <functional>
#include <string>
#include <vector>

// Reading the reply of a game-packet POST.
//
// The reply's headers carry "KWSID: <next session id>" and
// "opcode: <type>-<length>|<type>-<length>|..."; the body holds the payloads
// of the slices one after another in list order.
namespace httpreply {

// Longest session id kept (the session id is held in 128 bytes).
const size_t kMaxSessionIdLength = 127;
// Longest opcode header value read.
const size_t kMaxOpcodeLength = 1023;

struct Slice
{
    int type;
    int length;
};

// The first white-space delimited word behind the first occurrence of
// `name` in `headers` (blanks before it on the same line skipped; an empty
// value gives an empty word). False when the name
// does not occur. `word` is cut at `maxLength` + 1 characters so the caller
// can tell an over-long value.
bool FindHeaderWord(const std::string& headers, const char* name, size_t maxLength, std::string& word);

// Cuts "20002-57|21108-2" into slices; empty pieces are skipped, a missing
// or non-numeric part reads 0 (clamped to the int range).
std::vector<Slice> ParseSlices(const std::string& value);

enum Status {
    kOk,
    kNoSessionId,     // no "KWSID: " header
    kBadSessionId,    // a session id longer than kMaxSessionIdLength
    kNoOpcode,        // no "opcode: " header
    kBadOpcode,       // an opcode value longer than kMaxOpcodeLength
    kBadSlice,        // a negative length or a slice reaching past the body
};

// Handles the slices of a reply in list order, calling `onSlice` with the
// type and the slice's bytes. `sessionId` receives the new session id as
// soon as it is known (also when the opcode header then fails). The first
// bad slice ends the work with kBadSlice and `badSlice` set to its index;
// the slices before it have been handled. `consumed` is the sum of the
// handled slice lengths.
Status HandleReply(const std::string& headers, const char* body, size_t bodyLength, std::string& sessionId,
                   const std::function<void(int type, const char* data, int length)>& onSlice, size_t& consumed,
                   size_t& badSlice);

const char* StatusText(Status status);

} // namespace httpreply

#endif
