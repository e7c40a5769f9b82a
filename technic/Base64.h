#ifndef TECHNIC_BASE64_H
#define TECHNIC_BASE64_H

// Base64 of the RFC 4648 standard alphabet with "=" padding.

// Encodes srcLen bytes of src into dst as text followed by a zero byte.
// *dstLen: in, the capacity of dst; out, the text length (terminator not
// counted). Returns 0; -4 for a null src; -16 when dst is too small (then
// *dstLen is set to the capacity needed, text length + 1). An empty input
// writes nothing and leaves *dstLen as it was.
int base64Encode(const unsigned char* src, unsigned int srcLen, unsigned char* dst, unsigned int* dstLen);

// Decodes srcLen bytes of base64 text; LF and CR LF line breaks are skipped.
// *dstLen: in, the capacity of dst; out, the bytes written. Returns 0; -4 for
// a null src; -16 when dst is too small (*dstLen set to the room needed); -18
// for a character outside the alphabet (a lone CR included), a third "=" or an
// alphabet character after "=" (nothing written, *dstLen unchanged).
int base64Decode(const unsigned char* src, unsigned int srcLen, unsigned char* dst, unsigned int* dstLen);

#endif
