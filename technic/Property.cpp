#include "technic/Property.h"

#include "technic/KeyValueLine.h"
#include "technic/TypeConverter.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Longest piece of a line parsed at once; longer lines are split.
const std::size_t kPieceBytes = 255;

std::atomic<unsigned int> tempCounter(0);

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

bool writeAll(int fd, const std::string& text)
{
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Creates a new file next to path for writing; its name goes to tempPath.
int createTempBeside(const std::string& path, std::string& tempPath)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = path + ".tmp." + std::to_string(static_cast<long>(::getpid())) + "." +
                   std::to_string(tempCounter.fetch_add(1));
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

}  // namespace

Property::Property(const std::string& path)
    : IProperty(path)
{
}

Property::~Property()
{
}

bool Property::load()
{
    FILE* file = std::fopen(m_strPath.c_str(), "r");
    if (file == nullptr) {
        return false;
    }
    std::string piece;
    bool atEnd = false;
    while (!atEnd) {
        // One piece: up to and including LF, at most 255 bytes.
        piece.clear();
        int c = 0;
        while (piece.size() < kPieceBytes) {
            c = std::fgetc(file);
            if (c == EOF) {
                atEnd = true;
                break;
            }
            piece += static_cast<char>(c);
            if (c == '\n') {
                break;
            }
        }
        if (atEnd && piece.empty()) {
            break;
        }
        if (!piece.empty() && piece[piece.size() - 1] == '\n') {
            piece.erase(piece.size() - 1);
            if (!piece.empty() && piece[piece.size() - 1] == '\r') {
                piece.erase(piece.size() - 1);
            }
        }
        PropertyEntry entry;
        if (splitKeyValue(piece, entry.key, entry.value)) {
            m_entries.push_back(entry);
        }
    }
    std::fclose(file);
    return true;
}

bool Property::save()
{
    std::string text;
    for (std::vector<PropertyEntry>::const_iterator it = m_entries.begin(); it != m_entries.end(); ++it) {
        makeKeyValueLine(text, it->key, it->value);
    }

    // Written beside the file and renamed over it, so a failed save leaves
    // the old file whole.
    std::string tempPath;
    const int fd = createTempBeside(m_strPath, tempPath);
    if (fd < 0) {
        return false;
    }
    struct stat old;
    if (::stat(m_strPath.c_str(), &old) == 0) {
        ::fchmod(fd, old.st_mode & 07777);
    }
    bool ok = writeAll(fd, text);
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tempPath.c_str(), m_strPath.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    const int dirFd = ::open(directoryOf(m_strPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool Property::getProperty(const std::string& key, std::string& value)
{
    for (std::vector<PropertyEntry>::const_iterator it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->key == key) {
            value = it->value;
            return true;
        }
    }
    return false;
}

bool Property::getProperty(const std::string& key, int& value)
{
    std::string text;
    if (!getProperty(key, text)) {
        return false;
    }
    TypeConverter::toInt(text, value);
    return true;
}

void Property::setProperty(const std::string& key, const std::string& value)
{
    for (std::vector<PropertyEntry>::iterator it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->key == key) {
            it->value = value;
            return;
        }
    }
    PropertyEntry entry;
    entry.key = key;
    entry.value = value;
    m_entries.push_back(entry);
}

void Property::setProperty(const std::string& key, int value)
{
    std::string text;
    TypeConverter::toString(value, text);
    setProperty(key, text);
}

void Property::close()
{
}
