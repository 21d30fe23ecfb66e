// Wire behaviour of the generated messages against byte sequences written out
// by hand: parse, expected field values, and the bytes written back.
#include "PBMessage.pb.h"

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/unknown_field_set.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using google::protobuf::Message;

// Reads whitespace-separated tokens and converts each as base 16, so "0A 03" gives the bytes 0x0A
// and 0x03, and empty text gives an empty string.
std::string Hex(const std::string& text) {
  std::string bytes;
  std::istringstream in(text);
  std::string pair;
  while (in >> pair) bytes.push_back(static_cast<char>(std::stoi(pair, nullptr, 16)));
  return bytes;
}

// The inverse of Hex for uppercase input: for example, byte 0xC8 gives 0xC8 >> 4 = 12 and 0xC8 &
// 15 = 8, written as "C8". Failures therefore print readable byte lists.
std::string ToHex(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Counts only the top-level unknown field entries, read through reflection.
int UnknownCount(const Message& m) { return m.GetReflection()->GetUnknownFields(m).field_count(); }

// Looks the name up in the generated descriptor pool, which takes a full name. The bare names used
// here resolve, so the generated types sit in no package. On an unknown name it records a failure
// and returns null, and the caller's ASSERT_NE stops the test.
std::unique_ptr<Message> NewMessage(const std::string& name) {
  const auto* descriptor = google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(name);
  EXPECT_NE(descriptor, nullptr) << name;
  if (descriptor == nullptr) return nullptr;
  return std::unique_ptr<Message>(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor)->New());
}

// check may be null and is then skipped. An empty output expects zero bytes written back.
struct WireCase {
  const char* what;
  const char* message;
  std::string input;   // hex bytes
  bool parses;         // result of parsing the whole input
  const char* output;  // hex bytes written back; nullptr: the input itself
  std::function<void(const Message&)> check;
};

// The descriptor comparison guards the static_cast below, so a case whose message name disagrees
// with its lambda type fails instead of reading the wrong class.
template <typename T>
std::function<void(const Message&)> As(std::function<void(const T&)> check) {
  return [check](const Message& m) {
    ASSERT_EQ(m.GetDescriptor(), T::descriptor());
    check(static_cast<const T&>(m));
  };
}

// Nine 0xFF bytes and 0x01 form the ten-byte varint of -1. A negative int32 is sign-extended to 64
// bits, and 64 bits at 7 bits per byte need 10 bytes.
const std::string kFF9 = "FF FF FF FF FF FF FF FF FF 01";

