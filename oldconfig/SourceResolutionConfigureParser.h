#ifndef OLDCONFIG_SOURCERESOLUTIONCONFIGUREPARSER_H
#define OLDCONFIG_SOURCERESOLUTIONCONFIGUREPARSER_H

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "technic/SafePointer.h"
#include "technic/XmlConfigureItem.h"

class XmlConfigureTool;

// Resolution id -> (source resolution id, mode).
typedef std::map<int, std::pair<int, int> > SourceResolutionMap;

// Reader of the "SourceResolutionAbility" section of an audio/video ability
// file (old "Configure" form, read-only, UTF-8): the "ConfigItem" entries of
// its "normal" node. Serves one read: open, one reader call, close. Both
// readers only add to the caller's container and keep what they added when
// they fail part way.
class SourceResolutionConfigureParser {
public:
    SourceResolutionConfigureParser();
    ~SourceResolutionConfigureParser();

    // p_strPath is a device path (opened below the firmware root).
    bool open(const std::string& p_strPath);
    // Appends every resolution id and source resolution id not yet in the
    // list, in first-seen order. False at the first entry without one of
    // them, or when the section or its "normal" node is missing.
    bool getResolutionIdList(std::vector<int>& p_vecResolutionIds);
    // Inserts resolutionId -> (sourceResolutionId, mode) for every id not yet
    // in the map (the first entry of an id wins). False at the first entry
    // without one of the three, or when the section is missing.
    bool getSourceResolutionMap(SourceResolutionMap& p_mapSourceResolution);
    bool close();

private:
    SourceResolutionConfigureParser(const SourceResolutionConfigureParser&) = delete;
    SourceResolutionConfigureParser& operator=(const SourceResolutionConfigureParser&) = delete;

    // The entries of "normal"; false when the section or "normal" is missing.
    bool getNormalItemList(std::vector<SafePointer<XmlConfigureItem> >& p_vecItemList) const;
    bool isIdExist(const std::vector<int>& p_vecIds, int p_nId) const;

    XmlConfigureTool* m_pXmlTool;
};

#endif
