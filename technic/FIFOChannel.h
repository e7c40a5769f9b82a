#ifndef TECHNIC_FIFOCHANNEL_H
#define TECHNIC_FIFOCHANNEL_H

#include <string>

// Non-blocking endpoint of a named pipe. The pipe is never created here and
// a path that is a symbolic link or not a FIFO is refused.
class FIFOChannel {
public:
    enum { MODE_READ = 1, MODE_WRITE = 2 };

    FIFOChannel();
    ~FIFOChannel();

    // Mode 1 reads, mode 2 writes; any other mode fails without touching fd.
    bool open(const std::string& p_strPath, int p_nMode);
    // Writes length bytes, retrying a failed write after 500 ms up to
    // 2 * retries times; returns the number of bytes written. A reader that
    // went away does not raise SIGPIPE.
    int send(const char* p_pData, int p_nLength, unsigned int p_nRetries);
    void close();
    // Bytes waiting in the pipe, or -1 when the query fails.
    int getDataSize() const;

private:
    FIFOChannel(const FIFOChannel&) = delete;
    FIFOChannel& operator=(const FIFOChannel&) = delete;

    int m_nFd;
    std::string m_strPath;
    int m_nMode;
};

#endif
