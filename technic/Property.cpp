#include "technic/Property.h"

#include "technic/AtomicFileWriter.h"
#include "technic/DVFile.h"
#include "technic/KeyValueLine.h"
#include "technic/TypeConverter.h"

#include <cstdio>
#include <string>

namespace {

// Longest piece of a line parsed at once; longer lines are split.
const std::size_t kPieceBytes = 255;

}  // namespace

Property::Property(const std::string& path)
    : IProperty(path)
{
}

Property::~Property()
{
}

bool Property::load()
{
    // Only a regular file is read: a named pipe or a device in its place is
    // refused without waiting for a writer.
    FILE* file = DVFile::openRegularStream(m_strPath.c_str());
    if (file == nullptr) {
        return false;
    }
    std::string piece;
    bool atEnd = false;
    while (!atEnd) {
        // One piece: up to and including LF, at most 255 bytes.
        piece.clear();
        int c = 0;
        while (piece.size() < kPieceBytes) {
            c = std::fgetc(file);
            if (c == EOF) {
                atEnd = true;
                break;
            }
            piece += static_cast<char>(c);
            if (c == '\n') {
                break;
            }
        }
        if (atEnd && piece.empty()) {
            break;
        }
        if (!piece.empty() && piece[piece.size() - 1] == '\n') {
            piece.erase(piece.size() - 1);
            if (!piece.empty() && piece[piece.size() - 1] == '\r') {
                piece.erase(piece.size() - 1);
            }
        }
        PropertyEntry entry;
        if (splitKeyValue(piece, entry.key, entry.value)) {
            m_entries.push_back(entry);
        }
    }
    std::fclose(file);
    return true;
}

bool Property::save()
{
    std::string text;
    for (std::vector<PropertyEntry>::const_iterator it = m_entries.begin(); it != m_entries.end(); ++it) {
        makeKeyValueLine(text, it->key, it->value);
    }

    // Written beside the file and renamed over it, so a failed save leaves
    // the old file whole.
    return AtomicFileWriter::replaceFile(m_strPath, text);
}

bool Property::getProperty(const std::string& key, std::string& value)
{
    for (std::vector<PropertyEntry>::const_iterator it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->key == key) {
            value = it->value;
            return true;
        }
    }
    return false;
}

bool Property::getProperty(const std::string& key, int& value)
{
    std::string text;
    if (!getProperty(key, text)) {
        return false;
    }
    TypeConverter::toInt(text, value);
    return true;
}

void Property::setProperty(const std::string& key, const std::string& value)
{
    for (std::vector<PropertyEntry>::iterator it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->key == key) {
            it->value = value;
            return;
        }
    }
    PropertyEntry entry;
    entry.key = key;
    entry.value = value;
    m_entries.push_back(entry);
}

void Property::setProperty(const std::string& key, int value)
{
    std::string text;
    TypeConverter::toString(value, text);
    setProperty(key, text);
}

void Property::close()
{
}