TEST(WireFormat, GoldenBytes) {
  const WireCase cases[] = {
      {"two texts", "CS22101", "0A 03 61 62 63 12 02 64 65", true, nullptr, As<CS22101>([](const CS22101& m) {
         EXPECT_EQ(m.suggesttitle(), "abc");
         EXPECT_EQ(m.suggestinfo(), "de");
       })},
      {"bool true", "SC22102", "08 01", true, nullptr, As<SC22102>([](const SC22102& m) { EXPECT_TRUE(m.result()); })},
      {"bool false is present", "SC22102", "08 00", true, nullptr, As<SC22102>([](const SC22102& m) {
         EXPECT_TRUE(m.has_result());
         EXPECT_FALSE(m.result());
       })},
      {"empty payload", "SC22102", "", true, nullptr, As<SC22102>([](const SC22102& m) {
         EXPECT_FALSE(m.has_result());
         EXPECT_FALSE(m.result());
       })},
      {"known number, other wire type, goes to unknown fields", "SC22102", "0A 00", true, nullptr,
       As<SC22102>([](const SC22102& m) {
         EXPECT_FALSE(m.has_result());
         // 0A is field 1 with wire type 2 (length 0), but SC22102's field 1 is a varint bool. The
         // mismatched entry is kept as unknown and the bool stays absent.
         EXPECT_EQ(UnknownCount(m), 1);
       })},
      {"text field sent as varint stays unknown", "CS20801", "08 01", true, nullptr, As<CS20801>([](const CS20801& m) {
         EXPECT_FALSE(m.has_ip());
         EXPECT_EQ(UnknownCount(m), 1);
       })},
      {"unknown field written after the known ones", "CS20801", "38 05 0A 01 61", true, "0A 01 61 38 05",
       As<CS20801>([](const CS20801& m) {
         // The input puts unknown field 7 (38 05) before field 1. The expected output puts the
         // known field 1 first and the unknown one after it.
         EXPECT_EQ(m.ip(), "a");
         EXPECT_EQ(UnknownCount(m), 1);
       })},
      {"gap in the numbering is unknown", "SC20004", "18 07 10 01", true, "10 01 18 07", As<SC20004>([](const SC20004& m) {
         // 18 is field 3, which SC20004 does not define, so it goes to unknown fields, while 10 01
         // sets field 2.
         EXPECT_TRUE(m.showishavereward());
         EXPECT_FALSE(m.has_player());
         EXPECT_EQ(UnknownCount(m), 1);
       })},
      {"bool 2 reads true and is written as 1", "SC22220", "08 02", true, "08 01",
       As<SC22220>([](const SC22220& m) { EXPECT_TRUE(m.result()); })},
      {"bool in a record", "PB_WillMovePoint", "60 02", true, "60 01",
       As<PB_WillMovePoint>([](const PB_WillMovePoint& m) { EXPECT_TRUE(m.ishavegain()); })},
      {"record absent, flag present", "SC22202", "10 01", true, nullptr, As<SC22202>([](const SC22202& m) {
         EXPECT_TRUE(m.result());
         EXPECT_FALSE(m.has_suggest());
         // An absent record reads as the shared default instance, with no object allocated.
         EXPECT_EQ(&m.suggest(), &PB_Suggest::default_instance());
       })},
      {"two empty records in a list", "SC22204", "0A 00 0A 00", true, nullptr, As<SC22204>([](const SC22204& m) {
         ASSERT_EQ(m.suggest_size(), 2);
         EXPECT_FALSE(m.suggest(1).has_id());
       })},
      {"fields written in number order", "PB_Suggest", "40 05 3A 02 61 62", true, "3A 02 61 62 40 05",
       As<PB_Suggest>([](const PB_Suggest& m) {
         // 40 is field 8 as a varint and 3A is field 7 with a length. They are written back in
         // number order, 7 before 8.
         EXPECT_EQ(m.id(), 5);
         EXPECT_EQ(m.suggesttitle(), "ab");
       })},
      {"records and texts in lists", "CS22209", "08 01 12 05 08 E9 07 10 05 1A 02 61 62 30 01", true, nullptr,
       As<CS22209>([](const CS22209& m) {
         EXPECT_EQ(m.type(), 1);
         ASSERT_EQ(m.additmeinfo_size(), 1);
         // E9 07 decodes as 0x69 + 7 * 128 = 105 + 896 = 1001.
         EXPECT_EQ(m.additmeinfo(0).itemid(), 1001);
         EXPECT_EQ(m.additmeinfo(0).number(), 5);
         ASSERT_EQ(m.names_size(), 1);
         EXPECT_EQ(m.names(0), "ab");
         // issendall is an int32, so the value 2 in the next case is kept as is, not clamped to 1.
         EXPECT_EQ(m.issendall(), 1);
       })},
      {"int32 where a bool might be expected", "CS22209", "30 02", true, nullptr,
       As<CS22209>([](const CS22209& m) { EXPECT_EQ(m.issendall(), 2); })},
      {"flag and a text list", "SC22210", "08 00 12 02 61 62", true, nullptr, As<SC22210>([](const SC22210& m) {
         EXPECT_FALSE(m.result());
         ASSERT_EQ(m.failplayernames_size(), 1);
       })},
      {"present empty record", "PB_Player_GM", "42 00 4A 00", true, nullptr, As<PB_Player_GM>([](const PB_Player_GM& m) {
         // 42 00 and 4A 00 are fields 8 and 9, each with length 0; a present empty record still
         // reports has_ as true.
         EXPECT_TRUE(m.has_mainattendant());
         EXPECT_TRUE(m.has_attendants());
         EXPECT_EQ(m.attendants().attendants_size(), 0);
       })},
      {"text and int32", "CS20601", "0A 03 61 62 63 10 01", true, nullptr, As<CS20601>([](const CS20601& m) {
         EXPECT_EQ(m.ip(), "abc");
         EXPECT_EQ(m.clearserverbigevent(), 1);
       })},
      {"negative int32 takes ten varint bytes", "CS20601", "10 " + kFF9, true, nullptr,
       As<CS20601>([](const CS20601& m) { EXPECT_EQ(m.clearserverbigevent(), -1); })},
      {"lists interleaved on input, grouped on output", "SC20602", "12 01 63 0A 01 61 0A 01 62", true,
       "0A 01 61 0A 01 62 12 01 63", As<SC20602>([](const SC20602& m) {
         ASSERT_EQ(m.bigeventmessage_size(), 2);
         EXPECT_EQ(m.bigeventmessage(1), "b");
         ASSERT_EQ(m.helpmsg_size(), 1);
       })},
      {"empty record in a list before a flag", "SC22218", "0A 00 18 01", true, nullptr,
       As<SC22218>([](const SC22218& m) {
         EXPECT_EQ(m.player_size(), 1);
         EXPECT_TRUE(m.result());
       })},
      {"item stack in a list", "SC22222", "0A 04 08 05 10 02", true, nullptr, As<SC22222>([](const SC22222& m) {
         ASSERT_EQ(m.items_size(), 1);
         EXPECT_EQ(m.items(0).itemid(), 5);
         EXPECT_EQ(m.items(0).number(), 2);
       })},
      {"repeated int32, one tag per element", "SC20116", "08 05 08 AC 02", true, nullptr,
       As<SC20116>([](const SC20116& m) {
         ASSERT_EQ(m.senderlist_size(), 2);
         // AC 02 decodes as 0x2C + 2 * 128 = 44 + 256 = 300.
         EXPECT_EQ(m.senderlist(1), 300);
       })},
      {"repeated int32 packed on input, unpacked on output", "SC20116", "0A 03 05 AC 02", true, "08 05 08 AC 02",
       As<SC20116>([](const SC20116& m) {
         ASSERT_EQ(m.senderlist_size(), 2);
         // The parser accepts the packed form (0A, 3 bytes holding 05 and AC 02) for this repeated
         // int32 but writes one tag per element.
         EXPECT_EQ(m.senderlist(0), 5);
       })},
      {"packed point ids", "CS20405", "0A 03 03 AC 02", true, "08 03 08 AC 02",
       As<CS20405>([](const CS20405& m) { EXPECT_EQ(m.pointids_size(), 2); })},
      {"repeated bool packed", "SC21604", "0A 02 01 00", true, "08 01 08 00", As<SC21604>([](const SC21604& m) {
         ASSERT_EQ(m.result_size(), 2);
         EXPECT_TRUE(m.result(0));
         EXPECT_FALSE(m.result(1));
       })},
      {"int64 above 32 bits", "SC20406", "10 80 80 80 80 10", true, nullptr,
       As<SC20406>([](const SC20406& m) { EXPECT_EQ(m.physicaltime(), 4294967296LL); })},
      {"false and zero are written", "CS22005", "18 00 50 00", true, nullptr, As<CS22005>([](const CS22005& m) {
         // A field explicitly set to 0 or false is present and is written back (18 00, 50 00),
         // while field 1 was never sent.
         EXPECT_TRUE(m.has_quanliyiji());
         EXPECT_TRUE(m.has_troopver());
         EXPECT_FALSE(m.has_targetid());
       })},
      {"negative int32 in field 10", "CS22005", "50 " + kFF9, true, nullptr,
       As<CS22005>([](const CS22005& m) { EXPECT_EQ(m.troopver(), -1); })},
      {"end-of-tutorial report", "CS21801", "08 00 10 " + kFF9, true, nullptr,
       As<CS21801>([](const CS21801& m) {
         // typeid_ carries a trailing underscore because typeid is a C++ keyword. The input 08 00
         // sets it to 0 and field 2 carries -1.
         EXPECT_TRUE(m.has_typeid_());
         EXPECT_EQ(m.type(), -1);
       })},
      {"two bools", "CS21085", "08 00 10 01", true, nullptr, As<CS21085>([](const CS21085& m) {
         EXPECT_FALSE(m.quickbattle());
         EXPECT_TRUE(m.skipbattle());
       })},
      {"field 10 has the one-byte tag 80", "SC20002", "50 01", true, nullptr,
       As<SC20002>([](const SC20002& m) { EXPECT_EQ(m.errortype(), 1); })},
      {"field 16 has the two-byte tag 130 1", "CS20001", "82 01 03 61 62 63", true, nullptr,
       As<CS20001>([](const CS20001& m) { EXPECT_EQ(m.androidmac(), "abc"); })},
      {"float field", "PB_Battle_Buff", "2D 00 00 C8 42", true, nullptr,
       As<PB_Battle_Buff>([](const PB_Battle_Buff& m) { EXPECT_FLOAT_EQ(m.levelhppercen(), 100.0f); })},
      {"optional number twice keeps the second", "SC20004", "10 01 10 00", true, "10 00",
       As<SC20004>([](const SC20004& m) { EXPECT_FALSE(m.showishavereward()); })},
      {"optional record twice is merged", "SC20004", "0A 03 0A 01 61 0A 02 10 05", true, "0A 05 0A 01 61 10 05",
       As<SC20004>([](const SC20004& m) {
         // Two occurrences of field 1 are merged into one record: nickname "a" from the first and
         // formationid 5 from the second, written back as a single 5-byte record.
         EXPECT_EQ(m.player().nickname(), "a");
         EXPECT_EQ(m.player().formationid(), 5);
       })},
      {"message without fields keeps what it gets", "CS20017", "08 01", true, nullptr,
       As<CS20017>([](const CS20017& m) { EXPECT_EQ(UnknownCount(m), 1); })},
      {"end-group at the top level stops the parse, fields read are kept", "SC20004", "10 01 0C 18 05", false, "10 01",
       As<SC20004>([](const SC20004& m) {
         // 0C is field 1 with wire type 4 (end group) at the top level. Parsing returns false, but
         // the field read before it stays set and the tag is not stored as unknown.
         EXPECT_TRUE(m.showishavereward());
         EXPECT_EQ(UnknownCount(m), 0);
       })},
      {"a leading zero byte does not parse as a whole", "SC22102", "00", false, "", nullptr},
      // A failed parse keeps the fields read before the fault; the field being
      // read when the input ran out is left unspecified.
      {"text longer than the input", "CS22101", "0A 01 61 12 05 64", false, nullptr,
       As<CS22101>([](const CS22101& m) { EXPECT_EQ(m.suggesttitle(), "a"); })},
      {"truncated varint", "SC20406", "0A 00 10 80 80", false, nullptr,
       As<SC20406>([](const SC20406& m) { EXPECT_EQ(m.pb_wiilmovepoints_size(), 1); })},
      {"record that overruns its parent", "SC20004", "0A 02 10 05 00 10 01", false, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.message) + ": " + c.what);
    auto m = NewMessage(c.message);
    ASSERT_NE(m, nullptr);
    const std::string input = Hex(c.input);
    EXPECT_EQ(m->ParseFromString(input), c.parses);
    if (c.check) c.check(*m);
    // Output is compared when the parse succeeded or an explicit output is given. Failed cases
    // with a null output are judged only by their check lambda.
    if (c.output != nullptr || c.parses) {
      const std::string expected = Hex(c.output != nullptr ? c.output : c.input);
      const std::string written = m->SerializeAsString();
      EXPECT_EQ(ToHex(written), ToHex(expected));
      // The size computed in advance must agree with the bytes actually written.
      EXPECT_EQ(m->ByteSizeLong(), expected.size());
    }
  }
}

