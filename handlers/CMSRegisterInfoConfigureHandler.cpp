/*
 * Turns a generic list of typed groups, each holding items with a type and a string value, into
 * one CMSRegisterParam and writes it as a single node. The handler reads the groups,
 * parseCMSRegisterParam sends each one to the parser for its group type, and that parser picks out
 * items by their type name. Camera groups build up a list, while the device, extern and server
 * groups each fill one shared record. Group and item types that match no known name are skipped.
 */
#include "handlers/CMSRegisterInfoConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/UserDefineParamConfig.h"
#include "records/CMSCameraRegisterInfoParam.h"
#include "records/CMSDeviceRegisterInfoParam.h"
#include "records/CMSExternConfigParam.h"
#include "records/CMSRegisterParam.h"
#include "records/CMSRegisterServerParam.h"
#include "records/UserDefineParam.h"
#include "records/UserDefineParamItem.h"
#include "technic/TypeConverter.h"

#include <cstdint>

namespace {

// These names are compared exactly, including case, with the group types read from the old file.
const std::string kGroupCamera = "CMSRegisterInfoCamera";
const std::string kGroupDevice = "CMSRegisterInfoDevice";
const std::string kGroupExtern = "CMSExternConfig";
const std::string kGroupServer = "CMSRegisterServer";

// Base-10 value of an item: leading blanks and a sign taken, digits up to the
// first other character, 0 without digits.
int toInt(const std::string& p_strValue)
{
    // The conversion's own result is not looked at; starting from 0 gives a defined value if it
    // leaves nValue untouched.
    int nValue = 0;
    TypeConverter::toInt(p_strValue, nValue);
    return nValue;
}

}  // namespace

int CMSRegisterInfoConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    UserDefineParamConfig oReader(1, p_strOldPath, XmlConfigureTool::MODE_READ_ONLY);
    std::vector<UserDefineParam> vecGroups;
    // Only a failed read or a file without groups stops the migration; what the groups contain is
    // not checked here.
    if (!oReader.getUserDefineParamList(vecGroups) || vecGroups.empty()) {
        return HandlerFrame::kUnreadable;
    }
    CMSRegisterParam oParam;
    parseCMSRegisterParam(vecGroups, oParam);
    return HandlerFrame::write("CameraRegisterInfoParamList", oParam);
}

void CMSRegisterInfoConfigureHandler::parseCMSRegisterParam(const std::vector<UserDefineParam>& p_vecGroups,
                                                            CMSRegisterParam& p_oParam)
{
    // These records live outside the loop, so a group type missing from the file leaves its record
    // default-constructed.
    CMSDeviceRegisterInfoParam oDevice;
    CMSExternConfigParam oExtern;
    CMSRegisterServerParam oServer;
    std::vector<CMSCameraRegisterInfoParam> vecCameras;
    // Groups are taken in file order. For example, the sequence camera, device, camera gives two
    // list entries and one device record. A second device, extern or server group works on the
    // same record as the first, so its items are set over the earlier ones and items it lacks stay
    // as they were.
    for (const UserDefineParam& oGroup : p_vecGroups) {
        const std::string& strType = oGroup.getUserDefineParamType();
        if (strType == kGroupCamera) {
            parseCameraRegisterInfo(oGroup, vecCameras);
        } else if (strType == kGroupDevice) {
            parseDeviceRegisterInfo(oGroup, oDevice);
        } else if (strType == kGroupExtern) {
            parseExternConfig(oGroup, oExtern);
        } else if (strType == kGroupServer) {
            parseRegisterServer(oGroup, oServer);
        }
    }
    // All four parts are set whether or not a group supplied them, so the camera list may be
    // empty.
    p_oParam.setCMSCameraRegisterInfoParamList(vecCameras);
    p_oParam.setCMSDeviceRegisterInfoParam(oDevice);
    p_oParam.setCMSExternConfigParam(oExtern);
    p_oParam.setCMSRegisterServerParam(oServer);
}

