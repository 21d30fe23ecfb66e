#ifndef CORE_SYSTEM_PROFSYSTEM_H
#define CORE_SYSTEM_PROFSYSTEM_H

#include <vector>

#include "common/Singleton2.h"

// Times named steps ("chunks") and logs their cost at PROF level. Chunks
// nest; EndChunk closes the most recent one. Switched by SYS/Prof.
class ProfSystem : public cobra_win::Singleton2<ProfSystem>
{
public:
    ProfSystem();
    virtual ~ProfSystem();

    bool Init();
    void Tick();
    void Destroy();

    // The name is kept, not copied: it must outlive the chunk (a literal).
    void BeginChunk(const char* pName);
    void EndChunk();

private:
    struct Chunk
    {
        const char* name;
        long long start; // microseconds
    };

    bool m_bEnabled;
    std::vector<Chunk> m_Chunks;
};

#endif
