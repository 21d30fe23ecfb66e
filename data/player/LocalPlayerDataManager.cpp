/*
 * Holds the logged-in player's session state in memory: the login record, lists and counters set
 * by other code, plus lookups over them. The IDataManager load hooks all succeed without reading
 * anything. ReloadData puts fields back to their start values, then calls the variable system, the
 * app bridge and the scripts. Millisecond count-downs live in a keyed map that TickCountDown
 * lowers by 1000 per call, pushing an end event when one runs out. The secret shop count-down is
 * in seconds and is stepped by StepSceretShopCountDown. Lookups search linearly and fall back to a
 * default record, or to a member placeholder when a reference is returned.
 */
#include "LocalPlayerDataManager.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "EventSystem.h"
#include "LoggerSystem.h"
#include "TimeSystem.h"
#include "VariableSystem.h"

namespace {

// Event ids, known to the scripts as _TYPED_EVENT_UPDATE_WORLDWINDOW_ and
// _TYPED_EVENT_COUNTDOWN_END_.
const int kEventUpdateWorldWindow = 92;
const int kEventCountDownEnd = 637;

// Both the constructor and ReloadData start the shop display with this text, so it shows no time
// left until the first step.
const char* const kSceretShopZeroText = "00:00:00";

// %02lld pads to two digits but never cuts, so 100 hours prints as "100:00:00".
std::string ClockText(long long hours, long long minutes, long long seconds)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%02lld:%02lld:%02lld", hours, minutes, seconds);
    return text;
}

} // namespace

// An out-of-range number gives the nearest 64-bit value.
long long LocalPlayerDataManager::ParseInt64Text(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll skips leading spaces and stops at the first non-digit, so "123abc" gives 123.
    long long value = std::strtoll(begin, &end, 10);
    // When no digit is read, end stays at begin and the result is 0, as for "" or "abc".
    return end == begin ? 0 : value;
}

