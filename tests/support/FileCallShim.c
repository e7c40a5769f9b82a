/* LD_PRELOAD shim for the durability tests of confextract: counts the calls
 * that change files under one folder and, at a chosen call, kills the
 * process or makes the call fail. Settings come from the environment:
 *
 *   FW_SHIM_ROOT         folder whose files count (required; nothing counts without it)
 *   FW_SHIM_KILL_AT=N    SIGKILL before the N-th counted call (1-based)
 *   FW_SHIM_FAIL_AT=N    the N-th counted call of the kinds in FW_SHIM_FAIL_CALLS fails
 *                        ("N,M,...": each of those, in rising order)
 *   FW_SHIM_FAIL_CALLS   kinds that may fail, comma-separated: write,rename,link,open,fsync,syncdir,
 *                        unlink,close (rename: renames and links; link: links only; fsync: syncs
 *                        of files and folders; syncdir: syncs of folders only; unlink: unlink,
 *                        unlinkat of a file and remove; close: closes of files opened for writing, which count only
 *                        with this kind: the descriptor is closed all the same)
 *   FW_SHIM_FAIL_ERRNO   errno of the failure (default ENOSPC)
 *   FW_SHIM_FAIL_LATER=1 every later call of those kinds fails as well (a full disk stays full;
 *                        after the last N of a list)
 *   FW_SHIM_FAIL_PATH    only calls on a path holding this text are of the failing kinds
 *                        (for a write or a sync: the path the file or folder was opened by)
 *   FW_SHIM_PAUSE_AT=N   before the N-th counted call, the file "<FW_SHIM_PAUSE_FILE>.paused" is
 *                        made and the call waits until FW_SHIM_PAUSE_FILE is there (a test
 *                        orders two programs by it)
 *   FW_SHIM_COUNT_FILE   at exit, "<counted calls> <calls of the failing kinds>" is written there
 *   FW_SHIM_LOG_FILE     every counted call that is made is added there as a line
 *                        "<n> <call> <path>[ <second path>]" (n: its count; call: open, write,
 *                        fsync, syncdir, rename, link, unlink, unlinkat, remove, rmdir, mkdir, fchmod,
 *                        fchown, close), with " failed" behind a call made to fail
 *   FW_SHIM_JOURNAL      folder (outside FW_SHIM_ROOT) where the shim journals what
 *                        the flash holds for sure (tests/support/PowerCutFlash.h reads
 *                        it back): "create <ino>" for a file the run made, "mkdir
 *                        <ino>" for a folder, "fsync <ino> <copy>" with the file's
 *                        bytes at its sync in the copy, "syncdir <ino> <copy>" with
 *                        the folder's entries at its sync. Programs the run starts
 *                        may journal into the same folder. A kill at FW_SHIM_KILL_AT
 *                        is then a power cut: nothing is journaled after it.
 *
 * Reads fail on a count of their own, which never changes the counts, the log, the
 * kill positions or the journal of the calls above:
 *
 *   FW_SHIM_READ_FAIL_CALLS  kinds that may fail, comma-separated: readopen (opens for
 *                        reading only: open and openat without write access, O_CREAT or
 *                        O_TRUNC, and fopen in mode "r"; never of a folder; a file opened
 *                        only to sync it counts), read (read,
 *                        pread, readv, fread, fgets, getline and getdelim on a descriptor
 *                        or stream opened under the folder), lookup (access, faccessat,
 *                        stat, lstat, fstatat and statx on a path under the folder), listing
 *                        (opendir of a folder under the folder or of the folder itself)
 *   FW_SHIM_READ_FAIL_AT=N   the N-th counted call of those kinds fails ("N,M,..." as above)
 *   FW_SHIM_READ_FAIL_LATER=1  every later call of those kinds fails as well
 *   FW_SHIM_READ_FAIL_ERRNO  errno of the failure (default EIO)
 *   FW_SHIM_READ_FAIL_PATH   only calls on a path holding this text are counted ("a|b": a
 *                        path holding one of the texts)
 *   FW_SHIM_READ_SHORT=1     a chosen read (read, pread, readv, fread) does not fail: it
 *                        returns half of what was asked, at least one byte, as a read may
 *   FW_SHIM_READ_LOG_FILE    every counted read-kind call is added there as a line
 *                        "<n> <call> <path>" (call: readopen, read, lookup, listing), with
 *                        " failed" or " short" behind a chosen one
 *
 * Counted: opens (open, and openat on a plain path) that create or truncate,
 * writes of files opened for writing, syncs of those files and of any file or
 * folder opened under the folder (a folder's sync is "syncdir"), renames,
 * links (renameat2 as a rename), removals, folder creations, mode and owner changes. fsync and fdatasync only count (and journal): they
 * do not sync (a kill loses nothing the kernel holds, a power cut is what the
 * journal says, and the tests run many times faster). */
#define _GNU_SOURCE
#include <dirent.h>
#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

