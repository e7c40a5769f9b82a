#ifndef TESTS_HANDLERS_SECONDHANDLERNODES_H
#define TESTS_HANDLERS_SECONDHANDLERNODES_H

// The node table entries of the alarm, OSD, storage, camera, mail, Wi-Fi,
// time, protocol, security, server, service, PTZ, serial, registration and
// detection handlers, laid out as the sample camera's node table lays them.

#include "tests/handlers/HandlerRun.h"

#include <string>
#include <vector>

namespace handlerrun {

const char* const kSystemFile = "/mnt/mtd/code/config_file/domain/SystemConfig.xml";
const char* const kStorageFile = "/mnt/mtd/code/config_file/domain/StorageConfig.xml";

inline std::vector<harness::NodeEntry> secondEntries()
{
    return {
        {"AlarmInDevice", "AlarmInDeviceList", kAlarmFile},
        {"AlarmOutDevice", "AlarmOutDeviceList", kAlarmFile},
        {"AlarmParam", "AlarmParam", kAlarmFile},
        {"AlarmServiceParam", "AlarmServiceParam", kAlarmFile},
        {"AlarmType", "AlarmTypeList", kAlarmFile},
        {"AlarmIOEvent", "AlarmIOEventList", kAlarmFile},
        {"VideoLoseDetectionEvent", "VideoLoseDetectionEventList", kAlarmFile},
        {"UpnpServiceParam", "UpnpServiceParam", kNetworkFile},
        {"BonjourServiceParam", "BonjourServiceParam", kNetworkFile},
        {"BroadcastParam", "BroadcastParam", kNetworkFile},
        {"CommunicationParam", "CommunicationParam", kNetworkFile},
        {"AVStreamMulticastAddr", "AVStreamMulticastAddrList", kNetworkFile},
        {"DV_WifiParam", "DV_WifiParamList", kNetworkFile},
        {"DV_SMTPParam", "DV_SMTPParam", kNetworkFile},
        {"RegisterParam", "RegisterParamList", kNetworkFile},
        {"CameraRegisterInfoParamList", "CameraRegisterInfoParamList", kNetworkFile},
        {"ServerParameter", "ServerParameter", kNetworkFile},
        {"CameraDevice", "CameraDeviceList", kCameraFile},
        {"BitrateType", "BitrateTypeList", kCameraFile},
        {"CameraConfigureEx", "CameraConfigureEx", kCameraFile},
        {"BlindAreaParam", "BlindAreaParamList", kCameraFile},
        {"DeviceOSDInfo", "DeviceOSDInfo", kCameraFile},
        {"VideoSystemList", "VideoSystemList", kCameraFile},
        {"ToneArmParam", "ToneArmParamList", kCameraFile},
        {"PTZParam", "PTZParam", kPTZFile},
        {"PTZProtocol", "PTZProtocolList", kPTZFile},
        {"PTZTimer", "PTZTimerList", kPTZFile},
        {"RS485Device", "RS485DeviceList", kPTZFile},
        {"SecurityParam", "SecurityParam", kUserFile},
        {"ProtocolConfigParam", "ProtocolConfigParamList", kUserFile},
        {"ProtocolSecurityParam", "ProtocolSecurityParam", kUserFile},
        {"TimeZoneParam", "TimeZoneParam", kSystemFile},
        {"TimeRebootParam", "TimeRebootParam", kSystemFile},
        {"SpecialCustom", "SpecialCustom", kSystemFile},
        {"UserDefineParam", "UserDefineParamList", kSystemFile},
        {"SystemServiceInfo", "SystemServiceInfo", kSystemFile},
        {"RecordPolicy", "RecordPolicyList", kStorageFile},
        {"SnapshotPolicy", "SnapshotPolicyList", kStorageFile},
        {"DV_RecordDirInfo", "DV_RecordDirInfoList", kStorageFile},
        {"RecordDirInfoSnapshot", "RecordDirInfoSnapshotList", kStorageFile},
    };
}

// The entries without the one of domainName.
inline std::vector<harness::NodeEntry> secondEntriesWithout(const std::string& domainName)
{
    std::vector<harness::NodeEntry> entries;
    for (const harness::NodeEntry& entry : secondEntries()) {
        if (entry.domainName != domainName) {
            entries.push_back(entry);
        }
    }
    return entries;
}

}  // namespace handlerrun

#endif