// -1 marks numbers not yet received from the server side. Many of these start values are set again
// in ReloadData, and a field reset there should use the same value as here.
LocalPlayerDataManager::LocalPlayerDataManager(bool loadFromDB, bool encrypted)
    : IDataManager(loadFromDB, encrypted),
      m_PlayerStepNumber(-1.0f),
      m_PlayerEnergyNumber(-1),
      m_MaxPhysicalNum(0),
      m_MaxEnergyNum(20),
      m_CurrentRow(-1),
      m_CurrentColumn(-1),
      m_noonState(-1),
      m_afterNoonState(-1),
      serverPort(0),
      m_IsNewRole(false),
      m_GuideStepType(0),
      m_StoryStepType(0),
      m_ActivityStoryStepType(0),
      sellCoditionId(0),
      tradeTimes(0),
      tradeTimesCount(0),
      lastUnlockedGuanKaId(0),
      lastUnlockedHuoDongId(0),
      lastUnlockeMapId(-1),
      lastUnlockeActivityMapId(0),
      gameMapId(1),
      gameMapIdTmp(1),
      gameMissionId(1),
      gameEnterDiffculty(1),
      m_addPhysicalTimes(-1),
      m_IsShowBeyondLimitTip(false),
      isCanUseEnergy(false),
      m_HasQuestReward(false),
      m_QuestRewardNum(0),
      isRewardCenter(false),
      m_pTempXunXiaAtt(nullptr),
      m_AddTianYunNum(-1),
      m_HeroBeFindId(-1),
      lifeAdd(0),
      attackAdd(0),
      defendAdd(0),
      intelligenceAdd(0),
      agilityAdd(0),
      skillProAdd1(0),
      skillProAdd2(0),
      skillProAdd3(0),
      m_ActivityStateType(1),
      m_MaxAttendantNum(0),
      m_PlayerVipLevel(-1),
      m_rmbCount(0),
      m_vipGiftFlag(0),
      m_nextLevelRequire(0),
      m_ActivityFlags{false, false, false, false, false},
      m_LoginMainAttendantId(0),
      m_CritNumber(0),
      m_sceretshop_update_countdown(0),
      m_str_sceretshop_update_countdown(kSceretShopZeroText),
      m_CopperBoxNumber(0),
      m_SilverBoxNumber(0),
      m_GoldBoxNumber(0),
      unCheckedNoticeNum(0),
      unCheckedStoreNormalNum(0),
      unCheckedStoreTempNum(0),
      unCheckedStoreSocialNum(0),
      m_MaxEquipNum(-1),
      m_MaxAttendantBagNum(-1),
      m_MaxEquipPieceNum(-1),
      m_MaxBookNum(-1),
      m_MaxPetNum(-1),
      m_MaxItemNum(-1),
      m_ActivityScore(-1),
      m_ActivityRanking(-1),
      m_ActivityNeedScore(-1),
      m_yibian(false),
      m_expDouble(false),
      m_scoreDouble(false),
      m_yibianTime(0),
      m_expDoubleTime(0),
      m_scoreDoubleTime(0),
      harmScore(0),
      catchScore(0),
      killScore(0),
      scoreAdd(0),
      m_PlayerPosMapId(0),
      m_PlayerPosGuanKaId(0),
      m_PlayerPosPointId(0),
      m_currentFightTimes(-1),
      m_fightCost(-1),
      m_buffEndTimes(-1),
      m_PvpTroopVer(-1),
      m_PvpBuffEndTime(-1),
      m_totalPrestige(-1),
      m_addPrestige(-1),
      m_PvpEnemyId(-1),
      m_isPVPBattleWin(false),
      m_rankPosBefore(-1),
      m_rankPosNow(-1),
      m_newEmailNum(0),
      m_newWuLinPuHeroNum(0),
      m_IsFriendListChanged(false),
      m_pScriptBridge(nullptr),
      m_pAppBridge(nullptr)
{
    // The offer being bought starts with every number at 0 until a window
    // fills it; the play-back troops have no formation until a replay arrives.
    m_GoodsToBuy.mSale_id = 0;
    m_PlayBackMonsterTroop.formationId = 0;
    m_PlayBackSoldierTroop.formationId = 0;
}

LocalPlayerDataManager::~LocalPlayerDataManager()
{
}

// Nothing of the player is kept on the device: there is nothing to load.
bool LocalPlayerDataManager::Init()
{
    return true;
}

void LocalPlayerDataManager::Tick()
{
}

void LocalPlayerDataManager::Destroy()
{
}

bool LocalPlayerDataManager::Reload()
{
    return true;
}

bool LocalPlayerDataManager::LoadFromFile()
{
    return true;
}

bool LocalPlayerDataManager::LoadFromDB()
{
    return true;
}

std::string LocalPlayerDataManager::GetName()
{
    return "localplayerdata";
}

unsigned LocalPlayerDataManager::GetSize()
{
    // Only the object's own bytes are counted; memory held by its strings, lists and maps is not
    // included.
    return static_cast<unsigned>(sizeof(*this));
}

bool LocalPlayerDataManager::Varify(IData*)
{
    return true;
}

bool LocalPlayerDataManager::VarifyAfterLoadAll()
{
    return true;
}

bool LocalPlayerDataManager::ParseLine(char*, int)
{
    return true;
}

