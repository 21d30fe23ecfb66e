/*
 * Converts protocol records into the client's skill, attendant, troop and enemy-group records by
 * copying each field across. Attendants nest an attribute record and a skill list, so
 * AttendantFromProto calls SkillFromProto once per skill. AssignTroop calls AttendantFromProto
 * once per kept troop entry.
 */
#include "ProtoRecords.h"

#include "PBMessage.pb.h"

// Copies five fields one to one; the protocol's current-level experience fields land in mSkillExp
// and mSkillMaxExp.
Skill SkillFromProto(const PB_Skill& source)
{
    Skill skill;
    skill.mTemplateID = source.templateid();
    skill.mSkillLevel = source.level();
    skill.mSkillExp = source.currentlevelexp();
    skill.mSkillMaxExp = source.currentlevelmaxexp();
    skill.mSkillProbability = source.probability();
    return skill;
}

// Builds a value from scratch: scalar fields first, then the attribute record, then the extend
// field, and last the skills, appended in message order to the empty list.
Attendant AttendantFromProto(const PB_Attendant& source)
{
    Attendant a;
    a.mId = source.id();
    a.mtemplateId = source.templateid();
    a.mLevel = source.level();
    a.mOriginalLevel = source.originallevel();
    a.mExp = source.currentlevelexp();
    a.mMaxExp = source.currentlevelmaxexp();
    a.misJingYing = source.isjingying();
    a.createTime = source.createtime();
    a.row = source.row();
    a.cloumn = source.cloumn();
    a.position = source.position();

    const PB_Attributes& in = source.attributes();
    // Binding `out` to the attendant's own record writes the copied attributes in place, so
    // nothing has to be assigned back afterwards.
    Attributes& out = a.mAttributes;
    out.hp = in.hp();
    out.attack = in.attack();
    out.defense = in.defense();
    out.wisdom = in.wisdom();
    out.agile = in.agile();
    out.addHpRate = in.addhprate();
    out.addAttackRate = in.addattackrate();
    out.addDefenseRate = in.adddefenserate();
    out.addWisdomRate = in.addwisdomrate();
    out.addAgileRate = in.addagilerate();
    out.hitRate = in.hitrate();
    out.dodgeRate = in.dodgerate();
    out.critRate = in.critrate();
    out.tenacityRate = in.tenacityrate();
    out.critDamageRate = in.critdamagerate();
    out.parryRate = in.parryrate();
    out.breakRate = in.breakrate();
    out.physicalAttackRate = in.physicalattackrate();
    out.magicAttackRate = in.magicattackrate();
    out.bePhysicalAttackRate = in.bephysicalattackrate();
    out.beMagicAttackRate = in.bemagicattackrate();
    out.treat = in.treat();
    out.beTreat = in.betreat();
    out.finalDamage = in.finaldamage();
    out.finalAbsorb = in.finalabsorb();
    out.fireDamageByBuff = in.firedamagebybuff();
    out.fireAbsorbByBuff = in.fireabsorbbybuff();
    out.posionDamageByBuff = in.posiondamagebybuff();
    out.posionAbsorbByBuff = in.posionabsorbbybuff();
    out.worth = in.worth();

    a.mExtend = source.extend();
    for (const PB_Skill& skill : source.skills()) {
        a.mSkillList.push_back(SkillFromProto(skill));
    }
    return a;
}

Troop& AssignTroop(Troop& target, const PB_Troop& source)
{
    // Clearing first makes the call a full overwrite. An old troop of five attendants, given a
    // source of three entries with one of template 0, ends with two attendants.
    target.troopBattleAttendants.clear();
    target.formationId = source.formationid();
    for (const PB_Attendant& entry : source.troopbattleattendants()) {
        if (entry.templateid() != 0) {
            target.troopBattleAttendants.push_back(AttendantFromProto(entry));
        }
    }
    return target;
}

EnemyGroup& AssignEnemyGroup(EnemyGroup& target, const PB_EnemyGroup& source)
{
    // As in AssignTroop, the old enemies are cleared first, but here every entry is kept in
    // message order, template 0 included.
    target.enemys.clear();
    target.clientShowType = source.clientshowtype();
    for (const PB_Enemy& entry : source.enemys()) {
        Enemy enemy;
        enemy.mTemplateId = entry.templateid();
        enemy.mRow = entry.row();
        enemy.mColumn = entry.cloum();
        enemy.hpPercent = entry.hppercent();
        enemy.isYiBian = entry.isyibian();
        enemy.oldTemplateId = entry.oldtemplateid();
        target.enemys.push_back(enemy);
    }
    return target;
}
