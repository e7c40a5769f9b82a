#ifndef OLDCONFIG_VIDEORESOLUTIONCONFIGUREPARSER_H
#define OLDCONFIG_VIDEORESOLUTIONCONFIGUREPARSER_H

#include <string>
#include <vector>

#include "oldconfig/VideoResolutionConfigure.h"
#include "oldconfig/VideoResolutionConfigureItem.h"
#include "oldconfig/VideoResolutionConfigureList.h"
#include "technic/SafePointer.h"
#include "technic/XmlConfigureItem.h"
#include "technic/XmlConfigureNode.h"

class XmlConfigureTool;

// Reader of the resolution file (old "Configure" form, read-only, UTF-8):
// one "VideoResolution" node per resolution with a "ConfigItem" per video
// system. Serves one read: open, getVideoResolutionConfigureList, close.
class VideoResolutionConfigureParser {
public:
    VideoResolutionConfigureParser();
    ~VideoResolutionConfigureParser();

    // p_strPath is a device path (opened below the firmware root).
    bool open(const std::string& p_strPath);
    // Builds a new table of the resolutions whose id is in p_vecResolutionIds
    // and hands it to p_spList (the table held before is released). False,
    // and p_spList unchanged, when the file holds no "VideoResolution" node.
    bool getVideoResolutionConfigureList(std::vector<int> p_vecResolutionIds,
                                         SafePointer<VideoResolutionConfigureList>& p_spList);
    bool close();

private:
    VideoResolutionConfigureParser(const VideoResolutionConfigureParser&) = delete;
    VideoResolutionConfigureParser& operator=(const VideoResolutionConfigureParser&) = delete;

    bool getVideoResolutionNodeList(std::vector<SafePointer<XmlConfigureNode> >& p_vecNodeList) const;
    void parseVideoResolutionNodeList(const std::vector<SafePointer<XmlConfigureNode> >& p_vecNodeList,
                                      const std::vector<int>& p_vecResolutionIds,
                                      VideoResolutionConfigureList& p_oList) const;
    void parseVideoResolutionNode(const SafePointer<XmlConfigureNode>& p_spNode,
                                  VideoResolutionConfigure& p_oConfigure) const;
    void parseVideoResolutionItem(const SafePointer<XmlConfigureItem>& p_spItem,
                                  VideoResolutionConfigureItem& p_oItem) const;

    XmlConfigureTool* m_pXmlTool;
};

#endif