void LocalPlayerDataManager::ReloadData()
{
    // Assigning a fresh Player drops the whole login record, its items, equips and attendant list
    // included.
    m_PlayerLoginInfo = Player();

    m_LoginMainAttendantId = 0;
    m_PlayerId.clear();
    m_PlayerStepNumber = -1.0f;
    m_PlayerEnergyNumber = -1;
    m_CurrentRow = -1;
    m_CurrentColumn = -1;
    m_CopperBoxNumber = 0;
    m_SilverBoxNumber = 0;
    m_GoldBoxNumber = 0;
    m_addPhysicalTimes = -1;

    serverURL.clear();
    uuid.clear();
    sessionId.clear();
    jyappId.clear();
    jyappKey.clear();
    serverFlag.clear();
    m_GuideStepType = 0;
    m_StoryStepType = 0;
    m_ActivityStoryStepType = 0;
    m_IsNewRole = false;
    m_FuncButtonStates.clear();

    sellCoditionId = 0;
    lastUnlockeActivityMapId = 0;
    tradeTimes = 0;
    tradeTimesCount = 0;
    lastUnlockedGuanKaId = 0;
    lastUnlockedHuoDongId = 0;
    gameMapId = 1;
    gameMapIdTmp = 1;
    gameMissionId = 1;
    m_MapInfoList.clear();
    m_LevelInfoList.clear();

    isCanUseEnergy = false;
    m_HasQuestReward = false;
    isRewardCenter = false;
    m_NoticeList.clear();
    m_StoreItemList.clear();
    unCheckedNoticeNum = 0;
    unCheckedStoreNormalNum = 0;
    unCheckedStoreTempNum = 0;
    unCheckedStoreSocialNum = 0;
    m_PlayerVipLevel = -1;
    // All five activity flags go back to false.
    for (bool& flag : m_ActivityFlags) {
        flag = false;
    }

    m_ActivityName.clear();
    m_ActivityScore = -1;
    m_ActivityRanking = -1;
    m_ActivityNeedScore = -1;
    m_LevelRankList.clear();
    m_ActivityRankList.clear();
    m_yibian = false;
    m_expDouble = false;
    m_scoreDouble = false;
    m_yibianTime = 0;
    m_expDoubleTime = 0;
    m_scoreDoubleTime = 0;
    m_activityRewardList.clear();
    harmScore = 0;
    catchScore = 0;
    killScore = 0;
    scoreAdd = 0;
    m_ActivityStateType = 1;
    m_QuestList.clear();

    m_currentFightTimes = -1;
    m_buffEndTimes = -1;
    m_PVPRankList.clear();
    m_FightBoardList.clear();
    m_fightCost = -1;
    m_PvpEnemyId = -1;
    m_addPrestige = -1;
    m_totalPrestige = -1;
    m_PvpBuffEndTime = -1;
    m_replayId.clear();
    m_PvpTroopVer = -1;
    m_isPVPBattleWin = false;
    m_rankPosBefore = -1;
    m_rankPosNow = -1;

    m_SceneRowText.clear();
    m_FriendList.clear();
    m_UnCheckedMarks.clear();
    noticeURL.clear();
    m_IsFriendListChanged = false;
    m_CountDownMap.clear();
    m_MaxEquipNum = -1;
    m_MaxAttendantBagNum = -1;
    m_MaxEquipPieceNum = -1;
    m_MaxBookNum = -1;
    m_MaxPetNum = -1;
    m_MaxItemNum = -1;

    m_sceretshop_update_countdown = 0;
    m_SceretShopItems.clear();
    m_str_sceretshop_update_countdown = kSceretShopZeroText;

    m_newEmailNum = 0;
    m_newWuLinPuHeroNum = 0;
    m_SceneStarList.clear();
    m_NickNameList.clear();

    // Last, in this order: the account's game speed, the guide, the time
    // scale, then the scripts' own reset.
    if (VariableSystem* pVariables = VariableSystem::GetSingletonPtr()) {
        pVariables->SetVariable(VariableSystem::SOURCE_ACCOUNT, "ACCOUNT", "speed", 0);
    }
    if (m_pAppBridge) {
        m_pAppBridge->ResetGuide();
        m_pAppBridge->SetTimeScale(1.0f);
    }
    if (m_pScriptBridge) {
        m_pScriptBridge->CallGlobalFunction("Lua_Reload_LocalPlayerData");
    }
}

// ---- count-downs ----------------------------------------------------------

void LocalPlayerDataManager::SetCountDownValue(const std::string& key, long long milliseconds)
{
    // operator[] inserts a new key or overwrites the value of an existing one.
    m_CountDownMap[key] = milliseconds;
}

