#ifndef EXTRACT_KEPTFORRECORD_H
#define EXTRACT_KEPTFORRECORD_H

#include <string>
#include <utility>
#include <vector>

// What an end left in place with an item left for the next boot: pairs of
// item names (the item whose migrated old file, or table of the old
// database, stays; the item left that gave way to it). A later boot migrates
// such an item again only when it migrates the item it stays with: while
// that one stays left or fails, the values the kept item already gave the
// new files (and whatever the camera changed since) are not written over.
//
// The record is a file beside the commit record ("confextract.kept"), only
// ever replaced whole and synced, and deleted when an end keeps nothing so.
// Only a file that is not there (ENOENT) is no record: one that cannot be
// read, or whose text is damaged, is unreadable, and the boot migrates
// nothing while it is so.
class KeptForRecord {
public:
    typedef std::vector<std::pair<std::string, std::string>> Pairs;

    // The record's device path; empty until set (nothing is then recorded).
    void setPath(const std::string& path);
    const std::string& getPath() const;

    // Reads the record when there is one; false (with a line) when it is
    // unreadable.
    bool read();
    // What was read (empty without a record).
    const Pairs& getPairs() const;
    // Makes pairs the record: written whole and synced with its folder, or
    // deleted (and the folder synced) when pairs is empty. False when that
    // is not done; nothing then counts as recorded.
    bool write(const Pairs& pairs);

    // One "<length> <text>" field at pos of text, followed by the character
    // after; pos moves behind that character. False (pos unchanged) for a
    // damaged field: no digits, a length of 0 or past the end of the text.
    static bool readField(const std::string& text, std::string::size_type& pos, char after, std::string& field);
    // Appends field in that form, followed by after.
    static void appendField(std::string& text, const std::string& field, char after);

private:
    std::string m_strPath;
    Pairs m_pairs;
};

#endif
