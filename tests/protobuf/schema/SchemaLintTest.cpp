// Invariants of the protocol schema, checked over the generated descriptor
// pool: message and enum naming, packet-type enums of the requests, reply types,
// field labels, types and numbers.
#include "PBMessage.pb.h"

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/message.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <set>
#include <string>
#include <vector>

namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

// The EXPECT checks that the generated pool knows the file as "PBMessage.proto"; the file is
// returned either way.
const FileDescriptor* SchemaFile() {
  // Any generated class pulls the file into the generated pool.
  const FileDescriptor* file = CS20003::descriptor()->file();
  EXPECT_EQ(file, google::protobuf::DescriptorPool::generated_pool()->FindFileByName("PBMessage.proto"));
  return file;
}

// A packet name is a two-letter prefix and exactly five digits: "CS20003" passes, while "CS2003"
// and "CS2000a" fail.
bool HasPacketName(const std::string& name, const char* prefix) {
  if (name.size() != 7 || name.compare(0, 2, prefix) != 0) return false;
  for (size_t i = 2; i < name.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}
bool IsRequest(const std::string& name) { return HasPacketName(name, "CS"); }
bool IsReply(const std::string& name) { return HasPacketName(name, "SC"); }
// Apart from one named exception, a record is "PB_" followed by at least one more character, all
// letters, digits or underscores; "PB_" alone fails the length check.
bool IsRecord(const std::string& name) {
  if (name == "Activity_Ranking_Info") return true;
  if (name.size() < 4 || name.compare(0, 3, "PB_") != 0) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}
// "SC20004" gives 20004; callers pass only names that passed IsRequest or IsReply, so stoi sees
// five digits.
int NumberOf(const std::string& name) { return std::stoi(name.substr(2)); }

// Requests whose packet-type enums do not follow "<class>_PacketTyper" /
// "<class>_PacketRetTyper" with the class's own number and that number + 1.
struct IrregularRequest {
  const char* name;
  const char* typeEnum;
  int packType;
  const char* retEnum;
  int packRetType;
};
// Each row replaces the default rule for one request: for example CS20821 sends type 20819 instead
// of 20821, and CS21037 names its type enum after CS21033.
const IrregularRequest kIrregular[] = {
    {"CS20423", "CS20423_PacketTyper", 20423, "CS20424_PacketRetTyper", 20424},
    {"CS20905", "CS20905_PacketTyper", 20905, "CS20905_PacketRetTyper", 20206},
    {"CS20911", "CS20911_PacketTyper", 20911, "CS20911_PacketRetTyper", 20902},
    {"CS20913", "CS20913_PacketTyper", 20913, "CS20913_PacketRetTyper", 20902},
    {"CS21037", "CS21033_PacketTyper", 21037, "CS21037_PacketRetTyper", 21038},
    {"CS21039", "CS21033_PacketTyper", 21039, "CS21039_PacketRetTyper", 21040},
    {"CS21079", "CS21079_PacketTyper", 21079, "CS21080_PacketRetTyper", 21080},
    {"CS21405", "CS21401_PacketTyper", 21405, "CS21405_PacketRetTyper", 21406},
    {"CS21601", "CS21601_PacketTyper", 21601, "CS21602_PacketRetTyper", 21602},
    {"CS21025", "CS21023_PacketTyper", 21025, "CS21025_PacketRetTyper", 21026},
    {"CS20821", "CS20821_PacketTyper", 20819, "CS20821_PacketRetTyper", 20822},
    {"CS22231", "CS22231_PacketTyper", 22231, "CS222231_PacketRetTyper", 22232},
};

// Reply types that name no message of the schema.
const std::set<int> kRepliesWithoutMessage = {22016, 22809, 23010};

// Neighbours that fix where runs of messages stand in the file.
TEST(SchemaLint, DeclarationOrder) {
  const FileDescriptor* file = SchemaFile();
  // The file declares 474 top-level message types.
  EXPECT_EQ(file->message_type_count(), 474);
  // A missing name fails the test and maps to -1, so the neighbour checks fail instead of
  // dereferencing null.
  auto index = [file](const char* name) {
    const Descriptor* m = file->FindMessageTypeByName(name);
    EXPECT_NE(m, nullptr) << name;
    return m == nullptr ? -1 : m->index();
  };
  EXPECT_EQ(index("CS19998"), 0);
  EXPECT_EQ(index("CS20601"), 111);
  const std::pair<const char*, const char*> neighbours[] = {
      {"SC20506", "CS20601"}, {"SC20602", "PB_Item"},  {"PB_AttendantHp", "CS20801"},
      {"SC20822", "CS20901"}, {"SC22018", "CS22101"}, {"SC22232", "CS22401"},
      {"SC22202", "PB_Suggest"}, {"SC22216", "PB_Player_GM"}, {"SC22226", "PB_GM_Task"},
  };
  // Each pair must be adjacent in the file: the second's index is the first's plus one.
  for (const auto& n : neighbours) EXPECT_EQ(index(n.first) + 1, index(n.second)) << n.first << " " << n.second;
  EXPECT_EQ(index("CS20801"), 118);
  EXPECT_EQ(index("SC20822"), 139);
}

TEST(SchemaLint, FileLevelShape) {
  const FileDescriptor* file = SchemaFile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->package(), "");
  EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO2);
  EXPECT_EQ(file->dependency_count(), 0);
  EXPECT_EQ(file->enum_type_count(), 0);
  EXPECT_EQ(file->service_count(), 0);
  EXPECT_EQ(file->extension_count(), 0);
  EXPECT_EQ(file->options().java_package(), "vexo.morlu.io.protobuf");
  // With no optimize_for option the generated code uses protobuf's default, SPEED.
  EXPECT_FALSE(file->options().has_optimize_for());
}