// One tag byte plus the ten-byte varint of -1 gives 11 bytes, the same for int32 and int64.
TEST(WireFormat, NegativeInt32AndInt64TakeElevenBytes) {
  CS20417 request;
  request.set_playerid(-1);
  EXPECT_EQ(request.ByteSizeLong(), 11u);
  EXPECT_EQ(ToHex(request.SerializeAsString()), ToHex(Hex("08 " + kFF9)));

  SC20406 reply;
  reply.set_physicaltime(-1);
  EXPECT_EQ(reply.ByteSizeLong(), 11u);
}

TEST(WireFormat, LongTextLengthTakesTwoBytes) {
  CS22217 query;
  query.set_hql(std::string(200, 'q'));
  // 1 tag byte + 2 length bytes + 200 text bytes = 203. 200 is 0x48 + 1 * 128, encoded as C8 (0x48
  // with the continuation bit) followed by 01, as checked next.
  EXPECT_EQ(query.ByteSizeLong(), 203u);
  const std::string bytes = query.SerializeAsString();
  EXPECT_EQ(ToHex(bytes.substr(0, 3)), "12 C8 01");
  // Field 3 comes after field 2, so -2 (sign-extended to ten varint bytes starting FE) starts at
  // offset 203.
  query.set_type(-2);
  EXPECT_EQ(ToHex(query.SerializeAsString().substr(203)), ToHex(Hex("18 FE FF FF FF FF FF FF FF FF 01")));
}

