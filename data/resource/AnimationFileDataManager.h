#ifndef DATA_RESOURCE_ANIMATIONFILEDATAMANAGER_H
#define DATA_RESOURCE_ANIMATIONFILEDATAMANAGER_H

#include <string>

#include "TableColumns.h"

// A frame animation: frames "<prefix>_01.png" .. "<prefix>_NN.png" of a
// sprite sheet, mFrameDelay seconds each.
class AnimationFileData : public TableRow<AnimationFileData>
{
public:
    char mAnimationName[128] = {};
    char mFramePrefix[128] = {};
    int mFrameCount = 0;
    float mFrameDelay = 0.0f;
    char mPlistFile[128] = {};

    static const TableColumns<AnimationFileData>& Columns();
};

// The animations ("resource/data/animationfile.txt", database table
// "animationfile"), keyed by name.
class AnimationFileDataManager
    : public TableDataManager<AnimationFileDataManager, MapStore<&AnimationFileData::mAnimationName>>
{
public:
    AnimationFileDataManager(bool loadFromDB, bool encrypted);

    AnimationFileData* GetAnimationFileData(const std::string& name) const { return m_Store.Find(name); }
};

#endif