TEST(SchemaLint, MessageNamesAndNesting) {
  const FileDescriptor* file = SchemaFile();
  std::set<std::string> seen;
  for (int i = 0; i < file->message_type_count(); ++i) {
    const Descriptor* m = file->message_type(i);
    SCOPED_TRACE(m->name());
    // Every top-level message takes one of the three name forms, and a full name equal to the
    // short name confirms there is no package.
    EXPECT_TRUE(IsRequest(m->name()) || IsReply(m->name()) || IsRecord(m->name()));
    EXPECT_EQ(m->full_name(), m->name());
    // insert reports false for a name already seen, catching duplicates.
    EXPECT_TRUE(seen.insert(m->name()).second);
    EXPECT_EQ(m->nested_type_count(), 0);
    EXPECT_EQ(m->extension_range_count(), 0);
    EXPECT_EQ(m->oneof_decl_count(), 0);
  }
}

TEST(SchemaLint, RequestsCarryPacketTypeEnums) {
  const FileDescriptor* file = SchemaFile();
  std::map<std::string, const IrregularRequest*> irregular;
  for (const auto& r : kIrregular) irregular[r.name] = &r;
  int requests = 0;
  for (int i = 0; i < file->message_type_count(); ++i) {
    const Descriptor* m = file->message_type(i);
    const std::string& name = m->name();
    SCOPED_TRACE(name);
    // CS19998 is a request by name but, like replies and records, carries no enums.
    if (!IsRequest(name) || name == "CS19998") {
      EXPECT_EQ(m->enum_type_count(), 0);
      continue;
    }
    ++requests;
    // ASSERT inside the loop ends the whole test at the first request with the wrong enum count,
    // not only this iteration.
    ASSERT_EQ(m->enum_type_count(), 2);
    const EnumDescriptor* type = m->enum_type(0);
    const EnumDescriptor* ret = m->enum_type(1);
    ASSERT_EQ(type->value_count(), 1);
    ASSERT_EQ(ret->value_count(), 1);
    EXPECT_EQ(type->value(0)->name(), "PB_PackType");
    EXPECT_EQ(ret->value(0)->name(), "PB_PackRetType");

    auto it = irregular.find(name);
    if (it != irregular.end()) {
      EXPECT_EQ(type->name(), it->second->typeEnum);
      EXPECT_EQ(type->value(0)->number(), it->second->packType);
      EXPECT_EQ(ret->name(), it->second->retEnum);
      EXPECT_EQ(ret->value(0)->number(), it->second->packRetType);
    } else {
      // Default rule: CS20003 declares CS20003_PacketTyper = 20003 and CS20003_PacketRetTyper =
      // 20004.
      EXPECT_EQ(type->name(), name + "_PacketTyper");
      EXPECT_EQ(ret->name(), name + "_PacketRetTyper");
      EXPECT_EQ(type->value(0)->number(), NumberOf(name));
      EXPECT_EQ(ret->value(0)->number(), NumberOf(name) + 1);
    }

    const int replyType = ret->value(0)->number();
    char reply[16];
    // The reply name is built from the return type padded to five digits, so 20004 becomes
    // "SC20004".
    std::snprintf(reply, sizeof reply, "SC%05d", replyType);
    // Only the listed reply types may lack a message; every other return type must name one.
    if (kRepliesWithoutMessage.count(replyType)) {
      EXPECT_EQ(file->FindMessageTypeByName(reply), nullptr);
    } else {
      EXPECT_NE(file->FindMessageTypeByName(reply), nullptr) << "reply " << reply;
    }
  }
  // Keeps the test from passing when no request was found.
  EXPECT_GT(requests, 0);
}

