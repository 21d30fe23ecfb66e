#ifndef DATA_PLAYER_PLAYERRECORDS_H
#define DATA_PLAYER_PLAYERRECORDS_H

// Plain records of what the game server tells the client about the local
// player and the things shown around it. Every record is a value type:
// copying one copies its lists, vectors and texts (the members are standard
// containers, so the compiler's copy operations are deep). The field names
// are the ones the scripts use.

#include <cstdint>
#include <list>
#include <string>
#include <vector>

// One skill of an attendant. A lookup that finds no skill gives five -1.
struct Skill
{
    int mTemplateID = -1;
    int mSkillLevel = -1;
    int mSkillExp = -1;
    int mSkillMaxExp = -1;
    int mSkillProbability = -1;
};

// A stack of one item kind.
struct Item
{
    int itemId = 0;
    int number = 0;
};

// Combat attributes of an attendant or a piece of equipment.
struct Attributes
{
    int hp = 0;
    int attack = 0;
    int defense = 0;
    int wisdom = 0;
    int agile = 0;
    int addHpRate = 0;
    int addAttackRate = 0;
    int addDefenseRate = 0;
    int addWisdomRate = 0;
    int addAgileRate = 0;
    int hitRate = 0;
    int dodgeRate = 0;
    int critRate = 0;
    int tenacityRate = 0;
    int critDamageRate = 0;
    int parryRate = 0;
    int breakRate = 0;
    int physicalAttackRate = 0;
    int magicAttackRate = 0;
    int bePhysicalAttackRate = 0;
    int beMagicAttackRate = 0;
    int treat = 0;
    int beTreat = 0;
    int finalDamage = 0;
    int finalAbsorb = 0;
    int fireDamageByBuff = 0;
    int fireAbsorbByBuff = 0;
    int posionDamageByBuff = 0;
    int posionAbsorbByBuff = 0;
    int worth = 0;
};

// A card the player owns. A default attendant has id -1 and template -1, so a
// lookup that returns it is recognised by its id.
struct Attendant
{
    int64_t mId = -1;
    int mtemplateId = -1;
    int mLevel = -1;
    int mOriginalLevel = -1;
    int mExp = -1;
    int mMaxExp = -1;
    bool misJingYing = false;
    int64_t createTime = 0;
    int row = 0;
    int cloumn = 0;   // battle slot, 1 to 5
    int position = 0; // above 0 while the attendant stands in the troop
    std::list<Skill> mSkillList;
    Attributes mAttributes;
    std::string mExtend;

    int getSkillNum() const { return static_cast<int>(mSkillList.size()); }
};

// A piece of equipment. owner is the mId of the wearer; 0 or less: unworn.
struct Equip
{
    int64_t instanceId = 0;
    int templateId = 0;
    int64_t owner = 0;
    int level = 0;
    int costDuanZaoYinLiang = 0;
    int currentXiLianHp = 0;
    int currentXiLianAttack = 0;
    int currentXiLianDefense = 0;
    int currentXiLianWisdom = 0;
    int currentXiLianAgile = 0;
    int currentXiLianFinalDamage = 0;
    int currentXiLianFinalAbsorb = 0;
    int costXiLianShi = 0;
    int costXiLianYinLiang = 0;
    int costXiLianYuanBao = 0;
    int currentJingLianLevel = 0;
    int costJingLianShi = 0;
    int costJingLianYinLiang = 0;
    int costJingLianYuanBao = 0;
    int currentZhuLingExp = 0;
    int currentZhenQiExp = 0;
    Attributes attributes;
    std::string mExtend;
    int64_t createTime = 0;

    // Scripts have no 64-bit integers: these ids travel as decimal texts.
    std::string GetInstanceIdString() const;
    std::string GetOwnerString() const;
    std::string GetCreateTimeString() const;
};

struct Attendants
{
    int64_t mainAttendantId = 0;
    std::list<Attendant> attendantsList;
};

