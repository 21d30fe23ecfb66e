#include "DBTableRegistry.h"

// The managers, in the order the table system creates and loads them. The
// order is fixed: later tables may read earlier ones, the UI window table is
// third because the layouts are built from it, and the local player state
// comes last. A manager joins by replacing nullptr with
// &CreateDBTable<ClassName> (and including its header); never move a line.
#include "AnimationFileDataManager.h"
#include "BehaviorDataManager.h"
#include "CardSaleDataManager.h"
#include "CommonButtonDataManager.h"
#include "EffectDataManager.h"
#include "GlobalDataManager.h"
#include "GuideDataManager.h"
#include "HelpDataManager.h"
#include "LevelGuideDataManager.h"
#include "LoadingTipsDataManager.h"
#include "LocalNotificationDataManager.h"
#include "PreLoadResourceDataManager.h"
#include "SceneDataManager.h"
#include "SelectCardDataManager.h"
#include "SoundDataManager.h"
#include "SysLangDataManager.h"
#include "UIWindowDataManager.h"

namespace {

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
    {"Item", nullptr},
    {"MonsterArray", nullptr},
    {"CardTemplate", nullptr},
    {"BattleTemplate", nullptr},
    {"SkillExp", nullptr},
    {"Rarity", nullptr},
    {"UpGradeCoefficient", nullptr},
    {"Sort", nullptr},
    {"CardSkill", nullptr},
    {"Formation", nullptr},
    {"StrengthenCost", nullptr},
    {"FormationSetting", nullptr},
    {"Mission", nullptr},
    {"SkillEffectTemplate", nullptr},
    {"BuffEffectTemplate", nullptr},
    {"LevelGuide", &CreateDBTable<LevelGuideDataManager>},
    {"CardSale", &CreateDBTable<CardSaleDataManager>},
    {"Guide", &CreateDBTable<GuideDataManager>},
    {"VIPPackage", nullptr},
    {"Sound", &CreateDBTable<SoundDataManager>},
    {"SelectCard", &CreateDBTable<SelectCardDataManager>},
    {"Help", &CreateDBTable<HelpDataManager>},
    {"AttendantExp", nullptr},
    {"PieceTemplate", nullptr},
    {"EquipTemplate", nullptr},
    {"YuanTemplate", nullptr},
    {"EquipLevelUpCost", nullptr},
    {"EnlargeBagTemplate", nullptr},
    {"MoneyTreeUseCost", nullptr},
    {"MoneyTreeGetMoney", nullptr},
    {"EquipZhuLingExp", nullptr},
    {"JingMai", nullptr},
    {"EquipJingLianCost", nullptr},
    {"SceneRewardTemplate", nullptr},
    {"StoryBattle", nullptr},
    {"StoryBufferInfo", nullptr},
    {"StoryAttackInfo", nullptr},
    {"StoryBattleInfo", nullptr},
    {"RewardBagLevel", nullptr},
    {"RewardBagLogin", nullptr},
    {"LotteryRewardPreview", nullptr},
    {"GrowthFund", nullptr},
    {"Global", &CreateDBTable<GlobalDataManager>},
    {"RewardBagSign", nullptr},
    {"MissionCost", nullptr},
    {"ClimbTowerTemplate", nullptr},
    {"WuLinPu", nullptr},
    {"WuLinPuAchievement", nullptr},
    {"WuLinPuAttribute", nullptr},
    {"WuLinPuExp", nullptr},
    {"LocalPlayer", nullptr},
};

} // namespace

const DBTableEntry* GetDBTableEntries(size_t* count)
{
    *count = sizeof(kEntries) / sizeof(kEntries[0]);
    return kEntries;
}