void CMSRegisterInfoConfigureHandler::parseCameraRegisterInfo(const UserDefineParam& p_oGroup,
                                                              std::vector<CMSCameraRegisterInfoParam>& p_vecCameras)
{
    // A fresh record for each group keeps one camera's values out of the next.
    CMSCameraRegisterInfoParam oCamera;
    // The id and the info item may come in either order; if one is repeated within the group, the
    // last is set last.
    for (const UserDefineParamItem& oItem : p_oGroup.getUserDefineParamItemList()) {
        const std::string& strType = oItem.getUserDefineParamItemType();
        const std::string& strValue = oItem.getUserDefineParamItemValue();
        if (strType == "CMSRegisterInfoCameraId") {
            oCamera.setCameraID(toInt(strValue));
        } else if (strType == "CMSRegisterInfoCameraInfo") {
            oCamera.setCameraRegisterID(strValue.c_str());
        }
    }
    // One entry is added per camera group, even if none of its items matched.
    p_vecCameras.push_back(oCamera);
}

void CMSRegisterInfoConfigureHandler::parseDeviceRegisterInfo(const UserDefineParam& p_oGroup,
                                                              CMSDeviceRegisterInfoParam& p_oDevice)
{
    for (const UserDefineParamItem& oItem : p_oGroup.getUserDefineParamItemList()) {
        // Without a matching item the record keeps what it held before the call.
        if (oItem.getUserDefineParamItemType() == "CMSRegisterInfoDeviceInfo") {
            p_oDevice.setDeviceRegisterID(oItem.getUserDefineParamItemValue().c_str());
        }
    }
}

void CMSRegisterInfoConfigureHandler::parseExternConfig(const UserDefineParam& p_oGroup,
                                                        CMSExternConfigParam& p_oExtern)
{
    for (const UserDefineParamItem& oItem : p_oGroup.getUserDefineParamItemList()) {
        const std::string& strType = oItem.getUserDefineParamItemType();
        // The pointer is used after this statement, so it relies on the getter returning a
        // reference to a string the item keeps. A getter returning by value would leave it
        // dangling.
        const char* szValue = oItem.getUserDefineParamItemValue().c_str();
        if (strType == "CMSExternConfigParam1") {
            p_oExtern.setExternConfig1(szValue);
        } else if (strType == "CMSExternConfigParam2") {
            p_oExtern.setExternConfig2(szValue);
        } else if (strType == "CMSExternConfigParam3") {
            p_oExtern.setExternConfig3(szValue);
        }
    }
}

void CMSRegisterInfoConfigureHandler::parseRegisterServer(const UserDefineParam& p_oGroup,
                                                          CMSRegisterServerParam& p_oServer)
{
    for (const UserDefineParamItem& oItem : p_oGroup.getUserDefineParamItemList()) {
        const std::string& strType = oItem.getUserDefineParamItemType();
        const std::string& strValue = oItem.getUserDefineParamItemValue();
        const uint16_t usPort = static_cast<uint16_t>(toInt(strValue));
        // Each address and port is matched by its own numbered name, so the four servers may be
        // listed in any order or only in part.
        if (strType == "CMSRegisterServerIp1") {
            p_oServer.setRegisterSrvIP1(strValue.c_str());
        } else if (strType == "CMSRegisterServerPort1") {
            p_oServer.setRegisterSrvPORT1(usPort);
        } else if (strType == "CMSRegisterServerIp2") {
            p_oServer.setRegisterSrvIP2(strValue.c_str());
        } else if (strType == "CMSRegisterServerPort2") {
            p_oServer.setRegisterSrvPORT2(usPort);
        } else if (strType == "CMSRegisterServerIp3") {
            p_oServer.setRegisterSrvIP3(strValue.c_str());
        } else if (strType == "CMSRegisterServerPort3") {
            p_oServer.setRegisterSrvPORT3(usPort);
        } else if (strType == "CMSRegisterServerIp4") {
            p_oServer.setRegisterSrvIP4(strValue.c_str());
        } else if (strType == "CMSRegisterServerPort4") {
            p_oServer.setRegisterSrvPORT4(usPort);
        }
    }
}
