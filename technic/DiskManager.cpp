#include "technic/DiskManager.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "technic/StringParser.h"

DiskManager::PathState DiskManager::lookup(const char* path)
{
    if (path == nullptr) {
        errno = EINVAL;
        return PathState::Unknown;
    }
    struct stat info;
    if (::lstat(path, &info) == 0) {
        return PathState::Present;
    }
    return errno == ENOENT ? PathState::Absent : PathState::Unknown;
}

bool DiskManager::isFileExist(const char* path)
{
    return path != nullptr && ::access(path, F_OK) == 0;
}

bool DiskManager::isDirExist(const char* path)
{
    return isFileExist(path);
}

bool DiskManager::isSpecialFile(const char* path)
{
    struct stat info;
    return path != nullptr && ::stat(path, &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

bool DiskManager::removeFile(const char* path)
{
    return path != nullptr && std::remove(path) == 0;
}

bool DiskManager::createDir(const char* path)
{
    if (isFileExist(path)) {
        return true;
    }
    StringParser pieces;
    if (!pieces.parse(path, "/")) {
        return false;
    }
    // Absolute paths are built from the root, relative ones from the working
    // directory. Each level is created before its child; a level that another
    // process creates meanwhile is simply found by the final test.
    // A level whose entry its parent's sync did not put on the disk may be
    // gone after a power cut, with whatever is saved in it: the folder is
    // there, but it is not made.
    std::string prefix = path[0] == '/' ? "/" : "";
    bool synced = true;
    for (int i = 0; i < pieces.getCount(); ++i) {
        prefix += pieces.getItem(static_cast<unsigned int>(i));
        if (::access(prefix.c_str(), F_OK) != 0 && ::mkdir(prefix.c_str(), 0755) == 0 &&
            !syncDir(directoryOf(prefix))) {
            synced = false;
        }
        prefix += "/";
    }
    return synced && isFileExist(path);
}

std::string DiskManager::directoryOf(const std::string& path)
{
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool DiskManager::syncDir(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // A file system that cannot sync a folder at all (EINVAL) keeps its
    // entries as its files: there is nothing more to wait for.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}
