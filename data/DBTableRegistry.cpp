/*
 * Pairs each table manager's class stem with a factory that heap-allocates it, in load order, and
 * hands that list out as a read-only array plus its length. A caller walks the array from front to
 * back and calls each non-null create with the same two flags. Every factory forwards those flags
 * unchanged to the manager's constructor, so every listed manager must accept (bool loadFromDB,
 * bool encrypted). The stem is only the class name without its DataManager suffix, not the table
 * name: CardSkill, for example, loads the database table skilltemplate2 named in its own
 * constructor.
 */
#include "DBTableRegistry.h"

// The managers, in the order the table system creates and loads them. The
// order is fixed: later tables may read earlier ones, the UI window table is
// third because the layouts are built from it, and the local player state
// comes last. A manager joins by replacing nullptr with
// &CreateDBTable<ClassName> (and including its header); never move a line.
#include "AnimationFileDataManager.h"
#include "AttendantExpDataManager.h"
#include "BattleTemplateDataManager.h"
#include "BehaviorDataManager.h"
#include "BuffEffectTemplateDataManager.h"
#include "CardSaleDataManager.h"
#include "CardSkillDataManager.h"
#include "CardTemplateDataManager.h"
#include "ClimbTowerTemplateDataManager.h"
#include "CommonButtonDataManager.h"
#include "EffectDataManager.h"
#include "EnlargeBagTemplateDataManager.h"
#include "EquipJingLianCostDataManager.h"
#include "EquipLevelUpCostDataManager.h"
#include "EquipTemplateDataManager.h"
#include "EquipZhuLingExpDataManager.h"
#include "FormationDataManager.h"
#include "FormationSettingDataManager.h"
#include "GlobalDataManager.h"
#include "GrowthFundDataManager.h"
#include "GuideDataManager.h"
#include "HelpDataManager.h"
#include "ItemDataManager.h"
#include "JingMaiDataManager.h"
#include "LocalPlayerDataManager.h"
#include "LevelGuideDataManager.h"
#include "LoadingTipsDataManager.h"
#include "LocalNotificationDataManager.h"
#include "LotteryRewardPreviewDataManager.h"
#include "MissionCostDataManager.h"
#include "MissionDataManager.h"
#include "MoneyTreeGetMoneyDataManager.h"
#include "MoneyTreeUseCostDataManager.h"
#include "MonsterArrayDataManager.h"
#include "PieceTemplateDataManager.h"
#include "PreLoadResourceDataManager.h"
#include "RarityDataManager.h"
#include "RewardBagLevelDataManager.h"
#include "RewardBagLoginDataManager.h"
#include "RewardBagSignDataManager.h"
#include "SceneDataManager.h"
#include "SceneRewardTemplateDataManager.h"
#include "SelectCardDataManager.h"
#include "SkillEffectTemplateDataManager.h"
#include "SkillExpDataManager.h"
#include "SoundDataManager.h"
#include "StoryAttackInfoDataManager.h"
#include "StoryBattleDataManager.h"
#include "StoryBattleInfoDataManager.h"
#include "StoryBufferInfoDataManager.h"
#include "StrengthenCostDataManager.h"
#include "SysLangDataManager.h"
#include "UIWindowDataManager.h"
#include "UpGradeCoefficientDataManager.h"
#include "VIPPackageDataManager.h"
#include "WuLinPuAchievementDataManager.h"
#include "WuLinPuAttributeDataManager.h"
#include "WuLinPuDataManager.h"
#include "WuLinPuExpDataManager.h"
#include "YuanTemplateDataManager.h"

