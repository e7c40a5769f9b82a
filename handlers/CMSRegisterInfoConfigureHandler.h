#ifndef HANDLERS_CMSREGISTERINFOCONFIGUREHANDLER_H
#define HANDLERS_CMSREGISTERINFOCONFIGUREHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>
#include <vector>

class CMSCameraRegisterInfoParam;
class CMSDeviceRegisterInfoParam;
class CMSExternConfigParam;
class CMSRegisterParam;
class CMSRegisterServerParam;
class UserDefineParam;

// Migrates the central management registration file
// ("CMSRegisterInfoConfigure.xml", groups of typed items) into the typed
// registration node of "CameraRegisterInfoParamList". Groups and items of
// other types are dropped; values are copied verbatim.
class CMSRegisterInfoConfigureHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;

private:
    void parseCMSRegisterParam(const std::vector<UserDefineParam>& p_vecGroups, CMSRegisterParam& p_oParam);
    void parseCameraRegisterInfo(const UserDefineParam& p_oGroup, std::vector<CMSCameraRegisterInfoParam>& p_vecCameras);
    void parseDeviceRegisterInfo(const UserDefineParam& p_oGroup, CMSDeviceRegisterInfoParam& p_oDevice);
    void parseExternConfig(const UserDefineParam& p_oGroup, CMSExternConfigParam& p_oExtern);
    void parseRegisterServer(const UserDefineParam& p_oGroup, CMSRegisterServerParam& p_oServer);
};

#endif
