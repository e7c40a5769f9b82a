#ifndef TECHNIC_DVFILE_H
#define TECHNIC_DVFILE_H

#include <cstdio>
#include <string>

// Owner of one C library stream, opened by a flag byte instead of a mode text.
// Never throws and never prints; failures are false or -1 results (errno is
// left as the C library set it). Paths are opened as given.
class DVFile {
public:
    enum OpenFlag {
        OPEN_READ = 1,        // read only
        OPEN_WRITE = 2,       // write only; appends unless OPEN_TRUNCATE is given
        OPEN_READWRITE = 4,   // read and write
        OPEN_CREATE = 32,     // with OPEN_READWRITE: create if missing, writes appended
        OPEN_TRUNCATE = 64    // with OPEN_WRITE, or OPEN_READWRITE and OPEN_CREATE: empty the file
    };

    DVFile();
    ~DVFile();
    DVFile(const DVFile&) = delete;
    DVFile& operator=(const DVFile&) = delete;

    // Path in the process's own encoding. A stream still open in this object
    // is closed before the new one is opened.
    bool open(const char* path, unsigned char flags);
    // Path as UTF-8 text.
    bool open(const std::string& path, unsigned char flags);
    // Path as wide characters; fails when the path cannot be converted to the
    // process's multibyte encoding or needs 1024 bytes or more.
    bool open(const wchar_t* path, unsigned char flags);
    // Opens for reading (as OPEN_READ) a path given as UTF-8 text, only when
    // it is a regular file, links followed. Anything else (a named pipe, a
    // device, a folder) is refused without waiting and without a read:
    // false, errno EINVAL. The open itself never waits (a named pipe without
    // a writer); the kind is that of what was opened.
    bool openRegularFile(const std::string& path);
    // The same for a path in the process's own encoding: a stream of its
    // own, which the caller closes (fclose), or null.
    static std::FILE* openRegularStream(const char* path);

    // Bytes read, 0 at end of file, -1 on error (null buffer, no file, read
    // error). Reads on until count bytes, the end of the file or an error.
    int read(char* buffer, unsigned int count);
    // Bytes written, -1 on error.
    int write(char* buffer, unsigned int count);
    int writeData(const char* buffer, unsigned int count);
    bool flush();
    // Size in bytes of what has reached the file, or -1.
    long long getLength() const;
    // True when nothing was open or the close succeeded.
    bool close();

    static bool isExist(const char* path);
    // Mode text for flags into mode (at least 4 bytes); false for refused flags.
    static bool getOpenMode(unsigned char flags, char* mode);
    // The same as wide text (at least 5 characters).
    static bool getOpenModeW(unsigned char flags, wchar_t* mode);

private:
    bool openStream(const char* path, const char* mode);

    std::FILE* m_file;
};

#endif
