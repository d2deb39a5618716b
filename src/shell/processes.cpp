/*
 * Walks /proc to find the current user's processes and sends SIGTERM to each one whose program
 * name matches; the match tries the executable link first and the first command-line argument
 * second.
 */
#include "shell/processes.h"

#include <QByteArray>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {
namespace {

std::string baseName(std::string path)
{
    const auto cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool hasImageName(const std::filesystem::path& procDir, const std::string& imageName)
{
    std::error_code ec;
    std::string exe = std::filesystem::read_symlink(procDir / "exe", ec).string();
    const std::string deleted = " (deleted)";
    // The kernel appends " (deleted)" to the link when the executable file has been removed or
    // replaced, so the suffix is cut off before comparing.
    if (!ec && exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0)
        exe.resize(exe.size() - deleted.size());
    if (!ec && baseName(exe) == imageName)
        return true;
    // A program run through an interpreter or a loader shows its own name only
    // as its first argument.
    std::ifstream cmdline(procDir / "cmdline", std::ios::binary);
    std::string argv0;
    std::getline(cmdline, argv0, '\0');
    return !argv0.empty() && baseName(argv0) == imageName;
}

}  // namespace

int KillProcessByName(const QString& imageName)
{
    const std::string name = imageName.toStdString();
    if (name.empty())
        return 0;
    const uid_t me = ::getuid();
    const pid_t self = ::getpid();
    int stopped = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string pidText = entry.path().filename().string();
        // Only all-digit entries of /proc are processes; others, such as "self", are skipped.
        if (pidText.empty() || pidText.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(pidText));
        struct stat info {};
        // The owner of /proc/<pid> is the owner of the process. A process that ends during the
        // scan fails stat and is skipped.
        if (pid == self || ::stat(entry.path().c_str(), &info) != 0 || info.st_uid != me)
            continue;
        // Only signals the kernel accepted are counted.
        if (hasImageName(entry.path(), name) && ::kill(pid, SIGTERM) == 0)
            ++stopped;
    }
    return stopped;
}

}  // namespace corvane
