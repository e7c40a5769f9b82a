#ifndef RECORDS_MOSAICPARAM_H
#define RECORDS_MOSAICPARAM_H

// The cell size of a mosaic mask. Written as a "MosaicParam" element.
class MosaicParam
{
public:
    int getWidth() const;
    void setWidth(int p_nWidth);

    int getHeight() const;
    void setHeight(int p_nHeight);

private:
    int m_nWidth = 0;
    int m_nHeight = 0;
};

#endif