TEST(SchemaLint, FieldsAreOptionalOrRepeatedAndAscending) {
  const FileDescriptor* file = SchemaFile();
  int declaredDefaults = 0;
  for (int i = 0; i < file->message_type_count(); ++i) {
    const Descriptor* m = file->message_type(i);
    SCOPED_TRACE(m->name());
    // last starts at 0, so the first number must be at least 1, and each later one must exceed the
    // one declared before it, up to 30.
    int last = 0;
    for (int f = 0; f < m->field_count(); ++f) {
      const FieldDescriptor* field = m->field(f);
      SCOPED_TRACE(field->name());
      EXPECT_FALSE(field->is_required());
      EXPECT_FALSE(field->is_packed());
      EXPECT_GT(field->number(), last);
      EXPECT_LE(field->number(), 30);
      last = field->number();
      // Only these types are allowed; floats must be singular, and message fields must point at a
      // record, never at a request or reply.
      switch (field->type()) {
        case FieldDescriptor::TYPE_INT32:
        case FieldDescriptor::TYPE_INT64:
        case FieldDescriptor::TYPE_BOOL:
        case FieldDescriptor::TYPE_STRING:
          break;
        case FieldDescriptor::TYPE_FLOAT:
          EXPECT_FALSE(field->is_repeated());
          break;
        case FieldDescriptor::TYPE_MESSAGE:
          EXPECT_TRUE(IsRecord(field->message_type()->name()));
          break;
        default:
          // Any other type, such as uint32, double, bytes or an enum, fails.
          ADD_FAILURE() << "unexpected field type " << field->type_name();
      }
      // Only two fields of the schema declare a default, both equal to the
      // type's own default.
      if (field->has_default_value()) {
        ++declaredDefaults;
        EXPECT_EQ(m->name(), "PB_Enemy");
        EXPECT_TRUE(field->name() == "templateId" || field->name() == "isYiBian");
      }
    }
  }
  EXPECT_EQ(declaredDefaults, 2);
  // An absent enemy template must read as 0 (an empty place), an absent form
  // flag as false: the declared defaults are exactly the types' own.
  const Descriptor* enemy = file->FindMessageTypeByName("PB_Enemy");
  ASSERT_NE(enemy, nullptr);
  const FieldDescriptor* templateId = enemy->FindFieldByName("templateId");
  const FieldDescriptor* isYiBian = enemy->FindFieldByName("isYiBian");
  ASSERT_NE(templateId, nullptr);
  ASSERT_NE(isYiBian, nullptr);
  EXPECT_TRUE(templateId->has_default_value());
  EXPECT_EQ(templateId->default_value_int32(), 0);
  EXPECT_TRUE(isYiBian->has_default_value());
  EXPECT_FALSE(isYiBian->default_value_bool());
  // The generated accessors lowercase the field names, and the default instance must return the
  // types' own defaults.
  EXPECT_EQ(PB_Enemy::default_instance().templateid(), 0);
  EXPECT_FALSE(PB_Enemy::default_instance().isyibian());
}

// Field numbers that the protocol fixes, gaps included.
struct FieldNumbers {
  const char* message;
  std::vector<int> numbers;
};

