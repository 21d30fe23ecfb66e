// The player-state queries that read the content tables: the battle line-up,
// bonds, bag limits, base attributes and how secret-shop goods are shown.
// A row that a table lacks never stops a query: it counts as nothing found.

#include "LocalPlayerDataManager.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <set>

#include "CardTemplateDataManager.h"
#include "EquipTemplateDataManager.h"
#include "EventSystem.h"
#include "FormationDataManager.h"
#include "ItemDataManager.h"
#include "PieceTemplateDataManager.h"
#include "UpGradeCoefficientDataManager.h"
#include "YuanTemplateDataManager.h"

namespace {

// Returned by the icon and name look-ups when the id is above 799999 or the matching table has no
// row for it.
const char* const kUnknownText = "unkown";

// Gives null both when the card table manager is not created and when it has no row for the id;
// the three helpers below follow the same rule for their tables, so callers need only one null
// check.
CardTemplateData* CardTemplate(int id)
{
    CardTemplateDataManager* pManager = CardTemplateDataManager::GetSingletonPtr();
    return pManager ? pManager->GetCardTemplateDataById(id) : nullptr;
}

const EquipTemplateData* EquipTemplate(int id)
{
    EquipTemplateDataManager* pManager = EquipTemplateDataManager::GetSingletonPtr();
    return pManager ? pManager->GetEquipTemplateDataById(id) : nullptr;
}

const ItemData* ItemRow(int id)
{
    ItemDataManager* pManager = ItemDataManager::GetSingletonPtr();
    return pManager ? pManager->GetItemById(id) : nullptr;
}

const PieceTemplateData* PieceRow(int id)
{
    PieceTemplateDataManager* pManager = PieceTemplateDataManager::GetSingletonPtr();
    return pManager ? pManager->GetPieceTemplateDataById(id) : nullptr;
}

// An empty battle slot: no attendant, or (locked) a slot the formation has
// not opened.
Attendant SlotPlaceholder(int slot, bool locked)
{
    Attendant placeholder;
    placeholder.mId = 0;
    // Locked and open placeholders differ only here: template -1 for a slot beyond the formation's
    // card count, 0 for an open slot nobody stands in; mId is 0 for both.
    placeholder.mtemplateId = locked ? -1 : 0;
    placeholder.cloumn = slot;
    placeholder.position = slot;
    return placeholder;
}

// Returns the first troop attendant whose cloumn equals slot, as a pointer into the troop's list,
// or null when the slot is empty.
const Attendant* TroopAttendantInSlot(const Troop& troop, int slot)
{
    for (const Attendant& attendant : troop.troopBattleAttendants) {
        if (attendant.cloumn == slot) {
            return &attendant;
        }
    }
    return nullptr;
}

// The integer part of base + para x coefficient in single precision; 0 when
// the sum is not a number, the nearest int when it is outside the int range.
int GrownValue(int base, float para, float coefficient)
{
    const float value = static_cast<float>(base) + para * coefficient;
    if (std::isnan(value)) {
        return 0;
    }
    // 2147483648 is 2^31, which a float holds exactly, unlike INT_MAX, and casting a float outside
    // the int range is undefined, so both ends are clamped before the cast. Example: base 100,
    // para 2.5 and coefficient 3 give 107.5, which the cast truncates toward zero to 107.
    if (value >= 2147483648.0f) {
        return INT_MAX;
    }
    if (value <= -2147483648.0f) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

bool IsPieceBagItem(const Item& item)
{
    // The id range is tested first, so ids outside 700000 to 799999 never reach the piece table,
    // and empty stacks never count.
    if (item.itemId < 700000 || item.itemId > 799999 || item.number <= 0) {
        return false;
    }
    const PieceTemplateData* pPiece = PieceRow(item.itemId);
    // Only a piece row with mPieceType 2 counts; a missing row does not.
    return pPiece && pPiece->mPieceType == 2;
}

} // namespace

std::vector<Attendant> LocalPlayerDataManager::GetBattleAttendantList() const
{
    std::vector<Attendant> lineUp;
    const Troop& troop = m_PlayerLoginInfo.troops.troopPve;

    // Stays 0 when the manager or the troop's formation row is missing, which locks every slot
    // after the main attendant.
    int openSlots = 0;
    if (FormationDataManager* pFormations = FormationDataManager::GetSingletonPtr()) {
        if (const FormationData* pFormation = pFormations->GetFormationDataById(troop.formationId)) {
            openSlots = pFormation->card_num;
        }
    }

    const Attendant* pMain = nullptr;
    for (const Attendant& attendant : troop.troopBattleAttendants) {
        // The main attendant is looked for only in the troop; when it is not there the line-up is
        // empty.
        if (attendant.mId == m_PlayerLoginInfo.mainAttendantId) {
            pMain = &attendant;
            break;
        }
    }
    if (!pMain) {
        return lineUp;
    }

    // The main attendant first, then the slots behind it, then the slots in
    // front of it. Only slots 1 to 5 exist.
    lineUp.push_back(*pMain);
    const int mainSlot = pMain->cloumn;
    // Slot k is open when k <= card_num. Example: main in slot 3 with card_num 4 gives main, slot
    // 4 (its attendant or an open placeholder), slot 5 locked, then slots 1 and 2. The start is
    // clamped to 1, so a main with cloumn 0 or less is followed by all five slots.
    for (int slot = mainSlot + 1 < 1 ? 1 : mainSlot + 1; slot <= 5; ++slot) {
        if (slot - 1 < openSlots) {
            const Attendant* pAttendant = TroopAttendantInSlot(troop, slot);
            lineUp.push_back(pAttendant ? *pAttendant : SlotPlaceholder(slot, false));
        } else {
            lineUp.push_back(SlotPlaceholder(slot, true));
        }
    }
    // Slots in front of the main are not checked against card_num, so they come out filled or
    // open, never locked; the main's own slot is not repeated.
    for (int slot = 1; slot < mainSlot && slot <= 5; ++slot) {
        const Attendant* pAttendant = TroopAttendantInSlot(troop, slot);
        lineUp.push_back(pAttendant ? *pAttendant : SlotPlaceholder(slot, false));
    }
    return lineUp;
}

std::vector<Attendant_brief> LocalPlayerDataManager::GetAllAttendantList() const
{
    std::vector<Attendant_brief> result;
    // With no main attendant found the result is empty; otherwise the main always comes first.
    const Attendant* pMain = FindAttendant(m_PlayerLoginInfo.mainAttendantId);
    if (!pMain) {
        return result;
    }
    result.push_back(Attendant_brief{pMain->mtemplateId, pMain->mId});

    // The first attendant of every other template, in list order.
    std::vector<const Attendant*> candidates;
    // seen starts with the main's template, so no other attendant of that template is offered, and
    // insert().second is true only for a template's first appearance.
    std::set<int> seen;
    seen.insert(pMain->mtemplateId);
    for (const Attendant& attendant : m_PlayerLoginInfo.attendants.attendantsList) {
        if (seen.insert(attendant.mtemplateId).second) {
            candidates.push_back(&attendant);
        }
    }

    // Nine or fewer candidates all fit beside the main, so the result holds at most ten entries;
    // three candidates, for example, give four.
    if (candidates.size() < 10) {
        for (const Attendant* pAttendant : candidates) {
            result.push_back(Attendant_brief{pAttendant->mtemplateId, pAttendant->mId});
        }
        return result;
    }

    // Ten or more: a random pick of nine. The candidates' templates are all
    // different, so every pick of an unused one brings the result closer.
    std::set<int> taken;
    taken.insert(pMain->mtemplateId);
    // Draws by std::rand() modulo the candidate count repeat until nine new templates are taken;
    // with at least ten distinct candidate templates this ends, and the result follows pick order,
    // not list order.
    while (result.size() < 10) {
        const Attendant* pPick = candidates[static_cast<size_t>(std::rand()) % candidates.size()];
        if (taken.insert(pPick->mtemplateId).second) {
            result.push_back(Attendant_brief{pPick->mtemplateId, pPick->mId});
        }
    }
    return result;
}

bool LocalPlayerDataManager::IsAttendantYuanDone(const std::string& attendantId, int yuanId) const
{
    YuanTemplateDataManager* pYuans = YuanTemplateDataManager::GetSingletonPtr();
    const YuanTemplateData* pYuan = pYuans ? pYuans->GetYuanTemplateDataById(yuanId) : nullptr;
    // An unknown yuan id or a missing manager reads as not done.
    if (!pYuan) {
        return false;
    }

    if (pYuan->yuanType == 1) {
        // Every named hero group must stand in the troop.
        static int YuanTemplateData::* const kGroups[] = {
            &YuanTemplateData::evolveGroupId1, &YuanTemplateData::evolveGroupId2, &YuanTemplateData::evolveGroupId3,
            &YuanTemplateData::evolveGroupId4, &YuanTemplateData::evolveGroupId5, &YuanTemplateData::evolveGroupId6,
            &YuanTemplateData::evolveGroupId7, &YuanTemplateData::evolveGroupId8, &YuanTemplateData::evolveGroupId9,
            &YuanTemplateData::evolveGroupId10,
        };
        for (int YuanTemplateData::* const member : kGroups) {
            const int group = pYuan->*member;
            if (group <= 0) {
                continue;
            }
            bool met = false;
            for (const Attendant& attendant : m_PlayerLoginInfo.attendants.attendantsList) {
                // Standing in the troop means position above 0; all owned attendants are scanned,
                // and any one whose card's mJinhuazu equals the group meets it.
                if (attendant.position <= 0) {
                    continue;
                }
                const CardTemplateData* pCard = CardTemplate(attendant.mtemplateId);
                if (pCard && pCard->mJinhuazu == group) {
                    met = true;
                    break;
                }
            }
            if (!met) {
                return false;
            }
        }
        return true;
    }

    if (pYuan->yuanType == 0) {
        // The equipment must be worn by this attendant: owner is compared with the id parsed from
        // its decimal text.
        const int64_t owner = ParseInt64Text(attendantId);
        for (const Equip& equip : m_PlayerLoginInfo.equips) {
            if (equip.owner == owner && equip.templateId == pYuan->yuanNeedEquipId) {
                return true;
            }
        }
    }
    // Any yuanType other than 0 or 1 is never done.
    return false;
}

bool LocalPlayerDataManager::IsHaveBagFull()
{
    // Counted lazily, bag by bag, in the order the player is told about them.
    // A limit below 0 has not been sent by the server yet: that bag is not
    // known to be full.
    auto full = [](long long count, int limit) { return limit >= 0 && count >= limit; };

    // pCode holds the first full bag's code, from "1" for attendants to "6" for pets; each later
    // bag is counted only while none is full yet, so only one code is sent. A limit of 0 makes its
    // bag always full.
    const char* pCode = nullptr;
    if (full(static_cast<long long>(m_PlayerLoginInfo.attendants.attendantsList.size()), m_MaxAttendantBagNum)) {
        pCode = "1";
    }

    long long equips = 0;
    long long books = 0;
    long long pets = 0;
    if (!pCode) {
        // One pass over unworn equipment that has a template row fills three counts by equipType:
        // below 5 is equipment, 5 books, 6 pets, and any type above 6 counts in none. Books and
        // pets are checked only after pieces and items.
        for (const Equip& equip : m_PlayerLoginInfo.equips) {
            if (equip.owner > 0) {
                continue;
            }
            const EquipTemplateData* pTemplate = EquipTemplate(equip.templateId);
            if (!pTemplate) {
                continue;
            }
            if (pTemplate->equipType < 5) {
                ++equips;
            } else if (pTemplate->equipType == 5) {
                ++books;
            } else if (pTemplate->equipType == 6) {
                ++pets;
            }
        }
        if (full(equips, m_MaxEquipNum)) {
            pCode = "2";
        }
    }

    if (!pCode) {
        long long pieces = 0;
        for (const Item& item : m_PlayerLoginInfo.items) {
            if (IsPieceBagItem(item)) {
                ++pieces;
            }
        }
        if (full(pieces, m_MaxEquipPieceNum)) {
            pCode = "3";
        }
    }

    if (!pCode) {
        long long shown = 0;
        for (const Item& item : m_PlayerLoginInfo.items) {
            if (item.itemId < 10000 && item.number > 0) {
                if (const ItemData* pItem = ItemRow(item.itemId)) {
                    // Each item id below 10000 with a positive count adds its row's mIsSortShow,
                    // so a row with 0 there takes no bag room. Example: an item limit of 100 with
                    // 100 such stacks of value 1 gives code "4".
                    shown += pItem->mIsSortShow;
                }
            }
        }
        if (full(shown, m_MaxItemNum)) {
            pCode = "4";
        }
    }

    if (!pCode && full(books, m_MaxBookNum)) {
        pCode = "5";
    }
    if (!pCode && full(pets, m_MaxPetNum)) {
        pCode = "6";
    }
    if (!pCode) {
        return false;
    }

    // The event id comes from a script global and is 0 without a script bridge; the bag is
    // reported full even when no event system exists to carry the message.
    const int eventId = m_pScriptBridge ? m_pScriptBridge->GetGlobalInt("_TYPED_EVENT_SHOW_SHOWMESSAGEWINDOW_") : 0;
    if (EventSystem* pEvents = EventSystem::GetSingletonPtr()) {
        pEvents->PushEvent(eventId, "4", pCode);
    }
    return true;
}

// which: 0 life, 1 attack, 2 defence, 3 intelligence, 4 agility.
int LocalPlayerDataManager::BaseAttribute(const Attendant& attendant, int which) const
{
    // A missing card row, or a missing coefficient row for the card's growth type and the
    // attendant's level, gives 0.
    const CardTemplateData* pCard = CardTemplate(attendant.mtemplateId);
    if (!pCard) {
        return 0;
    }
    UpGradeCoefficientDataManager* pCoefficients = UpGradeCoefficientDataManager::GetSingletonPtr();
    const UpGradeCoefficientData* pCoefficient =
        pCoefficients ? pCoefficients->GetUpGradeCoefficientDataByGrowUpAndLevel(pCard->mLevelUpType, attendant.mLevel)
                      : nullptr;
    if (!pCoefficient) {
        return 0;
    }
    const float coefficient = pCoefficient->mAllUpGradeAdd;
    // Each case pairs the matching base value and per-level para with the same coefficient; any
    // which outside 0 to 3 falls to agility.
    switch (which) {
    case 0:
        return GrownValue(pCard->mBaseLife, pCard->mLevelPara_life, coefficient);
    case 1:
        return GrownValue(pCard->mBaseAttack, pCard->mLevelPara_Attack, coefficient);
    case 2:
        return GrownValue(pCard->mBaseDefend, pCard->mLevelPara_Defend, coefficient);
    case 3:
        return GrownValue(pCard->mIntelligence, pCard->mLevelPara_Intelligence, coefficient);
    default:
        return GrownValue(pCard->mAgility, pCard->mLevelPara_Agility, coefficient);
    }
}

int LocalPlayerDataManager::GetAttendantLife(const Attendant& attendant) const
{
    // The five getters here are BaseAttribute with a fixed index, so each gives 0 when a table row
    // is missing.
    return BaseAttribute(attendant, 0);
}

int LocalPlayerDataManager::GetAttendantAttack(const Attendant& attendant) const
{
    return BaseAttribute(attendant, 1);
}

int LocalPlayerDataManager::GetAttendantDefend(const Attendant& attendant) const
{
    return BaseAttribute(attendant, 2);
}

int LocalPlayerDataManager::GetAttendantIntelligence(const Attendant& attendant) const
{
    return BaseAttribute(attendant, 3);
}

int LocalPlayerDataManager::GetAttendantAgility(const Attendant& attendant) const
{
    return BaseAttribute(attendant, 4);
}

// Secret-shop goods by id range: up to 9999 an item (negative ids too), up
// to 499999 a card, up to 599999 an equipment, up to 799999 a piece.
int LocalPlayerDataManager::getSceretShopItemXiyou(int id) const
{
    // Only upper bounds are tested, so the order of these checks picks the table: ids 600000 to
    // 699999 also go to the piece table, and ids above 799999 give 0. Example: 550000 reads the
    // equipment rarity.
    if (id <= 9999) {
        const ItemData* pItem = ItemRow(id);
        return pItem ? pItem->mXiyou : 0;
    }
    if (id <= 499999) {
        const CardTemplateData* pCard = CardTemplate(id);
        return pCard ? pCard->mXiyoudu : 0;
    }
    if (id <= 599999) {
        const EquipTemplateData* pEquip = EquipTemplate(id);
        return pEquip ? pEquip->rarity : 0;
    }
    if (id <= 799999) {
        const PieceTemplateData* pPiece = PieceRow(id);
        return pPiece ? pPiece->mPieceXiyou : 0;
    }
    return 0;
}

std::string LocalPlayerDataManager::get_SceretItemIcon(int id) const
{
    // Same ranges and order as getSceretShopItemXiyou; pText stays null when no range matches or
    // the row is missing, and that becomes kUnknownText.
    const char* pText = nullptr;
    if (id <= 9999) {
        const ItemData* pItem = ItemRow(id);
        pText = pItem ? pItem->mItemImage : nullptr;
    } else if (id <= 499999) {
        const CardTemplateData* pCard = CardTemplate(id);
        pText = pCard ? pCard->mCardHeadImage : nullptr;
    } else if (id <= 599999) {
        const EquipTemplateData* pEquip = EquipTemplate(id);
        pText = pEquip ? pEquip->imageSmall : nullptr;
    } else if (id <= 799999) {
        const PieceTemplateData* pPiece = PieceRow(id);
        pText = pPiece ? pPiece->mPieceSmallImage : nullptr;
    }
    return pText ? std::string(pText) : std::string(kUnknownText);
}

std::string LocalPlayerDataManager::getScretItemName(int id) const
{
    // Reads the name field of the same row whose image get_SceretItemIcon reads, with the same
    // kUnknownText fallback.
    const char* pText = nullptr;
    if (id <= 9999) {
        const ItemData* pItem = ItemRow(id);
        pText = pItem ? pItem->mItemName : nullptr;
    } else if (id <= 499999) {
        const CardTemplateData* pCard = CardTemplate(id);
        pText = pCard ? pCard->mCardName : nullptr;
    } else if (id <= 599999) {
        const EquipTemplateData* pEquip = EquipTemplate(id);
        pText = pEquip ? pEquip->name : nullptr;
    } else if (id <= 799999) {
        const PieceTemplateData* pPiece = PieceRow(id);
        pText = pPiece ? pPiece->mPieceName : nullptr;
    }
    return pText ? std::string(pText) : std::string(kUnknownText);
}

