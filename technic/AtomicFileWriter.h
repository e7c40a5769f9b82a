#ifndef TECHNIC_ATOMICFILEWRITER_H
#define TECHNIC_ATOMICFILEWRITER_H

#include <string>

// Replaces a file's whole content so that a crash, a power cut or a full disk
// never leaves a cut file behind: the text goes into a new file beside the old
// one (same mode and, where allowed, owner), is synced, and is renamed over it;
// the directory is synced afterwards. On any failure before the rename the
// new file is removed, the old one stays as it was, and the result is false.
// When the directory's sync fails, the new text is at the path but the old
// one may come back after a power cut: the result is false too (a file
// system that cannot sync a directory at all is no failure).
//
// A save cut short by a kill or a power cut leaves its new file behind
// ("<path>.tmp.<pid>.<n>"); every replacement of a file first removes such
// leftovers of that file (those of processes that no longer run, and of this
// process when no save of it is using them).
class AtomicFileWriter
{
public:
    static bool replaceFile(const std::string& path, const std::string& text);

    // The first half of replaceFile, for a caller that puts several files
    // in place together: the text goes into a new file beside path (named
    // and kept as replaceFile's own), synced, and its name is given back.
    // False when it could not be written whole (nothing is left then).
    static bool writeBeside(const std::string& path, const std::string& text, std::string& tempName);
    // The second half: tempName (from writeBeside) renamed over path. A
    // rename needs no new data block. False when the rename failed; the new
    // file is then still there, for another try or for discard. The folder
    // is not synced here: the caller syncs it once every file is in place.
    static bool putInPlace(const std::string& tempName, const std::string& path);
    // A new file of writeBeside that is not to be put in place, removed.
    static void discard(const std::string& tempName);

    // Removes the leftover new files of interrupted replacements of path.
    static void removeStaleTemporaries(const std::string& path);
};

#endif
