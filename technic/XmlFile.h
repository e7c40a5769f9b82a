#ifndef TECHNIC_XMLFILE_H
#define TECHNIC_XMLFILE_H

#include <string>

// Whole-file access for the XML tools: a file is read into one text and a
// text is written as the whole new content of a file. No character-set
// conversion is done here; the callers convert.
class XmlFile {
public:
    // What a whole-file read found.
    enum class ReadState {
        Read,        // every byte of a file that holds some
        Absent,      // nothing at the path (ENOENT; or ENOTDIR: a part of the path is a file)
        Empty,       // a regular file of 0 bytes
        NotAFile,    // something that is no regular file (a folder, a named
                     // pipe, a device), links followed; errno EINVAL
        Unreadable   // there, but it could not be read whole (errno tells why)
    };

    // Reads every byte of the file at path (UTF-8) into text, zero bytes
    // included, and says what it found. A read that returns fewer bytes than
    // asked is read on; only an error or the end of the file ends it. An
    // open that fails for another reason than ENOENT or ENOTDIR (an I/O error, a
    // refused permission, no descriptor left), a failed size query or read,
    // and an end before the size the file had at the open are Unreadable,
    // with errno set. Anything that is not a regular file (links followed: a
    // named pipe, a device or a folder) is never read and never waited for:
    // NotAFile. text is changed only for Read.
    static ReadState readWholeFile(const std::string& path, std::string& text);

    // Reads every byte of the file at path (UTF-8) into text, zero bytes
    // included. False when the file cannot be opened, is not a regular file
    // (links followed: a named pipe, a device or a folder is never read and
    // never waited for), is empty, its size cannot be taken or fewer bytes
    // than its size could be read (readWholeFile gives anything but Read);
    // text is then unchanged.
    static bool readFile(const std::string& path, std::string& text);

    // Makes text the whole content of the file at path (UTF-8). The text goes
    // to a new file in the same directory, which is flushed to the disk and
    // then renamed over the old file, so the old content stays whole until the
    // new one is complete. An existing file keeps its permission bits. False
    // when any step fails (the old file is then untouched and the new one
    // removed). An empty text gives an empty file.
    static bool writeFile(const std::string& path, const std::string& text);
};

#endif
