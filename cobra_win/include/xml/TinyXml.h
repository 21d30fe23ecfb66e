#ifndef COBRA_WIN_XML_TINYXML_H
#define COBRA_WIN_XML_TINYXML_H

// The client reads its XML (settings, layouts, version and server lists)
// through TinyXML, under a namespace of its own and with one addition: a
// document can be parsed straight from a buffer in memory.

#include <cstddef>

#ifndef TIXML_USE_STL
#define TIXML_USE_STL
#endif
#include <tinyxml.h>

namespace vexotinyxml {

using TiXmlBase = ::TiXmlBase;
using TiXmlNode = ::TiXmlNode;
using TiXmlElement = ::TiXmlElement;
using TiXmlAttribute = ::TiXmlAttribute;
using TiXmlText = ::TiXmlText;
using TiXmlComment = ::TiXmlComment;
using TiXmlDeclaration = ::TiXmlDeclaration;
using TiXmlUnknown = ::TiXmlUnknown;
using TiXmlHandle = ::TiXmlHandle;
using TiXmlPrinter = ::TiXmlPrinter;
using TiXmlVisitor = ::TiXmlVisitor;

class TiXmlDocument : public ::TiXmlDocument
{
public:
    TiXmlDocument() {}
    explicit TiXmlDocument(const char* pDocumentName) : ::TiXmlDocument(pDocumentName) {}

    // Parses iLength bytes of pBuffer as UTF-8 XML. The text ends at the
    // first zero byte or after iLength bytes, whichever comes first; the
    // buffer is neither changed nor read beyond iLength. Every CR LF pair
    // and every lone CR becomes one LF before parsing, and a UTF-8 lead byte
    // not followed by its continuation bytes is read as the Latin-1
    // character of that byte, so that it cannot swallow the markup after
    // it. True when TinyXML
    // reports no error; on an error the nodes read before it stay in the
    // document.
    bool LoadBuffer(const char* pBuffer, size_t iLength);
};

} // namespace vexotinyxml

#endif
