#ifndef DATA_PLAYER_LOCALPLAYERDATAMANAGER_H
#define DATA_PLAYER_LOCALPLAYERDATAMANAGER_H

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "IDataManager.h"
#include "PlayerBridges.h"
#include "PlayerRecords.h"
#include "common/Singleton2.h"

// A colour as three bytes (red, green, blue).
struct PlayerColor3B
{
    unsigned char r;
    unsigned char g;
    unsigned char b;
};

// The client's copy of the local player's state, as the game server reports
// it, plus what the client keeps for itself while it runs (scene position,
// picked boxes, count-downs, login parameters). Nothing of it is stored on
// the device: it is rebuilt from the server after every login, and
// ReloadData returns it to the logged-out state.
//
// The packet handlers write the members directly; the windows, procedures
// and scripts read them. A value the server has not sent yet is -1 (ids,
// counts, limits) or the empty text. Main thread only.
class LocalPlayerDataManager : public IDataManager, public cobra_win::Singleton2<LocalPlayerDataManager>
{
public:
    LocalPlayerDataManager(bool loadFromDB, bool encrypted);
    virtual ~LocalPlayerDataManager();

    // Table-manager operations: the player state loads nothing.
    virtual bool Init() override;
    virtual void Tick() override;
    virtual void Destroy() override;
    virtual bool Reload() override;
    virtual bool LoadFromFile() override;
    virtual bool LoadFromDB() override;
    virtual std::string GetName() override;
    virtual unsigned GetSize() override;
    virtual bool Varify(IData* row) override;
    virtual bool VarifyAfterLoadAll() override;
    virtual bool ParseLine(char* line, int length) override;

    // The script engine and the application (not owned; null: none).
    void SetScriptBridge(IPlayerScriptBridge* pBridge) { m_pScriptBridge = pBridge; }
    void SetAppBridge(IPlayerAppBridge* pBridge) { m_pAppBridge = pBridge; }
    IPlayerScriptBridge* GetScriptBridge() const { return m_pScriptBridge; }
    IPlayerAppBridge* GetAppBridge() const { return m_pAppBridge; }

    // ---- construction and reset -------------------------------------------

    // Back to the logged-out state (logout, relogin, server choice).
    void ReloadData();
    void SetPlayerId(const std::string& playerId) { m_PlayerId = playerId; }
    std::string GetPlayerId() const { return m_PlayerId; }

    // ---- count-downs ------------------------------------------------------

    void SetCountDownValue(const std::string& key, long long milliseconds);
    // The milliseconds as decimal text; a text that does not parse gives 0.
    void SetCountDownValue(const std::string& key, const std::string& milliseconds);
    // Milliseconds left; -1 when the key is absent.
    long long GetCountDownValueForKey(const std::string& key) const;
    void DelCountDownItemForKey(const std::string& key);
    // "hh:mm:ss"; the empty text when the key is absent.
    std::string GetCountDownStringForKey(const std::string& key) const;
    // One step of every named count-down; run once per real second.
    void TickCountDown();
    // One step of the secret-shop refresh count-down and its text; run by the
    // application's one-second timer.
    void StepSceretShopCountDown();

    // ---- player numbers ---------------------------------------------------

    void SetPlayerStepNumber(float stamina);
    float GetPlayerStepNumber() const { return m_PlayerStepNumber; }
    void SetPlayerEnergyNumber(int energy) { m_PlayerEnergyNumber = energy; }
    int GetPlayerEnergyNumber() const { return m_PlayerEnergyNumber; }
    void SetMaxPhysicalNum(int value) { m_MaxPhysicalNum = value; }
    int GetMaxPhysicalNum() const { return m_MaxPhysicalNum; }
    int GetPlayerGoldIngotNumber() const { return m_PlayerLoginInfo.yuanbao; }
    int GetItemNumById(int itemId) const;
    int get_PlayerItemNum(int itemId) const;
    int GetUnCheckedMarkNumByType(int type) const;
    void SetUnCheckedMarkNumByType(int type, int number);
    bool GetVIPPackageState(int n) const;
    int GetVIPPackageUnCheckNum(int count) const;

    // ---- attendants and equipment (script ids are decimal texts) ----------

    int GetAttendantNumByTemplateId(int templateId) const;
    int getBuddhismGetNeedNum(int templateId) const;
    Attendant GetAttendantInfoByInstanceId(int64_t id) const;
    // The attendant with that instance id in the list, or null; no copy.
    const Attendant* FindAttendant(int64_t id) const;
    Attendant GetAttendantInfoById(const std::string& id) const;
    Attendant& GetAttendantById(const std::string& id);
    void SetShowAttendantInfo(const std::string& id);
    int GetAttendantBattlePos(const std::string& id) const;
    Skill GetCardSkillData(int n) const;
    Equip GetEquipInfoById(const std::string& instanceId) const;
    std::vector<Attendant> GetBattleAttendantList() const;
    std::vector<Attendant_brief> GetAllAttendantList() const;
    bool IsAttendantYuanDone(const std::string& attendantId, int yuanId) const;
    bool IsHaveBagFull();
    int GetAttendantLife(const Attendant& attendant) const;
    int GetAttendantAttack(const Attendant& attendant) const;
    int GetAttendantDefend(const Attendant& attendant) const;
    int GetAttendantIntelligence(const Attendant& attendant) const;
    int GetAttendantAgility(const Attendant& attendant) const;

