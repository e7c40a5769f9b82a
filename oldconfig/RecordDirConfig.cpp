#include "oldconfig/RecordDirConfig.h"

#include "oldconfig/OldDirConfigParser.h"

bool RecordDirConfig::parse(const std::string& path, std::vector<RecordDirInfo>& list, int charset,
                            RejectedValues* rejected)
{
    static const OldDirConfigParser::Layout kLayout = {"RecordDir", true, true};
    return OldDirConfigParser::parse(path, list, charset, kLayout, rejected);
}
