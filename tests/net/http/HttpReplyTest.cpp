// Reading game-packet replies: the session header and the opcode slices.
#include <gtest/gtest.h>

#include "HTTPReply.h"

namespace {

using httpreply::HandleReply;
using httpreply::Status;

// One handler call as RunReply records it: the slice's type and a copy of its bytes. operator==
// lets EXPECT_EQ compare whole vectors of calls.
struct Handled
{
    int type;
    std::string data;
    bool operator==(const Handled& o) const { return type == o.type && data == o.data; }
};

// Passes the body to HandleReply as a raw pointer and size, and appends each slice the callback
// receives to out. The callback copies the bytes into a std::string, so the records stay valid
// after the call returns.
Status RunReply(const std::string& headers, const std::string& body, std::string& session, std::vector<Handled>& out,
           size_t& consumed, size_t& badSlice)
{
    return HandleReply(headers, body.data(), body.size(), session,
                       [&](int type, const char* data, int length) {
                           out.push_back(Handled{type, std::string(data, static_cast<size_t>(length))});
                       },
                       consumed, badSlice);
}

TEST(HttpReplyTest, SlicesCutTheBodyInListOrder)
{
    struct Case
    {
        const char* name;
        std::string opcode;
        std::string body;
        Status status;
        std::vector<Handled> handled;
        size_t consumed;
    };
    // Thirty bytes: the first slice takes the ten digits and the last the twenty letters, so
    // consumed comes to 10 + 0 + 20 = 30.
    const std::string body30 = "0123456789" "abcdefghijklmnopqrst";
    // In "slice past the body stops there" the first slice takes 3 of the 7 bytes, and the second
    // would need 9 more, reaching byte 12. So the call returns kBadSlice with consumed 3, and the
    // third slice never runs. In "non-numeric parts read 0", "x" gives type 0, and "20004", which
    // has no length, gives an empty slice.
    const Case cases[] = {
        {"three slices, one empty", "20002-10|21108-0|20004-20", body30, httpreply::kOk,
         {{20002, "0123456789"}, {21108, ""}, {20004, "abcdefghijklmnopqrst"}}, 30},
        {"empty pieces skipped", "|20002-3||", "abc", httpreply::kOk, {{20002, "abc"}}, 3},
        {"lengths short of the body", "20002-2", "abcd", httpreply::kOk, {{20002, "ab"}}, 2},
        {"non-numeric parts read 0", "x-2|20004", "ab", httpreply::kOk, {{0, "ab"}, {20004, ""}}, 2},
        {"slice past the body stops there", "20002-3|20004-9|20006-1", "abcdefg", httpreply::kBadSlice,
         {{20002, "abc"}}, 3},
        {"negative length", "20002--5|20004-1", "abc", httpreply::kBadSlice, {}, 0},
        {"huge length", "20002-99999999999999", "abc", httpreply::kBadSlice, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string session = "old";
        std::vector<Handled> handled;
        size_t consumed = 0;
        size_t bad = 0;
        // Every case carries a valid KWSID, so the session becomes new-1 even when the slices
        // fail, as the last check requires.
        const Status status =
            RunReply("HTTP/1.1 200 OK\r\nKWSID: new-1\r\nopcode: " + c.opcode + "\r\n\r\n", c.body, session, handled,
                consumed, bad);
        EXPECT_EQ(c.status, status);
        EXPECT_EQ(c.handled, handled);
        EXPECT_EQ(c.consumed, consumed);
        EXPECT_EQ("new-1", session);
    }
}

TEST(HttpReplyTest, SessionAndOpcodeHeaders)
{
    struct Case
    {
        const char* name;
        std::string headers;
        Status status;
        std::string session;  // after the call
        bool slices = true;   // a good reply has a slice to handle
    };
    // The session column shows when the id is written. kNoSessionId and kBadSessionId leave "old",
    // while kNoOpcode and kBadOpcode already store the new id. Spaces around the value are
    // trimmed, 127 characters fit where 128 fail, and "KWSID:" must be followed by a space to
    // match.
    const Case cases[] = {
        {"no KWSID", "opcode: 20002-1\r\n", httpreply::kNoSessionId, "old"},
        {"KWSID without opcode", "KWSID:   abc  \r\n", httpreply::kNoOpcode, "abc"},
        {"session id too long", "KWSID: " + std::string(128, 's') + "\r\nopcode: 20002-1\r\n",
         httpreply::kBadSessionId, "old"},
        {"longest session id", "KWSID: " + std::string(127, 's') + "\r\nopcode: 20002-1\r\n", httpreply::kOk,
         std::string(127, 's')},
        {"opcode too long", "KWSID: a\r\nopcode: " + std::string(1024, '1') + "\r\n", httpreply::kBadOpcode, "a"},
        {"KWSID name needs its space", "KWSID:x\r\nopcode: 20002-1\r\n", httpreply::kNoSessionId, "old"},
        // An empty value ends at its line; it never takes the next header's name.
        {"empty KWSID value", "KWSID: \r\nopcode: 20002-1\r\n", httpreply::kOk, ""},
        {"empty opcode value", "KWSID: a\r\nopcode: \r\nX-Slices: 20002-1\r\n", httpreply::kOk, "a", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string session = "old";
        std::vector<Handled> handled;
        size_t consumed = 0;
        size_t bad = 0;
        // Each case gets a one-byte body, so a one-byte slice such as 20002-1 can succeed; in the
        // empty opcode case nothing is handled because the X-Slices line is never read as the
        // opcode.
        EXPECT_EQ(c.status, RunReply(c.headers, "x", session, handled, consumed, bad));
        EXPECT_EQ(c.session, session);
        // A handler call is expected exactly when the reply is kOk and the case has a slice.
        EXPECT_EQ(c.status == httpreply::kOk && c.slices, !handled.empty());
    }
}

} // namespace
