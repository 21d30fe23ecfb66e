// Parse and re-serialize cost of the two largest replies: a whole battle
// (SC20308, about 45 KB) and the full attendant list (SC21022, 500 attendants).
#include "PBMessage.pb.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Every value is derived from i, so attendants differ while runs stay repeatable. Example: i = 7
// gives templateid 10008, level 8, currentlevelexp 259, isjingying true, row 2, cloumn 1, position
// 8.
void FillAttendant(PB_Attendant* a, int i) {
  a->set_id(1000000000LL + i);
  a->set_templateid(10001 + i % 300);
  a->set_level(1 + i % 80);
  a->set_originallevel(1);
  a->set_currentlevelexp(i * 37 % 5000);
  a->set_currentlevelmaxexp(5000);
  a->set_isjingying(i % 7 == 0);
  for (int s = 0; s < 2; ++s) {
    PB_Skill* skill = a->add_skills();
    skill->set_templateid(2000 + s);
    skill->set_level(1 + i % 10);
    skill->set_currentlevelexp(120);
    skill->set_currentlevelmaxexp(400);
    skill->set_probability(35);
  }
  a->set_createtime(1700000000000LL + i * 1000LL);
  a->set_row(1 + i % 3);
  a->set_cloumn(i % 6);
  a->set_position(i < 10 ? i + 1 : 0);
  PB_Attributes* at = a->mutable_attributes();
  // Reflection fills every field of PB_Attributes through SetInt32, which relies on each of them
  // being a singular int32. Field f gets 100 + i + 13f; for example, i = 0 and f = 2 gives 126.
  const google::protobuf::Reflection* r = at->GetReflection();
  const google::protobuf::Descriptor* d = at->GetDescriptor();
  for (int f = 0; f < d->field_count(); ++f) r->SetInt32(at, d->field(f), 100 + i + f * 13);
  a->set_extend("{\"star\":3}");
}

// Five attendants per troop with indices base to base + 4, so the two troops use 0 to 4 and 100 to
// 104.
void FillTroop(PB_Troop* troop, int base) {
  troop->set_formationid(501);
  for (int i = 0; i < 5; ++i) FillAttendant(troop->add_troopbattleattendants(), base + i);
}

// Example: n = 10 gives issolider true, cloum 1, row 2, harmvalue 160, levelhp 3990, iscrit true,
// isdodge false, isparry false.
void FillHit(PB_Be_Attack* hit, int n) {
  hit->set_issolider(n % 2 == 0);
  hit->set_cloum(1 + n % 5);
  hit->set_row(1 + n % 3);
  hit->set_harmvalue(150 + n % 900);
  hit->set_levelhp(4000 - n % 4000);
  hit->set_levelhppercen(55.5f);
  hit->set_iscrit(n % 5 == 0);
  hit->set_isdodge(n % 11 == 0);
  hit->set_isparry(n % 13 == 0);
}