void LocalPlayerDataManager::SetCountDownValue(const std::string& key, const std::string& milliseconds)
{
    // Text holding no number stores 0, which TickCountDown treats as already ended and never
    // fires.
    SetCountDownValue(key, ParseInt64Text(milliseconds));
}

long long LocalPlayerDataManager::GetCountDownValueForKey(const std::string& key) const
{
    auto it = m_CountDownMap.find(key);
    // An unknown key gives -1.
    return it == m_CountDownMap.end() ? -1 : it->second;
}

void LocalPlayerDataManager::DelCountDownItemForKey(const std::string& key)
{
    m_CountDownMap.erase(key);
}

std::string LocalPlayerDataManager::GetCountDownStringForKey(const std::string& key) const
{
    auto it = m_CountDownMap.find(key);
    if (it == m_CountDownMap.end()) {
        return std::string();
    }
    // A count-down below 0 has run out: it shows as no time left.
    long long value = it->second < 0 ? 0 : it->second;
    // 3,725,000 ms gives hours 1, then 3725 s % 3600 = 125, / 60 = 2 minutes, and 3725 % 60 = 5
    // seconds: "01:02:05".
    return ClockText(value / 3600000, (value / 1000 % 3600) / 60, (value / 1000) % 60);
}

void LocalPlayerDataManager::TickCountDown()
{
    if (m_CountDownMap.empty()) {
        return;
    }
    // Listeners of the end event may set or delete count-downs, the one that
    // just ended included: walk a copy of the keys and look each one up again.
    std::vector<std::string> keys;
    keys.reserve(m_CountDownMap.size());
    for (const auto& entry : m_CountDownMap) {
        keys.push_back(entry.first);
    }
    for (const std::string& key : keys) {
        auto it = m_CountDownMap.find(key);
        // 0 marks a count-down that has ended; it stays in the map and is skipped on every later
        // tick.
        if (it == m_CountDownMap.end() || it->second == 0) {
            continue;
        }
        // Above one second the value just drops by 1000. At 1000 ms or less, negative values
        // included, it ends on this tick. 2500 goes to 1500, then 500, then fires the end event
        // and becomes 0.
        if (it->second > 1000) {
            it->second -= 1000;
            continue;
        }
        const long long ended = it->second;
        if (EventSystem* pEvents = EventSystem::GetSingletonPtr()) {
            // The key travels with the event so listeners can tell which count-down ended.
            pEvents->PushEvent(kEventCountDownEnd, key);
        }
        // Mark it ended unless a listener deleted it or started it again.
        it = m_CountDownMap.find(key);
        if (it != m_CountDownMap.end() && it->second == ended) {
            it->second = 0;
        }
    }
}

void LocalPlayerDataManager::StepSceretShopCountDown()
{
    // 0 means stopped. LLONG_MIN is left alone so subtracting 1 cannot overflow. Other negative
    // values keep going down but display as no time left.
    if (m_sceretshop_update_countdown != 0 && m_sceretshop_update_countdown != LLONG_MIN) {
        m_sceretshop_update_countdown -= 1;
    }
    // A count-down below 0 has run out: it shows as no time left.
    long long value = m_sceretshop_update_countdown < 0 ? 0 : m_sceretshop_update_countdown;
    // The value is in seconds: 3725 gives 1 hour, (62 % 60) = 2 minutes and 5 seconds, "01:02:05".
    m_str_sceretshop_update_countdown = ClockText(value / 3600, (value / 60) % 60, value % 60);
}

// ---- player numbers -------------------------------------------------------

void LocalPlayerDataManager::SetPlayerStepNumber(float stamina)
{
    // A value that is not a number is refused like a negative one: it would
    // never compare equal and would be announced again on every call.
    if (!(stamina >= 0.0f) || stamina == m_PlayerStepNumber) {
        return;
    }
    m_PlayerStepNumber = stamina;
    if (EventSystem* pEvents = EventSystem::GetSingletonPtr()) {
        pEvents->PushEvent(kEventUpdateWorldWindow);
    }
}