TEST(WireFormat, DefaultsAreWrittenWhenSetAndNothingWhenAbsent) {
  CS20015 create;
  EXPECT_EQ(create.ByteSizeLong(), 0u);
  create.set_maincardid(0);
  create.set_androidimei("");
  // 18 00 is field 3 set to 0, and 5A 00 is field 11 (11 << 3 | 2 = 0x5A) with length 0. Both are
  // written only because they were set.
  EXPECT_EQ(ToHex(create.SerializeAsString()), "18 00 5A 00");
  // Clear resets presence as well as values, so nothing is written afterwards.
  create.Clear();
  EXPECT_EQ(create.SerializeAsString(), "");
  EXPECT_FALSE(create.has_maincardid());

  CS21603 accounts;
  EXPECT_EQ(accounts.SerializeAsString(), "");
  CS20013 empty;
  EXPECT_EQ(empty.ByteSizeLong(), 0u);
}

// A counter-attack nests two records (the hit and its action) below the action
// it answers. The parser accepts 100 nested records below the top message.
std::string Varint(uint64_t v) {
  std::string out;
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7F) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
  return out;
}
// The tag is number << 3 | 2 (length-delimited), followed by the varint length and the body.
std::string Field(int number, const std::string& body) {
  return Varint(static_cast<uint64_t>(number) << 3 | 2) + Varint(body.size()) + body;
}
// Each counter attack wraps the action in fightBack (field 9) inside attacks (field 7), adding two
// levels. Depth below SC20308 is therefore 2 + 2n: 49 gives 100, which parses, and 50 gives 102,
// which fails.
std::string BattleWithCounterAttacks(int counterAttacks) {
  // PB_Battle.attacks = 7, PB_Be_Attack.fightBack = 9, PB_Be_Attack.harmValue = 4.
  std::string action = Field(7, std::string("\x20\x01", 2));  // innermost action with one hit
  for (int i = 0; i < counterAttacks; ++i) action = Field(7, Field(9, action));
  return Field(3, action);  // SC20308.battles
}