struct Formation
{
    int mId = 0;
};

struct Formations
{
    std::list<Formation> allFormations;
};

struct Troop
{
    int formationId = -1;
    std::list<Attendant> troopBattleAttendants;
};

struct Troops
{
    Troop troopPve;
};

// The local player.
struct Player
{
    std::string nickName;
    int64_t mainAttendantId = -1;
    int formationId = -1;
    bool isInScene = false;
    int money = 0;
    int yuanbao = 0;
    int fightpower = 0;
    int recoverOnePhyTime = 0;
    int recoverOneEngTime = 0;
    Attendants attendants;
    Formations formations;
    Troops troops;
    std::list<Item> items;
    std::vector<Equip> equips;
    int jingMaiLevel = -1;
};

// One offer of a shop. The default (sale id -1) is also the "not found" value.
struct ShopSaleGoods
{
    int mSale_id = -1;
    std::string mName;
    std::string mComment;
    int mList_type = 0;
    int64_t mCountDown = 0;
    int mPrice = 0;
    int mGoods_tpye = 0;
    int mLimit_tpye = 0;
    int mLimit_count = 0;
    int mRequire_vip_lv = 0;
    std::vector<int> mSupply_trade_count;
    std::string mGoods_image;
    bool mIs_group_item = false;
    std::vector<Item> mGroup_item_map;
    int mCurrent_buy_number = 0;
    Item mExist_item;
    int mNeed_item_id = 0;

    int getSupplyTradeCountSize() const { return static_cast<int>(mSupply_trade_count.size()); }
    int getGroupItemMapSize() const { return static_cast<int>(mGroup_item_map.size()); }
    // Index look-ups for the scripts; an index outside the vector gives 0 or
    // an empty Item instead of reading past the end.
    int getSupplyTradeCountAtIndex(int index) const;
    // The copy belongs to the caller (the script engine deletes it).
    Item* getGroupItemMapAtIndex(int index) const;
};

// One entry of an arena ranking list.
struct Fighter
{
    int rank = 0;
    std::string name;
    std::list<int> attandents;
    int type = 0;
    int playerId = 0;
    int mainCardId = 0;
    int addPrestige = 0;
    bool isFriend = false;
    int enemyType = 0;
    int id = 0;
    int64_t buffEndTime = 0;
    std::string faction;
    int worth = 0;
    int level = 0;
    int addSilver = 0;
};

// One entry of a ranking list.
struct Ranking_Info
{
    int templateId = 0;
    int ranking = 0;
    int level = 0;
    std::string name;
    int score = 0;
    int playerId = 0;
};

// Progress on one stage. The default is also the "not found" value.
struct Level
{
    int mapId = -1;
    int guanKaId = -1;
    int attackTimes = -1;
    int difficulty = 0;
    int dayClearTongguanTimes = 0;
};

// Progress on one kind of map. The default is also the "not found" value.
struct MapInfo
{
    int type = -1;
    int currentMapId = -1;
    int currentGuanKaId = -1;
    int unlockedMapId = -1;
    int unlockedGuanKaId = -1;
};

// One point of the current scene's grid.
struct ScenePoint
{
    int mId = 0;
    int mRow = 0;
    int mColumn = 0;
    bool mIsPickup = false;
    int mType = 0;
    int mBeforeStory = 0;
    int mAfterStory = 0;
    int mEnemyId = 0;
    int mMaterailId = 0;
};

// One offer of the secret shop.
struct SceretShopItem
{
    int secretShopItemId = 0;
    int itemId = 0;
    std::string comment;
    int itemCount = 0;
    int buyTimes = 0;
    int costHunYu = 0;
    int costYuanBao = 0;
};

// One price condition of a market offer.
struct SellCodition
{
    int itemId = 0;
    int number = 0;
    bool isRed = false;
};

