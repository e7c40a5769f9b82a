#ifndef EXTRACT_KEPTFORRECORD_H
#define EXTRACT_KEPTFORRECORD_H

#include <map>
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
//
// With the pairs goes what each item that leaves its data to an old file
// did on the boot that ran it (whether it wrote nothing of its own): a later
// boot that holds it back cannot tell from its own view, the old file it
// left its data to may be gone since. A record of an older end has none of
// these.
class KeptForRecord {
public:
    typedef std::vector<std::pair<std::string, std::string>> Pairs;
    // Item name: true when it wrote nothing of its own.
    typedef std::map<std::string, bool> WroteNothing;

    // The record's device path; empty until set (nothing is then recorded).
    void setPath(const std::string& path);
    const std::string& getPath() const;

    // Reads the record when there is one; false (with a line) when it is
    // unreadable.
    bool read();
    // What was read (empty without a record).
    const Pairs& getPairs() const;
    const WroteNothing& getWroteNothing() const;
    // Makes pairs, with what the items did, the record: written whole and
    // synced with its folder, or deleted (and the folder synced) when pairs
    // is empty. False when that is not done; nothing then counts as
    // recorded.
    bool write(const Pairs& pairs, const WroteNothing& wroteNothing);

    // A line of what an item did ("N <length> <item>": it wrote nothing;
    // "W": it wrote) at pos of text; pos moves behind it. False (pos
    // unchanged) when there is none there, or it is damaged.
    static bool readWroteNothing(const std::string& text, std::string::size_type& pos, WroteNothing& wroteNothing);
    // Appends the lines of what the items did.
    static void appendWroteNothing(std::string& text, const WroteNothing& wroteNothing);

    // One "<length> <text>" field at pos of text, followed by the character
    // after; pos moves behind that character. False (pos unchanged) for a
    // damaged field: no digits, a length of 0 or past the end of the text.
    static bool readField(const std::string& text, std::string::size_type& pos, char after, std::string& field);
    // Appends field in that form, followed by after.
    static void appendField(std::string& text, const std::string& field, char after);

private:
    std::string m_strPath;
    Pairs m_pairs;
    WroteNothing m_wroteNothing;
};

#endif