enum {
    KIND_OPEN = 1,
    KIND_WRITE = 2,
    KIND_RENAME = 4,
    KIND_FSYNC = 8,
    KIND_OTHER = 16,
    KIND_UNLINK = 32,
    KIND_LINK = 64,
    KIND_SYNCDIR = 128,
    KIND_CLOSE = 256
};
/* What an open file descriptor under the folder is. */
enum { FD_NONE = 0, FD_WRITING = 1, FD_READING = 2 };
enum { MAX_FDS = 4096, MAX_FAIL_AT = 16 };

static const char* s_root;
static size_t s_rootLength;
static long s_killAt;
static long s_pauseAt;
static const char* s_pauseFile;
/* The counts of FW_SHIM_FAIL_AT, rising. */
static long s_failAt[MAX_FAIL_AT];
static int s_failAtCount;
static int s_failKinds;
static int s_failErrno = ENOSPC;
static int s_failLater;
static const char* s_countFile;
static long s_counted;
static long s_failCounted;
static unsigned char s_tracked[MAX_FDS];
static const char* s_failPath;
static int s_logFd = -1;
/* The path each tracked descriptor was opened by (kept when the log or the
 * failing path needs it). */
static char* s_paths[MAX_FDS];
/* The power-cut journal (FW_SHIM_JOURNAL): its folder, its file, the number
 * of the next copy, and the lock that keeps one event whole and stops every
 * event after a cut. */
static const char* s_journalDir;
static int s_journalFd = -1;
static long s_journalCopies;
static pthread_mutex_t s_journalLock = PTHREAD_MUTEX_INITIALIZER;

/* The read failures (FW_SHIM_READ_*). */
enum { READ_OPEN = 1, READ_READ = 2, READ_LOOKUP = 4, READ_LIST = 8 };
/* What a counted read-kind call is to do. */
enum { READ_AS_IS = 0, READ_FAILS = 1, READ_SHORT = 2 };
static int s_readKinds;
static long s_readFailAt[MAX_FAIL_AT];
static int s_readFailAtCount;
static int s_readFailLater;
static int s_readFailErrno = EIO;
static int s_readShort;
static const char* s_readFailPath;
static long s_readCounted;
static int s_readLogFd = -1;

static long envNumber(const char* name)
{
    const char* text = getenv(name);
    return text != NULL ? strtol(text, NULL, 10) : 0;
}

/* "N,M,..." into counts (positive ones, at most MAX_FAIL_AT); how many. */
static int countList(const char* text, long* counts)
{
    int count = 0;
    while (text != NULL && *text != '\0' && count < MAX_FAIL_AT) {
        char* end = NULL;
        const long n = strtol(text, &end, 10);
        if (end == text) {
            break;
        }
        if (n > 0) {
            counts[count++] = n;
        }
        text = *end == ',' ? end + 1 : end;
    }
    return count;
}

/* A kind's name in a setting, and its bits. */
struct KindName {
    const char* name;
    int kinds;
};

/* The bits of the kinds a comma-separated text names. */
static int kindsOf(const char* text, const struct KindName* names, size_t count)
{
    int kinds = 0;
    while (text != NULL && *text != '\0') {
        const size_t length = strcspn(text, ",");
        for (size_t i = 0; i < count; ++i) {
            if (strlen(names[i].name) == length && strncmp(text, names[i].name, length) == 0) {
                kinds |= names[i].kinds;
            }
        }
        text += length + (text[length] == ',' ? 1 : 0);
    }
    return kinds;
}

