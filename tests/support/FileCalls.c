/* fwfilecalls: makes the file calls its arguments name, one after another,
 * for the tests of the power-cut model under the file-call shim:
 *
 *   write PATH TEXT     creates or truncates PATH and writes TEXT
 *   fsync PATH          syncs the file or folder PATH
 *   rename FROM TO      link FROM TO      unlink PATH      mkdir PATH
 *   renamenoreplace FROM TO   renameat2 with RENAME_NOREPLACE
 *   read PATH OUT       opens PATH read-only and reads it to its end (read); writes
 *                       "<bytes> <reads>" to OUT (reads: the calls that returned bytes)
 *   fread PATH OUT      the same through a stream (fopen, fread)
 *   lookup PATH         stat          access PATH   access(F_OK)
 *   list PATH           opendir (a folder's listing)
 *
 * Exits 1 at the first call that fails; with "--keep-going" first, makes
 * every call and exits 1 when one failed. */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int syncPath(const char* path)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    const int synced = fsync(fd);
    close(fd);
    return synced;
}

static int writeText(const char* path, const char* text)
{
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return -1;
    }
    const size_t length = strlen(text);
    const int written = length == 0 || write(fd, text, length) == (ssize_t)length ? 0 : -1;
    return close(fd) == 0 ? written : -1;
}

static int writeCounts(const char* out, long bytes, long reads)
{
    char text[64];
    snprintf(text, sizeof(text), "%ld %ld\n", bytes, reads);
    return writeText(out, text);
}

static int readWhole(const char* path, const char* out)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    char buffer[256];
    long bytes = 0;
    long reads = 0;
    ssize_t got;
    while ((got = read(fd, buffer, sizeof(buffer))) > 0) {
        bytes += got;
        ++reads;
    }
    close(fd);
    if (got < 0) {
        return -1;
    }
    return writeCounts(out, bytes, reads);
}

static int freadWhole(const char* path, const char* out)
{
    FILE* stream = fopen(path, "rb");
    if (stream == NULL) {
        return -1;
    }
    char buffer[256];
    long bytes = 0;
    long reads = 0;
    size_t got;
    while ((got = fread(buffer, 1, sizeof(buffer), stream)) > 0) {
        bytes += (long)got;
        ++reads;
    }
    const int failed = ferror(stream);
    fclose(stream);
    if (failed) {
        return -1;
    }
    return writeCounts(out, bytes, reads);
}

int main(int argc, char** argv)
{
    const int keepGoing = argc > 1 && strcmp(argv[1], "--keep-going") == 0;
    int failed = 0;
    for (int i = 1 + keepGoing; i < argc; ++i) {
        const char* call = argv[i];
        const int two = strcmp(call, "write") == 0 || strcmp(call, "rename") == 0 || strcmp(call, "link") == 0 ||
                        strcmp(call, "renamenoreplace") == 0 || strcmp(call, "read") == 0 ||
                        strcmp(call, "fread") == 0;
        if (i + 1 + two >= argc) {
            fprintf(stderr, "fwfilecalls: %s wants %d argument(s)\n", call, 1 + two);
            return 2;
        }
        const char* first = argv[i + 1];
        const char* second = two ? argv[i + 2] : NULL;
        i += 1 + two;
        int result = -1;
        if (strcmp(call, "write") == 0) {
            result = writeText(first, second);
        } else if (strcmp(call, "fsync") == 0) {
            result = syncPath(first);
        } else if (strcmp(call, "rename") == 0) {
            result = rename(first, second);
        } else if (strcmp(call, "renamenoreplace") == 0) {
            result = renameat2(AT_FDCWD, first, AT_FDCWD, second, RENAME_NOREPLACE);
        } else if (strcmp(call, "link") == 0) {
            result = linkat(AT_FDCWD, first, AT_FDCWD, second, 0);
        } else if (strcmp(call, "unlink") == 0) {
            result = unlink(first);
        } else if (strcmp(call, "mkdir") == 0) {
            result = mkdir(first, 0755);
        } else if (strcmp(call, "read") == 0) {
            result = readWhole(first, second);
        } else if (strcmp(call, "fread") == 0) {
            result = freadWhole(first, second);
        } else if (strcmp(call, "lookup") == 0) {
            struct stat info;
            result = stat(first, &info);
        } else if (strcmp(call, "access") == 0) {
            result = access(first, F_OK);
        } else if (strcmp(call, "list") == 0) {
            DIR* dir = opendir(first);
            result = dir != NULL ? closedir(dir) : -1;
        } else {
            fprintf(stderr, "fwfilecalls: unknown call %s\n", call);
            return 2;
        }
        if (result != 0) {
            perror(call);
            if (!keepGoing) {
                return 1;
            }
            failed = 1;
        }
    }
    return failed;
}
