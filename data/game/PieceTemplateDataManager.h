#ifndef DATA_GAME_PIECETEMPLATEDATAMANAGER_H
#define DATA_GAME_PIECETEMPLATEDATAMANAGER_H

#include <list>
#include <string>

#include "GameTableColumns.h"
#include "TableColumns.h"

// One piece kind: fragments collected and merged into a target. Columns 18
// to 21 are four texts read one after the other into m_PieceFindDes: the last
// one stays.
class PieceTemplateData : public TableRow<PieceTemplateData>
{
public:
    int mPieceID = 0;
    char mPieceName[128] = {};
    char mPieceDes[128] = {};
    int mPieceXiyou = 0;
    int mPieceType = 0;
    int mPieceMergeType = 0;
    int mPieceNeedNum = 0;
    int mPieceMergeNum = 0;
    int mPieceTargetId = 0;
    char mPieceTargetDes[128] = {};
    char mPieceBigImage[128] = {};
    char mPieceSmallImage[128] = {};
    unsigned char mIsCanSale = 0;
    int mBackType = 0;
    int mSaleCost = 0;
    int mSortID = 0;
    char m_PieceFindDes[256] = {};

    static const TableColumns<PieceTemplateData>& Columns();
};

// The pieces ("resource/data/piece.txt", database table "piece"), keyed by
// mPieceID.
class PieceTemplateDataManager : public TableDataManager<PieceTemplateDataManager, MapStore<&PieceTemplateData::mPieceID>>
{
public:
    PieceTemplateDataManager(bool loadFromDB, bool encrypted)
        : TableDataManager(loadFromDB, encrypted, "piece")
    {
    }

    PieceTemplateData* GetPieceTemplateDataById(int id) { return m_Store.Find(id); }
    // Appends to out every piece whose target is targetId, in ascending piece id;
    // out is not emptied first.
    void GetPieceTemplateDataByTargetId(int targetId, std::list<PieceTemplateData*>& out);
};

#endif
