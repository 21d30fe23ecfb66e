#ifndef NET_HTTPREQUEST_H
#define NET_HTTPREQUEST_H

#include <curl/curl.h>

#include <string>

#include "mem/MemNode.h"

// One HTTP request in flight.
struct HTTPRequest
{
    enum Kind { kDownload = 0, kGamePacket = 1 };

    int kind = kDownload;
    int packetType = -1;
    int replyType = -1;
    CURL* easy = nullptr;
    std::string header;           // every response header byte, capped
    std::string body;             // every response body byte, capped
    curl_slist* headerList = nullptr;
    cobra_win::MemNode* payload = nullptr;  // the queue entry of a POST
    long long startTime = 0;
    bool overflow = false;        // a cap was hit; the transfer was aborted
};

#endif