int LocalPlayerDataManager::GetItemNumById(int itemId) const
{
    // Id 1001 is answered from the login record's yuanbao field rather than from the item list.
    if (itemId == 1001) {
        return m_PlayerLoginInfo.yuanbao;
    }
    return get_PlayerItemNum(itemId);
}

int LocalPlayerDataManager::get_PlayerItemNum(int itemId) const
{
    // The first item with that id gives the number; an id with no item gives 0.
    for (const Item& item : m_PlayerLoginInfo.items) {
        if (item.itemId == itemId) {
            return item.number;
        }
    }
    return 0;
}

int LocalPlayerDataManager::GetUnCheckedMarkNumByType(int type) const
{
    for (const auto& mark : m_UnCheckedMarks) {
        // The first entry of the type wins; a type never set gives 0.
        if (mark.first == type) {
            return mark.second;
        }
    }
    return 0;
}

void LocalPlayerDataManager::SetUnCheckedMarkNumByType(int type, int number)
{
    bool found = false;
    // Every entry of the type is updated, not just the first. A type not yet present is appended
    // once.
    for (auto& mark : m_UnCheckedMarks) {
        if (mark.first == type) {
            mark.second = number;
            found = true;
        }
    }
    if (!found) {
        m_UnCheckedMarks.emplace_back(type, number);
    }
}

bool LocalPlayerDataManager::GetVIPPackageState(int n) const
{
    // Bits outside 0 to 31 give false without shifting, because a shift of the value's width or
    // more would be undefined.
    if (n < 0 || n > 31) {
        return false;
    }
    // A flag of 5 (binary 101) has bits 0 and 2 set, so n = 2 gives true and n = 1 gives false.
    return (static_cast<unsigned>(m_vipGiftFlag) >> n) & 1u;
}

int LocalPlayerDataManager::GetVIPPackageUnCheckNum(int count) const
{
    // Bits 1 to 31 are looked at; every bit above 31 counts as clear.
    int clear = 0;
    // Bit 0 is never counted, and a count of 0 or less gives 0. Count 3 with flag binary 0101
    // checks bits 1 to 3: bit 2 is set, so 2 are clear. Count 40 adds 9 for bits 32 to 40.
    const int lastBit = count < 31 ? count : 31;
    for (int bit = 1; bit <= lastBit; ++bit) {
        if (!GetVIPPackageState(bit)) {
            ++clear;
        }
    }
    if (count > 31) {
        clear += count - 31;
    }
    return clear;
}

// ---- attendants -----------------------------------------------------------

const Attendant* LocalPlayerDataManager::FindAttendant(int64_t id) const
{
    // The pointer points into the attendant list of the login record; it is invalid once that list
    // is changed or the record is replaced in ReloadData.
    for (const Attendant& attendant : m_PlayerLoginInfo.attendants.attendantsList) {
        if (attendant.mId == id) {
            return &attendant;
        }
    }
    return nullptr;
}

int LocalPlayerDataManager::GetAttendantNumByTemplateId(int templateId) const
{
    int count = 0;
    for (const Attendant& attendant : m_PlayerLoginInfo.attendants.attendantsList) {
        if (attendant.mtemplateId == templateId) {
            ++count;
        }
    }
    return count;
}

int LocalPlayerDataManager::getBuddhismGetNeedNum(int templateId) const
{
    int count = 0;
    for (const Attendant& attendant : m_PlayerLoginInfo.attendants.attendantsList) {
        // Only attendants whose position is 0 are counted; others with the same template are left
        // out.
        if (attendant.mtemplateId == templateId && attendant.position == 0) {
            ++count;
        }
    }
    return count;
}

Attendant LocalPlayerDataManager::GetAttendantInfoByInstanceId(int64_t id) const
{
    const Attendant* pAttendant = FindAttendant(id);
    // A copy is returned; an unknown id gives a default-constructed Attendant.
    return pAttendant ? *pAttendant : Attendant();
}

