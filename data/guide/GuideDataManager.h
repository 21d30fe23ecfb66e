#ifndef DATA_GUIDE_GUIDEDATAMANAGER_H
#define DATA_GUIDE_GUIDEDATAMANAGER_H

#include <string>

#include "TableColumns.h"

// One step of a tutorial, story or activity guide and how the guide overlay
// shows it. A guide is the set of rows with the same mGuideId; its steps are
// those rows in file order, numbered from 0.
class GuideItemData : public TableRow<GuideItemData>
{
public:
    int mGuideId = 0;
    int mExtra = 0;
    int mNextGuideId = 0;
    int mNextGuideStep = 0;
    int mMaskRed = 0;
    int mMaskGreen = 0;
    int mMaskBlue = 0;
    int mMaskOpacity = 0;
    float mHighlightX = 0.0f;
    float mHighlightY = 0.0f;
    float mHighlightWidth = 0.0f;
    float mHighlightHeight = 0.0f;
    unsigned char mHasHighlight = 0;
    float mStencilAlphaThreshold = 0.0f;
    char mStencilImage[128] = {};
    unsigned char mTouchAnywhere = 0;
    unsigned char mWaitAction = 0;
    unsigned char mMatchControl = 0;
    char mActionName[128] = {};
    char mActionControl[128] = {};
    unsigned char mShowArrow = 0;
    char mArrowFrame[128] = {};
    float mArrowX = 0.0f;
    float mArrowY = 0.0f;
    float mArrowAngle = 0.0f;
    float mArrowDistance = 0.0f;
    float mArrowDuration = 0.0f;
    unsigned char mShowGuider = 0;
    char mGuiderImage[128] = {};
    float mGuiderX = 0.0f;
    float mGuiderY = 0.0f;
    unsigned char mShowSpeech = 0;
    unsigned char mSpeechFlipX = 0;
    float mSpeechX = 0.0f;
    float mSpeechY = 0.0f;
    char mSpeechFrame[128] = {};
    unsigned char mShowTips = 0;
    float mTipsX = 0.0f;
    float mTipsY = 0.0f;
    std::string mTipsText;
    unsigned char mShowNext = 1;
    float mNextX = 0.0f;
    float mNextY = 0.0f;
    unsigned char mShowKnow = 0;
    float mKnowX = 0.0f;
    float mKnowY = 0.0f;
    unsigned char mShowFinish = 1;
    float mFinishX = 0.0f;
    float mFinishY = 0.0f;
    int mGuideKind = 0;
    unsigned char mReportOnTrigger = 0;
    unsigned char mReportProgress = 0;
    unsigned char mCloseOnDone = 0;
    int mNeedLevel = 0;
    unsigned char mWaitTrigger = 0;
    int mTriggerCode = 0;
    unsigned char mHideGuideNode = 0;
    char mStepSound[128] = {};

    static const TableColumns<GuideItemData>& Columns();
};

// The guide steps ("resource/data/guide.txt", database table "guide"), in
// file order.
class GuideDataManager : public TableDataManager<GuideDataManager, ListStore<GuideItemData>>
{
public:
    GuideDataManager(bool loadFromDB, bool encrypted);

    // The step-th row of the guide, or null when the guide has fewer steps.
    GuideItemData* GetGuideItemData(int guideId, int step) const;
    // The number of rows of the guide.
    int GetGuideStepCount(int guideId) const;
};

#endif