    // ---- scene position and boxes -----------------------------------------

    void SetSceneId(int id) { gameMapId = id; }
    int GetSceneId() const { return gameMapId; }
    void SetGuanKaId(int id) { gameMissionId = id; }
    int GetGuanKaId() const { return gameMissionId; }
    void SetCurrentRow(int row) { m_CurrentRow = row; }
    int GetCurrentRow() const { return m_CurrentRow; }
    void SetCurrentColumn(int column) { m_CurrentColumn = column; }
    int GetCurrentColumn() const { return m_CurrentColumn; }
    void SetScenePointList(const std::list<ScenePoint>& points) { m_ScenePointList = points; }
    std::list<ScenePoint>& GetScenePointList() { return m_ScenePointList; }
    void SetSceneRecordList(const std::list<SceneRecord>& records) { m_SceneRecordList = records; }
    void SetPickupCopperBoxNumber(int number);
    void SetPickupSilverBoxNumber(int number);
    void SetPickupGoldBoxNumber(int number);
    void PickupSilverBox();
    void PickupGoldBox();
    int GetPickupCopperBoxNumber() const { return m_CopperBoxNumber; }
    int GetPickupSilverBoxNumber() const { return m_SilverBoxNumber; }
    int GetPickupGoldBoxNumber() const { return m_GoldBoxNumber; }

    // ---- progress, shop and ranking lists ---------------------------------

    MapInfo GetMapInfoByType(int type) const;
    Level& GetLevelInfoById(int mapId, int guanKaId);
    int GetSaleGoodsListSize(const std::vector<ShopSaleGoods>& goods) const;
    ShopSaleGoods GetSaleGoodsVectorValue(const std::vector<ShopSaleGoods>& goods, int index) const;
    ShopSaleGoods GetShopSaleGoodsById(int saleId) const;
    int RankBoardDataSize() const;
    Ranking_Info RankBoardDataItem(int index) const;
    int FightBoardDataSize() const;
    Fighter RankBoardFighterDataItem(int index) const;

    // ---- ids, the secret shop and platform calls --------------------------

    int GetIDType(int id) const;
    int get_typeSceretShopItem(int id) const;
    SceretShopItem get_SceretShopItemByIndex(int index) const;
    int getSceretShopItemXiyou(int id) const;
    std::string get_SceretItemIcon(int id) const;
    std::string getScretItemName(int id) const;
    std::string get_SceretItemFrame(int id) const;
    std::string get_SceretItemFrameHead(int id) const;
    std::string getSceretItemColor(int id) const;
    PlayerColor3B getSceretItemCCC3(int id) const;
    int GetWuLinPuHeroId() const;
    void SetWuLinPuHeroId(int heroId);
    int GetTimeStamp(const std::string& milliseconds) const;
    void OpenUrl(const std::string& url);
    void PlayVideo(const std::string& path);

    // ---- members, in declaration order -------------------------------------

