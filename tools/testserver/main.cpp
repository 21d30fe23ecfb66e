// Runs the loopback game server on 127.0.0.1 and prints its ports.
//
//   test_game_server [--lifetime SECONDS] [--role]
//
// --role gives every account a role, so the login goes straight to the
// lobby; without it every account first creates its role.
// The server stops by itself after its lifetime (default 600 s), or on
// SIGINT/SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "TestGameServer.h"

namespace {
volatile std::sig_atomic_t g_Stop = 0;
void OnSignal(int) { g_Stop = 1; }
} // namespace

int main(int argc, char** argv)
{
    testserver::Config config;
    config.lifetimeSeconds = 600.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lifetime") == 0 && i + 1 < argc) {
            config.lifetimeSeconds = std::atof(argv[++i]);
        } else if (std::strcmp(argv[i], "--role") == 0) {
            config.everyAccountHasRole = true;
        } else {
            std::fprintf(stderr, "usage: %s [--lifetime SECONDS] [--role]\n", argv[0]);
            return 2;
        }
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    testserver::TestGameServer server;
    if (!server.Start(config)) {
        std::fprintf(stderr, "test_game_server: cannot listen on 127.0.0.1\n");
        return 1;
    }
    std::printf("HTTP_PORT=%d\nGAME_PORT=%d\nACCOUNT_URL=%s\nSERVERLIST_URL=%s\n", server.GetHttpPort(),
                server.GetGamePort(), server.GetAccountURL().c_str(), server.GetServerListURL().c_str());
    std::fflush(stdout);
    while (!g_Stop && server.IsRunning()) {
        usleep(100 * 1000);
    }
    server.Stop();
    return 0;
}
