// The committed login-road payloads parse to the values their README lists and
// serialize back to the same bytes.
#include "PBMessage.pb.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace {

// Builds the path from the build-time macro CLIENT_SOURCE_DIR plus the fixtures folder and opens
// it in binary mode so no byte is translated. A missing file only records a failure here and
// returns an empty string, which the loop's ASSERT_FALSE(bytes.empty()) then stops on.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tests/fixtures/protocol/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  // The istreambuf_iterator pair copies every byte, including zero bytes and whitespace that
  // formatted extraction would skip.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// These values are shared across fixtures, so every login message that carries a mid or session
// must carry the same one. The part of kMid after the colon-separated prefix equals the uuid
// expected in CS20001_channel2.bin.
const std::string kMid = "8675309000000010:1a:2b:3c:4d:5eD3C1A2B0-1111-4222-8333-944455556666";
const std::string kUuid = "7f3e2a10-5c4b-4d6e-9a8b-0c1d2e3f4a5b";
const std::string kSession = "c2Vzc2lvbi0wMDAx";

// Erases the message type so that fixtures of different classes fit in one array: make yields an
// empty message of the right class, and check reads it back through that class.
struct Fixture {
  const char* file;
  std::function<std::unique_ptr<google::protobuf::Message>()> make;
  std::function<void(const google::protobuf::Message&)> check;
};

// The static_cast is sound only because the loop always passes a message built by the same
// Fixture's make, which is always a T.
template <typename T>
Fixture Make(const char* file, std::function<void(const T&)> check) {
  return Fixture{file, [] { return std::unique_ptr<google::protobuf::Message>(new T); },
                 [check](const google::protobuf::Message& m) { check(static_cast<const T&>(m)); }};
}

