#ifndef TECHNIC_ENCODEDSTRING_H
#define TECHNIC_ENCODEDSTRING_H

#include <string>

#include "EncoderMarkerLength.h"

// Stored-string encoding: an encoded value is the 20-byte marker followed by
// the base64 text of the RC4-enciphered plain bytes (the marker is appended to
// the enciphered bytes when their last byte is 0 or when they already end with
// the marker, so the decoder's stripping of a trailing marker is never wrong).
// The key and the marker are settings of the build; the marker's length
// (ENCODE_MARKER_LENGTH) comes with this header.

// 1 when text starts with the 20 marker bytes, else 0 (also for null).
int isEncoded(const unsigned char* text);

// Encodes inLen bytes of in into out (outSize bytes, zero-filled first).
// Returns 1 with *outLen set; 0 for null buffers, a negative outSize, or when
// out is too small ("the out encode buffer is not long enough!" is printed).
int encodeBuffer(const unsigned char* in, unsigned int inLen, unsigned char* out, int outSize,
                 unsigned int* outLen);

// Decodes inLen bytes of in into out (outSize bytes, zero-filled first). A
// value without the marker is copied unchanged (cut to outSize). Returns 1
// with *outLen set; 0 for null buffers, a negative outSize, or when out is too
// small ("the out decode buffer is not long enough!" is printed).
int decodeBuffer(const unsigned char* in, unsigned int inLen, unsigned char* out, int outSize,
                 unsigned int* outLen);

// Decodes a stored value: 1 and out replaced by the plain value (a value
// without the marker comes back unchanged); 0 and out untouched on failure.
int decodeString(const std::string& in, std::string& out);

#endif