/* The read failures' settings. */
static void readSettings(int (*realOpen)(const char*, int, ...))
{
    s_readFailAtCount = countList(getenv("FW_SHIM_READ_FAIL_AT"), s_readFailAt);
    s_readFailLater = envNumber("FW_SHIM_READ_FAIL_LATER") != 0;
    s_readShort = envNumber("FW_SHIM_READ_SHORT") != 0;
    if (getenv("FW_SHIM_READ_FAIL_ERRNO") != NULL) {
        s_readFailErrno = (int)envNumber("FW_SHIM_READ_FAIL_ERRNO");
    }
    static const struct KindName names[] = {{"readopen", READ_OPEN}, {"read", READ_READ}, {"lookup", READ_LOOKUP},
                                               {"listing", READ_LIST}};
    s_readKinds = kindsOf(getenv("FW_SHIM_READ_FAIL_CALLS"), names, sizeof(names) / sizeof(names[0]));
    s_readFailPath = getenv("FW_SHIM_READ_FAIL_PATH");
    const char* logFile = getenv("FW_SHIM_READ_LOG_FILE");
    if (logFile != NULL) {
        s_readLogFd = realOpen(logFile, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    }
}

__attribute__((constructor)) static void shimStart(void)
{
    s_root = getenv("FW_SHIM_ROOT");
    s_rootLength = s_root != NULL ? strlen(s_root) : 0;
    s_killAt = envNumber("FW_SHIM_KILL_AT");
    s_pauseAt = envNumber("FW_SHIM_PAUSE_AT");
    s_pauseFile = getenv("FW_SHIM_PAUSE_FILE");
    s_failAtCount = countList(getenv("FW_SHIM_FAIL_AT"), s_failAt);
    s_failLater = envNumber("FW_SHIM_FAIL_LATER") != 0;
    if (getenv("FW_SHIM_FAIL_ERRNO") != NULL) {
        s_failErrno = (int)envNumber("FW_SHIM_FAIL_ERRNO");
    }
    static const struct KindName names[] = {
        {"write", KIND_WRITE},   {"rename", KIND_RENAME | KIND_LINK}, {"link", KIND_LINK},
        {"open", KIND_OPEN},     {"fsync", KIND_FSYNC | KIND_SYNCDIR}, {"syncdir", KIND_SYNCDIR},
        {"unlink", KIND_UNLINK}, {"close", KIND_CLOSE}};
    s_failKinds = kindsOf(getenv("FW_SHIM_FAIL_CALLS"), names, sizeof(names) / sizeof(names[0]));
    s_failPath = getenv("FW_SHIM_FAIL_PATH");
    s_countFile = getenv("FW_SHIM_COUNT_FILE");
    const char* logFile = getenv("FW_SHIM_LOG_FILE");
    int (*realOpen)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    if (logFile != NULL) {
        s_logFd = realOpen(logFile, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    }
    readSettings(realOpen);
    s_journalDir = getenv("FW_SHIM_JOURNAL");
    if (s_journalDir != NULL) {
        char path[4096];
        snprintf(path, sizeof(path), "%s/journal", s_journalDir);
        s_journalFd = realOpen(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
}

__attribute__((destructor)) static void shimEnd(void)
{
    if (s_countFile == NULL) {
        return;
    }
    static int (*realOpen)(const char*, int, ...);
    realOpen = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    static ssize_t (*realWrite)(int, const void*, size_t);
    realWrite = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    const int fd = realOpen(s_countFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        char text[64];
        const int length = snprintf(text, sizeof(text), "%ld %ld\n", __atomic_load_n(&s_counted, __ATOMIC_SEQ_CST),
                                    __atomic_load_n(&s_failCounted, __ATOMIC_SEQ_CST));
        if (realWrite(fd, text, (size_t)length) < 0) {
            /* nothing to do */
        }
        close(fd);
    }
}

static int underRoot(const char* path)
{
    return s_root != NULL && path != NULL && strncmp(path, s_root, s_rootLength) == 0 &&
           (path[s_rootLength] == '/' || path[s_rootLength] == '\0');
}

static int trackedFd(int fd)
{
    return fd >= 0 && fd < MAX_FDS && __atomic_load_n(&s_tracked[fd], __ATOMIC_SEQ_CST) != 0;
}

static int writingFd(int fd)
{
    return fd >= 0 && fd < MAX_FDS && __atomic_load_n(&s_tracked[fd], __ATOMIC_SEQ_CST) == FD_WRITING;
}

static void track(int fd, int what, const char* path)
{
    if (fd >= 0 && fd < MAX_FDS) {
        __atomic_store_n(&s_tracked[fd], (unsigned char)what, __ATOMIC_SEQ_CST);
        char* kept = what != FD_NONE && (s_logFd >= 0 || s_failPath != NULL || s_readLogFd >= 0 ||
                                         s_readFailPath != NULL)
                         ? strdup(path)
                         : NULL;
        free(__atomic_exchange_n(&s_paths[fd], kept, __ATOMIC_SEQ_CST));
    }
}

static const char* pathOf(int fd)
{
    const char* path = fd >= 0 && fd < MAX_FDS ? __atomic_load_n(&s_paths[fd], __ATOMIC_SEQ_CST) : NULL;
    return path != NULL ? path : "?";
}

static void logCall(long n, const char* call, const char* path, const char* second, int failed)
{
    if (s_logFd < 0) {
        return;
    }
    static ssize_t (*realWrite)(int, const void*, size_t);
    if (realWrite == NULL) {
        realWrite = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    }
    char line[8192];
    const int length = snprintf(line, sizeof(line), "%ld %s %s%s%s%s\n", n, call, path, second != NULL ? " " : "",
                                second != NULL ? second : "", failed ? " failed" : "");
    if (length > 0 && realWrite(s_logFd, line, (size_t)length < sizeof(line) ? (size_t)length : sizeof(line) - 1) < 0) {
        /* nothing to do */
    }
}

/* Tells that the program waits (FW_SHIM_PAUSE_FILE with ".paused"), then
 * waits until the test makes FW_SHIM_PAUSE_FILE. */
static void pauseHere(void)
{
    static int (*realOpen)(const char*, int, ...);
    if (realOpen == NULL) {
        realOpen = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    }
    char marker[4096];
    snprintf(marker, sizeof(marker), "%s.paused", s_pauseFile);
    const int fd = realOpen(marker, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) {
        static int (*realClose)(int);
        if (realClose == NULL) {
            realClose = (int (*)(int))dlsym(RTLD_NEXT, "close");
        }
        realClose(fd);
    }
    static int (*realAccess)(const char*, int);
    if (realAccess == NULL) {
        realAccess = (int (*)(const char*, int))dlsym(RTLD_NEXT, "access");
    }
    while (realAccess(s_pauseFile, F_OK) != 0) {
        usleep(5000);
    }
}

/* One counted call (call: its name in the log; second: the second path of a
 * rename or link, or NULL): kills the process at the chosen call; returns
 * non-zero (errno set) when the call is to fail. */
static int countedCall(int kind, const char* call, const char* path, const char* second)
{
    const long n = __atomic_add_fetch(&s_counted, 1, __ATOMIC_SEQ_CST);
    if (s_pauseAt > 0 && n == s_pauseAt && s_pauseFile != NULL) {
        pauseHere();
    }
    if (s_killAt > 0 && n == s_killAt) {
        /* No event of another thread reaches the journal after this one. */
        pthread_mutex_lock(&s_journalLock);
        kill(getpid(), SIGKILL);
    }
    int fails = 0;
    const int onPath = s_failPath == NULL || strstr(path, s_failPath) != NULL ||
                       (second != NULL && strstr(second, s_failPath) != NULL);
    if ((kind & s_failKinds) != 0 && onPath) {
        const long f = __atomic_add_fetch(&s_failCounted, 1, __ATOMIC_SEQ_CST);
        for (int i = 0; i < s_failAtCount; ++i) {
            fails = fails || f == s_failAt[i];
        }
        fails = fails || (s_failAtCount > 0 && s_failLater && f > s_failAt[s_failAtCount - 1]);
    }
    logCall(n, call, path, second, fails);
    if (fails) {
        errno = s_failErrno;
    }
    return fails;
}

/* Whether the path holds one of the texts of FW_SHIM_READ_FAIL_PATH. */
static int onReadFailPath(const char* path)
{
    const char* text = s_readFailPath;
    for (;;) {
        const char* end = strchr(text, '|');
        const size_t length = end != NULL ? (size_t)(end - text) : strlen(text);
        if (memmem(path, strlen(path), text, length) != NULL) {
            return 1;
        }
        if (end == NULL) {
            return 0;
        }
        text = end + 1;
    }
}

/* One read-kind call under the folder (call: readopen, read or lookup):
 * what it is to do; errno set for READ_FAILS. */
static int readCall(int kind, const char* call, const char* path)
{
    if ((kind & s_readKinds) == 0 || (s_readFailPath != NULL && !onReadFailPath(path))) {
        return READ_AS_IS;
    }
    const long n = __atomic_add_fetch(&s_readCounted, 1, __ATOMIC_SEQ_CST);
    int chosen = 0;
    for (int i = 0; i < s_readFailAtCount; ++i) {
        chosen = chosen || n == s_readFailAt[i];
    }
    chosen = chosen || (s_readFailAtCount > 0 && s_readFailLater && n > s_readFailAt[s_readFailAtCount - 1]);
    const int what = !chosen ? READ_AS_IS : kind == READ_READ && s_readShort ? READ_SHORT : READ_FAILS;
    if (s_readLogFd >= 0) {
        static ssize_t (*realWrite)(int, const void*, size_t);
        if (realWrite == NULL) {
            realWrite = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
        }
        char line[4200];
        const int length = snprintf(line, sizeof(line), "%ld %s %s%s\n", n, call, path,
                                    what == READ_FAILS ? " failed" : what == READ_SHORT ? " short" : "");
        if (length > 0 &&
            realWrite(s_readLogFd, line, (size_t)length < sizeof(line) ? (size_t)length : sizeof(line) - 1) < 0) {
            /* nothing to do */
        }
    }
    if (what == READ_FAILS) {
        errno = s_readFailErrno;
    }
    return what;
}

/* The part of a read that a short one asks for. */
static size_t shortened(size_t count)
{
    return count > 1 ? count / 2 : count;
}

/* A read-kind call on a descriptor opened under the folder. */
static int readOnFd(int fd)
{
    return trackedFd(fd) ? readCall(READ_READ, "read", pathOf(fd)) : READ_AS_IS;
}

/* A lookup of a path (from the working folder or absolute, dirFd AT_FDCWD
 * for a plain call). */
static int lookupFails(int dirFd, const char* path)
{
    const int plain = path[0] == '/' || dirFd == AT_FDCWD;
    return plain && underRoot(path) && readCall(READ_LOOKUP, "lookup", path) == READ_FAILS;
}

/* The power-cut journal. Every event is written whole under s_journalLock,
 * after the call it journals was made. */
static int journalOn(void)
{
    return s_journalFd >= 0;
}

static int journalOpenReal(const char* path, int flags, mode_t mode)
{
    static int (*realOpen)(const char*, int, ...);
    if (realOpen == NULL) {
        realOpen = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, "open");
    }
    return realOpen(path, flags, mode);
}

static void writeWhole(int fd, const char* data, size_t length)
{
    static ssize_t (*realWrite)(int, const void*, size_t);
    if (realWrite == NULL) {
        realWrite = (ssize_t(*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    }
    while (length > 0) {
        const ssize_t written = realWrite(fd, data, length);
        if (written <= 0) {
            if (written < 0 && errno == EINTR) {
                continue;
            }
            return;
        }
        data += written;
        length -= (size_t)written;
    }
}

/* One line "<event> <ino>[ <copy>]" (lock held). */
static void journalEvent(const char* event, unsigned long long ino, const char* copy)
{
    char line[160];
    const int length = copy != NULL ? snprintf(line, sizeof(line), "%s %llu %s\n", event, ino, copy)
                                    : snprintf(line, sizeof(line), "%s %llu\n", event, ino);
    writeWhole(s_journalFd, line, (size_t)length);
}

/* Opens the next copy of the journal folder ("<prefix><pid>.<n>": the
 * programs a run starts journal into the same folder); its name goes to
 * copy. */
static int openCopy(char prefix, char* copy, size_t size)
{
    char path[4096];
    snprintf(copy, size, "%c%ld.%ld", prefix, (long)getpid(), s_journalCopies++);
    snprintf(path, sizeof(path), "%s/%s", s_journalDir, copy);
    return journalOpenReal(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

/* The sync of an open file: its bytes now are what the flash holds. */
static void journalFileSync(int fd, const struct stat* info)
{
    char source[64];
    snprintf(source, sizeof(source), "/proc/self/fd/%d", fd);
    pthread_mutex_lock(&s_journalLock);
    const int in = journalOpenReal(source, O_RDONLY | O_CLOEXEC, 0);
    char copy[64];
    const int out = in >= 0 ? openCopy('s', copy, sizeof(copy)) : -1;
    if (out >= 0) {
        char buffer[65536];
        ssize_t got;
        while ((got = read(in, buffer, sizeof(buffer))) > 0) {
            writeWhole(out, buffer, (size_t)got);
        }
        close(out);
        journalEvent("fsync", (unsigned long long)info->st_ino, copy);
    }
    if (in >= 0) {
        close(in);
    }
    pthread_mutex_unlock(&s_journalLock);
}

/* fstatat as the C library makes it. */
static int realFstatat(int dirFd, const char* path, struct stat* info, int flags)
{
    static int (*real)(int, const char*, struct stat*, int);
    if (real == NULL) {
        real = (int (*)(int, const char*, struct stat*, int))dlsym(RTLD_NEXT, "fstatat");
    }
    return real(dirFd, path, info, flags);
}

/* The sync of an open folder: its entries now are what the flash holds, one
 * line each: "<mode> <ino> <name length> <name>[ <target length> <target>]"
 * (mode in octal; a target for a symbolic link). */
static void journalFolderSync(int fd, const struct stat* info)
{
    char source[64];
    snprintf(source, sizeof(source), "/proc/self/fd/%d", fd);
    pthread_mutex_lock(&s_journalLock);
    const int in = journalOpenReal(source, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    DIR* dir = in >= 0 ? fdopendir(in) : NULL;
    char copy[64];
    const int out = dir != NULL ? openCopy('d', copy, sizeof(copy)) : -1;
    if (out >= 0) {
        struct dirent* entry;
        while ((entry = readdir(dir)) != NULL) {
            if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) {
                continue;
            }
            struct stat child;
            if (realFstatat(dirfd(dir), entry->d_name, &child, AT_SYMLINK_NOFOLLOW) != 0) {
                continue;
            }
            char line[8400];
            int length = snprintf(line, sizeof(line), "%o %llu %zu %s", (unsigned)child.st_mode,
                                  (unsigned long long)child.st_ino, strlen(entry->d_name), entry->d_name);
            if (S_ISLNK(child.st_mode)) {
                char target[4096];
                const ssize_t size = readlinkat(dirfd(dir), entry->d_name, target, sizeof(target) - 1);
                target[size > 0 ? size : 0] = '\0';
                length += snprintf(line + length, sizeof(line) - (size_t)length, " %zu %s", strlen(target), target);
            }
            line[length++] = '\n';
            writeWhole(out, line, (size_t)length);
        }
        close(out);
        journalEvent("syncdir", (unsigned long long)info->st_ino, copy);
    }
    if (dir != NULL) {
        closedir(dir);
    } else if (in >= 0) {
        close(in);
    }
    pthread_mutex_unlock(&s_journalLock);
}

/* lstat as the C library makes it (the shim's own lookups are never counted). */
static int realLstat(const char* path, struct stat* info)
{
    static int (*real)(const char*, struct stat*);
    if (real == NULL) {
        real = (int (*)(const char*, struct stat*))dlsym(RTLD_NEXT, "lstat");
    }
    return real(path, info);
}

/* A file or folder that a call just made (what a creating open finds new),
 * with s_journalLock held since before the call: no folder sync of another
 * thread journals a listing holding it before it is journaled as made. */
static void journalMadeLocked(const char* event, const char* path)
{
    struct stat info;
    if (realLstat(path, &info) != 0) {
        return;
    }
    journalEvent(event, (unsigned long long)info.st_ino, NULL);
}

/* A counted call on an open file descriptor. */
static int countedOnFd(int kind, const char* call, int fd)
{
    return countedCall(kind, call, pathOf(fd), NULL);
}

#define REAL(name) \
    static __typeof__(name)* real_##name; \
    if (real_##name == NULL) { \
        real_##name = (__typeof__(name)*)dlsym(RTLD_NEXT, #name); \
    }

static int changesOnOpen(int flags)
{
    return (flags & (O_CREAT | O_TRUNC)) != 0;
}

static int writesOnOpen(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY;
}

/* An open, by open (realAt NULL) or by openat with a path from the working
 * folder or an absolute one, as the programs that a run's shell commands
 * start use it (cp). */
static int openTracked(int dirFd, const char* path, int flags, mode_t mode, int (*real)(const char*, int, ...),
                       int (*realAt)(int, const char*, int, ...))
{
    const int plain = realAt == NULL || (path != NULL && (path[0] == '/' || dirFd == AT_FDCWD));
    const int under = plain && underRoot(path);
    if (under && changesOnOpen(flags) && countedCall(KIND_OPEN, "open", path, NULL)) {
        return -1;
    }
    struct stat before;
    const int creates = under && journalOn() && (flags & O_CREAT) != 0 && realLstat(path, &before) != 0;
    if (creates) {
        pthread_mutex_lock(&s_journalLock);
    }
    const int fd = realAt != NULL ? realAt(dirFd, path, flags, mode) : real(path, flags, mode);
    if (creates) {
        if (fd >= 0) {
            journalMadeLocked("create", path);
        }
        pthread_mutex_unlock(&s_journalLock);
    }
    if (fd >= 0 && under && !changesOnOpen(flags) && !writesOnOpen(flags) && (flags & O_DIRECTORY) == 0) {
        /* A read-only open fails as the open itself would: no descriptor is left. */
        struct stat info;
        if ((fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode)) && readCall(READ_OPEN, "readopen", path) == READ_FAILS) {
            const int error = errno;
            REAL(close);
            real_close(fd);
            errno = error;
            return -1;
        }
    }
    if (fd >= 0) {
        track(fd, !under ? FD_NONE : writesOnOpen(flags) ? FD_WRITING : FD_READING, path);
    }
    return fd;
}

int open(const char* path, int flags, ...)
{
    REAL(open);
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list args;
        va_start(args, flags);
        mode = (mode_t)va_arg(args, int);
        va_end(args);
    }
    return openTracked(AT_FDCWD, path, flags, mode, real_open, NULL);
}

int open64(const char* path, int flags, ...)
{
    REAL(open64);
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list args;
        va_start(args, flags);
        mode = (mode_t)va_arg(args, int);
        va_end(args);
    }
    return openTracked(AT_FDCWD, path, flags, mode, real_open64, NULL);
}

int openat(int dirFd, const char* path, int flags, ...)
{
    REAL(openat);
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list args;
        va_start(args, flags);
        mode = (mode_t)va_arg(args, int);
        va_end(args);
    }
    return openTracked(dirFd, path, flags, mode, NULL, real_openat);
}

int openat64(int dirFd, const char* path, int flags, ...)
{
    REAL(openat64);
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0) {
        va_list args;
        va_start(args, flags);
        mode = (mode_t)va_arg(args, int);
        va_end(args);
    }
    return openTracked(dirFd, path, flags, mode, NULL, real_openat64);
}

int close(int fd)
{
    REAL(close);
    const int fails = (s_failKinds & KIND_CLOSE) != 0 && writingFd(fd) && countedOnFd(KIND_CLOSE, "close", fd);
    track(fd, FD_NONE, NULL);
    const int closed = real_close(fd);
    if (fails) {
        errno = s_failErrno;
        return -1;
    }
    return closed;
}

ssize_t write(int fd, const void* buffer, size_t count)
{
    REAL(write);
    if (writingFd(fd) && countedOnFd(KIND_WRITE, "write", fd)) {
        return -1;
    }
    return real_write(fd, buffer, count);
}

ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset)
{
    REAL(pwrite);
    if (writingFd(fd) && countedOnFd(KIND_WRITE, "write", fd)) {
        return -1;
    }
    return real_pwrite(fd, buffer, count, offset);
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off64_t offset)
{
    REAL(pwrite64);
    if (writingFd(fd) && countedOnFd(KIND_WRITE, "write", fd)) {
        return -1;
    }
    return real_pwrite64(fd, buffer, count, offset);
}

ssize_t writev(int fd, const struct iovec* vector, int count)
{
    REAL(writev);
    if (writingFd(fd) && countedOnFd(KIND_WRITE, "write", fd)) {
        return -1;
    }
    return real_writev(fd, vector, count);
}

/* The sync of a file or a folder: counted under the folder only. */
static int syncCall(int fd)
{
    if (!trackedFd(fd)) {
        return 0;
    }
    struct stat info;
    const int known = fstat(fd, &info) == 0;
    const int folder = known && S_ISDIR(info.st_mode);
    if (countedOnFd(folder ? KIND_SYNCDIR : KIND_FSYNC, folder ? "syncdir" : "fsync", fd)) {
        return -1;
    }
    if (known && journalOn()) {
        if (folder) {
            journalFolderSync(fd, &info);
        } else {
            journalFileSync(fd, &info);
        }
    }
    return 0;
}

int fsync(int fd)
{
    return syncCall(fd);
}

int fdatasync(int fd)
{
    return syncCall(fd);
}

int fchmod(int fd, mode_t mode)
{
    REAL(fchmod);
    if (writingFd(fd) && countedOnFd(KIND_OTHER, "fchmod", fd)) {
        return -1;
    }
    return real_fchmod(fd, mode);
}

int fchown(int fd, uid_t owner, gid_t group)
{
    REAL(fchown);
    if (writingFd(fd) && countedOnFd(KIND_OTHER, "fchown", fd)) {
        return -1;
    }
    return real_fchown(fd, owner, group);
}

int rename(const char* from, const char* to)
{
    REAL(rename);
    if ((underRoot(from) || underRoot(to)) && countedCall(KIND_RENAME, "rename", from, to)) {
        return -1;
    }
    return real_rename(from, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags)
{
    REAL(renameat2);
    if ((underRoot(from) || underRoot(to)) && countedCall(KIND_RENAME, "rename", from, to)) {
        return -1;
    }
    return real_renameat2(fromDir, from, toDir, to, flags);
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    REAL(linkat);
    if ((underRoot(from) || underRoot(to)) && countedCall(KIND_LINK, "link", from, to)) {
        return -1;
    }
    return real_linkat(fromDir, from, toDir, to, flags);
}

int unlink(const char* path)
{
    REAL(unlink);
    if (underRoot(path) && countedCall(KIND_UNLINK, "unlink", path, NULL)) {
        return -1;
    }
    return real_unlink(path);
}

int remove(const char* path)
{
    REAL(remove);
    if (underRoot(path) && countedCall(KIND_UNLINK, "remove", path, NULL)) {
        return -1;
    }
    return real_remove(path);
}

/* On a plain path (absolute, or from the working folder) only, as openat. */
int unlinkat(int dirFd, const char* path, int flags)
{
    REAL(unlinkat);
    const int plain = path[0] == '/' || dirFd == AT_FDCWD;
    const int folder = (flags & AT_REMOVEDIR) != 0;
    if (plain && underRoot(path) &&
        countedCall(folder ? KIND_OTHER : KIND_UNLINK, folder ? "rmdir" : "unlinkat", path, NULL)) {
        return -1;
    }
    return real_unlinkat(dirFd, path, flags);
}

int rmdir(const char* path)
{
    REAL(rmdir);
    if (underRoot(path) && countedCall(KIND_OTHER, "rmdir", path, NULL)) {
        return -1;
    }
    return real_rmdir(path);
}

int mkdir(const char* path, mode_t mode)
{
    REAL(mkdir);
    if (underRoot(path) && countedCall(KIND_OTHER, "mkdir", path, NULL)) {
        return -1;
    }
    const int journaled = underRoot(path) && journalOn();
    if (journaled) {
        pthread_mutex_lock(&s_journalLock);
    }
    const int made = real_mkdir(path, mode);
    if (journaled) {
        if (made == 0) {
            journalMadeLocked("mkdir", path);
        }
        pthread_mutex_unlock(&s_journalLock);
    }
    return made;
}

/* Reads. */

static FILE* fopenTracked(const char* path, const char* mode, FILE* (*real)(const char*, const char*))
{
    const int reading = mode != NULL && mode[0] == 'r' && strchr(mode, '+') == NULL;
    FILE* stream = real(path, mode);
    if (stream == NULL || !reading || !underRoot(path)) {
        return stream;
    }
    const int fd = fileno(stream);
    struct stat info;
    if ((fstat(fd, &info) != 0 || !S_ISDIR(info.st_mode)) && readCall(READ_OPEN, "readopen", path) == READ_FAILS) {
        const int error = errno;
        REAL(fclose);
        real_fclose(stream);
        errno = error;
        return NULL;
    }
    track(fd, FD_READING, path);
    return stream;
}

FILE* fopen(const char* path, const char* mode)
{
    REAL(fopen);
    return fopenTracked(path, mode, real_fopen);
}

FILE* fopen64(const char* path, const char* mode)
{
    REAL(fopen64);
    return fopenTracked(path, mode, real_fopen64);
}

/* The C library closes a stream's descriptor without close: a stream opened
 * for reading is forgotten here. */
int fclose(FILE* stream)
{
    REAL(fclose);
    const int fd = stream != NULL ? fileno(stream) : -1;
    if (fd >= 0 && fd < MAX_FDS && __atomic_load_n(&s_tracked[fd], __ATOMIC_SEQ_CST) == FD_READING) {
        track(fd, FD_NONE, NULL);
    }
    return real_fclose(stream);
}

ssize_t read(int fd, void* buffer, size_t count)
{
    REAL(read);
    const int what = readOnFd(fd);
    if (what == READ_FAILS) {
        return -1;
    }
    return real_read(fd, buffer, what == READ_SHORT ? shortened(count) : count);
}

ssize_t pread(int fd, void* buffer, size_t count, off_t offset)
{
    REAL(pread);
    const int what = readOnFd(fd);
    if (what == READ_FAILS) {
        return -1;
    }
    return real_pread(fd, buffer, what == READ_SHORT ? shortened(count) : count, offset);
}

ssize_t pread64(int fd, void* buffer, size_t count, off64_t offset)
{
    REAL(pread64);
    const int what = readOnFd(fd);
    if (what == READ_FAILS) {
        return -1;
    }
    return real_pread64(fd, buffer, what == READ_SHORT ? shortened(count) : count, offset);
}

ssize_t readv(int fd, const struct iovec* vector, int count)
{
    REAL(readv);
    const int what = readOnFd(fd);
    if (what == READ_FAILS) {
        return -1;
    }
    if (what == READ_SHORT && count > 0) {
        /* Half of the first buffer that asks for anything. */
        for (int i = 0; i < count; ++i) {
            if (vector[i].iov_len > 0) {
                REAL(read);
                return real_read(fd, vector[i].iov_base, shortened(vector[i].iov_len));
            }
        }
    }
    return real_readv(fd, vector, count);
}

/* A stream's read-kind call: what it is to do; a failure leaves the
 * stream's error indicator set, as a failed read of its descriptor would. */
static int readOnStream(FILE* stream)
{
    const int fd = stream != NULL ? fileno(stream) : -1;
    const int what = readOnFd(fd);
    if (what == READ_FAILS) {
        stream->_flags |= _IO_ERR_SEEN;
    }
    return what;
}

size_t fread(void* buffer, size_t size, size_t count, FILE* stream)
{
    REAL(fread);
    const int what = readOnStream(stream);
    if (what == READ_FAILS) {
        return 0;
    }
    /* Short: fewer items (of single bytes: fewer bytes). */
    return real_fread(buffer, size, what == READ_SHORT ? shortened(count) : count, stream);
}

char* fgets(char* buffer, int size, FILE* stream)
{
    REAL(fgets);
    return readOnStream(stream) == READ_FAILS ? NULL : real_fgets(buffer, size, stream);
}

ssize_t getdelim(char** line, size_t* size, int delimiter, FILE* stream)
{
    REAL(getdelim);
    return readOnStream(stream) == READ_FAILS ? -1 : real_getdelim(line, size, delimiter, stream);
}

ssize_t getline(char** line, size_t* size, FILE* stream)
{
    REAL(getline);
    return readOnStream(stream) == READ_FAILS ? -1 : real_getline(line, size, stream);
}

/* Lookups. */

int access(const char* path, int mode)
{
    REAL(access);
    return lookupFails(AT_FDCWD, path) ? -1 : real_access(path, mode);
}

int faccessat(int dirFd, const char* path, int mode, int flags)
{
    REAL(faccessat);
    return lookupFails(dirFd, path) ? -1 : real_faccessat(dirFd, path, mode, flags);
}

int stat(const char* path, struct stat* info)
{
    REAL(stat);
    return lookupFails(AT_FDCWD, path) ? -1 : real_stat(path, info);
}

int stat64(const char* path, struct stat64* info)
{
    REAL(stat64);
    return lookupFails(AT_FDCWD, path) ? -1 : real_stat64(path, info);
}

int lstat(const char* path, struct stat* info)
{
    REAL(lstat);
    return lookupFails(AT_FDCWD, path) ? -1 : real_lstat(path, info);
}

int lstat64(const char* path, struct stat64* info)
{
    REAL(lstat64);
    return lookupFails(AT_FDCWD, path) ? -1 : real_lstat64(path, info);
}

int fstatat(int dirFd, const char* path, struct stat* info, int flags)
{
    REAL(fstatat);
    return lookupFails(dirFd, path) ? -1 : real_fstatat(dirFd, path, info, flags);
}

int fstatat64(int dirFd, const char* path, struct stat64* info, int flags)
{
    REAL(fstatat64);
    return lookupFails(dirFd, path) ? -1 : real_fstatat64(dirFd, path, info, flags);
}

int statx(int dirFd, const char* path, int flags, unsigned int mask, struct statx* info)
{
    REAL(statx);
    return lookupFails(dirFd, path) ? -1 : real_statx(dirFd, path, flags, mask, info);
}

/* Folder listings. */

DIR* opendir(const char* path)
{
    REAL(opendir);
    return underRoot(path) && readCall(READ_LIST, "listing", path) == READ_FAILS ? NULL : real_opendir(path);
}

#if defined(__arm__)
/* The names a program built with 64-bit time calls on 32-bit ARM (the shim
 * itself is built without it: its buffers only pass through). */
static int statTime64(const char* name, const char* path, void* info)
{
    int (*real)(const char*, void*) = (int (*)(const char*, void*))dlsym(RTLD_NEXT, name);
    return lookupFails(AT_FDCWD, path) ? -1 : real(path, info);
}

int __stat64_time64(const char* path, void* info)
{
    return statTime64("__stat64_time64", path, info);
}

int __lstat64_time64(const char* path, void* info)
{
    return statTime64("__lstat64_time64", path, info);
}

int __fstatat64_time64(int dirFd, const char* path, void* info, int flags)
{
    int (*real)(int, const char*, void*, int) =
        (int (*)(int, const char*, void*, int))dlsym(RTLD_NEXT, "__fstatat64_time64");
    return lookupFails(dirFd, path) ? -1 : real(dirFd, path, info, flags);
}
#endif
