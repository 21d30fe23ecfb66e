/*
 * Gives the piece row its column layout and finds pieces by their merge target through a full scan
 * of the keyed table.
 */
#include "PieceTemplateDataManager.h"

const TableColumns<PieceTemplateData>& PieceTemplateData::Columns()
{
    // After the dropped first column, twenty columns fill seventeen fields, because the four
    // m_PieceFindDes entries each read a text into the same buffer.
    static const TableColumns<PieceTemplateData> columns = {
        SkipInt(),
        Col<&PieceTemplateData::mPieceID>(),
        Col<&PieceTemplateData::mPieceName>(),
        Col<&PieceTemplateData::mPieceDes>(),
        Col<&PieceTemplateData::mPieceXiyou>(),
        Col<&PieceTemplateData::mPieceType>(),
        Col<&PieceTemplateData::mPieceMergeType>(),
        Col<&PieceTemplateData::mPieceNeedNum>(),
        Col<&PieceTemplateData::mPieceMergeNum>(),
        Col<&PieceTemplateData::mPieceTargetId>(),
        Col<&PieceTemplateData::mPieceTargetDes>(),
        Col<&PieceTemplateData::mPieceBigImage>(),
        Col<&PieceTemplateData::mPieceSmallImage>(),
        Col<&PieceTemplateData::mIsCanSale>(),
        Col<&PieceTemplateData::mBackType>(),
        Col<&PieceTemplateData::mSaleCost>(),
        Col<&PieceTemplateData::mSortID>(),
        Col<&PieceTemplateData::m_PieceFindDes>(),
        Col<&PieceTemplateData::m_PieceFindDes>(),
        Col<&PieceTemplateData::m_PieceFindDes>(),
        Col<&PieceTemplateData::m_PieceFindDes>(),
    };
    return columns;
}

void PieceTemplateDataManager::GetPieceTemplateDataByTargetId(int targetId, std::list<PieceTemplateData*>& out)
{
    // Visits every row, so each call costs the size of the table; a match is appended even when
    // out already holds that pointer.
    for (const auto& item : m_Store.Items()) {
        if (item.second->mPieceTargetId == targetId) {
            out.push_back(item.second);
        }
    }
}
