#include "technic/AtomicFileWriter.h"

#include "technic/DiskManager.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes all bytes, going on after short writes and interrupted calls.
bool writeAll(int fd, const char* data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            return false;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
    return true;
}

const char* const kTemporaryMark = ".tmp.";

// The new files this process is writing right now: a leftover of this
// process's id that is not among them is one of an earlier process that had
// the same id (the ids repeat from one boot to the next).
std::mutex& inUseMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::set<std::string>& inUse()
{
    static std::set<std::string> names;
    return names;
}

// The process id of a name "<base>.tmp.<pid>.<n>" (the part after base), or
// -1 when the rest of the name is not of that form.
long temporaryOwner(const char* rest)
{
    if (std::strncmp(rest, kTemporaryMark, std::strlen(kTemporaryMark)) != 0) {
        return -1;
    }
    const char* p = rest + std::strlen(kTemporaryMark);
    char* end = nullptr;
    errno = 0;
    const long pid = std::strtol(p, &end, 10);
    if (end == p || *end != '.' || errno != 0 || pid <= 0) {
        return -1;
    }
    const char* serial = end + 1;
    if (*serial == '\0') {
        return -1;
    }
    for (const char* q = serial; *q != '\0'; ++q) {
        if (*q < '0' || *q > '9') {
            return -1;
        }
    }
    return pid;
}

bool processRuns(long pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Creates a new file next to path that nobody else has opened; fd and name
// receive it, and the name is marked in use. Its permission bits are those
// fopen would give (0666 less the umask).
bool createSibling(const std::string& path, int& fd, std::string& name)
{
    static std::atomic<unsigned int> serial(0);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof(suffix), "%s%ld.%u", kTemporaryMark, static_cast<long>(::getpid()),
                      serial.fetch_add(1));
        name = path + suffix;
        {
            std::lock_guard<std::mutex> guard(inUseMutex());
            fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                inUse().insert(name);
                return true;
            }
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

void releaseSibling(const std::string& name)
{
    std::lock_guard<std::mutex> guard(inUseMutex());
    inUse().erase(name);
}

}  // namespace

void AtomicFileWriter::removeStaleTemporaries(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty()) {
        return;
    }
    const std::string directory = DiskManager::directoryOf(path);
    // A listing that failed is made once more; after that the leftovers
    // stay to the next start (none of them is ever put in place).
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) {
        dir = ::opendir(directory.c_str());
    }
    if (dir == nullptr) {
        return;
    }
    const long self = static_cast<long>(::getpid());
    std::set<std::string> stale;
    while (struct dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, base.c_str(), base.size()) != 0) {
            continue;
        }
        const long owner = temporaryOwner(entry->d_name + base.size());
        if (owner < 0 || (owner != self && processRuns(owner))) {
            continue;
        }
        stale.insert(directory + "/" + entry->d_name);
    }
    ::closedir(dir);
    std::lock_guard<std::mutex> guard(inUseMutex());
    for (const std::string& name : stale) {
        if (inUse().count(name) != 0) {
            continue;
        }
        struct stat info;
        if (::lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            ::unlink(name.c_str());
        }
    }
}

bool AtomicFileWriter::writeBeside(const std::string& path, const std::string& text, std::string& tempName)
{
    if (path.empty()) {
        return false;
    }
    removeStaleTemporaries(path);
    int fd = -1;
    std::string name;
    if (!createSibling(path, fd, name)) {
        return false;
    }

    bool ok = true;
    struct stat old;
    if (::stat(path.c_str(), &old) == 0) {
        // The new file takes the place of the old one: keep its owner and mode.
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only the superuser may give a file away; a file of our own is kept.
        }
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && writeAll(fd, text.data(), text.size());
    ok = ok && ::fsync(fd) == 0;
    if (::close(fd) != 0) {
        ok = false;
    }
    if (!ok) {
        const int saved = errno;
        discard(name);
        errno = saved;
        return false;
    }
    tempName = name;
    return true;
}

bool AtomicFileWriter::putInPlace(const std::string& tempName, const std::string& path)
{
    if (::rename(tempName.c_str(), path.c_str()) != 0) {
        return false;
    }
    releaseSibling(tempName);
    return true;
}

void AtomicFileWriter::discard(const std::string& tempName)
{
    ::unlink(tempName.c_str());
    releaseSibling(tempName);
}

bool AtomicFileWriter::replaceFile(const std::string& path, const std::string& text)
{
    std::string tempName;
    if (!writeBeside(path, text, tempName)) {
        return false;
    }
    if (!putInPlace(tempName, path)) {
        const int saved = errno;
        discard(tempName);
        errno = saved;
        return false;
    }

    // The rename itself is durable only once the folder is synced: until
    // then a power cut may bring the old file back. The new text is in
    // place all the same, and the save counts as failed.
    return DiskManager::syncDir(DiskManager::directoryOf(path));
}
