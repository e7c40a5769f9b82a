#ifndef COMMONSERVICE_DOMAINXMLFILE_H
#define COMMONSERVICE_DOMAINXMLFILE_H

#include "technic/DomainXmlNode.h"
#include "technic/SafePointer.h"

#include <string>

// Document operations of the new configuration files.

// Removes every child element called name from parent and appends a deep copy
// of child as parent's last child; other children keep their order. child is
// not linked into parent. False (nothing changed) when parent is empty.
bool replaceChildNode(SafePointer<DomainXmlNode>& parent, const std::string& name,
                      SafePointer<DomainXmlNode>& child);

// root shares node (no copy). False, root untouched, when node is empty.
bool setRootNode(SafePointer<DomainXmlNode>& root, SafePointer<DomainXmlNode>& node);

// Reads and parses the configuration file at the device path `path` (opened
// through firmwarePath); root receives a copy of the document's root element.
// False when the file is missing, unreadable or empty, or the text is not
// well-formed XML or has no element.
bool readDomainXmlFile(const std::string& path, SafePointer<DomainXmlNode>& root);

// Writes root as the whole content of the configuration file at the device
// path `path` (opened through firmwarePath): no XML declaration, one tab per
// level, "\n" line ends. A text that is neither ASCII nor well-formed UTF-8
// is brought to UTF-8 value by value (xmlValuesToUtf8): UTF-8 values stay,
// GB2312 values are converted, and bytes that are neither are kept as they
// are (a line says so). The file is replaced atomically. True when the whole
// text was written.
bool writeDomainXmlFile(const std::string& path, SafePointer<DomainXmlNode> root);

#endif