// An attendant offered on the market.
struct SellAttendant
{
    int templateId = 0;
    int64_t attendantId = 0;
    int cardLevel = 0;
    int skillLevel = 0;
    int64_t createTime = 0;
};

// A market offer.
struct SellItem
{
    int id = 0;
    int64_t instanceId = 0;
    int templateId = 0;
    bool isSelf = false;
    bool isCanBuy = false;
    bool sellResult = false;
    std::string createTime;
    SellCodition codition1;
    SellCodition codition2;
    SellCodition codition3;
};

// One enemy of an enemy group.
struct Enemy
{
    int mTemplateId = 0;
    int mRow = 0;
    int mColumn = 0;
    int hpPercent = 0;
    bool isYiBian = false;
    int oldTemplateId = 0;
};

// The enemies of the coming battle.
struct EnemyGroup
{
    int clientShowType = 0;
    std::list<Enemy> enemys;
};

// One game server of the server list.
struct server_url
{
    int serverId = 0;
    std::string name;
    std::string ip;
    int port = 0;
    int state = 0;
    int loginHistory = 0;
    std::string flag;
};

// One reward step of an activity.
struct Activity_reward
{
    int score = 0;
    std::list<Item> items;
};

// One activity of the activity list.
struct ActivityInfoRecord
{
    bool isStart = false;
    std::string name;
    int64_t time = -1;
    int currentRanking = -1;
    int currentIntegral = -1;
    std::string title;
    bool isExpDouble = false;
    bool isScoreDouble = false;
    bool isHeroRefreshDouble = false;
    int64_t endTime = -1;
    int groupId = -1;
    int activityType = -1;
    int sceneId1 = 0;
    int sceneId2 = 0;
};

// One notice.
struct NoticeRecord
{
    int noticeId = 0;
    std::string name;
    std::string beginTime;
    std::string endTime;
    std::string url;
};

// One entry of the item store.
struct StoreItemRecord
{
    int64_t id = 0;
    int templateId = 0;
    std::string source;
    int number = 0;
    std::string time;
    int storageType = 0;
};

// Another player's view.
struct OtherPlayerInfo
{
    std::string nickName;
    int64_t mainAttendantId = -1;
    std::vector<Attendant> attendants;
    std::vector<Equip> equips;
};

// A visited scene point: an id and a value.
struct SceneRecord
{
    int64_t first = 0;
    int second = 0;
};

// A short reference to an attendant.
struct Attendant_brief
{
    int templateId = 0;
    int64_t id = 0;
};

// A friend as the scripts see one.
struct Friend
{
    std::string mPlayerId;
    std::string mPlayerName;
    int mPlayerLevel = 0;
};

// One short text pushed by the server for the lobby's scrolling line.
struct MessageInfo
{
    int mType = 0;
    std::string mMessage;
    int64_t mSeq = 0;
    int mBigEventType = 0;
    int mActivityType = 0;
    uint16_t mShowCount = 0;
};

// One quest of the reward list.
struct QuestInfo
{
    int id = 0;
    int displayPageType = 0;
    int rewardId = 0;
    int rewardNum = 0;
    std::string questDesc1;
    std::string questDesc2;
    int needNum = 0;
    int currentNum = 0;
    int status = 0;
    int type = 0;
    int64_t endTime = 0;
    int displayIndex = 0;
};

// The stars won on one scene.
struct SceneStar
{
    int sceneId = 0;
    int star = 0;
    bool starLevel1IsGet = false;
    bool starLevel2IsGet = false;
    bool starLevel3IsGet = false;
};

// One relation with another player.
struct RelationRecord
{
    int mainCardId = 0;
    std::string name;
    int level = 0;
    int rankId = 0;
    int vipLevel = 0;
    int playerId = 0;
    int64_t lastLoginTime = 0;
    int honoraryTitle = 0;
    int type = 0;
    int canGet = 0;
    int canGive = 0;
    int activityRelationState = 0;
};

#endif
