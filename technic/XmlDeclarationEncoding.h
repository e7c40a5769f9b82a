#ifndef TECHNIC_XMLDECLARATIONENCODING_H
#define TECHNIC_XMLDECLARATIONENCODING_H

class TiXmlDeclaration;

// Replaces the encoding of an XML declaration by the given text (null counts
// as the empty text); version and standalone stay as they were. Nothing
// happens for a null declaration.
void SetEncoding(TiXmlDeclaration* declaration, const char* encoding);

#endif