TEST(WireFormat, CounterAttackChainStopsAtTheNestingLimit) {
  SC20308 battle;
  EXPECT_TRUE(battle.ParseFromString(BattleWithCounterAttacks(49)));
  const PB_Battle* action = &battle.battles(0);
  int depth = 0;
  // Follows the first attack's fightBack down the chain, counting one step per counter attack.
  while (action->attacks_size() > 0 && action->attacks(0).has_fightback()) {
    action = &action->attacks(0).fightback();
    ++depth;
  }
  EXPECT_EQ(depth, 49);
  EXPECT_EQ(action->attacks(0).harmvalue(), 1);

  EXPECT_FALSE(battle.ParseFromString(BattleWithCounterAttacks(50)));
}

TEST(WireFormat, DefaultInstancesStandInForAbsentRecords) {
  const SC20004& defaults = SC20004::default_instance();
  EXPECT_FALSE(defaults.has_player());
  EXPECT_EQ(&defaults.player(), &PB_Player::default_instance());

  SC20004 reply;
  EXPECT_EQ(&reply.player(), &PB_Player::default_instance());
  EXPECT_EQ(reply.player().nickname(), "");
  EXPECT_EQ(reply.player().mainattendantid(), 0);
  EXPECT_FALSE(reply.has_player());  // reading does not create the record

  EXPECT_EQ(&SC20102::default_instance().attendants(), &PB_Attendants::default_instance());
  EXPECT_EQ(&SC20102::default_instance().troop(), &PB_Troop::default_instance());
  EXPECT_EQ(&PB_Be_Attack::default_instance().fightback(), &PB_Battle::default_instance());
  EXPECT_EQ(PB_Battle::default_instance().attacks_size(), 0);
  EXPECT_EQ(&PB_Attendant::default_instance().attributes(), &PB_Attributes::default_instance());
  EXPECT_EQ(&SC20308::default_instance().solider(), &PB_Troop::default_instance());
  EXPECT_EQ(&PB_Player_GM::default_instance().mainattendant(), &PB_Main_Attendant::default_instance());

  // mutable_ creates the record; an empty present record is its tag and length 0.
  reply.mutable_player();
  EXPECT_TRUE(reply.has_player());
  EXPECT_NE(&reply.player(), &PB_Player::default_instance());
  EXPECT_EQ(ToHex(reply.SerializeAsString()), "0A 00");

  // Merging a source without the record keeps it; copying such a source drops it.
  reply.mutable_player()->set_formationid(7);
  SC20004 without;
  without.set_showishavereward(true);
  // MergeFrom copies only fields set in the source, so the player record set here survives.
  reply.MergeFrom(without);
  EXPECT_EQ(reply.player().formationid(), 7);
  EXPECT_TRUE(reply.showishavereward());
  // CopyFrom clears the target before merging, so the record disappears and reads fall back to
  // defaults.
  reply.CopyFrom(without);
  EXPECT_FALSE(reply.has_player());
  EXPECT_EQ(reply.player().formationid(), 0);

  // The copy constructor merges a deep copy.
  PB_Attendant attendant;
  attendant.set_id(1LL << 40);
  attendant.mutable_attributes()->set_worth(9);
  attendant.add_skills()->set_level(3);
  PB_Attendant copy(attendant);
  EXPECT_EQ(copy.id(), 1LL << 40);
  EXPECT_EQ(copy.attributes().worth(), 9);
  EXPECT_EQ(copy.skills(0).level(), 3);
  // The copied nested record is a separate object, not shared with the source.
  EXPECT_NE(&copy.attributes(), &attendant.attributes());
}

