#include "oldconfig/DictionaryDBConfig.h"

#include "oldconfig/DBColumn.h"

namespace {

const char kOwner[] = "DictionaryDBConfig";

}  // namespace

DictionaryDBConfig::DictionaryDBConfig() {}

DictionaryDBConfig::~DictionaryDBConfig()
{
    close();
}

int DictionaryDBConfig::open(const char* p_szDBPath, int p_nConvert)
{
    return m_oFrame.open(p_szDBPath, p_nConvert, OldDBReaderFrame::kOpenFailed, kOwner);
}

int DictionaryDBConfig::close()
{
    return m_oFrame.close();
}

int DictionaryDBConfig::getVideoSystemList(std::vector<VideoSystem>& p_vecList)
{
    using R = VideoSystem;
    static const DBColumns<R> kColumns = {integerColumn("video_system_id", &R::setVideoSystemId),
                                          textColumn("video_system_name", &R::setVideoSystemName)};
    return readRowList(m_oFrame, "select * from video_system", p_vecList, kColumns);
}

int DictionaryDBConfig::getDeviceTypeList(std::vector<DeviceType>& p_vecList)
{
    using R = DeviceType;
    static const DBColumns<R> kColumns = {integerColumn("device_type_id", &R::setDeviceTypeId),
                                          textColumn("device_type_name", &R::setDeviceTypeName)};
    return readRowList(m_oFrame, "select * from device_type", p_vecList, kColumns);
}

int DictionaryDBConfig::getAlarmTypeList(std::vector<AlarmType>& p_vecList)
{
    using R = AlarmType;
    static const DBColumns<R> kColumns = {integerColumn("alarm_type_id", &R::setAlarmTypeId),
                                          textColumn("alarm_type_name", &R::setAlarmTypeName)};
    return readRowList(m_oFrame, "select * from alarm_type", p_vecList, kColumns);
}

int DictionaryDBConfig::getBitrateTypeList(std::vector<BitrateType>& p_vecList)
{
    using R = BitrateType;
    static const DBColumns<R> kColumns = {integerColumn("bitrate_type_id", &R::setBitrateTypeId),
                                          textColumn("bitrate_type_name", &R::setBitrateTypeName)};
    return readRowList(m_oFrame, "select * from bitrate_type", p_vecList, kColumns);
}
