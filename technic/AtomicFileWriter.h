#ifndef TECHNIC_ATOMICFILEWRITER_H
#define TECHNIC_ATOMICFILEWRITER_H

#include <string>

// Replaces a file's whole content so that a crash, a power cut or a full disk
// never leaves a cut file behind: the text goes into a new file beside the old
// one (same mode and, where allowed, owner), is synced, and is renamed over it;
// the directory is synced afterwards. On any failure the new file is removed,
// the old one stays as it was, and the result is false.
class AtomicFileWriter
{
public:
    static bool replaceFile(const std::string& path, const std::string& text);
};

#endif
