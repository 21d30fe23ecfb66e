#ifndef NET_HANDLERS_PROTORECORDS_H
#define NET_HANDLERS_PROTORECORDS_H

#include "PlayerRecords.h"

class PB_Attendant;
class PB_Skill;
class PB_Troop;
class PB_EnemyGroup;

// The client's records built from the protocol records that travel inside
// many server messages. An absent nested record reads as its default
// instance, so none of these fails.

// A new attendant (skills in message order, the 30 attributes one to one).
Attendant AttendantFromProto(const PB_Attendant& source);
Skill SkillFromProto(const PB_Skill& source);
// Overwrites the troop; entries of template 0 are empty places and are left out.
Troop& AssignTroop(Troop& target, const PB_Troop& source);
// Overwrites the enemy group.
EnemyGroup& AssignEnemyGroup(EnemyGroup& target, const PB_EnemyGroup& source);

#endif