    std::string m_PlayerId;
    float m_PlayerStepNumber;
    int m_PlayerEnergyNumber;
    int m_MaxPhysicalNum;
    int m_MaxEnergyNum;
    std::map<std::string, long long> m_CountDownMap;
    int m_CurrentRow;
    int m_CurrentColumn;
    std::list<ScenePoint> m_ScenePointList;
    std::map<int, std::vector<MessageInfo>> m_MessageInfoMap;
    std::vector<int> m_RemoveMessageTypes;
    EnemyGroup m_EnemyGroup;
    std::list<SceneRecord> m_SceneRecordList;
    Attendant m_AttendantShow;
    Attendant m_MainAttendant;
    int m_noonState;
    int m_afterNoonState;
    std::string serverURL;
    std::string serverIp;
    int serverPort;
    std::vector<server_url> servers;
    std::string serverId;
    std::string serverFlag;
    std::string uuid;
    std::string sessionId;
    std::string jyappId;
    std::string jyappKey;
    std::string channelId;
    std::string channelData;
    bool m_IsNewRole;
    std::vector<std::pair<std::string, int>> m_FuncButtonStates;
    int m_GuideStepType;
    int m_StoryStepType;
    int m_ActivityStoryStepType;
    std::vector<std::pair<int, int>> m_UnCheckedMarks;
    std::string noticeURL;
    std::vector<SellAttendant> m_MarketSaleList;
    SellCodition sellCodition1;
    SellCodition sellCodition2;
    SellCodition sellCodition3;
    SellAttendant sellAttendantInfo;
    int sellCoditionId;
    std::vector<SellItem> m_MarketFindResult;
    SellItem sellItemInfo;
    int tradeTimes;
    int tradeTimesCount;
    int lastUnlockedGuanKaId;
    int lastUnlockedHuoDongId;
    int lastUnlockeMapId;
    int lastUnlockeActivityMapId;
    int gameMapId;
    int gameMapIdTmp;
    int gameMissionId;
    int gameEnterDiffculty;
    std::vector<MapInfo> m_MapInfoList;
    std::vector<Level> m_LevelInfoList;
    std::vector<SceneStar> m_SceneStarList;
    int m_addPhysicalTimes;
    bool m_IsShowBeyondLimitTip;
    bool isCanUseEnergy;
    std::vector<QuestInfo> m_QuestList;
    bool m_HasQuestReward;
    int m_QuestRewardNum;
    bool isRewardCenter;
    std::vector<ShopSaleGoods> m_SaleGoodsList;
    ShopSaleGoods m_GoodsToBuy;
    std::vector<ShopSaleGoods> m_PvpGoodsList;
    Attendant* m_pTempXunXiaAtt; // not owned
    int m_AddTianYunNum;
    int64_t m_HeroBeFindId;
    int lifeAdd;
    int attackAdd;
    int defendAdd;
    int intelligenceAdd;
    int agilityAdd;
    int skillProAdd1;
    int skillProAdd2;
    int skillProAdd3;
    int m_ActivityStateType;
    std::string m_SceneRowText;
    int m_MaxAttendantNum;
    int m_PlayerVipLevel;
    int m_rmbCount;
    int m_vipGiftFlag;
    int m_nextLevelRequire;
    std::list<ActivityInfoRecord> m_ActivityInfoList;
    bool m_ActivityFlags[5];
    std::list<std::string> m_NickNameList;
    Player m_PlayerLoginInfo;
    int64_t m_LoginMainAttendantId;
    int m_CritNumber;
    std::vector<SceretShopItem> m_SceretShopItems;
    long long m_sceretshop_update_countdown;
    std::string m_str_sceretshop_update_countdown;
    int m_CopperBoxNumber;
    int m_SilverBoxNumber;
    int m_GoldBoxNumber;
    std::list<NoticeRecord> m_NoticeList;
    std::vector<StoreItemRecord> m_StoreItemList;
    int unCheckedNoticeNum;
    int unCheckedStoreNormalNum;
    int unCheckedStoreTempNum;
    int unCheckedStoreSocialNum;
    int m_MaxEquipNum;
    int m_MaxAttendantBagNum;
    int m_MaxEquipPieceNum;
    int m_MaxBookNum;
    int m_MaxPetNum;
    int m_MaxItemNum;
    std::string m_ActivityName;
    int m_ActivityScore;
    int m_ActivityRanking;
    int m_ActivityNeedScore;
    bool m_yibian;
    bool m_expDouble;
    bool m_scoreDouble;
    int m_yibianTime;
    int m_expDoubleTime;
    int m_scoreDoubleTime;
    std::list<Ranking_Info> m_LevelRankList;
    std::list<Ranking_Info> m_ActivityRankList;
    std::list<Activity_reward> m_activityRewardList;
    int harmScore;
    int catchScore;
    int killScore;
    int scoreAdd;
    int m_PlayerPosMapId;
    int m_PlayerPosGuanKaId;
    int m_PlayerPosPointId;
    int m_currentFightTimes;
    int m_fightCost;
    int m_buffEndTimes;
    std::string m_replayId;
    int m_PvpTroopVer;
    std::list<Fighter> m_PVPRankList;
    std::list<Fighter> m_FightBoardList;
    int m_PvpBuffEndTime;
    int m_totalPrestige;
    int m_addPrestige;
    int m_PvpEnemyId;
    bool m_isPVPBattleWin;
    int m_rankPosBefore;
    int m_rankPosNow;
    int m_newEmailNum;
    int m_newWuLinPuHeroNum;
    bool m_IsFriendListChanged;
    std::list<RelationRecord> m_FriendList;
    Troop m_PlayBackMonsterTroop;
    Troop m_PlayBackSoldierTroop;
    OtherPlayerInfo m_OtherPlayerInfo;

private:
    // "%lld" of a decimal text; a text without a number gives 0.
    static long long ParseInt64Text(const std::string& text);
    int BaseAttribute(const Attendant& attendant, int which) const;

    IPlayerScriptBridge* m_pScriptBridge;
    IPlayerAppBridge* m_pAppBridge;
    // What GetAttendantById / GetLevelInfoById hand out when nothing matches;
    // reset before every hand-out so a caller's writes never stick.
    Attendant m_NoAttendant;
    Level m_NoLevel;
};

#endif
