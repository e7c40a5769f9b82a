#ifndef RECORDS_AREAPARAM_H
#define RECORDS_AREAPARAM_H

// One rectangle in picture coordinates. Written as an "AreaParam" element.
class AreaParam
{
public:
    // Left edge.
    int getTopX() const;
    void setTopX(int p_nTopX);

    // Top edge.
    int getTopY() const;
    void setTopY(int p_nTopY);

    int getWidth() const;
    void setWidth(int p_nWidth);

    int getHeight() const;
    void setHeight(int p_nHeight);

private:
    int m_nTopX = 0;
    int m_nTopY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
};

#endif
