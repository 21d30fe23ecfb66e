/*
 * Reads the headers of a game-packet reply and walks its body slice by slice. FindHeaderWord pulls
 * the session id and the opcode list out of the header text, and ParseSlices turns the opcode list
 * into (type, length) pairs through ReadInt. HandleReply checks each slice length against the body
 * bytes still unread before handing that span to the callback. StatusText maps each outcome to a
 * log line.
 */
#include "HTTPReply.h"

#include <cctype>
#include <climits>
#include <cstring>

namespace httpreply {

namespace {

// These are the six characters std::isspace accepts in the C locale, tested without any locale
// lookup.
bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A decimal int with an optional sign; 0 when there is no digit, clamped to
// the int range.
int ReadInt(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    bool any = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        any = true;
        // Digits stop adding once the value passes INT_MAX + 1, so a long digit run cannot
        // overflow long long and the clamp below decides the result. For "-2147483648" the value
        // reaches 2147483648 and negates to INT_MIN.
        if (value <= static_cast<long long>(INT_MAX) + 1) {
            value = value * 10 + (text[i] - '0');
        }
        ++i;
    }
    if (!any) {
        return 0;
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

} // namespace

bool FindHeaderWord(const std::string& headers, const char* name, size_t maxLength, std::string& word)
{
    const size_t at = headers.find(name);
    if (at == std::string::npos) {
        return false;
    }
    // Blanks before the value are skipped within the header's own line: an
    // empty value must not take the first word of the next header.
    size_t i = at + std::strlen(name);
    while (i < headers.size() && (headers[i] == ' ' || headers[i] == '\t')) {
        ++i;
    }
    size_t end = i;
    // The loop stops when end - i reaches maxLength + 1, so a longer value comes back one
    // character over the limit. With maxLength 127, a 200-character id is returned as 128
    // characters, which the caller rejects.
    while (end < headers.size() && !IsSpace(headers[end]) && end - i <= maxLength) {
        ++end;
    }
    word.assign(headers, i, end - i);
    return true;
}

std::vector<Slice> ParseSlices(const std::string& value)
{
    std::vector<Slice> slices;
    size_t start = 0;
    // The loop runs up to start == size so the piece after the last bar is read. "1-2|" gives one
    // slice, because the empty tail is skipped.
    while (start <= value.size()) {
        size_t bar = value.find('|', start);
        if (bar == std::string::npos) {
            bar = value.size();
        }
        if (bar > start) {
            const std::string piece = value.substr(start, bar - start);
            const size_t dash = piece.find('-');
            Slice slice;
            // A piece without a dash is a bare type with length 0, so "7" becomes {7, 0}.
            if (dash == std::string::npos) {
                slice.type = ReadInt(piece);
                slice.length = 0;
            } else {
                slice.type = ReadInt(piece.substr(0, dash));
                slice.length = ReadInt(piece.substr(dash + 1));
            }
            slices.push_back(slice);
        }
        start = bar + 1;
    }
    return slices;
}

Status HandleReply(const std::string& headers, const char* body, size_t bodyLength, std::string& sessionId,
                   const std::function<void(int type, const char* data, int length)>& onSlice, size_t& consumed,
                   size_t& badSlice)
{
    consumed = 0;
    badSlice = 0;
    std::string word;
    if (!FindHeaderWord(headers, "KWSID: ", kMaxSessionIdLength, word)) {
        return kNoSessionId;
    }
    // FindHeaderWord returns maxLength + 1 characters for an over-long value, and this size check
    // catches them.
    if (word.size() > kMaxSessionIdLength) {
        return kBadSessionId;
    }
    // The session id is stored before the opcode header is looked at, so it survives an opcode
    // failure.
    sessionId = word;

    if (!FindHeaderWord(headers, "opcode: ", kMaxOpcodeLength, word)) {
        return kNoOpcode;
    }
    if (word.size() > kMaxOpcodeLength) {
        return kBadOpcode;
    }
    const std::vector<Slice> slices = ParseSlices(word);
    size_t offset = 0;
    for (size_t i = 0; i < slices.size(); ++i) {
        const Slice& slice = slices[i];
        // offset never passes bodyLength, so bodyLength - offset cannot wrap. With a 10-byte body
        // and slices of 6 and 5, the second slice sees only 4 bytes left, so the call ends with
        // badSlice 1 and consumed 6.
        if (slice.length < 0 || static_cast<size_t>(slice.length) > bodyLength - offset) {
            badSlice = i;
            consumed = offset;
            return kBadSlice;
        }
        // A zero-length slice still calls onSlice, with a pointer at the current offset.
        onSlice(slice.type, body + offset, slice.length);
        offset += static_cast<size_t>(slice.length);
    }
    consumed = offset;
    return kOk;
}

const char* StatusText(Status status)
{
    switch (status) {
    case kOk:
        return "ok";
    case kNoSessionId:
        return "can not find KWSID";
    case kBadSessionId:
        return "KWSID too long";
    case kNoOpcode:
        return "can not find opcode";
    case kBadOpcode:
        return "opcode too long";
    case kBadSlice:
        return "bad opcode slice";
    }
    return "unknown";
}

} // namespace httpreply
