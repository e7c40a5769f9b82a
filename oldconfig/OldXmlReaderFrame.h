#ifndef OLDCONFIG_OLDXMLREADERFRAME_H
#define OLDCONFIG_OLDXMLREADERFRAME_H

#include <string>

#include "oldconfig/OldXmlField.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureNode.h"
#include "technic/XmlConfigureTool.h"

// What every old-XML reader does with its XmlConfigureTool: the open
// variants, closing with or without writing back, and the node road of the
// getters. The frame works on a tool it does not own (the reader's base, its
// member, its heap tool or a tool local to one call).
//
// Paths are device paths; the file opened is firmwarePath(path).
//
// Write-back: close writes the document only when the open mode in force is
// read-write or create AND the frame allows it. A document created after a
// failed load of a file that exists is never written over that file: the
// reader goes on with the empty document in memory.
class OldXmlReaderFrame {
public:
    explicit OldXmlReaderFrame(XmlConfigureTool& tool);
    ~OldXmlReaderFrame();

    OldXmlReaderFrame(const OldXmlReaderFrame&) = delete;
    OldXmlReaderFrame& operator=(const OldXmlReaderFrame&) = delete;

    // Forwards to XmlConfigureTool::open: no existence test, no creation.
    bool openOnly(const std::string& path, int charset, XmlConfigureTool::OPEN_MODE mode);
    // Open with an existence test first: read-only on a missing file fails;
    // any other mode on a missing file creates the document (root rootName);
    // an existing file is opened in the mode asked, and fails if it does not
    // load. Missing means ENOENT only: a file whose lookup fails otherwise
    // is opened as an existing one.
    bool openExisting(const std::string& path, int charset, XmlConfigureTool::OPEN_MODE mode,
                      const std::string& rootName);
    // Open with a retry by creating: when the open in the mode asked fails,
    // the document is created (root rootName). Created for a file that does
    // not exist (ENOENT), close writes it; created for an existing file that
    // did not load, or one whose lookup failed otherwise, nothing is written.
    bool openOrCreate(const std::string& path, int charset, XmlConfigureTool::OPEN_MODE mode,
                      const std::string& rootName);
    // Creates the document (root rootName) in create mode; close writes it
    // only when writeBack is true.
    bool create(const std::string& path, int charset, const std::string& rootName, bool writeBack);

    // Writes when the open mode in force writes and the frame allows it; a
    // failed write returns false and leaves the frame open. A closed frame's
    // close does nothing and returns true.
    bool close();

    // Whether the open mode in force would be written back by close.
    void setWriteBack(bool writeBack);
    bool getWriteBack() const;

    bool isOpened() const;
    // True while the document was read from the file (not created).
    bool isLoaded() const;
    // The open mode of the last successful open (create after a retry).
    XmlConfigureTool::OPEN_MODE getOpenMode() const;
    const std::string& getPath() const;
    int getCharset() const;
    XmlConfigureTool& getTool() const;

    // A child node of the root.
    bool getNode(const std::string& name, SafePointer<XmlConfigureNode>& node) const;

    // Strict getter road: node missing -1, then the table with
    // OLD_XML_STRICT (0, -1, -2).
    template <class R, class... Fields>
    int readStrict(const std::string& nodeName, R& record, const Fields&... fields) const
    {
        SafePointer<XmlConfigureNode> node;
        if (!getNode(nodeName, node)) {
            return kOldXmlRefused;
        }
        return readOldXmlFields(*node, record, OLD_XML_STRICT, fields...);
    }

    // Lenient getter road: node missing false (record untouched), else
    // every present value stored, true.
    template <class R, class... Fields>
    bool readLenient(const std::string& nodeName, R& record, const Fields&... fields) const
    {
        SafePointer<XmlConfigureNode> node;
        if (!getNode(nodeName, node)) {
            return false;
        }
        readOldXmlFields(*node, record, OLD_XML_LENIENT, fields...);
        return true;
    }

private:
    bool opened(const std::string& path, int charset, XmlConfigureTool::OPEN_MODE mode, bool loaded,
                bool writeBack);
    bool failed();

    XmlConfigureTool& m_tool;
    std::string m_strPath;
    int m_nCharset;
    XmlConfigureTool::OPEN_MODE m_eMode;
    bool m_bOpened;
    bool m_bLoaded;
    bool m_bWriteBack;
};

#endif
