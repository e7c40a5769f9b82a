#ifndef EXTRACT_MIGRATIONLISTREADER_H
#define EXTRACT_MIGRATIONLISTREADER_H

#include "extract/ConfigFileInfoEx.h"
#include "extract/ConfigFilePathInfo.h"

#include <string>
#include <vector>

// Readers of the migration list file (path used as given). Both append to
// the caller's list in file order and never clear it; on false nothing was
// appended. Neither prints.

// One record per "ConfigFile" child of the first "ConfigFileXmlList" child
// of the root element. False when the file cannot be read or parsed, or
// there is no such list or it has no "ConfigFile".
bool getConfigFileInfoExList(const std::string& listPath, std::vector<ConfigFileInfoEx>& items);

// One record per "Path" child of the first "PathList" child of the root
// element; false as above.
bool getConfigFilePathInfoList(const std::string& listPath, std::vector<ConfigFilePathInfo>& paths);

#endif
