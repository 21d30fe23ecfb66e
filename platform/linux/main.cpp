// Program entry of the Linux client: creates the application object and hands
// over to the platform shell.
//
//   client [--resources DIR] [--documents DIR] [--frames N]
#include <cstdio>
#include <string>

#include "LinuxAppShell.h"
#include "TarnhollowApp.h"

int main(int argc, char** argv)
{
    ShellOptions options;
    std::string error;
    if (!ParseShellOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "client: %s\nusage: %s [--resources DIR] [--documents DIR] [--frames N]\n",
                     error.c_str(), argv[0]);
        return 2;
    }
    // the application object exists before the shell starts the engine, so
    // the engine finds it as the shared application
    new TarnhollowApp;
    return RunApplicationShell(options);
}
