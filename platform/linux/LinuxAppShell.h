#ifndef PLATFORM_LINUX_LINUXAPPSHELL_H
#define PLATFORM_LINUX_LINUXAPPSHELL_H

#include <string>

// The platform shell of the Linux client: it points the engine and the systems
// at the resource and documents folders, starts the application and pumps
// the frames at the animation interval.
struct ShellOptions
{
    std::string resources;  // the bundled resources ("resources/" by default)
    std::string documents;  // the writable folder (a per-user folder by default)
    long long frames = -1;  // frames to run before shutting down; -1 runs until the application quits
};

// Parses --resources DIR, --documents DIR and --frames N. False (with a
// message in `error`) on an unknown option or a bad value.
bool ParseShellOptions(int argc, char** argv, ShellOptions* pOptions, std::string* pError);

// The per-user documents folder: $XDG_DATA_HOME/tarnhollow or
// $HOME/.local/share/tarnhollow, else "documents" in the working directory.
std::string DefaultDocumentsFolder();

// Runs the application object that the entry created. Returns the process
// status when the run ends without the application ending the process.
int RunApplicationShell(const ShellOptions& options);

#endif
