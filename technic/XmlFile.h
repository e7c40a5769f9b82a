#ifndef TECHNIC_XMLFILE_H
#define TECHNIC_XMLFILE_H

#include <string>

// Whole-file access for the XML tools: a file is read into one text and a
// text is written as the whole new content of a file. No character-set
// conversion is done here; the callers convert.
class XmlFile {
public:
    // Reads every byte of the file at path (UTF-8) into text, zero bytes
    // included. False when the file cannot be opened, is not a regular file
    // (links followed: a named pipe, a device or a folder is never read and
    // never waited for), is empty, its size cannot be taken or fewer bytes
    // than its size could be read; text is then unchanged. A read that
    // returns fewer bytes than asked is read on.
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
