#include "technic/XmlFile.h"

#include <cerrno>
#include <climits>
#include <memory>
#include <sys/stat.h>

#include "technic/AtomicFileWriter.h"
#include "technic/DVFile.h"
#include "technic/DVNew.h"

XmlFile::ReadState XmlFile::readWholeFile(const std::string& path, std::string& text)
{
    DVFile file;
    // Only a regular file can be read whole; a named pipe or a device in its
    // place is refused before any read, so it can never hold the run.
    errno = 0;
    if (!file.openRegularFile(path)) {
        // Only ENOENT says that nothing is there (or ENOTDIR: a part of the
        // path is a file, so no file can be at it); any other failure (EIO,
        // EACCES, EMFILE, a folder or a pipe in its place) leaves it unknown
        // what the flash holds.
        if (errno == ENOENT || errno == ENOTDIR) {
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
    const long long length = file.getLength();
    if (length == 0) {
        return ReadState::Empty;
    }
    if (length < 0) {
        return ReadState::Unreadable;
    }
    if (static_cast<unsigned long long>(length) > UINT_MAX ||
        static_cast<unsigned long long>(length) >= text.max_size()) {
        errno = EFBIG;
        return ReadState::Unreadable;
    }
    const unsigned int size = static_cast<unsigned int>(length);
    std::unique_ptr<char[]> buffer(DVNEW char[size]);
    // DVFile::read reads on after a read that brings fewer bytes than asked:
    // fewer than the size means an error or the end came first.
    const int count = file.read(buffer.get(), size);
    if (count < 0) {
        if (errno == 0) {
            errno = EIO;
        }
        return ReadState::Unreadable;
    }
    const unsigned int done = static_cast<unsigned int>(count);
    if (done != size) {
        // The file ended before the size it had at the open: what it holds
        // now was not read whole.
        errno = EIO;
        return ReadState::Unreadable;
    }
    text.assign(buffer.get(), size);
    return ReadState::Read;
}

bool XmlFile::readFile(const std::string& path, std::string& text)
{
    return readWholeFile(path, text) == ReadState::Read;
}

bool XmlFile::writeFile(const std::string& path, const std::string& text)
{
    return AtomicFileWriter::replaceFile(path, text);
}