Attendant LocalPlayerDataManager::GetAttendantInfoById(const std::string& id) const
{
    return GetAttendantInfoByInstanceId(ParseInt64Text(id));
}

Attendant& LocalPlayerDataManager::GetAttendantById(const std::string& id)
{
    const int64_t wanted = ParseInt64Text(id);
    // A reference into the list is returned so the caller can change the attendant in place.
    for (Attendant& attendant : m_PlayerLoginInfo.attendants.attendantsList) {
        if (attendant.mId == wanted) {
            return attendant;
        }
    }
    // An unknown id resets and returns the member placeholder. Writes through it change no real
    // attendant and are wiped on the next miss.
    m_NoAttendant = Attendant();
    return m_NoAttendant;
}

void LocalPlayerDataManager::SetShowAttendantInfo(const std::string& id)
{
    // An unknown id leaves the shown attendant as it was.
    if (const Attendant* pAttendant = FindAttendant(ParseInt64Text(id))) {
        m_AttendantShow = *pAttendant;
    }
}

int LocalPlayerDataManager::GetAttendantBattlePos(const std::string& id) const
{
    const Attendant* pAttendant = FindAttendant(ParseInt64Text(id));
    // The position comes from the cloumn field; an unknown id gives 0.
    return pAttendant ? pAttendant->cloumn : 0;
}

Skill LocalPlayerDataManager::GetCardSkillData(int n) const
{
    if (n <= 0) {
        return Skill();
    }
    // n counts from 1, so n = 1 is the first skill of the shown attendant. n past the end gives a
    // default Skill.
    int index = 1;
    for (const Skill& skill : m_AttendantShow.mSkillList) {
        if (index == n) {
            return skill;
        }
        ++index;
    }
    return Skill();
}

Equip LocalPlayerDataManager::GetEquipInfoById(const std::string& instanceId) const
{
    const int64_t wanted = ParseInt64Text(instanceId);
    for (const Equip& equip : m_PlayerLoginInfo.equips) {
        if (equip.instanceId == wanted) {
            return equip;
        }
    }
    return Equip();
}

// ---- scene position and boxes ---------------------------------------------

void LocalPlayerDataManager::SetPickupCopperBoxNumber(int number)
{
    // A negative number or the current value is refused and leaves the count unchanged.
    if (number >= 0 && number != m_CopperBoxNumber) {
        m_CopperBoxNumber = number;
    }
}

void LocalPlayerDataManager::SetPickupSilverBoxNumber(int number)
{
    if (number >= 0 && number != m_SilverBoxNumber) {
        m_SilverBoxNumber = number;
    }
}

void LocalPlayerDataManager::SetPickupGoldBoxNumber(int number)
{
    if (number >= 0 && number != m_GoldBoxNumber) {
        m_GoldBoxNumber = number;
    }
}

void LocalPlayerDataManager::PickupSilverBox()
{
    // m_SilverBoxNumber < INT_MAX keeps the addition from overflowing. The second test refuses
    // counts below -1, so such a count stays as it is.
    if (m_SilverBoxNumber < INT_MAX && m_SilverBoxNumber + 1 >= 0) {
        m_SilverBoxNumber += 1;
    }
}

void LocalPlayerDataManager::PickupGoldBox()
{
    // Same guards as PickupSilverBox, for the gold count.
    if (m_GoldBoxNumber < INT_MAX && m_GoldBoxNumber + 1 >= 0) {
        m_GoldBoxNumber += 1;
    }
}

// ---- progress, shop and ranking lists -------------------------------------

MapInfo LocalPlayerDataManager::GetMapInfoByType(int type) const
{
    for (const MapInfo& info : m_MapInfoList) {
        if (info.type == type) {
            return info;
        }
    }
    return MapInfo();
}

