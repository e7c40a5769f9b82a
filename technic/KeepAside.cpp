#include "technic/KeepAside.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kKeptSuffix = ".kept";

}  // namespace

std::string KeepAside::keptName(const std::string& path, unsigned int n)
{
    return path + kKeptSuffix + (n == 0 ? std::string() : "." + std::to_string(n));
}

bool KeepAside::toFirstFree(const std::string& path, unsigned int maxNames,
                            const std::function<Try(const std::string& name)>& tryName, unsigned int& n)
{
    for (n = 0; n < maxNames; ++n) {
        const Try result = tryName(keptName(path, n));
        if (result == Try::Put) {
            return true;
        }
        if (result == Try::Failed && errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool KeepAside::isSameFile(const std::string& first, const std::string& second)
{
    struct stat firstInfo;
    struct stat secondInfo;
    return ::lstat(first.c_str(), &firstInfo) == 0 && ::lstat(second.c_str(), &secondInfo) == 0 &&
           !S_ISDIR(firstInfo.st_mode) && firstInfo.st_dev == secondInfo.st_dev &&
           firstInfo.st_ino == secondInfo.st_ino;
}

bool KeepAside::isLinkRefused(int error)
{
    return error == EPERM || error == EOPNOTSUPP || error == EXDEV || error == EMLINK || error == ENOSPC;
}

bool KeepAside::renameToFree(const std::string& source, const std::string& target)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != ENOSYS && errno != EINVAL) {
        return false;
    }
#endif
    struct stat targetInfo;
    if (::lstat(target.c_str(), &targetInfo) == 0) {
        errno = EEXIST;
        return false;
    }
    return errno == ENOENT && ::rename(source.c_str(), target.c_str()) == 0;
}

bool KeepAside::moveAside(const std::string& source, const std::string& target)
{
    struct stat sourceInfo;
    if (::lstat(source.c_str(), &sourceInfo) != 0) {
        return errno == ENOENT;  // moved already; a failed lookup is no move
    }
    struct stat targetInfo;
    if (::lstat(target.c_str(), &targetInfo) == 0) {
        const bool same = targetInfo.st_dev == sourceInfo.st_dev && targetInfo.st_ino == sourceInfo.st_ino;
        return same && !S_ISDIR(sourceInfo.st_mode) && ::unlink(source.c_str()) == 0;
    }
    if (S_ISDIR(sourceInfo.st_mode)) {
        return renameToFree(source, target);
    }
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), 0) != 0) {
        return isLinkRefused(errno) && renameToFree(source, target);
    }
    return ::unlink(source.c_str()) == 0;
}

bool KeepAside::secondName(const std::string& source, const std::string& target)
{
    if (isSameFile(source, target)) {
        return true;
    }
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), 0) == 0) {
        return true;
    }
    return isLinkRefused(errno) && renameToFree(source, target);
}
