#include "oldconfig/OldXmlReaderFrame.h"

#include "technic/DiskManager.h"
#include "technic/FirmwarePath.h"

OldXmlReaderFrame::OldXmlReaderFrame(XmlConfigureTool& tool)
    : m_tool(tool)
    , m_nCharset(1)
    , m_eMode(XmlConfigureTool::MODE_READ_ONLY)
    , m_bOpened(false)
    , m_bLoaded(false)
    , m_bWriteBack(false)
{
}

OldXmlReaderFrame::~OldXmlReaderFrame()
{
}

bool OldXmlReaderFrame::opened(const std::string& path, int charset, XmlConfigureTool::OPEN_MODE mode,
                               bool loaded, bool writeBack)
{
    m_strPath = path;
    m_nCharset = charset;
    m_eMode = mode;
    m_bOpened = true;
    m_bLoaded = loaded;
    m_bWriteBack = writeBack;
    return true;
}

bool OldXmlReaderFrame::failed()
{
    // The tool drops whatever a failed load left; nothing of an earlier
    // document stays visible either.
    m_bOpened = false;
    m_bLoaded = false;
    m_bWriteBack = false;
    return false;
}

bool OldXmlReaderFrame::openOnly(const std::string& path, int charset, XmlConfigureTool::OPEN_MODE mode)
{
    if (!m_tool.open(firmwarePath(path), charset, mode)) {
        return failed();
    }
    const bool loaded = mode != XmlConfigureTool::MODE_CREATE;
    const bool writes = mode == XmlConfigureTool::MODE_READ_WRITE || mode == XmlConfigureTool::MODE_CREATE;
    return opened(path, charset, mode, loaded, writes);
}

bool OldXmlReaderFrame::create(const std::string& path, int charset, const std::string& rootName,
                               bool writeBack)
{
    m_tool.setRootNodeName(rootName);
    if (!m_tool.open(firmwarePath(path), charset, XmlConfigureTool::MODE_CREATE)) {
        return failed();
    }
    return opened(path, charset, XmlConfigureTool::MODE_CREATE, false, writeBack);
}

bool OldXmlReaderFrame::openExisting(const std::string& path, int charset, XmlConfigureTool::OPEN_MODE mode,
                                     const std::string& rootName)
{
    // Only a file that is not there (ENOENT) is created; one whose lookup
    // fails otherwise is opened, and fails when it cannot be read.
    const bool absent = DiskManager::lookup(firmwarePath(path).c_str()) == DiskManager::PathState::Absent;
    if (mode == XmlConfigureTool::MODE_READ_ONLY) {
        return absent ? failed() : openOnly(path, charset, mode);
    }
    if (absent) {
        return create(path, charset, rootName, true);
    }
    return openOnly(path, charset, mode);
}

bool OldXmlReaderFrame::openOrCreate(const std::string& path, int charset, XmlConfigureTool::OPEN_MODE mode,
                                     const std::string& rootName)
{
    if (openOnly(path, charset, mode)) {
        return true;
    }
    // A file that is there but does not load keeps its contents: the reader
    // works on the new document in memory only. So does one whose lookup
    // fails for another reason than ENOENT.
    const bool absent = DiskManager::lookup(firmwarePath(path).c_str()) == DiskManager::PathState::Absent;
    return create(path, charset, rootName, absent);
}

bool OldXmlReaderFrame::close()
{
    if (!m_bOpened) {
        return true;
    }
    if (m_bWriteBack && !m_tool.close()) {
        return false;
    }
    // Without write-back the tool is left as it is: its destructor writes
    // nothing, and the next open starts it afresh.
    if (!m_bWriteBack && m_eMode == XmlConfigureTool::MODE_READ_ONLY) {
        m_tool.close();
    }
    m_bOpened = false;
    m_bLoaded = false;
    return true;
}

void OldXmlReaderFrame::setWriteBack(bool writeBack)
{
    m_bWriteBack = writeBack;
}

bool OldXmlReaderFrame::getWriteBack() const
{
    return m_bWriteBack;
}

bool OldXmlReaderFrame::isOpened() const
{
    return m_bOpened;
}

bool OldXmlReaderFrame::isLoaded() const
{
    return m_bLoaded;
}

XmlConfigureTool::OPEN_MODE OldXmlReaderFrame::getOpenMode() const
{
    return m_eMode;
}

const std::string& OldXmlReaderFrame::getPath() const
{
    return m_strPath;
}

int OldXmlReaderFrame::getCharset() const
{
    return m_nCharset;
}

XmlConfigureTool& OldXmlReaderFrame::getTool() const
{
    return m_tool;
}

bool OldXmlReaderFrame::getNode(const std::string& name, SafePointer<XmlConfigureNode>& node) const
{
    return m_tool.getConfigNode(name, node);
}
