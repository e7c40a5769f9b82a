#ifndef RECORDS_DETECTIONAREA_H
#define RECORDS_DETECTIONAREA_H

// One rectangle watched for occlusion. Written as a "DetectionArea" element
// inside "DetectionAreaList".
class DetectionArea
{
public:
    int getTopX() const;
    void setTopX(int p_nTopX);

    int getTopY() const;
    void setTopY(int p_nTopY);

    int getWidth() const;
    void setWidth(int p_nWidth);

    // The rectangle's height.
    int getHigh() const;
    void setHigh(int p_nHigh);

private:
    int m_nTopX = 0;
    int m_nTopY = 0;
    int m_nWidth = 0;
    int m_nHigh = 0;
};

#endif
