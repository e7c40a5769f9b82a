#include "technic/AtomicFileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

std::string directoryOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

// Creates a new file next to path that nobody else has opened; fd and name
// receive it. Its permission bits are those fopen would give (0666 less the
// umask).
bool createSibling(const std::string& path, int& fd, std::string& name)
{
    static std::atomic<unsigned int> serial(0);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[64];
        std::snprintf(suffix, sizeof(suffix), ".tmp.%ld.%u", static_cast<long>(::getpid()),
                      serial.fetch_add(1));
        name = path + suffix;
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

}  // namespace

bool AtomicFileWriter::replaceFile(const std::string& path, const std::string& text)
{
    if (path.empty()) {
        return false;
    }
    int fd = -1;
    std::string tempName;
    if (!createSibling(path, fd, tempName)) {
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
    ok = ok && ::rename(tempName.c_str(), path.c_str()) == 0;
    if (!ok) {
        const int saved = errno;
        ::unlink(tempName.c_str());
        errno = saved;
        return false;
    }

    // Make the rename itself durable.
    const int dirFd = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
