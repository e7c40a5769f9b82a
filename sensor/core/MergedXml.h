#ifndef SENSOR_CORE_MERGEDXML_H
#define SENSOR_CORE_MERGEDXML_H

#include "technic/DVXmlDocument.h"

#include <string>
#include <tinyxml.h>

// Applies a style diversity file to a style file in memory, by the values of
// the module's detail text, and hands the result back as XML text. The
// language pair of operations stores its paths and merges nothing.
class MergedXml {
public:
    MergedXml();
    ~MergedXml();

    int setStyleOriginalPath(std::string p_strPath);
    int setStyleModifyPath(std::string p_strPath);
    int setLangOriginalPath(std::string p_strPath);
    int setLangModifyPath(std::string p_strPath);
    int mergeStyleXml(std::string p_strDetail);
    int getStyleMergedString(std::string p_strDetail, std::string& p_strText);
    int mergeLangXml(std::string p_strDetail);
    int getLangMergedString(std::string p_strDetail, std::string& p_strText);
    // The first child element of p_pParent whose tab key is p_nKey, stored
    // through p_ppNode; left as it was when there is none. Always 1.
    int findNodeByKey(int p_nKey, TiXmlNode* p_pParent, TiXmlNode** p_ppNode);
    // Removes every tab of the style document whose key is p_nKey. Always 1.
    int deleteTabNode(int p_nKey);

private:
    MergedXml(const MergedXml&) = delete;
    MergedXml& operator=(const MergedXml&) = delete;

    // 1 when the condition's every attribute matches the detail, 0 when one
    // does not, -1 when the detail cannot be parsed.
    int conditionApplies(const TiXmlElement* p_pCondition, const std::string& p_strDetail);
    void applyOperations(const TiXmlElement* p_pCondition, TiXmlElement* p_pRoot);

    std::string m_strStyleOriginalPath;
    std::string m_strStyleModifyPath;
    DVXmlDocument m_docStyleOriginal;
    DVXmlDocument m_docStyleModify;
    std::string m_strLangOriginalPath;
    std::string m_strLangModifyPath;
    DVXmlDocument m_docLangOriginal;
    DVXmlDocument m_docLangModify;
};

#endif