// There are 20 rounds of 10 units, giving 200 actions with 5 hits each (1,000 hits). n runs from
// 10 to 209, which yields 400 hit buffs (h = 1 and 3), 22 fightbacks (n = 18, 27, …, 207) and 66
// action buffs (n = 12, 15, …, 207).
std::string MakeBattle() {
  SC20308 battle;
  battle.set_iswin(true);
  battle.set_ismainroledead(false);
  for (int round = 1; round <= 20; ++round) {
    for (int unit = 0; unit < 10; ++unit) {
      const int n = round * 10 + unit;
      PB_Battle* action = battle.add_battles();
      action->set_index(round);
      action->set_issolider(unit < 5);
      action->set_cloum(1 + unit % 5);
      action->set_row(1 + unit % 3);
      action->set_skillid(n % 4 == 0 ? 3001 + unit : 0);
      action->set_skilleffect(unit);
      for (int h = 0; h < 5; ++h) {
        PB_Be_Attack* hit = action->add_attacks();
        FillHit(hit, n + h);
        if (h % 2 == 1) {
          PB_Battle_Buff* buff = hit->add_buffs();
          buff->set_templateid(800 + h);
          buff->set_buffstate(2);
          buff->set_hpchange(-25);
          buff->set_levelhp(2500);
          buff->set_levelhppercen(48.0f);
        }
        if (n % 9 == 0 && h == 0) {
          PB_Battle* back = hit->mutable_fightback();
          back->set_index(round);
          back->set_issolider(unit >= 5);
          // These read the cloum and row that FillHit has just set, so the fightback mirrors the
          // position of the hit.
          back->set_cloum(hit->cloum());
          back->set_row(hit->row());
          FillHit(back->add_attacks(), n + 7);
        }
      }
      if (n % 3 == 0) {
        PB_Battle_Buff* buff = action->add_buffs();
        buff->set_templateid(700 + n % 20);
        buff->set_buffstate(1 + n % 3);
        buff->set_hpchange(-40);
        buff->set_levelhp(3000);
        buff->set_levelhppercen(70.0f);
        buff->set_id(n);
      }
    }
  }
  PB_Battle_Gain* gains = battle.mutable_gains();
  gains->set_exp(340);
  gains->set_expadd(1.5f);
  for (int g = 0; g < 3; ++g) gains->add_gains()->set_itemtemplateid(40001 + g);
  for (int c = 0; c < 3; ++c) {
    PB_Battle_Call* call = battle.add_enemycalls();
    call->set_templateid(10050 + c);
    call->set_row(1);
    call->set_cloumn(c + 1);
    call->set_catchreasult(c == 1);
  }
  FillTroop(battle.mutable_solider(), 0);
  FillTroop(battle.mutable_monster(), 100);
  battle.set_srcworth(123456);
  battle.set_distworth(98765);
  battle.set_srcname("Ashen Fox");
  return battle.SerializeAsString();
}

std::string MakeAttendants() {
  SC21022 reply;
  PB_Attendants* list = reply.mutable_attendants();
  list->set_mainattendantid(1000000000LL);
  // Each of the 500 attendants carries two skills and a fully set attribute block, built from the
  // same FillAttendant as the troops.
  for (int i = 0; i < 500; ++i) FillAttendant(list->add_attendants(), i);
  return reply.SerializeAsString();
}

template <typename T>
void Parse(benchmark::State& state, const std::string& bytes) {
  // One message is reused across iterations. ParseFromString clears it first, so each iteration
  // parses the whole payload again.
  T message;
  for (auto _ : state) {
    bool ok = message.ParseFromString(bytes);
    benchmark::DoNotOptimize(ok);
  }
  // The rate counts payload bytes, and the payload_bytes counter reports the size of one message.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  state.counters["payload_bytes"] = static_cast<double>(bytes.size());
}

template <typename T>
void Serialize(benchmark::State& state, const std::string& bytes) {
  T message;
  // The bytes were produced by the matching Make function, so the result of this untimed parse is
  // not checked.
  message.ParseFromString(bytes);
  std::string out;
  for (auto _ : state) {
    // Clearing the same string rather than building a new one lets its storage be reused across
    // iterations.
    out.clear();
    message.SerializeToString(&out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
  state.counters["payload_bytes"] = static_cast<double>(bytes.size());
}

void BM_ParseBattle(benchmark::State& state) {
  // The static builds the payload once, on the first call. The benchmark library calls this
  // function more than once, but later runs skip the build.
  static const std::string bytes = MakeBattle();
  Parse<SC20308>(state, bytes);
}
void BM_SerializeBattle(benchmark::State& state) {
  static const std::string bytes = MakeBattle();
  Serialize<SC20308>(state, bytes);
}
void BM_ParseAttendants500(benchmark::State& state) {
  static const std::string bytes = MakeAttendants();
  Parse<SC21022>(state, bytes);
}
void BM_SerializeAttendants500(benchmark::State& state) {
  static const std::string bytes = MakeAttendants();
  Serialize<SC21022>(state, bytes);
}

// Results are reported in microseconds.
BENCHMARK(BM_ParseBattle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SerializeBattle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseAttendants500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SerializeAttendants500)->Unit(benchmark::kMicrosecond);

}  // namespace
