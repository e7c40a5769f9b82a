#ifndef TECHNIC_SYSTEMLOGGER_H
#define TECHNIC_SYSTEMLOGGER_H

#include "technic/DVLogger.h"
#include "technic/DVMutex.h"

// The process-wide system log. It has the line format of DVLogger; this system
// never binds it to a file, so its entries reach standard output only, with the
// not-initialised notice (gated by the print flag).
class SystemLogger {
public:
    static SystemLogger* getInstance();
    // Logs text + ",in " + file + ",line " + line under type.
    static void writeLog(const char* type, const char* text, const char* file, int line);
    void write(const char* type, const char* message);

    SystemLogger(const SystemLogger&) = delete;
    SystemLogger& operator=(const SystemLogger&) = delete;

private:
    SystemLogger();
    ~SystemLogger();

    DVMutex m_lock;
    DVLogger m_logger;
};

#endif
