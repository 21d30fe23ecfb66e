// Program entry of the Linux client: reads the resource and documents folders
// from the command line and hands over to the application.
#include <cstdio>
#include <cstring>
#include <string>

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
    std::printf("client: starting with resources '%s', documents '%s'\n",
                resources.c_str(), documents.c_str());
    std::printf("client: nothing to run yet, exiting\n");
    return 0;
}