TEST(WireFormat, CopyOntoItselfIsHarmless) {
  SC20602 lists;
  lists.add_helpmsg("c");
  lists.CopyFrom(lists);
  ASSERT_EQ(lists.helpmsg_size(), 1);
  EXPECT_EQ(lists.helpmsg(0), "c");

  SC20602 other;
  other.add_helpmsg("x");
  // Merging appends repeated elements after the existing ones, which keeps "x" before "c".
  other.MergeFrom(lists);
  ASSERT_EQ(other.helpmsg_size(), 2);
  EXPECT_EQ(other.helpmsg(0), "x");
  EXPECT_EQ(other.helpmsg(1), "c");
}

// The same bytes parse without error into the other layout because both fields are varints, so the
// values land swapped.
TEST(WireFormat, RecordLayoutsDoNotInterchange) {
  // PB_Attendant numbers id 1 and templateId 2; the brief forms the opposite.
  PB_Attendant attendant;
  attendant.set_id(5);
  attendant.set_templateid(10001);
  PB_Attendant_brief brief;
  ASSERT_TRUE(brief.ParseFromString(attendant.SerializeAsString()));
  EXPECT_EQ(brief.templateid(), 5);
  EXPECT_EQ(brief.id(), 10001);
}

// The handler is a plain function with no user data, so the capture target is a global. It is null
// outside the test so stray log calls are dropped.
std::vector<std::string>* g_logged = nullptr;
void CaptureLog(google::protobuf::LogLevel, const char*, int, const std::string& message) {
  if (g_logged != nullptr) g_logged->push_back(message);
}

TEST(WireFormat, TextsAreNotCheckedForUtf8AndNothingIsLogged) {
  std::vector<std::string> logged;
  g_logged = &logged;
  google::protobuf::LogHandler* previous = google::protobuf::SetLogHandler(&CaptureLog);

  // The explicit length keeps the embedded zero byte, which a C-string constructor would cut off.
  // These four bytes are not valid UTF-8.
  const std::string raw("\xff\xfe\x00\x80", 4);
  SC20000 error;
  error.set_errormsg(raw);
  SC20000 back;
  EXPECT_TRUE(back.ParseFromString(error.SerializeAsString()));
  EXPECT_EQ(back.errormsg(), raw);
  SC20002 login;
  login.add_name(raw);
  EXPECT_TRUE(login.ParseFromString(login.SerializeAsString()));

  // The previous handler is restored before the check so that later logging is not captured.
  google::protobuf::SetLogHandler(previous);
  g_logged = nullptr;
  // gtest evaluates the streamed message only on failure, so front() is called only when the
  // vector is not empty.
  EXPECT_TRUE(logged.empty()) << logged.front();
}

}  // namespace
