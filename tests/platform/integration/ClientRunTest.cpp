/*
 * Runs the built client binary as its own process against a forked loopback test server and checks
 * the log it writes to a temporary documents folder. ServerProcess starts the server and reads its
 * standard output until both URLs appear; CopyResources writes them into the copied configuration.
 * RunClient then runs the client for a fixed frame count under a one-minute limit, and
 * ExpectInOrder checks that startup and shutdown lines occur in sequence. A second test deletes a
 * data table and expects the start to fail with a fatal line.
 */
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "../PlatformTestSupport.h"

namespace {

const std::string kBinaryDir = CLIENT_BINARY_DIR;

// The loopback test server as a child process, stopped at the end.
class ServerProcess
{
public:
    // Returns true only when both ACCOUNT_URL= and SERVERLIST_URL= values were read before the
    // deadline.
    bool Start()
    {
        int out[2];
        if (pipe(out) != 0) {
            return false;
        }
        m_Pid = fork();
        // In the child, stdout becomes the pipe's write end; both original ends are closed after
        // dup2, and 127 is the exit status if execl fails.
        if (m_Pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const std::string path = kBinaryDir + "/tools/testserver/test_game_server";
            execl(path.c_str(), path.c_str(), "--lifetime", "60", static_cast<char*>(nullptr));
            _exit(127);
        }
        // The parent closes its write end so that a server exit shows up as hangup instead of
        // leaving read waiting.
        close(out[1]);
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The loop ends once SERVERLIST_URL= has appeared and the text ends in a newline, so that
        // line is complete; text.back() is only reached after find succeeded, so text is not
        // empty.
        while (text.find("SERVERLIST_URL=") == std::string::npos || text.back() != '\n') {
            pollfd pfd{out[0], POLLIN, 0};
            // Polling in 100 ms steps lets the 10-second deadline be checked; a poll error also
            // ends the wait.
            if (std::chrono::steady_clock::now() > deadline || poll(&pfd, 1, 100) < 0) {
                break;
            }
            char buffer[512];
            // When poll timed out, n is 0 with no hangup, so the loop appends nothing and polls
            // again.
            const ssize_t n = (pfd.revents & (POLLIN | POLLHUP)) != 0 ? read(out[0], buffer, sizeof(buffer)) : 0;
            // Zero bytes together with hangup means the server closed its output, so no further
            // text can arrive.
            if (n < 0 || (n == 0 && (pfd.revents & POLLHUP) != 0)) {
                break;
            }
            text.append(buffer, static_cast<size_t>(n));
        }
        close(out[0]);
        // A key that never arrived parses to an empty string, which makes Start return false.
        accountURL = Value(text, "ACCOUNT_URL=");
        serverListURL = Value(text, "SERVERLIST_URL=");
        return !accountURL.empty() && !serverListURL.empty();
    }

    // SIGTERM then waitpid reaps the server; m_Pid stays -1 when fork failed or Start was never
    // called, so nothing is signalled.
    ~ServerProcess()
    {
        if (m_Pid > 0) {
            kill(m_Pid, SIGTERM);
            int status = 0;
            waitpid(m_Pid, &status, 0);
        }
    }

    std::string accountURL;
    std::string serverListURL;

private:
    static std::string Value(const std::string& text, const std::string& key)
    {
        const size_t start = text.find(key);
        if (start == std::string::npos) {
            return std::string();
        }
        const size_t end = text.find('\n', start);
        return text.substr(start + key.size(), end == std::string::npos ? std::string::npos : end - start - key.size());
    }

