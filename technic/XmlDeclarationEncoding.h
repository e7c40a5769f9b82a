#ifndef TECHNIC_XMLDECLARATIONENCODING_H
#define TECHNIC_XMLDECLARATIONENCODING_H

class TiXmlDeclaration;
class TiXmlNode;

// Replaces the encoding of an XML declaration by the given text (null counts
// as the empty text); version and standalone stay as they were. Nothing
// happens for a null declaration.
void SetEncoding(TiXmlDeclaration* declaration, const char* encoding);

// Declaration values that print as a valid declaration. TinyXML prints them
// as they stand (unescaped), so a loaded value holding a quote or "?>" would
// end the written declaration early and the next load would find no root.
//   version:    "1." followed by digits
//   encoding:   a letter, then letters, digits, '.', '_' or '-'
//   standalone: "yes" or "no"
// Null and empty texts are none of them.
bool IsDeclarationVersion(const char* text);
bool IsDeclarationEncoding(const char* text);
bool IsDeclarationStandalone(const char* text);

// True when node or a node of its subtree is a declaration with a value that
// does not print as a valid declaration (what MakeDeclarationsPrintable
// would change). False for a null node.
bool HasUnprintableDeclaration(const TiXmlNode* node);

// Every declaration in node and its subtree is rebuilt from values that
// print as a valid declaration: a version that is not a version number
// becomes "1.0"; an encoding or standalone value that is not valid is left
// out. Valid values stay as they are. Nothing happens for a null node.
void MakeDeclarationsPrintable(TiXmlNode* node);

#endif
