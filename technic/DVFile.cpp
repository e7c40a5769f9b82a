#include "technic/DVFile.h"

#include <cerrno>
#include <cstdlib>
#include <cwchar>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "technic/string_util.h"

namespace {

const unsigned char kModeBits = DVFile::OPEN_READ | DVFile::OPEN_WRITE | DVFile::OPEN_READWRITE;

// The C library mode for a flag byte, or null when the flags are refused.
const char* modeFor(unsigned char flags)
{
    const bool create = (flags & DVFile::OPEN_CREATE) != 0;
    const bool truncate = (flags & DVFile::OPEN_TRUNCATE) != 0;
    switch (flags & kModeBits) {
    case DVFile::OPEN_READ:
        return "rb";
    case DVFile::OPEN_WRITE:
        return truncate ? "wb" : "ab";
    case DVFile::OPEN_READWRITE:
        if (!create) {
            return "r+b";
        }
        return truncate ? "w+b" : "a+b";
    default:
        return nullptr;  // none, or more than one, of read / write / read-write
    }
}

// Copies a mode text (with its terminating zero) as narrow or wide characters;
// false for refused flags (no text) or no buffer.
template <class Char>
bool copyMode(const char* text, Char* mode)
{
    if (text == nullptr || mode == nullptr) {
        return false;
    }
    std::size_t i = 0;
    for (; text[i] != '\0'; ++i) {
        mode[i] = static_cast<Char>(text[i]);
    }
    mode[i] = Char(0);
    return true;
}

// Multibyte form of a wide text into a buffer of kPathLimit bytes; false when
// it cannot be represented or does not fit with its terminating zero.
const std::size_t kPathLimit = 1024;

bool toMultibyte(const wchar_t* wide, char* buffer)
{
    const std::size_t needed = std::wcstombs(nullptr, wide, 0);
    if (needed == static_cast<std::size_t>(-1) || needed >= kPathLimit) {
        return false;
    }
    return std::wcstombs(buffer, wide, kPathLimit) == needed;
}

}  // namespace

DVFile::DVFile() : m_file(nullptr)
{
}

DVFile::~DVFile()
{
    close();
}

bool DVFile::getOpenMode(unsigned char flags, char* mode)
{
    return copyMode(modeFor(flags), mode);
}

bool DVFile::getOpenModeW(unsigned char flags, wchar_t* mode)
{
    return copyMode(modeFor(flags), mode);
}

bool DVFile::openStream(const char* path, const char* mode)
{
    // A stream left open by the caller is closed rather than lost.
    close();
    m_file = std::fopen(path, mode);
    return m_file != nullptr;
}

bool DVFile::open(const char* path, unsigned char flags)
{
    char mode[4] = {0};
    if (path == nullptr || !getOpenMode(flags, mode)) {
        return false;
    }
    return openStream(path, mode);
}

bool DVFile::open(const wchar_t* path, unsigned char flags)
{
    wchar_t wideMode[5] = {0};
    if (path == nullptr || !getOpenModeW(flags, wideMode)) {
        return false;
    }
    char multibytePath[kPathLimit] = {0};
    char mode[kPathLimit] = {0};
    // A path that cannot be converted whole is never opened in a cut form.
    if (!toMultibyte(path, multibytePath) || !toMultibyte(wideMode, mode)) {
        return false;
    }
    return openStream(multibytePath, mode);
}

bool DVFile::open(const std::string& path, unsigned char flags)
{
    std::wstring wide;
    if (string_util::utf8ToWide(path, wide) < 0) {
        return false;
    }
    return open(wide.c_str(), flags);
}

bool DVFile::openRegularFile(const std::string& path)
{
    std::wstring wide;
    if (string_util::utf8ToWide(path, wide) < 0) {
        return false;
    }
    char multibytePath[kPathLimit] = {0};
    if (!toMultibyte(wide.c_str(), multibytePath)) {
        return false;
    }
    close();
    m_file = openRegularStream(multibytePath);
    return m_file != nullptr;
}

std::FILE* DVFile::openRegularStream(const char* path)
{
    if (path == nullptr) {
        return nullptr;
    }
    // Opened non-blocking, a named pipe without a writer does not hold the
    // open; what the descriptor names is tested before any read, so nothing
    // put in place between a test of the path and the open is ever read.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return nullptr;
    }
    const int flags = ::fcntl(fd, F_GETFL);
    std::FILE* stream = nullptr;
    if (flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) {
        stream = ::fdopen(fd, "rb");
    }
    if (stream == nullptr) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return stream;
}

int DVFile::read(char* buffer, unsigned int count)
{
    if (buffer == nullptr || m_file == nullptr) {
        return -1;
    }
    if (std::feof(m_file)) {
        return 0;
    }
    // A read that brings fewer bytes than asked is not the end: only the end
    // of the file or an error stops it.
    std::size_t done = 0;
    while (done < count && !std::feof(m_file)) {
        done += std::fread(buffer + done, 1, count - done, m_file);
        if (std::ferror(m_file)) {
            return -1;
        }
    }
    return static_cast<int>(done);
}

int DVFile::write(char* buffer, unsigned int count)
{
    return writeData(buffer, count);
}

int DVFile::writeData(const char* buffer, unsigned int count)
{
    if (buffer == nullptr || m_file == nullptr) {
        return -1;
    }
    const std::size_t done = std::fwrite(buffer, 1, count, m_file);
    if (std::ferror(m_file)) {
        return -1;
    }
    return static_cast<int>(done);
}

bool DVFile::flush()
{
    if (m_file == nullptr) {
        return false;
    }
    return std::fflush(m_file) == 0;
}

long long DVFile::getLength() const
{
    if (m_file == nullptr) {
        return -1;
    }
    struct stat info;
    if (::fstat(::fileno(m_file), &info) != 0) {
        return -1;
    }
    return static_cast<long long>(info.st_size);
}

bool DVFile::close()
{
    if (m_file == nullptr) {
        return true;
    }
    const int result = std::fclose(m_file);
    m_file = nullptr;
    return result == 0;
}

bool DVFile::isExist(const char* path)
{
    return path != nullptr && ::access(path, F_OK) == 0;
}
