// Program entry of the Linux client: reads the resource and documents folders
// from the command line and hands over to the application.
#include <cstdio>
#include <cstring>
#include <string>

#include "logger/ConsoleLogger.h"

int main(int argc, char** argv)
{
    std::string resources = "resources";
    std::string documents;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--resources") == 0 && i + 1 < argc) {
            resources = argv[++i];
        } else if (std::strcmp(argv[i], "--documents") == 0 && i + 1 < argc) {
            documents = argv[++i];
        }
    }
    cobra_win::ConsoleLogger console;
    const std::string line = "client: starting with resources '" + resources + "', documents '" +
                             documents + "'; nothing to run yet, exiting\n";
    console.write(line.c_str());
    std::fflush(stdout);
    return 0;
}
