#ifndef RECORDS_BLINDAREAPARAM_H
#define RECORDS_BLINDAREAPARAM_H

#include <vector>

#include "records/AreaParam.h"
#include "records/ColorParam.h"
#include "records/MosaicParam.h"

// The privacy-mask setting of one camera: the masked rectangles and how
// they are covered. Written as a "BlindAreaParam" element.
class BlindAreaParam
{
public:
    int getCameraId() const;
    void setCameraId(int p_nCameraId);

    bool getEnableFlag() const;
    void setEnableFlag(bool p_bEnableFlag);

    // The colour of colour masks.
    ColorParam& getColorParam();
    const ColorParam& getColorParam() const;
    void setColorParam(const ColorParam& p_oColorParam);

    // The masked rectangles.
    std::vector<AreaParam>& getAreaParamList();
    const std::vector<AreaParam>& getAreaParamList() const;
    void setAreaParamList(const std::vector<AreaParam>& p_vecAreaParamList);

    // The mask type.
    int getType() const;
    void setType(int p_nType);

    // The cell size of mosaic masks.
    MosaicParam& getMosaicParam();
    const MosaicParam& getMosaicParam() const;
    void setMosaicParam(const MosaicParam& p_oMosaicParam);

private:
    int m_nCameraId = -1;
    bool m_bEnableFlag = false;
    ColorParam m_oColorParam;
    std::vector<AreaParam> m_vecAreaParamList;
    int m_nType = 1;
    MosaicParam m_oMosaicParam;
};

#endif
