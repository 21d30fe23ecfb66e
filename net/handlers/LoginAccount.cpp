/*
 * Copies the six account fields from the local player's state into a fresh record. Without that
 * state, every field stays empty.
 */
#include "LoginAccount.h"

#include "LocalPlayerDataManager.h"

LoginAccountFacts ReadLoginAccountFacts()
{
    LoginAccountFacts facts;
    const LocalPlayerDataManager* player = LocalPlayerDataManager::GetSingletonPtr();
    if (player != nullptr) {
        facts.uuid = player->uuid;
        facts.sessionId = player->sessionId;
        facts.jyappId = player->jyappId;
        facts.jyappKey = player->jyappKey;
        facts.channelId = player->channelId;
        facts.channelData = player->channelData;
    }
    return facts;
}