Level& LocalPlayerDataManager::GetLevelInfoById(int mapId, int guanKaId)
{
    for (Level& level : m_LevelInfoList) {
        if (level.mapId == mapId && level.guanKaId == guanKaId) {
            return level;
        }
    }
    // As in GetAttendantById, a miss resets and returns a placeholder. Writes to it are lost on
    // the next miss.
    m_NoLevel = Level();
    return m_NoLevel;
}

int LocalPlayerDataManager::GetSaleGoodsListSize(const std::vector<ShopSaleGoods>& goods) const
{
    return static_cast<int>(goods.size());
}

ShopSaleGoods LocalPlayerDataManager::GetSaleGoodsVectorValue(const std::vector<ShopSaleGoods>& goods,
                                                              int index) const
{
    // The index must be 0 to size - 1. Anything else is logged and answered with a default record,
    // so an empty list always gives the default.
    if (index < 0 || static_cast<size_t>(index) >= goods.size()) {
        LoggerSystem::LogError("GetSaleGoodsVectorValue: index %d outside %u goods\n", index,
                               static_cast<unsigned>(goods.size()));
        return ShopSaleGoods();
    }
    return goods[static_cast<size_t>(index)];
}

ShopSaleGoods LocalPlayerDataManager::GetShopSaleGoodsById(int saleId) const
{
    // Sale goods are searched before PVP goods, so an id present in both lists gives the sale
    // entry.
    for (const ShopSaleGoods& goods : m_SaleGoodsList) {
        if (goods.mSale_id == saleId) {
            return goods;
        }
    }
    for (const ShopSaleGoods& goods : m_PvpGoodsList) {
        if (goods.mSale_id == saleId) {
            return goods;
        }
    }
    return ShopSaleGoods();
}

namespace {

// The element at a 0-based index of a list, or a default record (logged)
// when the index is outside the list.
template <class T>
T ListElement(const std::list<T>& list, int index, const char* pWhat)
{
    if (index >= 0 && static_cast<size_t>(index) < list.size()) {
        auto it = list.begin();
        // std::list has no random access: advance walks index nodes, so cost grows with the index.
        std::advance(it, index);
        return *it;
    }
    LoggerSystem::LogError("%s: index %d outside %u entries\n", pWhat, index, static_cast<unsigned>(list.size()));
    return T();
}

} // namespace

int LocalPlayerDataManager::RankBoardDataSize() const
{
    return static_cast<int>(m_LevelRankList.size());
}

Ranking_Info LocalPlayerDataManager::RankBoardDataItem(int index) const
{
    return ListElement(m_LevelRankList, index, "RankBoardDataItem");
}

int LocalPlayerDataManager::FightBoardDataSize() const
{
    return static_cast<int>(m_FightBoardList.size());
}

Fighter LocalPlayerDataManager::RankBoardFighterDataItem(int index) const
{
    return ListElement(m_FightBoardList, index, "RankBoardFighterDataItem");
}

// ---- ids, the secret shop and platform calls ------------------------------

int LocalPlayerDataManager::GetIDType(int id) const
{
    // Negative ids and ids of 800000 or more give 0. For example, 9999 gives 1, 10000 gives 2 and
    // 550000 gives 3.
    if (id < 0) {
        return 0;
    }
    if (id <= 9999) {
        return 1;
    }
    if (id <= 499999) {
        return 2;
    }
    if (id <= 599999) {
        return 3;
    }
    if (id <= 699999) {
        return 4;
    }
    if (id <= 799999) {
        return 5;
    }
    return 0;
}

int LocalPlayerDataManager::get_typeSceretShopItem(int id) const
{
    // Only the two ranges 600000–699999 and 700000–799999 are told apart here; every other id
    // gives 0.
    if (id >= 600000 && id <= 699999) {
        return 1;
    }
    if (id >= 700000 && id <= 799999) {
        return 2;
    }
    return 0;
}

SceretShopItem LocalPlayerDataManager::get_SceretShopItemByIndex(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_SceretShopItems.size()) {
        LoggerSystem::LogError("get_SceretShopItemByIndex: index %d outside %u offers\n", index,
                               static_cast<unsigned>(m_SceretShopItems.size()));
        return SceretShopItem();
    }
    return m_SceretShopItems[static_cast<size_t>(index)];
}

