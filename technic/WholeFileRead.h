#ifndef TECHNIC_WHOLEFILEREAD_H
#define TECHNIC_WHOLEFILEREAD_H

#include <string>

// Reads a regular file whole and tells a file that is not there from one
// that could not be read. A read that returns fewer bytes than asked is
// read on; only the end of the file or an error ends it.
class WholeFileRead {
public:
    enum class Result {
        Read,    // every byte of the file is in the text
        Absent,    // no entry at the path (its open failed with ENOENT)
        Unopened,  // not known to be absent, but its open failed
        Failed     // opened, but not read whole
    };
    // path is used as given. Unopened also for what is not a regular file
    // (links followed; never waited for); Failed also for a file longer
    // than maxLength and one that ends before its size. text is changed
    // only on Read. errno tells why on Unopened (as the open left it: EINVAL
    // for what is not a regular file, 0 for a path that cannot be converted)
    // and on Failed (as the size query or the read left it; EFBIG for a
    // file longer than maxLength, EIO for an end before the size or a read
    // error that left none).
    static Result read(const std::string& path, std::string& text, unsigned long long maxLength);
};

#endif
