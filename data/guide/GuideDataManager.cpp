/*
 * Parses the guide table, one row per guide step, into a list kept in file order. A guide is
 * identified only by mGuideId. A step index is the position of a row among the rows of the same
 * guide, so both lookups scan the whole list. Reordering rows in the table renumbers the steps.
 */
#include "GuideDataManager.h"

const TableColumns<GuideItemData>& GuideItemData::Columns()
{
    // The order of these entries must match the table's columns exactly. The flags passed to some
    // entries are handled by the column loader.
    static const TableColumns<GuideItemData> columns = {
        SkipInt(),
        Col<&GuideItemData::mGuideId>(),
        Col<&GuideItemData::mExtra>(),
        Col<&GuideItemData::mNextGuideId>(),
        Col<&GuideItemData::mNextGuideStep>(),
        Col<&GuideItemData::mMaskRed>(),
        Col<&GuideItemData::mMaskGreen>(),
        Col<&GuideItemData::mMaskBlue>(),
        Col<&GuideItemData::mMaskOpacity>(),
        Col<&GuideItemData::mHighlightX>(),
        Col<&GuideItemData::mHighlightY>(),
        Col<&GuideItemData::mHighlightWidth>(),
        Col<&GuideItemData::mHighlightHeight>(),
        Col<&GuideItemData::mHasHighlight>(),
        Col<&GuideItemData::mStencilAlphaThreshold>(),
        Col<&GuideItemData::mStencilImage>(kOptional),
        Col<&GuideItemData::mTouchAnywhere>(),
        Col<&GuideItemData::mWaitAction>(),
        Col<&GuideItemData::mMatchControl>(),
        Col<&GuideItemData::mActionName>(kOptional),
        Col<&GuideItemData::mActionControl>(kOptional),
        Col<&GuideItemData::mShowArrow>(),
        Col<&GuideItemData::mArrowFrame>(kOptional),
        Col<&GuideItemData::mArrowX>(),
        Col<&GuideItemData::mArrowY>(),
        Col<&GuideItemData::mArrowAngle>(),
        Col<&GuideItemData::mArrowDistance>(),
        Col<&GuideItemData::mArrowDuration>(),
        Col<&GuideItemData::mShowGuider>(),
        Col<&GuideItemData::mGuiderImage>(kOptional),
        Col<&GuideItemData::mGuiderX>(),
        Col<&GuideItemData::mGuiderY>(),
        Col<&GuideItemData::mShowSpeech>(),
        Col<&GuideItemData::mSpeechFlipX>(),
        Col<&GuideItemData::mSpeechX>(),
        Col<&GuideItemData::mSpeechY>(),
        Col<&GuideItemData::mSpeechFrame>(kOptional),
        Col<&GuideItemData::mShowTips>(),
        Col<&GuideItemData::mTipsX>(),
        Col<&GuideItemData::mTipsY>(),
        Col<&GuideItemData::mTipsText>(kOptional | kTagged),
        Col<&GuideItemData::mShowNext>(),
        Col<&GuideItemData::mNextX>(),
        Col<&GuideItemData::mNextY>(),
        Col<&GuideItemData::mShowKnow>(),
        Col<&GuideItemData::mKnowX>(),
        Col<&GuideItemData::mKnowY>(),
        Col<&GuideItemData::mShowFinish>(),
        Col<&GuideItemData::mFinishX>(),
        Col<&GuideItemData::mFinishY>(),
        Col<&GuideItemData::mGuideKind>(),
        Col<&GuideItemData::mReportOnTrigger>(),
        Col<&GuideItemData::mReportProgress>(),
        Col<&GuideItemData::mCloseOnDone>(),
        Col<&GuideItemData::mNeedLevel>(),
        Col<&GuideItemData::mWaitTrigger>(),
        Col<&GuideItemData::mTriggerCode>(),
        Col<&GuideItemData::mHideGuideNode>(),
        Col<&GuideItemData::mStepSound>(kOptional),
    };
    return columns;
}

// The name "guide" is what the base uses for the database table.
GuideDataManager::GuideDataManager(bool loadFromDB, bool encrypted) : TableDataManager(loadFromDB, encrypted, "guide")
{
}

GuideItemData* GuideDataManager::GetGuideItemData(int guideId, int step) const
{
    // A negative step could never equal the counter below, which starts at 0, so the scan is
    // skipped and null returned at once.
    if (step < 0) {
        return nullptr;
    }
    // index counts only rows of this guide, so numbering is per guide. With rows for guides 5, 7,
    // 5, 5, step 2 of guide 5 is the fourth row.
    int index = 0;
    for (GuideItemData* row : m_Store.Items()) {
        if (row->mGuideId == guideId) {
            if (index == step) {
                return row;
            }
            ++index;
        }
    }
    return nullptr;
}

int GuideDataManager::GetGuideStepCount(int guideId) const
{
    int count = 0;
    // An unknown guide gives 0. The last step of a guide is step GetGuideStepCount(g) - 1.
    for (const GuideItemData* row : m_Store.Items()) {
        if (row->mGuideId == guideId) {
            ++count;
        }
    }
    return count;
}
