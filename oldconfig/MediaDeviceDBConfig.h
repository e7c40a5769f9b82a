#ifndef OLDCONFIG_MEDIADEVICEDBCONFIG_H
#define OLDCONFIG_MEDIADEVICEDBCONFIG_H

#include "oldconfig/OldDBReaderFrame.h"
#include "oldconfig/RejectedValue.h"
#include "records/AlarmInDevice.h"
#include "records/AlarmOutDevice.h"
#include "records/AlarmServiceParam.h"
#include "records/BroadcastParam.h"
#include "records/CameraDevice.h"
#include "records/CommunicationParam.h"
#include "records/DDNSParam.h"
#include "records/DevicePort.h"
#include "records/DeviceVideoEncodeQuality.h"
#include "records/LoudhailerParam.h"
#include "records/NTPParam.h"
#include "records/PPPoEParam.h"
#include "records/RS485Device.h"
#include "records/RegisterParam.h"
#include "records/SMTPParam.h"
#include "records/ToneArmParam.h"
#include "records/VideoOSDInfo.h"

#include <vector>

// Reader of the device tables of the old configuration database: each query
// reads the rows of one table whose device_id is the given device id.
// Results: 0; -310 null device id; -309 statement failed; -311 no row. The
// list queries replace the caller's list once a row was found; the
// single-record queries apply every row over the caller's record. On a
// failure the caller's list or record is untouched.
class MediaDeviceDBConfig {
public:
    MediaDeviceDBConfig();
    ~MediaDeviceDBConfig();
    MediaDeviceDBConfig(const MediaDeviceDBConfig&) = delete;
    MediaDeviceDBConfig& operator=(const MediaDeviceDBConfig&) = delete;

    // 0; -301 for a null, empty or too long path, or a database that cannot be opened.
    int open(const char* p_szDBPath, int p_nConvert);
    // 0, or -302 when the connection had no database attached.
    int close();

    int getRS485DeviceList(const char* p_szDeviceId, std::vector<RS485Device>& p_vecList);
    // One entry per camera id in order of first occurrence, its qualities in row order.
    int getEncodeQualityList(const char* p_szDeviceId, std::vector<DeviceVideoEncodeQuality>& p_vecList);
    int getDDNSParam(const char* p_szDeviceId, DDNSParam& p_oParam);
    int getPPPoEParam(const char* p_szDeviceId, PPPoEParam& p_oParam);
    int getNTPParam(const char* p_szDeviceId, int p_nIPProtoVer, NTPParam& p_oParam);
    int getDevicePort(const char* p_szDeviceId, DevicePort& p_oPort);
    int getRegisterParam(const char* p_szDeviceId, int p_nIPProtoVer, RegisterParam& p_oParam);
    // One entry per camera and image format, ascending, its OSD texts in row order.
    int getVideoOSDInfoList(const char* p_szDeviceId, std::vector<VideoOSDInfo>& p_vecList);
    int getAlarmOutDeviceList(const char* p_szDeviceId, std::vector<AlarmOutDevice>& p_vecList);
    int getAlarmInDeviceList(const char* p_szDeviceId, std::vector<AlarmInDevice>& p_vecList);
    int getToneArmParam(const char* p_szDeviceId, int p_nCameraId, ToneArmParam& p_oParam);
    int getLoudhailerParam(const char* p_szDeviceId, int p_nCameraId, LoudhailerParam& p_oParam);
    int getCameraDeviceList(const char* p_szDeviceId, std::vector<CameraDevice>& p_vecList);
    int getSMTPParam(const char* p_szDeviceId, SMTPParam& p_oParam);
    int getBroadcastParam(const char* p_szDeviceId, BroadcastParam& p_oParam);
    int getCommunicationParam(const char* p_szDeviceId, CommunicationParam& p_oParam);
    int getAlarmServiceParam(const char* p_szDeviceId, int p_nIPProtoVer, AlarmServiceParam& p_oParam);

    // The credentials of the last getDDNSParam, getPPPoEParam or getSMTPParam
    // that the record does not hold whole (row 0: the record); empty when
    // every one came through. A caller migrates the record only when empty.
    const RejectedValues& rejectedValues() const;

private:
    // The list's entry for that camera and image format, appended when missing.
    VideoOSDInfo* getVideoOSDInfo(int p_nCameraId, int p_nImageFormatId, std::vector<VideoOSDInfo>& p_vecList);

    OldDBReaderFrame m_oFrame;
    RejectedValues m_vecRejected;
};

#endif
