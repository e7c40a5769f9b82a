#ifndef RECORDS_CAMERACONFIGUREEX_H
#define RECORDS_CAMERACONFIGUREEX_H

#include <vector>

#include "records/BlindAbilityConfigure.h"
#include "records/MotionDetectionAbilityConfigure.h"
#include "records/OriginalYUVConfigure.h"
#include "records/ROIConfigure.h"
#include "records/SVCStreamConfigure.h"
#include "records/SnapShotConfig.h"
#include "records/StreamConfigure.h"
#include "records/VideoCaptureConfigure.h"
#include "records/VideoDisplayConfigure.h"
#include "records/VideoResolution.h"

// Everything the audio/video ability file says about one camera. Written
// as the element "CameraConfigureEx".
class CameraConfigureEx
{
public:
    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    int getVideoSystem() const;
    void setVideoSystem(int p_nVideoSystem);

    int getAudioChannelId() const;
    void setAudioChannelId(int p_nAudioChannelId);

    int getVersion() const;
    void setVersion(int p_nVersion);

    int getDetectionEnvironment() const;

    // The resolution of the first capture channel; not written.
    VideoResolution& getVideoResolution();
    const VideoResolution& getVideoResolution() const;
    void setVideoResolution(const VideoResolution& p_oVideoResolution);

    SnapShotConfig& getSnapShotConfig();
    const SnapShotConfig& getSnapShotConfig() const;
    void setSnapShotConfig(const SnapShotConfig& p_oSnapShotConfig);

    OriginalYUVConfigure& getOriginalYUV();
    const OriginalYUVConfigure& getOriginalYUV() const;
    void setOriginalYUV(const OriginalYUVConfigure& p_oOriginalYUV);

    VideoDisplayConfigure& getVideoDisplay();
    const VideoDisplayConfigure& getVideoDisplay() const;
    void setVideoDisplay(const VideoDisplayConfigure& p_oVideoDisplay);

    BlindAbilityConfigure& getBlindAbility();
    const BlindAbilityConfigure& getBlindAbility() const;
    void setBlindAbility(const BlindAbilityConfigure& p_oBlindAbility);

    MotionDetectionAbilityConfigure& getMotionDetectionAbility();
    const MotionDetectionAbilityConfigure& getMotionDetectionAbility() const;
    void setMotionDetectionAbility(const MotionDetectionAbilityConfigure& p_oMotionDetectionAbility);

    std::vector<VideoCaptureConfigure>& getVideoCapture();
    const std::vector<VideoCaptureConfigure>& getVideoCapture() const;
    void setVideoCapture(const std::vector<VideoCaptureConfigure>& p_vecVideoCapture);

    std::vector<StreamConfigure>& getStreamConfig();
    const std::vector<StreamConfigure>& getStreamConfig() const;
    void setStreamConfig(const std::vector<StreamConfigure>& p_vecStreamConfig);

    std::vector<ROIConfigure>& getROIConfig();
    const std::vector<ROIConfigure>& getROIConfig() const;
    void setROIConfig(const std::vector<ROIConfigure>& p_vecROIConfig);

    std::vector<SVCStreamConfigure>& getSVCStreamConfigure();
    const std::vector<SVCStreamConfigure>& getSVCStreamConfigure() const;
    void setSVCStreamConfigure(const std::vector<SVCStreamConfigure>& p_vecSVCStreamConfigure);

private:
    int m_nCameraId = 0;
    int m_nVideoSystem = 0;
    int m_nAudioChannelId = 0;
    int m_nVersion = 0;
    int m_nDetectionEnvironment = 0;
    VideoResolution m_oVideoResolution;
    SnapShotConfig m_oSnapShotConfig;
    OriginalYUVConfigure m_oOriginalYUV;
    VideoDisplayConfigure m_oVideoDisplay;
    BlindAbilityConfigure m_oBlindAbility;
    MotionDetectionAbilityConfigure m_oMotionDetectionAbility;
    std::vector<VideoCaptureConfigure> m_vecVideoCapture;
    std::vector<StreamConfigure> m_vecStreamConfig;
    std::vector<ROIConfigure> m_vecROIConfig;
    std::vector<SVCStreamConfigure> m_vecSVCStreamConfigure;
};

#endif