// Each fixture must parse, show the listed values, and serialize to exactly its file's bytes.
TEST(LoginFixtures, ParseToDocumentedValuesAndReencodeIdentically) {
  const Fixture fixtures[] = {
      Make<CS21601>("CS21601.bin",
                    [](const CS21601& m) {
                      EXPECT_EQ(m.mid(), kMid);
                      EXPECT_EQ(m.username(), "player01");
                      EXPECT_EQ(m.password(), "pa55word");
                    }),
      Make<SC21602>("SC21602.bin",
                    [](const SC21602& m) {
                      EXPECT_EQ(m.uuid(), kUuid);
                      EXPECT_EQ(m.sessionid(), kSession);
                      EXPECT_EQ(m.username(), "player01");
                      EXPECT_EQ(m.password(), "pa55word");
                      // Zero unknown fields proves every field number in the file is known to
                      // SC21602. Without this the byte round trip could still pass, because
                      // unknown fields are written back as well.
                      EXPECT_EQ(m.GetReflection()->GetUnknownFields(m).field_count(), 0);
                    }),
      Make<CS20001>("CS20001_channel0.bin",
                    [](const CS20001& m) {
                      // Presence and value are checked separately: platformtype is on the wire
                      // holding 0, so the round trip needs it written back even though it equals
                      // the default.
                      EXPECT_TRUE(m.has_platformtype());
                      EXPECT_EQ(m.platformtype(), 0);
                      EXPECT_EQ(m.uuid(), kUuid);
                      EXPECT_EQ(m.sessionid(), kSession);
                      EXPECT_EQ(m.version(), "1.3.7");
                      EXPECT_TRUE(m.has_jyappid());
                      // channel0 sends jyappid and jyappkey as present but empty, while channel2
                      // omits them entirely; has_ tells the two cases apart.
                      EXPECT_EQ(m.jyappid(), "");
                      EXPECT_TRUE(m.has_jyappkey());
                      EXPECT_EQ(m.jyappkey(), "");
                      EXPECT_EQ(m.mid(), kMid);
                      EXPECT_FALSE(m.has_channalid());
                      EXPECT_FALSE(m.has_androidmac());
                    }),
      Make<CS20001>("CS20001_channel1.bin",
                    [](const CS20001& m) {
                      EXPECT_EQ(m.platformtype(), 1);
                      EXPECT_EQ(m.uuid(), "kit-user-42");
                      EXPECT_EQ(m.sessionid(), "kit-session-42");
                      EXPECT_EQ(m.jyappid(), "100235");
                      EXPECT_EQ(m.jyappkey(), "0fff1094b3c27f2f89e445ff5c81e345ca0e705609790962");
                      EXPECT_EQ(m.mid(), kMid);
                      EXPECT_FALSE(m.has_data());
                    }),
      Make<CS20001>("CS20001_channel2.bin",
                    [](const CS20001& m) {
                      EXPECT_EQ(m.platformtype(), 2);
                      EXPECT_EQ(m.uuid(), "D3C1A2B0-1111-4222-8333-944455556666");
                      // The three CS20001 channels differ in which fields are present, and the
                      // final byte comparison fails if any absent field were written.
                      EXPECT_FALSE(m.has_sessionid());
                      EXPECT_FALSE(m.has_jyappid());
                      EXPECT_FALSE(m.has_jyappkey());
                      EXPECT_EQ(m.version(), "1.3.7");
                      EXPECT_EQ(m.mid(), kMid);
                      EXPECT_EQ(m.channalid(), "cn-store-07");
                      EXPECT_EQ(m.data(), "verify-data-xyz");
                      EXPECT_EQ(m.sdkversion(), "2.0.1");
                      EXPECT_EQ(m.clienttype(), "ios");
                      EXPECT_EQ(m.tuiguanid(), "promo-88");
                      EXPECT_EQ(m.iosuuid(), "E4F5A6B7-2222-4333-8444-a55566667777");
                      EXPECT_EQ(m.iosmac(), "02:00:00:00:00:00");
                      EXPECT_TRUE(m.has_androidimei());
                      EXPECT_EQ(m.androidimei(), "");
                      EXPECT_EQ(m.androidmac(), "02:00:00:00:00:00");
                    }),
      Make<SC20002>("SC20002_refused.bin",
                    [](const SC20002& m) {
                      // The three SC20002 fixtures pin which fields each login outcome carries:
                      // refused has only errortype, has_role sets errortype to 0 and lists no
                      // names, new_role has three names and no errortype.
                      EXPECT_EQ(m.errortype(), 1);
                      EXPECT_FALSE(m.has_iscreaterole());
                      EXPECT_FALSE(m.has_qzuuid());
                    }),
      Make<SC20002>("SC20002_has_role.bin",
                    [](const SC20002& m) {
                      EXPECT_TRUE(m.iscreaterole());
                      EXPECT_EQ(m.playerid(), "p-1000231");
                      EXPECT_EQ(m.name_size(), 0);
                      EXPECT_EQ(m.qzuuid(), "qz-5566");
                      EXPECT_EQ(m.token(), "tok-abc");
                      EXPECT_EQ(m.oid(), "oid-9");
                      EXPECT_TRUE(m.has_errortype());
                      EXPECT_EQ(m.errortype(), 0);
                    }),
      Make<SC20002>("SC20002_new_role.bin",
                    [](const SC20002& m) {
                      EXPECT_TRUE(m.has_iscreaterole());
                      EXPECT_FALSE(m.iscreaterole());
                      // ASSERT rather than EXPECT so that name(0..2) are never read past the end
                      // of a shorter list.
                      ASSERT_EQ(m.name_size(), 3);
                      EXPECT_EQ(m.name(0), "Ashen Fox");
                      EXPECT_EQ(m.name(1), "Quiet River");
                      EXPECT_EQ(m.name(2), "Iron Lotus");
                      EXPECT_EQ(m.qzuuid(), "qz-5566");
                      EXPECT_FALSE(m.has_errortype());
                    }),
      Make<CS20003>("CS20003.bin",
                    [](const CS20003& m) {
                      EXPECT_EQ(m.playerid(), "p-1000231");
                      EXPECT_EQ(m.clienttype(), "IOS");
                      EXPECT_EQ(m.iosuuid(), "E4F5A6B7-2222-4333-8444-a55566667777");
                      EXPECT_TRUE(m.has_iosmac());
                      EXPECT_EQ(m.iosmac(), "");
                      EXPECT_EQ(m.ioschannelid(), 1);
                      EXPECT_FALSE(m.has_androidimei());
                      EXPECT_FALSE(m.has_androidmac());
                      EXPECT_FALSE(m.has_androidchannelid());
                      EXPECT_TRUE(m.has_param());
                      EXPECT_EQ(m.param(), "");
                      EXPECT_EQ(m.tuiguanid(), "promo-88");
                      EXPECT_EQ(m.version(), "1.3.7");
                      EXPECT_EQ(m.sdkversion(), "2.0.1");
                    }),
      Make<SC20004>("SC20004.bin",
                    [](const SC20004& m) {
                      ASSERT_TRUE(m.has_player());
                      EXPECT_EQ(m.player().nickname(), "Ashen Fox");
                      EXPECT_EQ(m.player().formationid(), 501);
                      // 4294967302 is 2^32 + 6, so the value survives only if mainattendantid is
                      // held and encoded as a 64-bit integer.
                      EXPECT_EQ(m.player().mainattendantid(), 4294967302LL);
                      EXPECT_TRUE(m.showishavereward());
                      EXPECT_EQ(m.needrecoverphysicalnumtime(), 179000);
                      EXPECT_EQ(m.needrecoverenergynumtime(), 359000);
                    }),
  };
  // SCOPED_TRACE adds the file name to every failure inside the loop body. An ASSERT failure
  // returns from the whole test, so fixtures after it are not checked.
  for (const auto& f : fixtures) {
    SCOPED_TRACE(f.file);
    const std::string bytes = ReadFixture(f.file);
    ASSERT_FALSE(bytes.empty());
    auto message = f.make();
    // Checked with ASSERT because check would otherwise read a half-filled message.
    ASSERT_TRUE(message->ParseFromString(bytes));
    f.check(*message);
    // Byte equality holds only if the committed file lists fields in field-number order with
    // minimal varints, since serialization writes known fields in number order and any unknown
    // fields after them.
    EXPECT_EQ(message->SerializeAsString(), bytes);
  }
}

}  // namespace
