#include "records/CameraConfigureEx.h"

#include "records/CopyList.h"

int CameraConfigureEx::getCameraId() const
{
    return m_nCameraId;
}

void CameraConfigureEx::setCameraId(int p_nCameraId)
{
    m_nCameraId = p_nCameraId;
}

int CameraConfigureEx::getVideoSystem() const
{
    return m_nVideoSystem;
}

void CameraConfigureEx::setVideoSystem(int p_nVideoSystem)
{
    m_nVideoSystem = p_nVideoSystem;
}

int CameraConfigureEx::getAudioChannelId() const
{
    return m_nAudioChannelId;
}

void CameraConfigureEx::setAudioChannelId(int p_nAudioChannelId)
{
    m_nAudioChannelId = p_nAudioChannelId;
}

int CameraConfigureEx::getVersion() const
{
    return m_nVersion;
}

void CameraConfigureEx::setVersion(int p_nVersion)
{
    m_nVersion = p_nVersion;
}

int CameraConfigureEx::getDetectionEnvironment() const
{
    return m_nDetectionEnvironment;
}

VideoResolution& CameraConfigureEx::getVideoResolution()
{
    return m_oVideoResolution;
}

const VideoResolution& CameraConfigureEx::getVideoResolution() const
{
    return m_oVideoResolution;
}

void CameraConfigureEx::setVideoResolution(const VideoResolution& p_oVideoResolution)
{
    m_oVideoResolution = p_oVideoResolution;
}

SnapShotConfig& CameraConfigureEx::getSnapShotConfig()
{
    return m_oSnapShotConfig;
}

const SnapShotConfig& CameraConfigureEx::getSnapShotConfig() const
{
    return m_oSnapShotConfig;
}

void CameraConfigureEx::setSnapShotConfig(const SnapShotConfig& p_oSnapShotConfig)
{
    m_oSnapShotConfig = p_oSnapShotConfig;
}

OriginalYUVConfigure& CameraConfigureEx::getOriginalYUV()
{
    return m_oOriginalYUV;
}

const OriginalYUVConfigure& CameraConfigureEx::getOriginalYUV() const
{
    return m_oOriginalYUV;
}

void CameraConfigureEx::setOriginalYUV(const OriginalYUVConfigure& p_oOriginalYUV)
{
    m_oOriginalYUV = p_oOriginalYUV;
}

VideoDisplayConfigure& CameraConfigureEx::getVideoDisplay()
{
    return m_oVideoDisplay;
}

const VideoDisplayConfigure& CameraConfigureEx::getVideoDisplay() const
{
    return m_oVideoDisplay;
}

void CameraConfigureEx::setVideoDisplay(const VideoDisplayConfigure& p_oVideoDisplay)
{
    m_oVideoDisplay = p_oVideoDisplay;
}

BlindAbilityConfigure& CameraConfigureEx::getBlindAbility()
{
    return m_oBlindAbility;
}

const BlindAbilityConfigure& CameraConfigureEx::getBlindAbility() const
{
    return m_oBlindAbility;
}

void CameraConfigureEx::setBlindAbility(const BlindAbilityConfigure& p_oBlindAbility)
{
    m_oBlindAbility = p_oBlindAbility;
}

MotionDetectionAbilityConfigure& CameraConfigureEx::getMotionDetectionAbility()
{
    return m_oMotionDetectionAbility;
}

const MotionDetectionAbilityConfigure& CameraConfigureEx::getMotionDetectionAbility() const
{
    return m_oMotionDetectionAbility;
}

void CameraConfigureEx::setMotionDetectionAbility(const MotionDetectionAbilityConfigure& p_oMotionDetectionAbility)
{
    m_oMotionDetectionAbility = p_oMotionDetectionAbility;
}

std::vector<VideoCaptureConfigure>& CameraConfigureEx::getVideoCapture()
{
    return m_vecVideoCapture;
}

const std::vector<VideoCaptureConfigure>& CameraConfigureEx::getVideoCapture() const
{
    return m_vecVideoCapture;
}

void CameraConfigureEx::setVideoCapture(const std::vector<VideoCaptureConfigure>& p_vecVideoCapture)
{
    copyList(p_vecVideoCapture, m_vecVideoCapture);
}

std::vector<StreamConfigure>& CameraConfigureEx::getStreamConfig()
{
    return m_vecStreamConfig;
}

const std::vector<StreamConfigure>& CameraConfigureEx::getStreamConfig() const
{
    return m_vecStreamConfig;
}

void CameraConfigureEx::setStreamConfig(const std::vector<StreamConfigure>& p_vecStreamConfig)
{
    copyList(p_vecStreamConfig, m_vecStreamConfig);
}

std::vector<ROIConfigure>& CameraConfigureEx::getROIConfig()
{
    return m_vecROIConfig;
}

const std::vector<ROIConfigure>& CameraConfigureEx::getROIConfig() const
{
    return m_vecROIConfig;
}

void CameraConfigureEx::setROIConfig(const std::vector<ROIConfigure>& p_vecROIConfig)
{
    copyList(p_vecROIConfig, m_vecROIConfig);
}

std::vector<SVCStreamConfigure>& CameraConfigureEx::getSVCStreamConfigure()
{
    return m_vecSVCStreamConfigure;
}

const std::vector<SVCStreamConfigure>& CameraConfigureEx::getSVCStreamConfigure() const
{
    return m_vecSVCStreamConfigure;
}

void CameraConfigureEx::setSVCStreamConfigure(const std::vector<SVCStreamConfigure>& p_vecSVCStreamConfigure)
{
    copyList(p_vecSVCStreamConfigure, m_vecSVCStreamConfigure);
}