TEST(SchemaLint, DocumentedFieldNumbers) {
  // An empty list means a message with no fields; gaps such as 6 to 10 in SC20002 or a start at 2
  // in PB_Troop are fixed by the protocol.
  const FieldNumbers cases[] = {
      {"CS19998", {1, 2, 3}},
      {"SC20000", {1, 2, 3, 4}},
      {"CS20001", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
      {"SC20002", {1, 2, 3, 4, 5, 6, 10}},
      {"CS20003", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"SC20004", {1, 2, 4, 5}},
      {"CS20017", {}},
      {"SC21602", {1, 2, 5, 6}},
      {"PB_Player", {1, 2, 3}},
      {"PB_Attendant", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
      {"PB_Attendant_brief", {1, 2}},
      {"PB_Troop", {2, 3}},
      {"PB_Be_Attack", {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}},
      {"CS20311", {5, 6, 7, 8, 9}},
      {"CS22009", {2}},
      {"CS22209", {1, 2, 3, 4, 5, 6}},
      {"PB_Suggest", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"PB_GM_Task", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {"CS22227", {}},
  };
  const FileDescriptor* file = SchemaFile();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Descriptor* m = file->FindMessageTypeByName(c.message);
    ASSERT_NE(m, nullptr);
    std::vector<int> numbers;
    // Fields come in declaration order, so comparing vectors checks both the numbers and their
    // order.
    for (int f = 0; f < m->field_count(); ++f) numbers.push_back(m->field(f)->number());
    EXPECT_EQ(numbers, c.numbers);
  }
}

// Every type of the file has its generated class registered with the factory:
// the prototype is the class's default instance, empty, with working reflection.
TEST(SchemaLint, EveryTypeHasARegisteredEmptyPrototype) {
  const FileDescriptor* file = SchemaFile();
  auto* factory = google::protobuf::MessageFactory::generated_factory();
  for (int i = 0; i < file->message_type_count(); ++i) {
    const Descriptor* d = file->message_type(i);
    SCOPED_TRACE(d->name());
    const google::protobuf::Message* prototype = factory->GetPrototype(d);
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->GetDescriptor(), d);
    EXPECT_EQ(prototype->GetTypeName(), d->name());
    ASSERT_NE(prototype->GetReflection(), nullptr);
    // Zero encoded size and no listed fields mean the prototype has nothing set.
    EXPECT_EQ(prototype->ByteSizeLong(), 0u);
    EXPECT_TRUE(prototype->IsInitialized());
    // New makes a separate instance of the same type, owned here by unique_ptr.
    std::unique_ptr<google::protobuf::Message> fresh(prototype->New());
    EXPECT_EQ(fresh->GetDescriptor(), d);
    std::vector<const FieldDescriptor*> present;
    prototype->GetReflection()->ListFields(*prototype, &present);
    EXPECT_TRUE(present.empty());
  }
  // Spot checks that the factory returns the very default instance object of the generated class.
  EXPECT_EQ(factory->GetPrototype(CS20017::descriptor()), &CS20017::default_instance());
  EXPECT_EQ(factory->GetPrototype(SC20004::descriptor()), &SC20004::default_instance());
}

// Classes whose default instance links records: exactly those with a singular
// record field; 48 such fields in 36 classes.
TEST(SchemaLint, SingularRecordFields) {
  const std::set<std::string> expected = {
      "SC20004", "PB_Attendant", "SC20102", "SC20206", "CS20303", "PB_Troops", "SC20308", "PB_Be_Attack",
      "SC20402", "SC20404", "PB_WillMovePoint", "SC20418", "SC20420", "SC20704", "PB_AttendantHp", "CS20901",
      "PB_SellItem", "CS22009", "SC22010", "SC22014", "SC22018", "PB_Equip", "SC21016", "SC21018",
      "SC21022", "SC21024", "SC21026", "SC21074", "PB_ShopSaleGoods", "SC20812", "SC20816", "SC20818",
      "SC22202", "SC22208", "PB_Player_GM", "SC22226"};
  const FileDescriptor* file = SchemaFile();
  std::set<std::string> found;
  int fields = 0;
  for (int i = 0; i < file->message_type_count(); ++i) {
    const Descriptor* m = file->message_type(i);
    for (int f = 0; f < m->field_count(); ++f) {
      // Only singular message fields count; a class with several is added once to found but
      // counted once per field, hence 48 fields over 36 classes.
      if (m->field(f)->type() == FieldDescriptor::TYPE_MESSAGE && !m->field(f)->is_repeated()) {
        found.insert(m->name());
        ++fields;
      }
    }
  }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(fields, 48);
}

// The administration families number their fields 1, 2, 3 ... without gaps.
TEST(SchemaLint, AdministrationFieldsHaveNoGaps) {
  const FileDescriptor* file = SchemaFile();
  int checked = 0;
  for (int i = 0; i < file->message_type_count(); ++i) {
    const Descriptor* m = file->message_type(i);
    const std::string& name = m->name();
    // Records are administrative only by these three names; requests and replies are chosen by
    // number, where family is the number divided by 100, so SC22204 falls in 222.
    bool admin = name == "PB_Suggest" || name == "PB_Player_GM" || name == "PB_GM_Task";
    if (IsRequest(name) || IsReply(name)) {
      const int family = NumberOf(name) / 100;
      admin = family == 206 || family == 208 || family == 221 || family == 222;
    }
    if (!admin) continue;
    ++checked;
    // Field f must have number f + 1, so numbering starts at 1 without gaps; a message with no
    // fields passes.
    for (int f = 0; f < m->field_count(); ++f) EXPECT_EQ(m->field(f)->number(), f + 1) << name;
  }
  // Exactly 61 messages fall in these families, so renaming or renumbering shows up here.
  EXPECT_EQ(checked, 61);
}

}  // namespace
