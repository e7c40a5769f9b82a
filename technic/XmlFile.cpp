#include "technic/XmlFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <sys/stat.h>

#include "technic/AtomicFileWriter.h"
#include "technic/WholeFileRead.h"

XmlFile::ReadState XmlFile::readWholeFile(const std::string& path, std::string& text)
{
    // Only a regular file can be read whole; a named pipe or a device in its
    // place is refused before any read, so it can never hold the run. The
    // text is read aside: an empty file leaves it as it was.
    std::string content;
    const unsigned long long maxLength = std::min<unsigned long long>(UINT_MAX, content.max_size() - 1);
    switch (WholeFileRead::read(path, content, maxLength)) {
    case WholeFileRead::Result::Read:
        if (content.empty()) {
            return ReadState::Empty;
        }
        text.swap(content);
        return ReadState::Read;
    case WholeFileRead::Result::Absent:
        return ReadState::Absent;
    case WholeFileRead::Result::Failed:
        return ReadState::Unreadable;
    case WholeFileRead::Result::Unopened:
        break;
    }
    // Only ENOENT says that nothing is there (or ENOTDIR: a part of the path
    // is a file, so no file can be at it); any other failure (EIO, EACCES,
    // EMFILE, a folder or a pipe in its place) leaves it unknown what the
    // flash holds.
    if (errno == ENOTDIR) {
        return ReadState::Absent;
    }
    if (errno == 0) {
        errno = EINVAL;
    }
    const int error = errno;
    struct stat info;
    if (error == EINVAL && ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        errno = EINVAL;
        return ReadState::NotAFile;
    }
    errno = error;
    return ReadState::Unreadable;
}

bool XmlFile::readFile(const std::string& path, std::string& text)
{
    return readWholeFile(path, text) == ReadState::Read;
}

bool XmlFile::writeFile(const std::string& path, const std::string& text)
{
    return AtomicFileWriter::replaceFile(path, text);
}
