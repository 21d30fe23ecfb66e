/*
 * Logs on Init and Destroy only; Tick, Start and Stop are empty, so calling them in any order
 * changes nothing here.
 */
#include "BehaviorSystem.h"

#include "LoggerSystem.h"

BehaviorSystem::BehaviorSystem()
{
}

BehaviorSystem::~BehaviorSystem()
{
}

bool BehaviorSystem::Init()
{
    LoggerSystem::LogInfo("Init BehaviorSystem Success\n");
    return true;
}

void BehaviorSystem::Tick()
{
}

void BehaviorSystem::Destroy()
{
    LoggerSystem::LogInfo("Destroy BehaviorSystem Success\n");
}

void BehaviorSystem::Start()
{
}

void BehaviorSystem::Stop()
{
}
