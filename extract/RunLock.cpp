#include "extract/RunLock.h"

#include "technic/FirmwarePath.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace {

std::mutex s_mutex;
std::string s_lockedPath;
int s_lockFd = -1;

// The lock file opened to lock it: made when it is not there; one that is
// there is opened to read where it cannot be written (a read-only flash).
int openLockFile(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    } else if (fd < 0) {
        const int error = errno;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        errno = fd < 0 ? error : errno;
    }
    return fd;
}

}  // namespace

bool RunLock::take(const std::string& lockPath)
{
    std::lock_guard<std::mutex> guard(s_mutex);
    if (s_lockFd >= 0 && s_lockedPath == lockPath) {
        return true;
    }
    if (s_lockFd >= 0) {
        ::close(s_lockFd);
        s_lockFd = -1;
        s_lockedPath.clear();
    }
    const int fd = openLockFile(firmwarePath(lockPath));
    if (fd < 0) {
        printf("FileExtractCentre::init lock %s not made (%s), going on without it \n", lockPath.c_str(),
               std::strerror(errno));
        return false;
    }
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        printf("FileExtractCentre::init lock %s not taken (%s), going on without it \n", lockPath.c_str(),
               std::strerror(errno));
        ::close(fd);
        return false;
    }
    s_lockFd = fd;
    s_lockedPath = lockPath;
    return true;
}
