/*
 * Turns the pairs and the per-item flags into length-prefixed text and back. read and write handle
 * the whole file, while the static functions work on one field or line at a position the caller
 * holds, and MigrationEnd builds its commit record with them too. write leaves the members alone,
 * so the getters keep giving what the last read found.
 */
#include "extract/KeptForRecord.h"

#include "technic/AtomicFileWriter.h"
#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"
#include "technic/XmlFile.h"

#include <cstdio>
#include <unistd.h>

namespace {

const char* const RECORD_HEADER = "confextract kept\n";
const char* const RECORD_END = "end\n";

}  // namespace

void KeptForRecord::setPath(const std::string& path)
{
    m_strPath = path;
}

const std::string& KeptForRecord::getPath() const
{
    return m_strPath;
}

const KeptForRecord::Pairs& KeptForRecord::getPairs() const
{
    return m_pairs;
}

const KeptForRecord::WroteNothing& KeptForRecord::getWroteNothing() const
{
    return m_wroteNothing;
}

bool KeptForRecord::readWroteNothing(const std::string& text, std::string::size_type& pos, WroteNothing& wroteNothing)
{
    // The letter tells such a line from a pair line, which starts with a digit.
    if (pos + 2 >= text.size() || (text[pos] != 'N' && text[pos] != 'W') || text[pos + 1] != ' ') {
        return false;
    }
    std::string::size_type at = pos + 2;
    std::string name;
    if (!readField(text, at, '\n', name)) {
        return false;
    }
    // pos has not moved yet, so it still points at the letter. For a repeated name the last line
    // wins.
    wroteNothing[name] = text[pos] == 'N';
    pos = at;
    return true;
}

void KeptForRecord::appendWroteNothing(std::string& text, const WroteNothing& wroteNothing)
{
    for (const std::pair<const std::string, bool>& item : wroteNothing) {
        text += item.second ? "N " : "W ";
        appendField(text, item.first, '\n');
    }
}

bool KeptForRecord::readField(const std::string& text, std::string::size_type& pos, char after, std::string& field)
{
    // A length longer than the rest of the text ends the reading at its
    // digits, however many they are: the text is damaged.
    const std::string::size_type size = text.size();
    std::string::size_type end = pos;
    std::string::size_type length = 0;
    while (end < size && text[end] >= '0' && text[end] <= '9') {
        const std::string::size_type digit = static_cast<std::string::size_type>(text[end] - '0');
        // Tests before multiplying, so the length cannot overflow: in a text of 25 bytes, 1
        // followed by 7 passes (1 > 18 / 10 is false), 2 followed by 7 is refused.
        if (length > (size - digit) / 10) {
            return false;
        }
        length = length * 10 + digit;
        ++end;
    }
    if (end == pos || end >= size || text[end] != ' ' || length == 0) {
        return false;
    }
    const std::string::size_type fieldPos = end + 1;
    // Strictly less than the rest, so that the closing character is still inside the text. For "3
    // abc\n" at 0, fieldPos is 2, 3 is below 6 - 2, text[5] is the newline and pos becomes 6.
    if (length >= size - fieldPos || text[fieldPos + length] != after) {
        return false;
    }
    field = text.substr(fieldPos, length);
    pos = fieldPos + length + 1;
    return true;
}

void KeptForRecord::appendField(std::string& text, const std::string& field, char after)
{
    // The size counts bytes, so a field may itself hold spaces or newlines. It must not be empty:
    // readField refuses a length of 0.
    text += std::to_string(field.size());
    text += ' ';
    text += field;
    text += after;
}

// The record: a header line, one line per pair ("<length> <item> <length>
// <item left>"), one per item whose deed is known (readWroteNothing), an
// end line.
bool KeptForRecord::read()
{
    m_pairs.clear();
    m_wroteNothing.clear();
    if (m_strPath.empty()) {
        return true;
    }
    std::string text;
    const XmlFile::ReadState state = XmlFile::readWholeFile(firmwarePath(m_strPath), text);
    if (state == XmlFile::ReadState::Absent) {
        return true;
    }
    const std::string header = RECORD_HEADER;
    bool whole = state == XmlFile::ReadState::Read && text.compare(0, header.size(), header) == 0;
    std::string::size_type pos = header.size();
    Pairs pairs;
    WroteNothing wroteNothing;
    // The entire rest must equal the end line, so a text cut short or with bytes behind it is
    // damaged. whole is tested first because compare throws when pos lies past the end.
    while (whole && text.compare(pos, std::string::npos, RECORD_END) != 0) {
        if (readWroteNothing(text, pos, wroteNothing)) {
            continue;
        }
        std::pair<std::string, std::string> pair;
        whole = readField(text, pos, ' ', pair.first) && readField(text, pos, '\n', pair.second);
        // A half-read pair may land here, but the local list reaches the members only when the
        // text is whole.
        pairs.push_back(pair);
    }
    if (!whole) {
        printf("FileExtractCentre::init record %s unreadable \n", m_strPath.c_str());
        return false;
    }
    m_pairs = pairs;
    m_wroteNothing = wroteNothing;
    return true;
}

bool KeptForRecord::write(const Pairs& pairs, const WroteNothing& wroteNothing)
{
    if (m_strPath.empty()) {
        // With no path, having nothing to record is success, while pairs that cannot be stored are
        // a failure.
        return pairs.empty();
    }
    const std::string path = firmwarePath(m_strPath);
    if (pairs.empty()) {
        const DiskManager::PathState state = DiskManager::lookup(path.c_str());
        if (state == DiskManager::PathState::Absent) {
            return true;
        }
        // A failed lookup is not taken for an absent file: the old record might still be there.
        return state == DiskManager::PathState::Present && ::unlink(path.c_str()) == 0 &&
               DiskManager::syncDir(DiskManager::directoryOf(path));
    }
    std::string text = RECORD_HEADER;
    for (const std::pair<std::string, std::string>& pair : pairs) {
        appendField(text, pair.first, ' ');
        appendField(text, pair.second, '\n');
    }
    appendWroteNothing(text, wroteNothing);
    text += RECORD_END;
    return AtomicFileWriter::replaceFile(path, text);
}