    pid_t m_Pid = -1;
};

// Runs the client as run.sh does; the exit status, or -1 when it had to be
// killed after a minute.
int RunClient(const std::string& resources, const std::string& documents, int frames, const std::string& output)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // Both stdout and stderr go to the output file, which the failure test searches for the
        // fatal line.
        const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(fd, STDOUT_FILENO);
        dup2(fd, STDERR_FILENO);
        const std::string path = kBinaryDir + "/platform/client";
        const std::string count = std::to_string(frames);
        execl(path.c_str(), path.c_str(), "--resources", resources.c_str(), "--documents", documents.c_str(),
              "--frames", count.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    // Checks every 20 ms without blocking; after 60 s the client is killed and reaped so no zombie
    // is left.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A client ended by a signal also reports -1, the same as a timeout.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Each expected text, found after the previous one.
void ExpectInOrder(const std::string& log, const std::vector<std::string>& lines)
{
    // at moves past each match so later lines must come after earlier ones; a missing line leaves
    // at unchanged, so the rest are still searched.
    size_t at = 0;
    for (const std::string& line : lines) {
        const size_t found = log.find(line, at);
        EXPECT_NE(std::string::npos, found) << "missing, or out of order: " << line;
        if (found != std::string::npos) {
            at = found + line.size();
        }
    }
}

TEST(ClientRunTest, StartsLogsInAgainstTheTestServerAndShutsDown)
{
    ServerProcess server;
    ASSERT_TRUE(server.Start());
    TempFolder folder;
    const std::string resources = CopyResources(folder.Path(), server.accountURL, server.serverListURL);
    const std::string documents = folder.Path() + "documents/";

    EXPECT_EQ(0, RunClient(resources, documents, 150, folder.Path() + "client.out"));
    // If no log file exists, FindLogFile returns an empty path and the log text is empty, so every
    // expected line is reported missing.
    const std::string log = ReadWholeFile(FindLogFile(documents));
    ExpectInOrder(log, {
                           "Init ProfSystem Success",
                           "Init TimeSystem Success",
                           "Init EventSystem Success",
                           "Init ScriptSystem Success",
                           "Init NetSystem Success",
                           "Init InputSystem Success",
                           "Init BehaviorSystem Success",
                           "Init DBSystem Success",
                           "Init NotifySystem Success",
                           "Init DebugerSystem Success",
                           "Init ObjectManager Success",
                           "LoginProcedure: account login sent",
                           "LoginProcedure: Enter",
                           "Init TarnhollowApp Success",
                           // the account reply's handler asks for the server list
                           "LoginProcedure: account login answered",
                           "LoginProcedure: server list requested",
                           "Packet Type=19999",
                           "LoginProcedure: Leave",
                           "Destroy ObjectManager Success",
                           "Destroy InputSystem Success",
                           "Destroy DBSystem Success",
                           "Destroy NetSystem Success",
                           "Destroy EventSystem Success",
                           "Destroy TimeSystem Success",
                       });
    EXPECT_EQ(std::string::npos, log.find("[FATAL]"));
}

TEST(ClientRunTest, AMissingTableStopsTheStartWithAFatalLineNamingIt)
{
    TempFolder folder;
    // No server is started here; the addresses only need to be present in the configuration.
    const std::string resources = CopyResources(folder.Path(), "http://127.0.0.1:9/", "http://127.0.0.1:9/");
    const std::string documents = folder.Path() + "documents/";
    // The ASSERT also confirms the table existed in the copied resources before removal.
    ASSERT_TRUE(std::filesystem::remove(resources + "resource/data/sound.txt"));

    const int status = RunClient(resources, documents, 30, folder.Path() + "client.out");
    // Not 0 and not -1: the client must exit on its own with a failure status, not hang until
    // killed or die by a signal.
    EXPECT_NE(0, status);
    EXPECT_NE(-1, status);
    const std::string log = ReadWholeFile(FindLogFile(documents));
    EXPECT_NE(std::string::npos, log.find("sound.txt"));
    EXPECT_NE(std::string::npos, log.find("[FATAL]"));
    EXPECT_NE(std::string::npos, log.find("Init TarnhollowApp Failed, Step=DBSystem"));
    EXPECT_EQ(std::string::npos, log.find("Init TarnhollowApp Success"));
    const std::string output = ReadWholeFile(folder.Path() + "client.out");
    // The fatal line must also appear in the captured stdout and stderr, not only in the log file.
    EXPECT_NE(std::string::npos, output.find("[FATAL] Init TarnhollowApp Failed, Step=DBSystem"));
}

} // namespace