std::string LocalPlayerDataManager::get_SceretItemFrame(int id) const
{
    // Rarity 3 gives "common_head_back3.png"; a rarity outside 1 to 5 gives empty text.
    const int rarity = getSceretShopItemXiyou(id);
    if (rarity < 1 || rarity > 5) {
        return std::string();
    }
    return "common_head_back" + std::to_string(rarity) + ".png";
}

std::string LocalPlayerDataManager::get_SceretItemFrameHead(int id) const
{
    // Same rarity check as get_SceretItemFrame, building "common_headframe" names instead.
    const int rarity = getSceretShopItemXiyou(id);
    if (rarity < 1 || rarity > 5) {
        return std::string();
    }
    return "common_headframe" + std::to_string(rarity) + ".png";
}

namespace {

// One rarity's colour kept twice: as brace text and as a three-component value, written with the
// same numbers.
struct RarityColour
{
    const char* text;
    PlayerColor3B colour;
};

// Rarities 1 to 5.
const RarityColour kRarityColours[5] = {
    {"{255,216,111}", {255, 216, 111}},
    {"{255,216,111}", {255, 216, 111}},
    {"{151,255,91}", {151, 255, 91}},
    {"{102,216,254}", {102, 216, 254}},
    {"{252,0,254}", {252, 0, 254}},
};

} // namespace

std::string LocalPlayerDataManager::getSceretItemColor(int id) const
{
    const int rarity = getSceretShopItemXiyou(id);
    if (rarity < 1 || rarity > 5) {
        return std::string();
    }
    // Rarity n is entry n - 1, so rarity 1 reads the first entry.
    return kRarityColours[rarity - 1].text;
}

PlayerColor3B LocalPlayerDataManager::getSceretItemCCC3(int id) const
{
    const int rarity = getSceretShopItemXiyou(id);
    if (rarity < 1 || rarity > 5) {
        return PlayerColor3B{255, 255, 255}; // plain white for an unknown rarity
    }
    return kRarityColours[rarity - 1].colour;
}

int LocalPlayerDataManager::GetWuLinPuHeroId() const
{
    int heroId = 0;
    if (VariableSystem* pVariables = VariableSystem::GetSingletonPtr()) {
        // Read from the account variables under "LocalDatas" and "HeroId"; stays 0 when there is
        // no variable system.
        pVariables->GetVariable(VariableSystem::SOURCE_ACCOUNT, "LocalDatas", "HeroId", &heroId);
    }
    return heroId;
}

void LocalPlayerDataManager::SetWuLinPuHeroId(int heroId)
{
    if (VariableSystem* pVariables = VariableSystem::GetSingletonPtr()) {
        pVariables->SetVariable(VariableSystem::SOURCE_ACCOUNT, "LocalDatas", "HeroId", heroId);
    }
}

int LocalPlayerDataManager::GetTimeStamp(const std::string& milliseconds) const
{
    TimeSystem* pTime = TimeSystem::GetSingletonPtr();
    if (!pTime) {
        return 0;
    }
    // The millisecond text is cut to whole seconds first, so "1500" becomes 1. The day count is
    // then clamped to the int range.
    const long long seconds = ParseInt64Text(milliseconds) / 1000;
    const long long days = pTime->GetIntervalDay(seconds, pTime->GetCurrentSecond());
    return days > INT_MAX ? INT_MAX : days < INT_MIN ? INT_MIN : static_cast<int>(days);
}

void LocalPlayerDataManager::OpenUrl(const std::string& url)
{
    // Without an app bridge the request is dropped silently.
    if (m_pAppBridge) {
        m_pAppBridge->OpenUrl(url.c_str());
    }
}

void LocalPlayerDataManager::PlayVideo(const std::string& path)
{
    if (m_pAppBridge) {
        m_pAppBridge->PlayVideo(path.c_str());
    }
}
