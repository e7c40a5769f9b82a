#ifndef PLATFORM_COMMANDDAEMON_H
#define PLATFORM_COMMANDDAEMON_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Stand-in for the device's shell-command daemon, for tests and the sample run.
// It listens on a Unix stream socket and serves one request per connection:
// a 4-byte length in host order, then that many bytes of command text; the
// reply is a 4-byte result. Every command is recorded in memory and, when a
// log file is set, appended to it as one line (the text and "\n"). Nothing is
// run unless setRunCommands(true): then the text goes to "/bin/sh -c" and the
// result is its exit status (-1 when it did not exit normally); otherwise the
// result is the configured reply value.
class CommandDaemon {
public:
    struct Request {
        std::int32_t length;  // the length field as received
        std::string text;     // the command bytes that followed
    };

    // socketPath empty: firmwarePath("/var/run/systemd.sock").
    explicit CommandDaemon(const std::string& socketPath = std::string());
    ~CommandDaemon();
    CommandDaemon(const CommandDaemon&) = delete;
    CommandDaemon& operator=(const CommandDaemon&) = delete;

    // Settings; they may be changed while the daemon runs and apply to the
    // next request.
    void setLogPath(const std::string& path);
    void setReply(std::int32_t value);
    // Read the request, then close the connection without a reply.
    void setCloseWithoutReply(bool closeWithoutReply);
    // Wait this long before replying (cut short by a stop).
    void setReplyDelayMs(int milliseconds);
    void setRunCommands(bool run);

    // Creates the socket's missing parent directories, replaces a stale socket
    // file and listens. False (with a line on standard error) on failure.
    bool open();
    // Serves requests in the calling thread until requestStop().
    void serve();
    // open() and serve() in a thread of its own.
    bool start();
    // Async-signal-safe: ends serve() and any reply delay.
    void requestStop();
    // requestStop(), waits for the thread, closes and removes the socket.
    void stop();

    const std::string& socketPath() const { return m_socketPath; }
    std::vector<Request> requests() const;
    std::vector<std::string> commands() const;
    // True once at least count requests have been recorded, false after timeoutMs.
    bool waitForRequests(std::size_t count, int timeoutMs) const;

private:
    void handleConnection(int fd);
    // Reads exactly size bytes; false on end of data, error, stop or a
    // client that stays silent too long.
    bool readFully(int fd, char* buffer, std::size_t size);
    // Sleeps for milliseconds unless a stop comes first; false on a stop.
    bool pause(int milliseconds);
    void record(const Request& request);
    std::int32_t execute(const std::string& text);

    std::string m_socketPath;
    int m_listenFd;
    int m_stopPipe[2];
    bool m_ownsSocket;
    std::thread m_thread;

    mutable std::mutex m_lock;
    mutable std::condition_variable m_recorded;
    std::string m_logPath;
    std::int32_t m_reply;
    bool m_closeWithoutReply;
    int m_replyDelayMs;
    bool m_runCommands;
    std::vector<Request> m_requests;
};

#endif
