#ifndef TECHNIC_DVLOGGER_H
#define TECHNIC_DVLOGGER_H

#include <cstdint>
#include <string>

#include "technic/DVFile.h"
#include "technic/PthreadMutex.h"

// A size-limited text log with numbered backups. Every writeLog opens the file,
// rotates it when it has reached the size limit, appends one dated line
//   "YYYY-MM-DD hh:mm:ss,[type] message\n"
// and closes it again, so nothing is held open between lines. The path is
// opened as given: callers with a device path pass firmwarePath(...).
class DVLogger {
public:
    DVLogger();
    ~DVLogger();
    DVLogger(const DVLogger&) = delete;
    DVLogger& operator=(const DVLogger&) = delete;

    // Binds the logger (path never null); opens nothing. A backup count of 0
    // behaves as 1. May be called again to rebind; the backup index stays.
    void init(const char* path, unsigned int maxSize, unsigned int backupCount);
    // Appends one line; a line that cannot be written is lost silently. Before
    // init nothing is written and the line goes to standard output with the
    // notice "Logger is not inition,".
    void writeLog(const char* type, const char* message);

    // One line through a logger of its own (its rotations always use backup .1).
    static void writeOnce(const char* path, const char* type, const char* message,
                          unsigned int maxSize, unsigned int backupCount);

private:
    bool rotate();

    DVFile m_file;
    std::string m_path;
    std::uint32_t m_backupCount;
    std::uint32_t m_maxSize;
    std::uint32_t m_nextBackup;
    PthreadMutex m_lock;
    std::uint32_t m_initMark;
};

#endif