namespace {

// Built at compile time with internal linkage, so nothing outside this file can change or reorder
// it. The stems are string literals and the array lives for the whole program, so the pointer
// handed out never dangles and must not be freed. There are sixty-one entries and sixty factories:
// Sort, the eighteenth, has no factory to call and pulls in no header, but it still holds its
// place in the order. The includes above are alphabetical and carry no order; only the line order
// of this array counts, with UIWindow at index 2 and LocalPlayer at index 60.
const DBTableEntry kEntries[] = {
    {"SysLang", &CreateDBTable<SysLangDataManager>},
    {"LocalNotification", &CreateDBTable<LocalNotificationDataManager>},
    {"UIWindow", &CreateDBTable<UIWindowDataManager>},
    {"CommonButton", &CreateDBTable<CommonButtonDataManager>},
    {"PreLoadResource", &CreateDBTable<PreLoadResourceDataManager>},
    {"AnimationFile", &CreateDBTable<AnimationFileDataManager>},
    {"Effect", &CreateDBTable<EffectDataManager>},
    {"LoadingTips", &CreateDBTable<LoadingTipsDataManager>},
    {"Behavior", &CreateDBTable<BehaviorDataManager>},
    {"Scene", &CreateDBTable<SceneDataManager>},
    {"Item", &CreateDBTable<ItemDataManager>},
    {"MonsterArray", &CreateDBTable<MonsterArrayDataManager>},
    {"CardTemplate", &CreateDBTable<CardTemplateDataManager>},
    {"BattleTemplate", &CreateDBTable<BattleTemplateDataManager>},
    {"SkillExp", &CreateDBTable<SkillExpDataManager>},
    {"Rarity", &CreateDBTable<RarityDataManager>},
    {"UpGradeCoefficient", &CreateDBTable<UpGradeCoefficientDataManager>},
    {"Sort", nullptr},
    {"CardSkill", &CreateDBTable<CardSkillDataManager>},
    {"Formation", &CreateDBTable<FormationDataManager>},
    {"StrengthenCost", &CreateDBTable<StrengthenCostDataManager>},
    {"FormationSetting", &CreateDBTable<FormationSettingDataManager>},
    {"Mission", &CreateDBTable<MissionDataManager>},
    {"SkillEffectTemplate", &CreateDBTable<SkillEffectTemplateDataManager>},
    {"BuffEffectTemplate", &CreateDBTable<BuffEffectTemplateDataManager>},
    {"LevelGuide", &CreateDBTable<LevelGuideDataManager>},
    {"CardSale", &CreateDBTable<CardSaleDataManager>},
    {"Guide", &CreateDBTable<GuideDataManager>},
    {"VIPPackage", &CreateDBTable<VIPPackageDataManager>},
    {"Sound", &CreateDBTable<SoundDataManager>},
    {"SelectCard", &CreateDBTable<SelectCardDataManager>},
    {"Help", &CreateDBTable<HelpDataManager>},
    {"AttendantExp", &CreateDBTable<AttendantExpDataManager>},
    {"PieceTemplate", &CreateDBTable<PieceTemplateDataManager>},
    {"EquipTemplate", &CreateDBTable<EquipTemplateDataManager>},
    {"YuanTemplate", &CreateDBTable<YuanTemplateDataManager>},
    {"EquipLevelUpCost", &CreateDBTable<EquipLevelUpCostDataManager>},
    {"EnlargeBagTemplate", &CreateDBTable<EnlargeBagTemplateDataManager>},
    {"MoneyTreeUseCost", &CreateDBTable<MoneyTreeUseCostDataManager>},
    {"MoneyTreeGetMoney", &CreateDBTable<MoneyTreeGetMoneyDataManager>},
    {"EquipZhuLingExp", &CreateDBTable<EquipZhuLingExpDataManager>},
    {"JingMai", &CreateDBTable<JingMaiDataManager>},
    {"EquipJingLianCost", &CreateDBTable<EquipJingLianCostDataManager>},
    {"SceneRewardTemplate", &CreateDBTable<SceneRewardTemplateDataManager>},
    {"StoryBattle", &CreateDBTable<StoryBattleDataManager>},
    {"StoryBufferInfo", &CreateDBTable<StoryBufferInfoDataManager>},
    {"StoryAttackInfo", &CreateDBTable<StoryAttackInfoDataManager>},
    {"StoryBattleInfo", &CreateDBTable<StoryBattleInfoDataManager>},
    {"RewardBagLevel", &CreateDBTable<RewardBagLevelDataManager>},
    {"RewardBagLogin", &CreateDBTable<RewardBagLoginDataManager>},
    {"LotteryRewardPreview", &CreateDBTable<LotteryRewardPreviewDataManager>},
    {"GrowthFund", &CreateDBTable<GrowthFundDataManager>},
    {"Global", &CreateDBTable<GlobalDataManager>},
    {"RewardBagSign", &CreateDBTable<RewardBagSignDataManager>},
    {"MissionCost", &CreateDBTable<MissionCostDataManager>},
    {"ClimbTowerTemplate", &CreateDBTable<ClimbTowerTemplateDataManager>},
    {"WuLinPu", &CreateDBTable<WuLinPuDataManager>},
    {"WuLinPuAchievement", &CreateDBTable<WuLinPuAchievementDataManager>},
    {"WuLinPuAttribute", &CreateDBTable<WuLinPuAttributeDataManager>},
    {"WuLinPuExp", &CreateDBTable<WuLinPuExpDataManager>},
    {"LocalPlayer", &CreateDBTable<LocalPlayerDataManager>},
};

} // namespace

// Sets *count to the number of entries and returns the first entry. count must point to writable
// storage, because it is written without a null check. The length comes from sizeof at compile
// time, so adding or removing a line in kEntries updates it with no other edit. Today it yields
// 61, Sort included, so a caller that wants only built managers has to skip entries whose create
// is null.
const DBTableEntry* GetDBTableEntries(size_t* count)
{
    *count = sizeof(kEntries) / sizeof(kEntries[0]);
    // Returns the array itself, not a copy: every call yields the same address, and the entries
    // stay valid until the program ends.
    return kEntries;
}
